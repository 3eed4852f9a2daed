// The world cup's screen and panels on a headless stage, given what their server replies would give them:
// the team choice with its badges and the hidden team, the calendar's placeholders, open item and countdown,
// the bracket's winners, connectors and reveal stages, the title prizes' stamps and the prize layers.
// Pictures are written when DUGOUT_SCREENS_DIR is set; the checks hold either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "StagedPicture.h"
#include "VeteranClub.h"
#include "WorldCupFixture.h"
#include "game/core/CoreSeams.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/WCCalendarCofObj.h"
#include "game/gameConfigData/WCTeamCofObj.h"
#include "game/manager/WorldCupManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/worldCup/WCAward.h"
#include "game/modules/view/worldCup/WCCalendarPanel.h"
#include "game/modules/view/worldCup/WCInfoPanel.h"
#include "game/modules/view/worldCup/WCTeamPanel.h"
#include "game/modules/view/worldCup/WCTreePanel.h"
#include "game/modules/view/worldCup/WorldCupView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

class WorldCupScreens : public test::UiKit {
protected:
    void SetUp() override {
        UiKit::SetUp();
        test::loadWorldCupData();
        Config::resourceUrl = "assets";
        for (const char* atlas : {"worldCup", "dareResource", "worldCup_bg", "wc_knockout_bg", "newCard"})
            loadAtlas(atlas);
        auto& g = GameManager::getInstance();
        views = std::make_shared<ViewManager>();
        views->init();
        g.viewManager = views;
        auto& club = *g.playerManager->team;
        test::veteran::seat(club);
        CoreSeams::installTeamBar();
    }
    void TearDown() override {
        views->destroy();
        GameManager::getInstance().viewManager.reset();
        test::dropWorldCupManagers();
        UiKit::TearDown();
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) app->step(1.0 / 30);
    }
    void screen(const std::string& name) {
        const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
        if (!dir) return;
        EXPECT_TRUE(dugout::test::stagedPicture(*app).writePng((std::filesystem::path(dir) / (name + ".png")).string()))
            << name;
    }
    template <class Panel>
    std::shared_ptr<Panel> onStage(std::shared_ptr<Panel> panel) {
        game->viewContainer->addChild(panel);
        return panel;
    }
    std::shared_ptr<ViewManager> views;
};

TEST_F(WorldCupScreens, TheTeamChoiceShowsTitlesAndTheHiddenTeam) {
    auto view = views->openView(UIType::ACTIVITY_WORLDCUP);
    for (int i = 0; i < 300 && !(view && view->isInit); ++i) app->step(1.0 / 30);
    auto& cup = dynamic_cast<WorldCupView&>(*view);
    cup.onOpen(test::json(R"({"result": {"totalWinNum": 0, "winNum": {"355": 3, "348": 1}, "type": 0}})"));
    run(0.05);
    screen("1026");
    ASSERT_TRUE(cup.teamPanel());
    const auto& items = cup.teamPanel()->items();
    const int shown = cup.teamPanel()->shownItems();
    int offered = 0;
    for (const auto& t : WCTeamCofObj::datas) offered += t->type == 1 ? 1 : 0;
    ASSERT_EQ(shown, offered + 1) << "the offered teams and the hidden one";
    EXPECT_EQ(items[static_cast<std::size_t>(shown - 1)]->teamId(), -1) << "the hidden team ends the row";
    for (int i = 0; i < shown; ++i) {
        const auto& item = *items[static_cast<std::size_t>(i)];
        if (item.teamId() == 355) {
            EXPECT_EQ(item.titles(), 3);
            EXPECT_EQ(item.backgroundName(), "wc_team_bg_2") << "three titles look like two";
            ASSERT_TRUE(item.badge());
        }
        if (item.teamId() == 350) {
            EXPECT_FALSE(item.badge());
            EXPECT_EQ(item.button()->text(),
                      LanguageBag::getWords(50000089) + "西班牙" + LanguageBag::getWords(50000090));
            EXPECT_NE(item.needLine()->text().find("、"), std::string::npos) << "two required players";
        }
        if (item.teamId() == 348) {
            EXPECT_EQ(item.needLine()->text(), "") << "no required players";
        }
    }
    // 348's first title was never seen here: the difficulty prompt comes after a tenth of a second.
    run(0.4);
    EXPECT_TRUE(cup.overlayShown());
    screen("gallery-1026-difficulty");
}

TEST_F(WorldCupScreens, TheCalendarFillsTheGroupStageAndCountsDown) {
    auto panel = onStage(std::make_shared<WCCalendarPanel>());
    auto show = [&](const char* run, int teamId, bool buy = false) {
        Value v = test::json(run);
        panel->show(v, {}, teamId, buy);
    };
    show(R"({"id": 355, "cj": 1, "zl": 9000, "gw": 0, "time": 40000000, "info": []})", 355);
    ASSERT_EQ(panel->shownItems(), 4) << "three fixtures to come and the open one";
    const auto brazil = WCCalendarCofObj::getCalendar(355);
    EXPECT_EQ(panel->items()[0]->entry()["id"].asInt(), brazil[0]->id);
    EXPECT_EQ(panel->items()[3]->monthText()->text(), "?");
    EXPECT_TRUE(panel->gwBtn);
    EXPECT_EQ(panel->tableButton()->name(), "wc_scoreboard");
    // 382 plays 358's fixtures, against their other team.
    show(R"({"id": 382, "cj": 1, "zl": 9000, "gw": 1, "time": 40000000, "info": []})", 382);
    const auto colombia = WCCalendarCofObj::getCalendar(358);
    for (int p = 0; p < 3; ++p) {
        const auto& e = panel->items()[static_cast<std::size_t>(p)]->entry();
        EXPECT_EQ(e["id"].asInt(), colombia[static_cast<std::size_t>(p)]->id);
        EXPECT_NE(e["npc"].asInt(), 358);
        EXPECT_EQ(e["state"].asInt(), 5);
    }
    EXPECT_FALSE(panel->gwBtn) << "cheered";
    // One played and one due.
    show(R"({"id": 355, "cj": 2, "zl": 9000, "gw": 0, "time": 40000000, "info": [
        {"id": 1, "npc": 341, "state": 0, "score": "2:0"}, {"id": 3, "npc": 346, "state": 3}]})",
         355);
    EXPECT_EQ(panel->shownItems(), 4);
    EXPECT_EQ(panel->items()[0]->opponentLine()->text(), "2:0");
    EXPECT_EQ(panel->items()[0]->status()->text(), LanguageBag::getWords(50000327));
    EXPECT_TRUE(panel->items()[1]->playButton());
    run(0.5);
    screen("gallery-1026-calendar");
    // Seven entries: no open item, and the tree's button.
    show(R"({"id": 355, "cj": 11, "zl": 9000, "gw": 1, "time": 40000000, "info": [{"id": 1}, {"id": 3}, {"id": 5},
        {"id": 49}, {"id": 57}, {"id": 61}, {"id": 64, "npc": 352, "state": 3}]})",
         355, true);
    EXPECT_EQ(panel->shownItems(), 7);
    EXPECT_EQ(panel->tableButton()->name(), "wc_tree");
    EXPECT_FALSE(panel->countdown()) << "a bought run has no countdown";
    EXPECT_EQ(panel->items()[6]->matchLabel()->text(), LanguageBag::getWords(50000326));

    // 5.5 s left: 5, 4, 3, 2, 1, then the time is out.
    int timeouts = 0;
    panel->addEventListener(WCCalendarPanel::MATCH_TIMEOUT, EventListener::bind(panel, [&](Event&) { ++timeouts; }));
    show(R"({"id": 355, "cj": 1, "zl": 9000, "gw": 0, "time": 5500, "info": []})", 355);
    ASSERT_TRUE(panel->countdown());
    EXPECT_EQ(panel->countdown()->text(), "00:00:05");
    run(2.05);
    EXPECT_EQ(panel->countdown()->text(), "00:00:03");
    EXPECT_EQ(timeouts, 0);
    run(3.1);
    EXPECT_EQ(timeouts, 1);
    run(2);
    EXPECT_EQ(timeouts, 1);
    // Off the stage the countdown ends without a word.
    show(R"({"id": 355, "cj": 1, "zl": 9000, "gw": 0, "time": 3500, "info": []})", 355);
    panel->removeFromParent();
    run(4);
    EXPECT_EQ(timeouts, 1);
}

// The tree's entries of a cup played round by round: sixteen nations at ranks 1 to 16, each match's winner
// carried to the rank its match feeds (the server's order: matches 1 to 8 feed 17, 19, 18, 20, 21, 23, 22, 24;
// the quarter-finals 25, 27, 26, 28; the semi-finals 29 and 30). The upper side of an odd match wins 2:1, the
// lower side of an even one 3:1, but the second match ends 2:2 and goes to its upper side from the spot (4:3);
// a level final, when asked for, ends 1:1. Brazil, the team the club leads, stands at rank 1 and so wins the
// cup, as the title prize pictured beside it says.
std::string playedBracket(bool decidedFinal) {
    static const std::map<int, int> kFeeds = {{1, 17}, {2, 19}, {3, 18},  {4, 20},  {5, 21},  {6, 23},  {7, 22},
                                              {8, 24}, {9, 25}, {10, 27}, {11, 26}, {12, 28}, {13, 29}, {14, 30}};
    std::map<int, long long> teams;
    for (int r = 1; r <= 16; ++r) teams[r] = 340 + r;
    std::swap(teams[1], teams[15]);
    std::map<int, int> scores, penalties;
    for (int match = 1; match <= 15; ++match) {
        const int upper = 2 * match - 1, lower = 2 * match;
        const bool level = match == 15 && !decidedFinal;
        scores[upper] = level ? 1 : match % 2 ? 2 : 1;
        scores[lower] = level ? 1 : match % 2 ? 1 : 3;
        if (match == 2) {
            scores[upper] = 2;
            scores[lower] = 2;
            penalties[upper] = 4;
            penalties[lower] = 3;
        }
        const bool upperWon = scores[upper] > scores[lower] || penalties[upper] > penalties[lower];
        if (auto feed = kFeeds.find(match); feed != kFeeds.end())
            teams[feed->second] = upperWon ? teams[upper] : teams[lower];
    }
    std::string out = "{\"info\": [";
    for (int r = 1; r <= 30; ++r) {
        out += std::string(r > 1 ? "," : "") + "{\"rank\": " + std::to_string(r) +
               ", \"pkTeamId\": " + std::to_string(teams[r]) + ", \"score\": " + std::to_string(scores[r]);
        if (penalties.count(r)) out += ", \"penalty\": " + std::to_string(penalties[r]);
        out += "}";
    }
    return out + "]}";
}

TEST_F(WorldCupScreens, TheBracketHighlightsWinnersAndFillsInStageByStage) {
    auto tree = onStage(std::make_shared<WCTreePanel>());
    std::string entries = "[";
    for (int r = 1; r <= 16; ++r)
        entries += std::string(r > 1 ? "," : "") + "{\"rank\": " + std::to_string(r) +
                   ", \"pkTeamId\": " + std::to_string(340 + r) + ", \"score\": 0}";
    tree->show(test::json(("{\"info\": " + entries + "]}").c_str()), 1, 355);
    for (int s = 0; s < 16; ++s) {
        const auto& d = tree->drawn()[static_cast<std::size_t>(s)];
        EXPECT_GT(d.teamId, 0);
        EXPECT_FALSE(d.winner || d.connector) << s + 1;
        EXPECT_EQ(d.stage, 0);
    }
    for (int s = 16; s < 31; ++s) EXPECT_TRUE(tree->drawn()[static_cast<std::size_t>(s)].open) << s + 1;
    // A whole bracket played to its final, every later round holding the winners of the one before.
    // Brazil's fourth title is the one this cup would bring: 1026 counts three.
    tree->show(test::json(playedBracket(true).c_str()), 4, 355);
    // The second match is drawn at the top of the right half.
    EXPECT_TRUE(tree->drawn()[8].winner && tree->drawn()[8].connector) << "level, and won from the spot";
    EXPECT_FALSE(tree->drawn()[9].winner);
    EXPECT_EQ(tree->drawn()[16].stage, 1);
    EXPECT_EQ(tree->drawn()[24].stage, 2);
    EXPECT_EQ(tree->drawn()[28].stage, 3);
    EXPECT_EQ(tree->drawn()[30].stage, 4) << "the champion two seconds after the final";
    EXPECT_TRUE(tree->drawn()[30].winner);
    EXPECT_EQ(tree->drawn()[30].teamId, 355);
    // Drawn as the player sees it, each pair's winner is the team in the slot its connector leads to.
    for (std::size_t pair = 0; pair < 15; ++pair) {
        const auto& upper = tree->drawn()[2 * pair];
        const auto& lower = tree->drawn()[2 * pair + 1];
        ASSERT_NE(upper.winner, lower.winner) << "pair " << pair + 1;
        EXPECT_EQ(tree->drawn()[16 + pair].teamId, upper.winner ? upper.teamId : lower.teamId) << "pair " << pair + 1;
    }
    run(9);
    screen("gallery-1026-tree");
    // Equal scores in the final leave the champion open.
    tree->show(test::json(playedBracket(false).c_str()), 1, 355);
    EXPECT_TRUE(tree->drawn()[30].open);
}

TEST_F(WorldCupScreens, TitlePrizesAreStampedAndPrizeLayersReplaceEachOther) {
    auto info = onStage(std::make_shared<WCInfoPanel>());
    auto brazil = WCTeamCofObj::getTeamByTeamId(355);
    const std::pair<int, int> stamps[] = {{0, 0}, {2, 2}, {7, 4}};
    for (const auto& [max, shown] : stamps) {
        info->show(*brazil, max);
        int visible = 0;
        for (const auto& s : info->stamps()) visible += s->visible() ? 1 : 0;
        EXPECT_EQ(visible, shown) << max;
    }
    // Brazil's three titles, as the team choice (1026) counts them.
    info->show(*brazil, 3);
    run(0.5);
    screen("gallery-1026-info");
    info->removeFromParent();

    bool closed = false;
    auto award = onStage(std::make_shared<WCAwardPanel>([&] { closed = true; }));
    // A run that ended in the last sixteen is Cameroon's, whose one title the team choice shows: Brazil's
    // run is the one the tree pictures won.
    award->show2(*WCTeamCofObj::getTeamByTeamId(348), 4);
    EXPECT_TRUE(award->showsStage());
    run(0.5);
    screen("gallery-1026-stage-prize");
    award->show(*brazil, 4);
    EXPECT_TRUE(award->showsChampion());
    EXPECT_FALSE(award->showsStage()) << "only its own reward";
    run(0.5);
    screen("gallery-1026-title-prize");
    EXPECT_FALSE(closed);
    award->removeFromParent();

    // The cheer's prompt is pictured over the run's calendar it opens from, by the cup's journey.
}

// Each nation's flag is its own: no two teams' flags look alike at the size lists show them (Mexico's
// tricolour has its emblem, which Italy's has not).
TEST_F(WorldCupScreens, NoTwoNationsFlyTheSameFlag) {
    constexpr double kW = 60, kH = 45;
    std::vector<std::pair<std::string, std::shared_ptr<ImageL>>> flags;
    for (const auto& team : WCTeamCofObj::datas) {
        auto flag = ImageL::getInstance();
        const auto i = static_cast<double>(flags.size());
        flag->setPosition(std::fmod(i, 16) * (kW + 6), std::floor(i / 16) * (kH + 6));
        flag->setShownSize(kW, kH);
        flag->updateTextureByUrl(PictureName::url(*WorldCupManager::getSourcePath(team->teamId, 0)));
        game->addChild(flag);
        flags.emplace_back(team->name, flag);
    }
    ASSERT_GT(flags.size(), 30u);
    for (int i = 0; i < 60; ++i) {
        app->step(1.0 / 30);
        bool waiting = false;
        for (auto& [name, f] : flags) waiting |= ImageLAssets::waiting(f->url());
        if (!waiting) break;
    }
    const Bitmap shot = test::stagedPicture(*app);
    // The share of a flag's pixels that differ clearly from the same pixel of another flag.
    auto apart = [&](const ImageL& a, const ImageL& b) {
        int differ = 0, all = 0;
        for (int y = 4; y < kH - 4; ++y) {
            for (int x = 4; x < kW - 4; ++x, ++all) {
                const std::uint32_t p = shot.pixel(static_cast<int>(a.x()) + x, static_cast<int>(a.y()) + y);
                const std::uint32_t q = shot.pixel(static_cast<int>(b.x()) + x, static_cast<int>(b.y()) + y);
                int most = 0;
                for (int shift : {0, 8, 16})
                    most = std::max(most, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
                differ += most > 64 ? 1 : 0;
            }
        }
        return static_cast<double>(differ) / all;
    };
    for (std::size_t i = 0; i < flags.size(); ++i)
        for (std::size_t j = i + 1; j < flags.size(); ++j)
            EXPECT_GT(apart(*flags[i].second, *flags[j].second), 0.03) << flags[i].first << " / " << flags[j].first;
    for (auto& [name, f] : flags) f->removeFromParent(true);
}

}  // namespace
TEST_F(WorldCupScreens, TheHeaderNamesEachThingOnceAndEachTitleCountHasItsOwnColour) {
    auto view = views->openView(UIType::ACTIVITY_WORLDCUP);
    for (int i = 0; i < 300 && !(view && view->isInit); ++i) app->step(1.0 / 30);
    // The header's labels: the team, its strength and the stage, "当前" said once.
    auto panel = onStage(std::make_shared<WCCalendarPanel>());
    Value run = test::json(R"({"id": 355, "cj": 2, "zl": 9000, "gw": 0, "time": 40000000, "info": []})");
    panel->show(run, {}, 355);
    std::string header;
    for (int i = 0; i < panel->numChildren(); ++i) {
        auto* text = dynamic_cast<TextField*>(panel->childAt(i).get());
        if (!text) continue;
        header += text->text() + " ";
        // Each reads whole on one line, even where the face sets it a little wider than here: in the window a
        // label broke in its box and showed only its first line, "当前".
        for (float wider : {1.0f, 1.1f}) {
            const float size = text->fontSize();
            text->setFontSize(size * wider);
            EXPECT_EQ(text->numLines(), 1u) << text->text() << " at " << wider;
            EXPECT_FALSE(text->layout().truncated()) << text->text();
            EXPECT_LE(text->textWidth(), text->boxWidth() + 0.5) << text->text() << " at " << wider;
            text->setFontSize(size);
        }
    }
    std::size_t current = 0;
    for (std::size_t at = header.find("当前"); at != std::string::npos; at = header.find("当前", at + 1)) ++current;
    EXPECT_LE(current, 1u) << header;
    panel->removeFromParent(true);

    // A title count's badge is bronze, silver or gold, told apart at a glance.
    auto shot = [&](const std::string& name) {
        auto black = std::make_shared<Quad>(1136, 640, 0x000000);
        game->addChild(black);
        auto img = UiFactory::creatImage(game.get(), 0, 0, UiFactory::texture(name));
        app->step(1.0 / 30);
        const Bitmap picture = test::stagedPicture(*app);
        std::array<double, 3> sum{};
        int n = 0;
        for (int y = 0; y < static_cast<int>(img->height()); ++y) {
            for (int x = 0; x < static_cast<int>(img->width()); ++x) {
                const std::uint32_t p = picture.pixel(x, y);
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                if (std::max({r, g, b}) < 90) continue;  // the stage behind and the shadow
                sum[0] += r, sum[1] += g, sum[2] += b, ++n;
            }
        }
        img->removeFromParent(true);
        black->removeFromParent(true);
        return std::array<double, 3>{sum[0] / std::max(n, 1), sum[1] / std::max(n, 1), sum[2] / std::max(n, 1)};
    };
    auto apart = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
    };
    const auto bronze = shot("wc_badge_1"), silver = shot("wc_badge_2"), gold = shot("wc_badge_3");
    // Bronze and gold were both orange (mean colours 67 apart, gold's green 0.73 of its red).
    EXPECT_GT(apart(bronze, silver), 80);
    EXPECT_GT(apart(bronze, gold), 80);
    EXPECT_GT(apart(silver, gold), 80);
    EXPECT_GT(gold[1] / gold[0], 0.8) << "gold is a yellow";
    EXPECT_LT(bronze[1] / bronze[0], 0.65) << "bronze is a brown";
}

}  // namespace dugout
