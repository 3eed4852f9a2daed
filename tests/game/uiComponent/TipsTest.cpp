/*
 * Opens tips through TipsManager on the fixture's headless stage and checks where they stand, what
 * they say and how they go away. The manager keeps the open tips in shared state, so a panel stays
 * open until a touch or destroyAll removes it. The tests read a panel through the direct children
 * of its container, picking texts by their order there. Opening animations advance only when a
 * test runs frames, so scale and drawn bounds are read after 0.3 s.
 */
#include "game/modules/view/tips/TipsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include "VeteranClub.h"
#include "game/core/Core.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/tips/BaseTips.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

class Tips : public test::UiKit {
protected:
    void TearDown() override {
        // The open tips go first, while the game that displays them still exists; the base
        // teardown then dismantles it. Tips left over would also spoil the next test's counts.
        TipsManager::destroyAll();
        UiKit::TearDown();
    }
    static std::vector<std::string> texts(const BaseTips& tip) {
        std::vector<std::string> out;
        // Only direct children are looked at, in display order. The tests index this list, so a
        // text field added earlier in a panel shifts their numbers.
        for (const auto& c : tip.container->children())
            if (auto* tf = dynamic_cast<TextField*>(c.get())) out.push_back(tf->text());
        return out;
    }
    // How far the panel reaches below the lowest of its texts.
    static double marginBelowText(const BaseTips& tip) {
        double lowest = 0;
        for (const auto& c : tip.container->children()) {
            if (auto* tf = dynamic_cast<TextField*>(c.get())) {
                const Rectangle r = tf->textBounds();
                // The text's bounds are relative to its field, so the field's own y is added. This
                // measures the text itself and not the box reserved for it.
                lowest = std::max(lowest, tf->y() + r.y + r.height);
            }
        }
        return tip.container->height() - lowest;
    }
};

TEST_F(Tips, ScreensOfAnItemTipStayOnTheStageAndATouchClosesEveryTipAndRemovesThem) {
    int below = 0;
    // The button starts at 40, 40 and is 157 wide, so the touch at 80, 60 further down lands
    // inside it.
    UiFactory::creatScale3Button(game->viewContainer.get(), 40, 40, "buttonImg2",
                                 Callback<int>::bind(game, [&] { ++below; }), 157, "使用", -1, 0xFFFFFF, -4);
    ItemData prop;  // the stamina potion as the prop table names it
    prop.equipmentId = 189;
    prop.name = "体力药剂";
    prop.summary = "使用后体力回满";
    auto tip = TipsManager::showBaseItemTips(prop, {1100, 600});
    // Kept on the stage, a margin clear of its edges.
    EXPECT_DOUBLE_EQ(tip->container->x(), 1136 - 8 - 450);
    EXPECT_DOUBLE_EQ(tip->container->y(), 640 - 8 - tip->container->height()) << "kept on the stage";
    auto corner = TipsManager::showBaseItemTips(prop, {-30, -30});
    EXPECT_DOUBLE_EQ(corner->container->x(), 8);
    EXPECT_DOUBLE_EQ(corner->container->y(), 8);
    // Hidden, this tip still counts as open: it is one of the three expected below, and the touch
    // removes it as well.
    corner->setVisible(false);
    const double margin = marginBelowText(*tip);
    EXPECT_GT(margin, 10);
    EXPECT_LT(margin, 40) << "the panel is as tall as its text";
    EXPECT_EQ(texts(*tip)[1], "体力药剂");
    EXPECT_EQ(texts(*tip).size(), 4u);  // no skill-book button
    // The veteran's level and experience, as the top bar holds them.
    auto second =
        TipsManager::showTeamExpTips(LevelExp{test::veteran::kGrade, test::veteran::kExp, test::veteran::kMaxExp});
    EXPECT_EQ(TipsManager::openTips().size(), 3u);
    EXPECT_EQ(game->uiContainer->numChildren(), 3);
    run(0.3);
    picture("itemTip");
    touch(TouchPhase::Began, 80, 60);  // on the button below the tips
    touch(TouchPhase::Ended, 80, 60);
    // The touch that closes the tips is used up by them and does not reach the button underneath.
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(TipsManager::openTips().empty());
    EXPECT_EQ(game->uiContainer->numChildren(), 0);
    // The test still holds this panel, so it was disposed by the closing and not by its last
    // reference going.
    EXPECT_TRUE(second->isDisposed());
    // A clock handler left registered would go on calling into a closed panel each second.
    EXPECT_EQ(EventDrive::handlerCount("timer_second"), 0u);
}

// A summary of three lines in the narrow box (the loudspeaker's) is shown whole, and the panel takes it in.
TEST_F(Tips, ALongSummaryIsShownWholeAndThePanelGrowsToIt) {
    ItemData prop;
    prop.equipmentId = 116;
    prop.name = "喇叭";
    prop.summary = "在喇叭频道发言，全服玩家都能看到";
    auto tip = TipsManager::showBaseItemTips(prop, {100, 100});
    TextField* summary = nullptr;
    for (const auto& c : tip->container->children())
        if (auto* tf = dynamic_cast<TextField*>(c.get()); tf && tf->text() == prop.summary) summary = tf;
    ASSERT_NE(summary, nullptr);
    const Rectangle text = summary->textBounds();
    EXPECT_GT(text.height, 90) << "three lines";
    // Both sides are measured from the top of the field, so its y plays no part.
    EXPECT_LE(text.y + text.height, summary->boxHeight()) << "the last line is not cut off";
    const double margin = marginBelowText(*tip);
    EXPECT_GT(margin, 10);
    EXPECT_LT(margin, 40);
}

TEST_F(Tips, EquipmentListsItsNonZeroAttributesWithTheirSigns) {
    OwnedEquipment owned;
    owned.equipment.name = "金靴";
    owned.equipment.shoot = -3;
    owned.equipment.pass = 5;
    owned.exp = 40;
    auto tip = TipsManager::showEquipmentTips(owned, {0, 0});
    auto t = texts(*tip);
    EXPECT_EQ(t[5], "0");  // no levelling: the experience reads 0
    // Attributes at zero get no line. A gain is written with an explicit plus, and each entry ends
    // in a line break, the last one too.
    EXPECT_EQ(t[7], LanguageBag::getWords(50000129) + "-3\n" + LanguageBag::getWords(50000131) + "+5\n");
    OwnedEquipment plain;
    auto none = TipsManager::showEquipmentTips(plain, {0, 0});
    // With nothing but zeros the same field holds a fixed phrase instead of staying empty.
    EXPECT_EQ(texts(*none)[7], LanguageBag::getWords(106704));
    for (const auto* panel : {tip.get(), none.get()}) {
        const double margin = marginBelowText(*panel);
        EXPECT_GT(margin, 10);
        EXPECT_LT(margin, 40) << "the panel is as tall as its attributes";
    }
}

TEST_F(Tips, LevelTipsOpenBesideTheTouchAndShowOnlyTheTimeWithoutARecord) {
    auto tip = TipsManager::showTeamExpTips(LevelExp{5, 10, 50}, 625, 128);
    // A touch at 625, 128 gives 625 - 140 = 485 and 128 + 80 = 208. A touch at 200 sends the panel
    // to the other side, 200 + 160 = 360.
    EXPECT_DOUBLE_EQ(tip->container->x(), 485);
    EXPECT_DOUBLE_EQ(tip->container->y(), 208);
    auto keep = TipsManager::showTeamExpTips(LevelExp{5, 10, 50}, 200, 100);
    EXPECT_DOUBLE_EQ(keep->container->x(), 360);
    auto noUnion = TipsManager::showUnionExpTips(std::nullopt);
    EXPECT_EQ(texts(*noUnion).size(), 2u);
    run(0.3);
    EXPECT_DOUBLE_EQ(tip->container->scaleX(), 1);
}

// The server's time reads as a clock: minutes and seconds under ten keep their leading zero.
TEST_F(Tips, TheLevelTipsClockWritesMinutesAndSecondsInTwoDigits) {
    const struct {
        int hour, minute, second;
        const char* shown;
    } cases[] = {{19, 47, 5, "19:47:05"}, {9, 5, 0, "9:05:00"}, {0, 0, 9, "0:00:09"}, {23, 59, 59, "23:59:59"}};
    for (const auto& c : cases) {
        std::tm at{};
        at.tm_year = 127;
        at.tm_mday = 1;
        at.tm_hour = c.hour;
        at.tm_min = c.minute;
        at.tm_sec = c.second;
        at.tm_isdst = -1;
        // mktime takes the fields as local time, and the server time is in milliseconds. It is set
        // before the tip opens because the text is read without running a frame.
        Core::updateServerTime(static_cast<std::int64_t>(std::mktime(&at)) * 1000);
        auto tip = TipsManager::showTeamExpTips(LevelExp{5, 10, 50}, 625, 128);
        const auto shown = texts(*tip);
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.shown), shown.end()) << c.shown;
        TipsManager::destroyAll();
    }
}

// A finger on the bar itself: the panel stands below the bar, not over the name and level it explains, and
// on the visible stage however far left the finger is.
TEST_F(Tips, ALevelTipHeldOnTheBarOpensBelowItOnTheStage) {
    struct Case {
        double mx, my, viewOffx, left;
    } cases[] = {
        {300, 30, 0, 0}, {700, 20, 0, 395}, {40, 40, -60, 60}, {1130, 30, 0, 1136 - 390}, {1130, 30, -60, 1076 - 390}};
    for (const Case& c : cases) {
        Core::viewOffx = c.viewOffx;
        auto tip = TipsManager::showUnionExpTips(LevelExp{5, 10, 50}, c.mx, c.my, 96);
        run(0.3);
        const Rectangle r = tip->container->bounds(nullptr);
        EXPECT_DOUBLE_EQ(r.y, 96) << c.mx;
        EXPECT_DOUBLE_EQ(r.x, c.left) << c.mx;
        TipsManager::destroyAll();
    }
    // The offset is static and outlives the test, so it is put back for the tests that follow.
    Core::viewOffx = 0;
}

}  // namespace
}  // namespace dugout
