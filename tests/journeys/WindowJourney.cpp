// The game keeps its 1136 x 640 design in every window: on a squarer tablet and on a long phone the
// main face and the screens a player goes to first fit whole, the middle part always shows, and taps
// land where the controls are drawn.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "../game/ButtonOverlaps.h"
#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/PlayersTrainingManager.h"
#include "game/modules/view/activities/ActivitiesRechargeView.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/equipChange/EquipChangeView.h"
#include "game/modules/view/equipListView/EquipListView.h"
#include "game/modules/view/europeanClubView/EuropeanClubChallengeView.h"
#include "game/modules/view/friendly/CountDownPanel.h"
#include "game/modules/view/friendly/FriendlyChallengeItem.h"
#include "game/modules/view/friendly/FriendlyChallengeList.h"
#include "game/modules/view/friendly/FriendlyMatchView.h"
#include "game/modules/view/friendly/ScorePanel.h"
#include "game/modules/view/legend/LegendBaseItem.h"
#include "game/modules/view/legend/LegendView.h"
#include "game/modules/view/pk/fighting/PKNews.h"
#include "game/modules/view/pk/fighting/PKView.h"
#include "game/modules/view/playerTraining/AdvancedEffectFrame.h"
#include "game/modules/view/playerTraining/PlayersTrainingView.h"
#include "game/modules/view/store/StoreItem.h"
#include "game/modules/view/store/StoreView.h"
#include "game/modules/view/superfight/SuperFightView.h"
#include "game/modules/view/systemMessage/MessageBar.h"
#include "game/modules/view/systemMessage/SystemMessageView.h"
#include "game/modules/view/teamTraining/TeamTrainingView.h"
#include "game/modules/view/teamplayer/PlayerListSprint.h"
#include "game/modules/view/teamplayer/TeamplayerListView.h"
#include "game/modules/view/union/UnionView.h"
#include "game/modules/view/union/UnionWidgets.h"
#include "game/modules/view/union/unionList/UnionListView.h"
#include "game/modules/view/union/unionStore/UnionStorePanel.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/PagerArrows.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

struct Window {
    int width, height;
};

class WindowJourney : public Journey, public ::testing::WithParamInterface<Window> {
protected:
    // The veteran on the main face of a window of this size, its start pop-ups answered, at noon of the server's
    // day with the day's free pack waiting, as the gallery's pictures at the stage's own size find him.
    void enterAtSize(const Window& w) {
        restartAt(w.width, w.height);
        constexpr std::int64_t day = 24LL * 3600 * 1000;
        sandbox().setClock(sandbox().clock() / day * day + 12 * 3600 * 1000);
        sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"stat": {"normalCardTime": )" +
                            std::to_string(sandbox().clock()) + "}}}}");
        enterGame("veteran");
        ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->curOpenViewId == UIType::MAIN_FACE; }, 10));
        answerStartPopups();
        advance(3);
    }

    void expectBadgesInsideTheTrainingList(const std::string& size);
    void expectThreeWholeLegendCopies(const std::string& size);

    // Where a named control is drawn on the stage; false when it is not on show.
    bool drawnBox(const char* name, Rectangle& box) {
        // A path of names, or one name that holds a dot.
        DisplayObject* control = find(name);
        if (!control) control = named(name);
        if (!control) return false;
        // A button is measured by what it draws: its touch area may reach further.
        if (auto* button = dynamic_cast<Button*>(control); button && button->skin()) control = button->skin().get();
        box = control->bounds(control->stage());
        return true;
    }

    // Every named control lies inside the window, and inside the game area in it: nothing is drawn in the
    // bars beside a window wider than the stage.
    void expectInside(const Window& w, std::initializer_list<const char*> names) {
        const std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
        const ScreenMetrics m = Core::computeMetrics(w.width, w.height);
        const double left = std::max(0, m.viewportX), top = std::max(0, m.viewportY);
        const double right = std::min<double>(w.width, m.viewportX + m.gameWidth);
        const double bottom = std::min<double>(w.height, m.viewportY + m.gameHeight);
        for (const char* name : names) {
            Rectangle r;
            ASSERT_TRUE(drawnBox(name, r)) << name;
            EXPECT_GE(r.x, left - 0.5) << name << " at " << size;
            EXPECT_GE(r.y, top - 0.5) << name << " at " << size;
            EXPECT_LE(r.x + r.width, right + 0.5) << name << " at " << size;
            EXPECT_LE(r.y + r.height, bottom + 0.5) << name << " at " << size;
        }
    }

    // Whether the chat button has come over the screen just opened: it follows the screen by a few frames.
    bool chatShown() {
        return advanceUntil([&] { return find("speakerBtn") != nullptr; }, 10);
    }

    // None of the named controls lies under `over`, as drawn.
    void expectClear(const Window& w, const char* over, std::initializer_list<const char*> names) {
        const std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
        Rectangle top;
        ASSERT_TRUE(drawnBox(over, top)) << over;
        for (const char* name : names) {
            Rectangle r;
            ASSERT_TRUE(drawnBox(name, r)) << name;
            EXPECT_TRUE(r.intersection(top).empty()) << name << " under " << over << " at " << size;
        }
    }
};

TEST_P(WindowJourney, ScreensOfTheMainFaceAndTheCompetitionsFitTheWindow) {
    const Window w = GetParam();
    const std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
    ASSERT_NO_FATAL_FAILURE(enterAtSize(w));

    // Every control of the main face and of the top bar lies inside the window.
    expectInside(w, {"competitions", "signIn", "settings", "shop", "mainTask", "bestPlayer", "addCoins", "addCoupons"});
    // The chat button, which stands over the face too, covers none of the face's controls.
    ASSERT_TRUE(advanceUntil([&] { return find("speakerBtn") && find("speakerBtn")->visible(); }, 10));
    const Rectangle chat = dynamic_cast<Button*>(find("speakerBtn"))->skin()->bounds(&app().stage());
    EXPECT_GE(chat.x, 0) << size;
    EXPECT_LE(chat.right(), w.width + 0.5) << size;
    EXPECT_LE(chat.bottom(), w.height + 0.5) << size;
    std::string covered;
    std::function<void(DisplayObject&)> walk = [&](DisplayObject& node) {
        if (!node.visible()) return;
        if (auto* button = dynamic_cast<Button*>(&node); button && button->skin() && !node.name().empty()) {
            const Rectangle r = button->skin()->bounds(&app().stage());
            if (!r.intersection(chat).empty()) covered += " " + node.name();
        }
        if (auto* box = dynamic_cast<DisplayObjectContainer*>(&node))
            for (const auto& child : box->children()) walk(*child);
    };
    walk(*opened(UIType::MAIN_FACE));
    EXPECT_EQ(covered, "") << "under the chat button at " << size;
    picture("100-" + size);

    tap("competitions");
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->curOpenViewId == 161; }, 10)) << whatHappened();
    advance(2);
    // The way home keeps to the window's edge.
    expectInside(w, {"superfight_main", "addCoupons", "rowRight"});
    picture("161-" + size);
    // The left arrow shows once the row has moved from its start.
    auto* hub = dynamic_cast<SuperFightView*>(opened(161).get());
    ASSERT_NE(hub, nullptr);
    // The lower row's window ends before the tile that the window's edge would cut (its fourth), so that no
    // tile stands cut through its name at rest; the arrow tells that more lie beyond.
    auto* fourth = hub->tile(SuperFightView::EUROPEAN_CLUB);
    ASSERT_NE(fourth, nullptr);
    EXPECT_DOUBLE_EQ(hub->row()->clipRect()->right(), fourth->bounds(hub->row()).x) << size;
    const double window = hub->row()->clipRect()->width;
    // Two drags along the row, starting on its tiles, bring the last tile in whole, and press none.
    const Rectangle tiles = fourth->bounds(&app().stage());
    for (int i = 0; i < 2; ++i) swipeAcross(tiles.y + tiles.height / 2);
    EXPECT_EQ(gm().viewManager->curOpenViewId, 161) << "a drag pressed a tile, at " << size;
    auto* last = hub->tile(SuperFightView::WORLD_BOSS);
    ASSERT_NE(last, nullptr);
    const Rectangle shown = last->bounds(hub->row());
    EXPECT_GE(shown.x, hub->row()->clipRect()->x - 0.5) << size;
    EXPECT_LE(shown.right(), hub->row()->clipRect()->right() + 0.5) << size;
    expectInside(w, {"rowLeft"});
    EXPECT_EQ(find("rowRight"), nullptr) << "the right arrow at the row's end, at " << size;

    // While the world boss is open, a club past level 30 finds the row turned to the boss's tile as the row
    // slides in: the tile stands whole at the window's end, in the window the row has at its start.
    tap("superfight_main");
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->curOpenViewId == UIType::MAIN_FACE; }, 10));
    sandbox().editState(R"({"worldBossOpen": true})");
    advance(2);
    tap("competitions");
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->curOpenViewId == 161; }, 10)) << whatHappened();
    advance(2);
    hub = dynamic_cast<SuperFightView*>(opened(161).get());
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->worldBossOpen());
    const Rectangle clip = *hub->row()->clipRect();
    const Rectangle boss = hub->tile(SuperFightView::WORLD_BOSS)->bounds(hub->row());
    EXPECT_GE(boss.x, clip.x - 0.5) << size;
    EXPECT_LE(boss.right(), clip.right() + 0.5) << "the boss's tile whole at the row's end, at " << size;
    EXPECT_DOUBLE_EQ(clip.width, window) << size;
}

// The friend assist screen, from a league stage's challenge by taps: its way back, its offers and their
// header stand inside the window, clear of the pitch, and the start button too.
TEST_P(WindowJourney, TheFriendAssistScreenKeepsItsWayBackAndItsOffersInTheWindow) {
    const Window w = GetParam();
    const std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
    ASSERT_NO_FATAL_FAILURE(enterAtSize(w));
    gm().viewManager->openView(UIType::NEW_WORD_CIRCUIT);
    ASSERT_TRUE(opened(UIType::NEW_WORD_CIRCUIT));
    advance(0.8);
    tap("map_circuit4");
    ASSERT_TRUE(opened(UIType::CIRCUIT));
    ASSERT_TRUE(advanceUntil([&] { return find("circuit_stage60") != nullptr; }, 10));
    advance(0.5);
    tap("circuit_stage60");
    ASSERT_TRUE(opened(UIType::DAREVIEW));
    advance(0.5);
    tap("dare_friend");
    ASSERT_TRUE(opened(UIType::PK_FRIEND_VIEW)) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return find("pkfriend_row0") != nullptr; }, 10)) << "the offers";
    advance(1);
    expectInside(w, {"pkfriend_back", "pkfriend_offers", "pkfriend_start", "pkfriend_row0"});
    Rectangle pitch, offers, back;
    ASSERT_TRUE(drawnBox("pkfriend_pitch", pitch));
    ASSERT_TRUE(drawnBox("pkfriend_offers", offers));
    ASSERT_TRUE(drawnBox("pkfriend_back", back));
    EXPECT_TRUE(offers.intersection(pitch).empty()) << "the offers over the pitch at " << size;
    EXPECT_TRUE(back.intersection(pitch).empty()) << "the way back over the pitch at " << size;
    picture("156-" + size);
}

// Adds to `off` every written line of a screen that, as drawn, runs off either side of the window.
void collectTextOff(DisplayObject& node, double width, std::string& off) {
    if (!node.visible()) return;
    if (auto* field = dynamic_cast<TextField*>(&node); field && !field->text().empty()) {
        const Rectangle r = field->transformationTo(field->stage()).transformBounds(field->textBounds());
        if (r.width > 0 && (r.x < -0.5 || r.x + r.width > width + 0.5)) off += " \"" + field->text() + "\"";
    }
    if (auto* box = dynamic_cast<DisplayObjectContainer*>(&node))
        for (const auto& child : box->children()) collectTextOff(*child, width, off);
}

// The legend hub shows its first three copies whole in the window that the chat button leaves, as on the
// full stage, and not a pixel of the fourth: its window is cut to whole pixels as drawn.
void WindowJourney::expectThreeWholeLegendCopies(const std::string& size) {
    auto* hub = dynamic_cast<LegendView*>(opened(UIType::LEGEND_VIEW).get());
    ASSERT_TRUE(hub) << size;
    ASSERT_TRUE(advanceUntil([&] { return hub->cards().size() >= 4; }, 10)) << size;
    advance(1);
    const auto* list = dynamic_cast<const DisplayObjectContainer*>(hub->cards()[0]->rawParent()->rawParent());
    ASSERT_TRUE(list && list->clipRect()) << size;
    const Rectangle window = list->transformationTo(&app().stage()).transformBounds(*list->clipRect());
    const double left = std::floor(window.x), right = std::ceil(window.right());
    for (std::size_t i = 0; i < hub->cards().size(); ++i) {
        const Rectangle card = hub->cards()[i]->bounds(&app().stage());
        if (i < 3) {
            EXPECT_GE(card.x, left - 0.5) << "copy " << i + 1 << " at " << size;
            EXPECT_LE(card.right(), right + 0.5) << "copy " << i + 1 << " cut at " << size;
        } else {
            EXPECT_GE(std::floor(card.x), right) << "copy " << i + 1 << " shows at the window's end, at " << size;
        }
    }
}

// The main-force badge on the training list's cards keeps inside its card: in the first column it shows
// whole inside the list's window, not cut through its first character, and not under the shade and edge
// of the intro overlay, whose unshaded area starts where the list does.
void WindowJourney::expectBadgesInsideTheTrainingList(const std::string& size) {
    auto* list = dynamic_cast<DisplayObjectContainer*>(named("training.list"));
    ASSERT_TRUE(list && list->clipRect()) << size;
    const Rectangle clip = list->transformationTo(&app().stage()).transformBounds(*list->clipRect());
    int badges = 0;
    std::function<void(DisplayObject&)> walk = [&](DisplayObject& node) {
        if (!node.visible()) return;
        if (node.name() == "mainForce") {
            ++badges;
            const Rectangle badge = node.bounds(&app().stage());
            EXPECT_GE(badge.x, clip.x - 0.5) << "a main-force badge cut at the list's left, at " << size;
            const double listLeft = list->transformationTo(&app().stage()).apply(0, 0).x;
            EXPECT_GE(badge.x, listLeft - 0.5) << "a main-force badge left of the list, at " << size;
        }
        if (auto* box = dynamic_cast<DisplayObjectContainer*>(&node))
            for (const auto& child : box->children()) walk(*child);
    };
    walk(*list);
    EXPECT_GT(badges, 0) << "no starter among the cards to train, at " << size;
}

TEST_P(WindowJourney, ScreensAPlayerOpensOftenKeepTheirTextInTheWindow) {
    const Window w = GetParam();
    const std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
    ASSERT_NO_FATAL_FAILURE(enterAtSize(w));
    // Each screen, with the pictures that frame its text and must keep whole, and the controls that the chat
    // button, which stands over every full screen, must leave free.
    const struct {
        int id;
        std::initializer_list<const char*> framed;
        std::initializer_list<const char*> clearOfChat = {};
    } screens[] = {
        {UIType::TASK, {}},
        {UIType::TRANSFER_VIEW, {}},
        {UIType::BAG, {}},
        {UIType::NEW_WORD_CIRCUIT, {}},
        {UIType::NEW_TEAMPLAYER_LIST, {}},
        {UIType::SYSTEM_MESSAGE_VIEW, {}},
        {UIType::LEGEND_VIEW, {}},
        {UIType::RECHARGE_VIEW, {}},
        {UIType::FRIENDLY_MATCH, {}},
        {UIType::EQUIP_LIST_VIEW, {}},
        {UIType::PLAYERS_TRAINING_VIEW, {"training.panels", "training.oneKey", "training.close", "training.recharge"}},
        {UIType::TEAMPLAYER_CULTIVATE, {}},
        {UIType::TEAMPLAYER_BREAK, {"break.panels", "break.close", "break.market", "break.recharge", "break.title"}},
        {UIType::GIFT_CENTER_DATA, {"giftCenter.panels"}, {"giftCenter.panels"}},
        {UIType::SECRET_SHOP, {"secretShop.costPanel", "secretShop.seat", "secretShop.slot0", "secretShop.slot5"}},
        {UIType::UNION_LIST, {"unionList.panel"}},
        {UIType::FUN_FRIEND, {"friend.menu", "friend.panel"}},
        {UIType::BRIO_SHARE_SELECT, {"shareSelect.icon"}},
        {UIType::GESS_PIC,
         {"gessPic.board", "gessPic.details", "gessPic.help"},
         {"gessPic.board", "gessPic.details", "gessPic.help"}},
    };
    for (const auto& screen : screens) {
        gm().viewManager->openView(screen.id);
        auto view = opened(screen.id);
        ASSERT_NE(view, nullptr) << screen.id << " at " << size;
        advance(3);
        std::string off;
        collectTextOff(*view, w.width, off);
        // The first-use prompt that the training and break-through screens lay over themselves too.
        if (auto mask = gm().viewManager->getView(UIType::TRAINING_AND_BREAK_MASK); mask && mask->openState)
            collectTextOff(*mask, w.width, off);
        EXPECT_EQ(off, "") << "screen " << screen.id << " at " << size;
        expectInside(w, screen.framed);
        if (screen.id == UIType::PLAYERS_TRAINING_VIEW) expectBadgesInsideTheTrainingList(size);
        if (screen.id == UIType::LEGEND_VIEW) expectThreeWholeLegendCopies(size);
        if (screen.id == UIType::BRIO_SHARE_SELECT) {
            // The share targets stand clear of the words "分享到:" beside them.
            Rectangle words, target;
            auto* to = dynamic_cast<TextField*>(named("shareSelect.to"));
            ASSERT_TRUE(to) << size;
            words = to->transformationTo(&app().stage()).transformBounds(to->textBounds());
            int targets = 0;
            for (const char* name : {"target1", "target2", "target3", "target4"})
                if (drawnBox(name, target)) {
                    ++targets;
                    EXPECT_TRUE(target.intersection(words).empty()) << name << " over 分享到: at " << size;
                }
            EXPECT_GE(targets, 2) << size;
        }
        if (screen.clearOfChat.size() > 0) {
            ASSERT_TRUE(chatShown()) << size;
            expectClear(w, "speakerBtn", screen.clearOfChat);
        }
        picture(std::to_string(screen.id) + "-" + size);
    }

    // The ladder, from the main face's tile, which fetches its rivals: the chat button leaves its five rows
    // free, the club's own among them.
    gm().viewManager->openView(UIType::MAIN_FACE);
    ASSERT_NE(opened(UIType::MAIN_FACE), nullptr);
    advance(2);
    tap("ladder");
    ASSERT_NE(opened(UIType::KUAFU_RANKS_VIEW), nullptr) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return find("ladder_row4") != nullptr; }, 10)) << whatHappened();
    advance(1);
    ASSERT_TRUE(chatShown()) << size;
    expectClear(w, "speakerBtn", {"ladder_row0", "ladder_row1", "ladder_row2", "ladder_row3", "ladder_row4"});
    picture("1054-" + size);

    // The activity centre's icon strip, wider than a squarer window shows of the stage, stays whole. (Its
    // pages' text is not measured: the pages beside the one shown lie outside the window, masked.)
    gm().viewManager->openView(UIType::ACTIVITY_CENTER);
    ASSERT_NE(opened(UIType::ACTIVITY_CENTER), nullptr);
    advance(3);
    expectInside(w, {"activityIcons"});
    picture("139-" + size);

    // The chat button, which stands over every full screen, leaves each union's join button free to tap.
    gm().viewManager->openView(UIType::UNION_LIST);
    ASSERT_NE(opened(UIType::UNION_LIST), nullptr);
    ASSERT_TRUE(advanceUntil([&] { return find("unionList.rows") && find("speakerBtn"); }, 10)) << whatHappened();
    advance(2);
    const Rectangle chat = find("speakerBtn")->bounds(&app().stage());
    int joins = 0;
    std::function<void(DisplayObject&)> walk = [&](DisplayObject& node) {
        if (!node.visible()) return;
        if (node.name() == "join") {
            ++joins;
            const Rectangle join = node.bounds(&app().stage());
            EXPECT_TRUE(join.intersection(chat).empty())
                << "a join button at " << join.y << " under the chat button at " << size;
        }
        // Each union's name stands clear of its badge, in a narrower row too.
        if (auto* row = dynamic_cast<UnionListItem*>(&node); row && !row->nameText().text().empty()) {
            auto& name = row->nameText();
            const Rectangle words = name.transformationTo(&app().stage()).transformBounds(name.textBounds());
            EXPECT_GT(words.x, row->badge().bounds(&app().stage()).right()) << name.text() << " at " << size;
        }
        if (auto* box = dynamic_cast<DisplayObjectContainer*>(&node))
            for (const auto& child : box->children()) walk(*child);
    };
    walk(*opened(UIType::UNION_LIST));
    EXPECT_GE(joins, 5) << size;

    // The challenge log's rows, narrower in a squarer window: their two lines end before the right-hand slot
    // (what the slot shows stands in it).
    gm().viewManager->openView(UIType::FRIENDLY_MATCH);
    auto* friendly = dynamic_cast<FriendlyMatchView*>(opened(UIType::FRIENDLY_MATCH).get());
    ASSERT_NE(friendly, nullptr);
    advance(2);
    friendly->selectTab(2);
    ASSERT_TRUE(advanceUntil([&] { return !friendly->challengeList->list->shownRows().empty(); }, 10));
    advance(1);
    for (const auto& shown : friendly->challengeList->list->shownRows()) {
        auto* row = dynamic_cast<FriendlyChallengeItem*>(shown.get());
        ASSERT_NE(row, nullptr);
        const double slotX = row->button()->x() - 10;
        std::string over;
        std::function<void(DisplayObject&)> walk = [&](DisplayObject& node) {
            if (!node.visible() || &node == row->button().get() || &node == row->countDown().get() ||
                &node == row->score().get())
                return;
            if (auto* field = dynamic_cast<TextField*>(&node); field && !field->text().empty()) {
                const Rectangle r = field->transformationTo(row).transformBounds(field->textBounds());
                if (r.x < slotX && r.x + r.width > slotX) over += " \"" + field->text() + "\"";
            }
            if (auto* box = dynamic_cast<DisplayObjectContainer*>(&node))
                for (const auto& child : box->children()) walk(*child);
        };
        walk(*row);
        EXPECT_EQ(over, "") << row->firstLine() << " at " << size;
    }
    picture("610-log-" + size);
}

// The first object of that name within `node`, visible or not; null when there is none.
DisplayObject* findIn(DisplayObject& node, std::string_view name) {
    if (node.name() == name) return &node;
    if (auto* box = dynamic_cast<DisplayObjectContainer*>(&node))
        for (const auto& child : box->children())
            if (auto* hit = findIn(*child, name)) return hit;
    return nullptr;
}

// The tower, a league's stage list and the training field keep what a player reads and taps inside the window;
// the coach, the world cup, a card's pages and the wear screen are pictured beside them.
TEST_P(WindowJourney, TheTowerALeagueAndTheTrainingFieldKeepTheirControlsInTheWindow) {
    const Window w = GetParam();
    const std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
    ASSERT_NO_FATAL_FAILURE(enterAtSize(w));
    const auto show = [&](int id, const std::string& name) {
        ASSERT_NE(opened(id), nullptr) << name << " at " << size;
        advance(2);
        picture(name + "-" + size);
    };
    EuropeanClubChallengeView::open();
    ASSERT_NO_FATAL_FAILURE(show(UIType::EUROPEAN_CLUB_CHALLENGE_VIEW, "4008"));
    expectInside(w, {"tower_panel", "tower_rules", "tower_challenge", "tower_refresh"});
    gm().viewManager->openView(UIType::TEAM_TRAINING);
    ASSERT_NO_FATAL_FAILURE(show(UIType::TEAM_TRAINING, "605"));
    expectInside(w, {"field.strength", "field.openSpots", "field.back"});
    // A figure's name plate hangs above its head: on the top row too it stays below the plates under the club bar.
    {
        auto* field = view<TeamTrainingView>(UIType::TEAM_TRAINING);
        ASSERT_NE(field, nullptr);
        const double floor = named("field.strength")->bounds(&app().stage()).bottom();
        for (const auto& spot : kSpotLayout) {
            const Point name = field->pitch().localToGlobal({spot.figure.x, spot.figure.y + kNameRise});
            EXPECT_GE(name.y, floor) << "a name plate over the club bar at " << size;
        }
    }
    // Every spot shows whole and clear of the left column: the field's explanations at first, the batch
    // buttons after a tap on the empty grass below the spots.
    const std::initializer_list<const char*> spots = {"field.spot1", "field.spot2", "field.spot3",
                                                      "field.spot4", "field.spot5", "field.spot6",
                                                      "field.spot7", "field.spot8", "field.spot9"};
    expectInside(w, spots);
    expectClear(w, "field.info", spots);
    auto* pitch = named("field.pitchArea");
    ASSERT_NE(pitch, nullptr);
    const Rectangle grass = pitch->bounds(&app().stage());
    tapAt(grass.x + grass.width * 0.6, grass.y + grass.height * 0.92);
    ASSERT_TRUE(advanceUntil([&] { return named("field.batch") != nullptr; }, 2)) << size;
    expectInside(w, {"field.batch"});
    expectClear(w, "field.batch", spots);
    picture("605-batch-" + size);
    // So do the bench drawer's cards.
    tapName("field.handle");
    advance(0.6);
    auto* field = view<TeamTrainingView>(UIType::TEAM_TRAINING);
    ASSERT_NE(field, nullptr);
    ASSERT_FALSE(field->drawer().list().showItems().empty()) << size;
    ASSERT_TRUE(chatShown()) << size;
    const Rectangle chat = find("speakerBtn")->bounds(&app().stage());
    for (const auto& card : field->drawer().list().showItems()) {
        const Rectangle r = card->bounds(&app().stage());
        EXPECT_GE(r.x, 0) << card->teamPlayer()->name() << " at " << size;
        EXPECT_LE(r.right(), w.width + 0.5) << card->teamPlayer()->name() << " at " << size;
        EXPECT_TRUE(r.intersection(chat).empty()) << card->teamPlayer()->name() << " under the chat button at " << size;
    }
    picture("605-drawer-" + size);
    gm().viewManager->openView(UIType::NEW_WORD_CIRCUIT);
    ASSERT_NE(opened(UIType::NEW_WORD_CIRCUIT), nullptr);
    advance(1);
    tap("map_circuit4");
    ASSERT_TRUE(advanceUntil([&] { return find("circuit_stage59") != nullptr; }, 10)) << whatHappened();
    ASSERT_NO_FATAL_FAILURE(show(UIType::CIRCUIT, "103"));
    expectInside(w, {"circuit_close", "circuit_name", "circuit_cap", "circuit_stamina", "circuit_firstClear"});

    for (int id : {UIType::COACH, UIType::ACTIVITY_WORLDCUP}) {
        gm().viewManager->openView(id);
        ASSERT_NO_FATAL_FAILURE(show(id, std::to_string(id)));
    }
    gm().viewManager->openView(UIType::NEW_TEAMPLAYER_LIST);
    auto list = std::dynamic_pointer_cast<TeamplayerListView>(opened(UIType::NEW_TEAMPLAYER_LIST));
    ASSERT_NE(list, nullptr);
    advance(1);
    ASSERT_FALSE(list->cardList()->showItems().empty());
    tapOn(*list->cardList()->showItems()[0]);
    ASSERT_NO_FATAL_FAILURE(show(UIType::NEW_PLAYER_INFOS_VIEW, "1023"));
    gm().viewManager->openView(UIType::EQUIP_LIST_VIEW);
    auto equip = std::dynamic_pointer_cast<EquipListView>(opened(UIType::EQUIP_LIST_VIEW));
    ASSERT_NE(equip, nullptr);
    advance(1.5);
    ASSERT_FALSE(equip->list().getItemList().empty());
    // The chat button leaves the player list's buttons free.
    ASSERT_TRUE(chatShown()) << size;
    expectClear(w, "speakerBtn", {"equipList.handbook", "equipList.making"});
    const int wearer = dynamic_cast<EquipListItem&>(*equip->list().getItemList()[0]).teamPlayer()->id;
    tapOn(*equip->list().getItemList()[0]);
    ASSERT_NO_FATAL_FAILURE(show(UIType::EQUIP_CHANGE_VIEW, "4002"));
    // The four places show whole, and the chat button leaves the buttons below the bag free.
    expectInside(w, {"place.0", "place.1", "place.2", "place.3", "equipChange.making"});
    ASSERT_TRUE(chatShown()) << size;
    expectClear(w, "speakerBtn", {"equipChange.back", "equipChange.upgrade", "equipChange.making"});
    // The making screen's player-list button leaves its back button free, and so does the chat button.
    tap("equipChange.making");
    ASSERT_NO_FATAL_FAILURE(show(UIType::EQUIP_MAKE, "120"));
    expectInside(w, {"equipMake.back", "equipMake.playerList", "equipMake.sellAll", "equipMake.collectAll"});
    expectClear(w, "equipMake.playerList", {"equipMake.back"});
    expectClear(w, "speakerBtn", {"equipMake.back", "equipMake.playerList", "equipMake.collectAll"});
    tap("equipMake.back");
    ASSERT_NO_FATAL_FAILURE(show(UIType::EQUIP_CHANGE_VIEW, "4002-back"));
    // The upgrade screen of a stored piece keeps its upgrade button clear of the chat button.
    auto* wear = dynamic_cast<EquipChangeView*>(opened(UIType::EQUIP_CHANGE_VIEW).get());
    ASSERT_NE(wear, nullptr);
    DisplayObject* stored = nullptr;
    for (const auto& cell : wear->grid().getItemList())
        if (auto* item = dynamic_cast<EquipGridItem*>(cell.get()); item && item->piece()) {
            stored = item;
            break;
        }
    ASSERT_NE(stored, nullptr) << "the storage holds nothing at " << size;
    tapOn(*stored);
    advance(0.3);
    tap("equipChange.upgrade");
    ASSERT_NO_FATAL_FAILURE(show(UIType::EQUIP_UPGRADE, "6001"));
    expectInside(w, {"equipUpgrade.back", "equipUpgrade.upgrade"});
    ASSERT_TRUE(chatShown()) << size;
    expectClear(w, "speakerBtn", {"equipUpgrade.back", "equipUpgrade.upgrade"});
    // So it does when the screen opens straight over the main face, as the storage-full message opens it.
    gm().viewManager->openView(UIType::MAIN_FACE);
    ASSERT_NE(opened(UIType::MAIN_FACE), nullptr);
    advance(2);
    EquipChangeView::showById(wearer);
    ASSERT_NO_FATAL_FAILURE(show(UIType::EQUIP_CHANGE_VIEW, "4002-face"));
    expectClear(w, "speakerBtn", {"equipChange.back", "equipChange.upgrade", "equipChange.making"});
}

// The training result: its panel of figures whole in the window, the card beside it, not under it.
TEST_P(WindowJourney, TheTrainingResultShowsItsPanelAndCardInsideTheWindow) {
    const Window w = GetParam();
    const std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
    ASSERT_NO_FATAL_FAILURE(enterAtSize(w));
    auto& training = *gm().playersTrainingManager;
    std::shared_ptr<DataModules::TeamPlayer> main;
    for (const auto& card : gm().playerManager->teamPlayerList)
        if (!main || card->grade < main->grade) main = card;
    ASSERT_TRUE(main);
    training.openPlayerTrainingView(main);
    ASSERT_NE(opened(UIType::PLAYERS_TRAINING_VIEW), nullptr);
    auto& screen = *view<PlayersTrainingView>(UIType::PLAYERS_TRAINING_VIEW);
    ASSERT_TRUE(advanceUntil([&] { return training.teamPlayer() && !screen.candidates().empty(); }, 10));
    advance(2);
    // The first card the list offers is given to it.
    TrainingListCell* cell = nullptr;
    for (const auto& item : screen.list().getItemList()) {
        auto* t = dynamic_cast<TrainingListCell*>(item.get());
        if (!cell && t && t->teamPlayer()) cell = t;
    }
    ASSERT_NE(cell, nullptr) << size;
    tapOn(*cell);
    ASSERT_TRUE(advanceUntil([&] { return !training.viceCardArr().empty(); }, 5)) << whatHappened();
    advance(0.5);
    tapName("training.upgrade");
    advance(0.3);
    if (Alert::instance() && shows("升级球员")) tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return screen.resultFrame() != nullptr; }, 10)) << whatHappened();
    auto* frame = screen.resultFrame();
    ASSERT_TRUE(advanceUntil([&] { return frame->ended(); }, 60)) << size;
    advance(1);
    expectInside(w, {"training.resultPanel"});
    Rectangle panel;
    ASSERT_TRUE(drawnBox("training.resultPanel", panel));
    const Rectangle card = frame->effect().card().bounds(&app().stage());
    EXPECT_GE(card.x, panel.right()) << "the card under the panel at " << size;
    EXPECT_LE(card.right(), w.width) << size;
    picture("1021-result-" + size);
}

TEST_P(WindowJourney, TheShopAndTheUnionKeepClearOfTheWindowsEdgesAndOfTheChatButton) {
    const Window w = GetParam();
    const std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
    ASSERT_NO_FATAL_FAILURE(enterAtSize(w));
    // A box as drawn: a button by its picture, its touch area may reach further.
    auto drawn = [&](DisplayObject* o) {
        if (auto* button = dynamic_cast<Button*>(o); button && button->skin()) o = button->skin().get();
        return o->bounds(&app().stage());
    };
    constexpr double kMargin = 8;  // window pixels
    auto clearOfEdges = [&](DisplayObject* o, const char* what) {
        ASSERT_NE(o, nullptr) << what;
        const Rectangle r = drawn(o);
        EXPECT_GE(r.x, kMargin) << what << " at " << size;
        EXPECT_LE(r.right(), w.width - kMargin) << what << " at " << size;
    };

    // The shop's first card stands clear of the window's edge; the recharge button of the chat button.
    gm().viewManager->openView(UIType::STORE);
    auto store = opened<StoreView>(UIType::STORE);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return !store->cards().empty() && find("speakerBtn"); }, 10)) << whatHappened();
    advance(2);
    EXPECT_GE(drawn(store->cards().front().get()).x, kMargin) << "the shop's first card at " << size;
    const Rectangle chat = drawn(find("speakerBtn"));
    EXPECT_TRUE(drawn(findIn(*store, "recharge")).intersection(chat).empty()) << "the recharge button at " << size;
    picture("128-" + size);

    // The union screen's strip and panel, and the union list's panel, keep clear of both edges.
    gm().viewManager->openView(UIType::UNION_INFO);
    auto club = opened(UIType::UNION_INFO);
    ASSERT_NE(club, nullptr) << "the veteran is in a union";
    advance(3);
    clearOfEdges(findIn(*club, "panel"), "the union screen's panel");
    clearOfEdges(findIn(*club, "couponsPlus"), "the union screen's coupon button");
    picture("606-" + size);
    // The store's cards stand inside the panel, their buy buttons clear of the chat button.
    tap("union.tab5");
    auto* home = dynamic_cast<UnionView*>(club.get());
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return home->storePanel().items().size() == 4 && find("speakerBtn"); }, 10));
    advance(2);
    const Rectangle panel = drawn(findIn(*club, "panel")), speaker = drawn(find("speakerBtn"));
    for (const auto& item : home->storePanel().items()) {
        const Rectangle card = drawn(item.get());
        EXPECT_GE(card.x, panel.x + 4) << "a store card over the panel's rim at " << size;
        EXPECT_LE(card.right(), panel.right() - 4) << "a store card over the panel's rim at " << size;
        EXPECT_TRUE(drawn(&item->buyButton()).intersection(speaker).empty()) << "a buy button under the chat button";
    }
    picture("606-store-" + size);
    // The union match's battle report stands whole inside the window, its rim clear of the window's edges.
    ASSERT_TRUE(advanceUntil([&] { return home->matchButton() != nullptr; }, 10)) << whatHappened();
    tap("union.unionMatch");
    ASSERT_NE(opened(UIType::UNION_MATCH), nullptr) << whatHappened();
    advance(1);
    tap("unionMatch.report");
    ASSERT_TRUE(advanceUntil([&] { return find("unionMatch.umReport.frame") != nullptr; }, 5)) << whatHappened();
    advance(1);
    clearOfEdges(find("unionMatch.umReport.frame"), "the union match's report");
    ASSERT_TRUE(find("speakerBtn")) << size;
    EXPECT_TRUE(drawn(find("unionMatch.umReport.frame")).intersection(drawn(find("speakerBtn"))).empty())
        << "the chat button over the report's rim at " << size;
    picture("6004-report-" + size);
    tap("unionMatch.umReport.close");
    gm().viewManager->openView(UIType::UNION_LIST);
    auto list = opened(UIType::UNION_LIST);
    ASSERT_NE(list, nullptr);
    advance(3);
    clearOfEdges(findIn(*list, "panel"), "the union list's panel");
}

// The mail list keeps its rows inside its panel, clear of the rim, and scrolls to the last; in a match the
// ticker shows the ball holder's portrait whole, and the buttons beside it. Both reached by taps from the main face.
TEST_P(WindowJourney, TheMailRowsAndTheMatchTickerStayWholeInsideTheirFrames) {
    const Window w = GetParam();
    const std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
    ASSERT_NO_FATAL_FAILURE(enterAtSize(w));
    auto onStage = [&](DisplayObject& o, const Rectangle& r) {
        return o.transformationTo(&app().stage()).transformBounds(r);
    };

    tap("messages");
    auto mail = opened<SystemMessageView>(UIType::SYSTEM_MESSAGE_VIEW);
    ASSERT_NE(mail, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return mail->rows().size() == 5; }, 10)) << whatHappened();
    // Two pushed messages more than the list shows at once, in either window.
    sandbox().push("MailService.noReadMail",
                   R"({"id": 9, "type": 102, "content": ["白沙竞技"], "isRead": 0, "createTime": 1798689600000})",
                   "veteran");
    sandbox().push("NoticeService.systemMessage", R"({"type": 66, "params": ["北岸铁卫", 116]})", "veteran");
    ASSERT_TRUE(advanceUntil([&] { return mail->rows().size() == 7; }, 5));
    advance(1);
    picture("900-rows-" + size);
    DisplayObject* panel = findIn(*mail, "systemMessage.panel");
    ASSERT_NE(panel, nullptr);
    ScrollSprint& list = *mail->list();
    ASSERT_TRUE(list.clipRect());
    const Rectangle frame = panel->bounds(&app().stage());
    const Rectangle window = onStage(list, *list.clipRect());
    // What a row shows of itself, in the list's window, stands clear of the panel's rim on every side.
    constexpr double kRim = 12;  // window pixels: the rim and its rounded corners
    auto rowsClearOfTheRim = [&](const char* when) {
        for (std::size_t i = 0; i < mail->rows().size(); ++i) {
            const Rectangle shown = mail->rows()[i]->bounds(&app().stage()).intersection(window);
            if (shown.empty()) continue;
            EXPECT_GE(shown.x, frame.x + kRim) << "row " << i << " " << when << " at " << size;
            EXPECT_GE(shown.y, frame.y + kRim) << "row " << i << " " << when << " at " << size;
            EXPECT_LE(shown.right(), frame.right() - kRim) << "row " << i << " " << when << " at " << size;
            EXPECT_LE(shown.bottom(), frame.bottom() - kRim) << "row " << i << " " << when << " at " << size;
        }
    };
    rowsClearOfTheRim("at the top");
    // Dragged up, as a player reads on, the list runs to its last row.
    const double middle = window.x + window.width / 2;
    for (int drag = 0; drag < 3; ++drag) {
        app().injectTouch(TouchPhase::Began, middle, window.bottom() - 10);
        advance(kFrame);
        for (int i = 1; i <= 6; ++i) {
            app().injectTouch(TouchPhase::Moved, middle, window.bottom() - 10 - (window.height - 20) * i / 6);
            advance(kFrame);
        }
        app().injectTouch(TouchPhase::Ended, middle, window.y + 10);
        advance(1);
    }
    EXPECT_LT(list.contentXY(), 0) << "seven rows scroll at " << size;
    rowsClearOfTheRim("at the end");
    const Rectangle last = mail->rows().back()->bounds(&app().stage());
    EXPECT_LE(last.bottom(), window.bottom() + 0.5) << "the last row shown whole at " << size;
    EXPECT_GE(last.y, window.y - 0.5) << "the last row shown whole at " << size;
    picture("900-end-" + size);
    tapName("systemMessage.back");
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    advance(1.5);

    // A career stage at the frontier, played: the ticker, once it tells who holds the ball, shows his
    // portrait, quality frame and club inside the window.
    tap("competitions");
    ASSERT_TRUE(opened(UIType::SUPER_FIGHT_VIEW));
    advance(1);
    tap("mode702");
    ASSERT_TRUE(opened(UIType::NEW_WORD_CIRCUIT));
    advance(0.8);
    tap("map_circuit4");
    ASSERT_TRUE(advanceUntil([&] { return find("circuit_stage60") != nullptr; }, 10)) << whatHappened();
    advance(0.5);
    tap("circuit_stage60");
    ASSERT_TRUE(opened(UIType::DAREVIEW));
    advance(0.5);
    tap("dare_start");
    // The line-ups before the match: both clubs' names, strengths and formations stay inside the window.
    {
        auto info = opened(UIType::PK_INFO, 30);
        ASSERT_NE(info, nullptr) << whatHappened();
        ASSERT_TRUE(advanceUntil([&] { return named("pkInfo.away") != nullptr; }, 10)) << whatHappened();
        advance(0.3);
        std::string off;
        collectTextOff(*info, w.width, off);
        EXPECT_EQ(off, "") << "the line-ups at " << size;
        picture("109-" + size);
    }
    auto live = opened<PKView>(UIType::PK, 30);
    ASSERT_NE(live, nullptr) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return find("pk_ticker") && live->clewV->infoText() == "控球"; }, 30));
    advance(0.5);
    // The ticker whole, and the press and shoot buttons beside it (the shot's glow, hidden, may reach further).
    expectInside(w, {"pk_ticker", "pk_ticker.portrait", "pk_press", "pk_shoot.back"});
    picture("108-" + size);
    // The bars beside the stage show grass, not black.
    {
        const ScreenMetrics m = Core::computeMetrics(w.width, w.height);
        const Bitmap shot = app().screenshot();
        const int x = m.viewportX > 0 ? m.viewportX / 2 : w.width / 2;
        // Below the middle, where the kick-off's band may still cross the pitch as play begins.
        const int y = m.viewportY > 0 ? w.height - m.viewportY / 2 : w.height * 3 / 4;
        const std::uint32_t p = shot.pixel(x * shot.width() / w.width, y * shot.height() / w.height);
        EXPECT_GT((p >> 8) & 0xFF, 90u) << "the bar beside the pitch at " << size;
    }
}

// Where an object shows on the stage: its bounds cut by the clip of every container above it (a list row
// scrolled out of its list shows nowhere).
Rectangle shownBounds(DisplayObject& node) {
    Rectangle r = node.bounds(node.stage());
    for (auto* up = node.rawParent(); up && !r.empty(); up = up->rawParent()) {
        if (up->clipRect()) r = r.intersection(up->transformationTo(node.stage()).transformBounds(*up->clipRect()));
    }
    return r;
}

double area(const Rectangle& r) {
    return r.empty() ? 0 : r.width * r.height;
}

// A picture that tells the player something about a control or a list row: a stamp or badge on a row of a
// list (a row's own frame, which fills it, is its backdrop), or a picture laid over a control, centred on it and
// no larger than it. A screen's backdrop, a panel, what a control is laid on, and what lies over a sheet that
// takes a screen's touches are decoration.
bool isStampOrBadge(DisplayObject& node, const DisplayObject& screen, const Rectangle& window) {
    if (!dynamic_cast<Image*>(&node)) return false;
    auto* parent = node.rawParent();
    if (!parent) return false;
    const Rectangle r = node.bounds(node.stage());
    if (area(r) <= 0) return false;
    for (auto* up = parent; up && up != &screen; up = up->rawParent()) {
        if (up->clipRect()) return area(r) < area(parent->bounds(node.stage())) / 2;
    }
    const double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    for (const auto& other : parent->children()) {
        if (other.get() == &node) break;  // only what is drawn beneath it
        if (!other->visible() || !Game::isControl(*other)) continue;
        DisplayObject* face = other.get();
        if (auto* button = dynamic_cast<Button*>(face); button && button->skin()) face = button->skin().get();
        const Rectangle c = face->bounds(node.stage());
        if (c.width > window.width / 2 || c.height > window.height / 2) continue;
        if (c.contains(cx, cy) && area(r) <= area(c)) return true;
    }
    return false;
}

// Adds to `covered` every control, written line, and stamp or badge of a control of a screen that the chat
// button, as drawn, lies on.
void collectUnder(DisplayObject& node, const Rectangle& chat, const Rectangle& window, const DisplayObject& screenNode,
                  const std::string& screen, std::string& covered) {
    if (!node.visible() || node.alpha() <= 0.01) return;
    const char* kind = nullptr;
    DisplayObject* drawn = &node;
    if (auto* button = dynamic_cast<Button*>(&node); button && button->skin()) {
        kind = "button";
        drawn = button->skin().get();
    } else if (Game::isControl(node) && node.bounds(node.stage()).width <= 420) {
        kind = "control";
    } else if (auto* field = dynamic_cast<TextField*>(&node); field && !field->text().empty()) {
        kind = "text";
    } else if (isStampOrBadge(node, screenNode, window)) {
        kind = "picture";
    }
    if (kind) {
        Rectangle r = shownBounds(*drawn);
        bool peek = false;
        if (auto* field = dynamic_cast<TextField*>(&node)) {
            const Rectangle text = field->transformationTo(field->stage()).transformBounds(field->textBounds());
            r = r.intersection(text);
            // A line cut by the window's edge is the peek of the next page or card, not a line to read.
            peek = text.right() > window.right() + 0.5;
        }
        if (!peek && !r.empty() && !r.intersection(chat).empty()) {
            auto* field = dynamic_cast<TextField*>(&node);
            // A picture without a name of its own is known by the nearest named object it lies in.
            std::string what = field ? field->text() : node.name();
            for (auto* up = node.rawParent(); !field && what.empty() && up; up = up->rawParent())
                what = up->name().empty() ? "" : "in " + up->name();
            covered += "\n  " + screen + " " + kind + " '" + what + "'";
        }
        if (std::string_view(kind) != "text") return;  // a control's label is the control's
    }
    if (auto* box = dynamic_cast<DisplayObjectContainer*>(&node))
        for (const auto& child : box->children()) collectUnder(*child, chat, window, screenNode, screen, covered);
}

class EveryScreenJourney : public WindowJourney {};

// The chat button stands at the lower right of every full screen but the few that hide it; every registered
// screen lays its own controls and text clear of it, and its buttons clear of each other, in every window.
TEST_P(EveryScreenJourney, NoScreenLaysAControlOrALineUnderTheChatButtonOrOneButtonOnAnother) {
    const Window w = GetParam();
    const std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
    ASSERT_NO_FATAL_FAILURE(enterAtSize(w));
    // The screens without the button; the main face has its own place for it, checked with the face.
    // The chat panel is opened from the button, which it hides.
    const std::vector<int> without = {108, 109, 101, 99, 613, 119, 102, UIType::MAIN_FACE, UIType::SPEAKER_VIEW};
    // What the window shows of the stage, on the stage.
    const ScreenMetrics m = Core::computeMetrics(w.width, w.height);
    const Rectangle shownArea{std::max(0.0, double(m.viewportX)), std::max(0.0, double(m.viewportY)),
                              std::min<double>(w.width, m.viewportX + m.gameWidth) - std::max(0, m.viewportX),
                              std::min<double>(w.height, m.viewportY + m.gameHeight) - std::max(0, m.viewportY)};
    std::string covered;
    int checked = 0;
    for (int id : gm().viewManager->registeredIds()) {
        if (std::find(without.begin(), without.end(), id) != without.end()) continue;
        if (Core::status != GameStatus::NORMAL) break;
        // A message box left by the screen before (the update screen's, on this edition) is answered.
        if (Alert::instance() && Alert::instance()->openStaus()) Alert::close();
        auto view = gm().viewManager->openView(id);
        if (!view) continue;  // shut to this club
        advanceUntil([&] { return view->isInit || !view->openState; }, 10);
        // A screen that waits for what the screen leading to it hands over is seen from there.
        if (!view->isInit || !view->openState) continue;
        advance(2.5);  // its slides and fly-ins come to rest
        if (!view->openState || gm().viewManager->curOpenViewId != id) continue;
        const std::size_t before = covered.size();
        // No two of its own buttons lie on each other.
        for (const auto& fault : test::buttonOverlapFaults(*view)) covered += "\n  " + std::to_string(id) + " " + fault;
        // Nor does one stand on the stage's foot.
        for (const auto& fault : test::buttonFootFaults(*view)) covered += "\n  " + std::to_string(id) + " " + fault;
        auto* chat = dynamic_cast<Button*>(find("speakerBtn"));
        if (chat) {
            ++checked;
            collectUnder(*view, chat->skin()->bounds(&app().stage()), shownArea, *view, std::to_string(id), covered);
        }
        if (covered.size() != before) picture("chat-" + std::to_string(id) + "-" + size);
    }
    EXPECT_EQ(covered, "") << "under the chat button or on each other at " << size;
    EXPECT_GE(checked, 100) << size;
}

// The lucky board's column of draw buttons stands beside its ring of prizes at every size: where the
// window cuts the stage's sides it came in to the window's edge and lay over the ring's left cells.
TEST_P(WindowJourney, TheLuckyBoardsDrawButtonsStandBesideItsRing) {
    const Window w = GetParam();
    const std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
    ASSERT_NO_FATAL_FAILURE(enterAtSize(w));
    auto view = gm().viewManager->openView(UIType::CRAZY_TURN_PANEL_VIEW);
    ASSERT_TRUE(view);
    ASSERT_TRUE(advanceUntil([&] { return view->isInit; }, 10)) << whatHappened();
    advance(1);
    expectInside(w, {"draw3", "draw5", "draw10", "wheelWindow", "records", "rules", "recharge"});
    // The window's dates are measured by their words, not by their field's box.
    auto* dates = dynamic_cast<TextField*>(find("wheelWindow"));
    ASSERT_NE(dates, nullptr);
    const Rectangle words = dates->transformationTo(dates->stage()).transformBounds(dates->textBounds());
    for (int cell : {0, 8, 9}) {
        Rectangle r;
        const std::string icon = "cell" + std::to_string(cell);
        ASSERT_TRUE(drawnBox(icon.c_str(), r)) << icon;
        EXPECT_LE(words.right(), r.x + 0.5) << "the dates reach " << icon << " at " << size;
        for (const char* name : {"draw3", "draw5", "draw10"}) {
            Rectangle b;
            ASSERT_TRUE(drawnBox(name, b));
            EXPECT_TRUE(b.intersection(r).empty()) << name << " on " << icon << " at " << size;
        }
    }
    picture("4010-" + size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryScreenJourney,
                         ::testing::Values(Window{1136, 640}, Window{1024, 768}, Window{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(Sizes, WindowJourney, ::testing::Values(Window{1024, 768}, Window{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The rows that scroll sideways in whole items, the shop's goods and the recharge gifts' tiers, show whole
// cards at rest at every size, with the arrow on each side the row goes on; a tap on an arrow brings in the
// next card whole, and at the row's end its last card stands whole.
class PagerJourney : public WindowJourney {
protected:
    // The items the window cuts: shown, crossing the window's edge.
    std::vector<std::string> cutItems(ScrollSprint& row) {
        std::vector<std::string> cut;
        const Rectangle window = row.transformationTo(&app().stage()).transformBounds(*row.clipRect());
        const bool across = row.scrollsAcross();
        const double start = across ? window.x : window.y, end = across ? window.right() : window.bottom();
        for (const auto& item : row.content().children()) {
            if (!item->visible() || item->alpha() < 0.01) continue;
            const Rectangle r = item->bounds(&app().stage());
            const double from = across ? r.x : r.y, to = across ? r.right() : r.bottom();
            if (to <= start + 0.5 || from >= end - 0.5) continue;
            if (from < start - 0.5 || to > end + 0.5)
                cut.push_back(item->name() + " " + std::to_string(from) + ".." + std::to_string(to));
        }
        return cut;
    }
    void pageThrough(ScrollSprint& row, PagerArrows& arrows, const std::string& what) {
        const Window w = GetParam();
        const std::string at = what + " at " + std::to_string(w.width) + "x" + std::to_string(w.height);
        EXPECT_EQ(cutItems(row), std::vector<std::string>{}) << at << " as it opens";
        EXPECT_FALSE(arrows.previous().visible()) << at;
        ASSERT_TRUE(arrows.next().visible()) << at << ": the row goes on";
        for (ButtonL* arrow : {&arrows.previous(), &arrows.next()}) {
            const Rectangle r = arrow->bounds(&app().stage());
            EXPECT_GE(r.x, 0) << at;
            EXPECT_LE(r.right(), w.width) << at;
        }
        for (int i = 0; i < 12 && arrows.next().visible(); ++i) {
            const double before = row.contentXY();
            tapOn(arrows.next());
            advance(0.5);
            EXPECT_LT(row.contentXY(), before) << at;
            EXPECT_EQ(cutItems(row), std::vector<std::string>{}) << at << " after " << i + 1 << " taps";
            EXPECT_TRUE(arrows.previous().visible()) << at;
        }
        EXPECT_FALSE(arrows.next().visible()) << at << ": the row's end";
        EXPECT_FALSE(row.moreAfter()) << at;
        // A slow drag back by part of a card comes to rest on whole cards too.
        const Rectangle window = row.transformationTo(&app().stage()).transformBounds(*row.clipRect());
        const double y = window.y + window.height / 2, from = window.x + window.width / 3;
        const double by = window.width / 5;
        app().injectTouch(TouchPhase::Began, from, y);
        advance(1.0 / 30);
        for (int i = 1; i <= 20; ++i) {
            app().injectTouch(TouchPhase::Moved, from + by * i / 20, y);
            advance(1.0 / 30);
        }
        for (int i = 0; i < 6; ++i) {
            app().injectTouch(TouchPhase::Moved, from + by, y);
            advance(1.0 / 30);
        }
        app().injectTouch(TouchPhase::Ended, from + by, y);
        advance(1);
        EXPECT_EQ(cutItems(row), std::vector<std::string>{}) << at << " after a drag";
    }
};

TEST_P(PagerJourney, TheShopAndTheRechargeGiftsShowWholeCardsAndStepByTheirArrows) {
    const Window w = GetParam();
    const std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
    ASSERT_NO_FATAL_FAILURE(enterAtSize(w));
    tap("shop");
    auto store = opened<StoreView>(UIType::STORE);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return store->cards().size() > StoreView::kShown; }, 10)) << whatHappened();
    advance(1);
    picture("pager-128-" + size);
    pageThrough(store->strip(), store->arrows(), "the shop");

    gm().viewManager->openView(UIType::ACTIVATE_TYPE_RECHARGE);
    auto gifts = opened<ActivitiesRechargeView>(UIType::ACTIVATE_TYPE_RECHARGE);
    ASSERT_NE(gifts, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return gifts->cards().size() > 3; }, 10)) << whatHappened();
    advance(1);
    picture("pager-3002-" + size);
    pageThrough(gifts->tiers(), gifts->arrows(), "the recharge gifts");
}

// The ladder's points shop shows both its lines of goods whole, the second not cut above the chat button,
// and clear of the back button and of the window's edges.
TEST_P(PagerJourney, TheLadderShopShowsBothLinesWholeBetweenTheBackAndTheChatButtons) {
    const Window w = GetParam();
    const std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
    ASSERT_NO_FATAL_FAILURE(enterAtSize(w));
    gm().viewManager->openView(UIType::KUAFU_MARKET_VIEW);
    ASSERT_TRUE(opened(UIType::KUAFU_MARKET_VIEW));
    auto* area = dynamic_cast<ScrollSprint*>(find("ladderShop_area"));
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return area->content().numChildren() > 8 && find("speakerBtn"); }, 10));
    advance(2);
    picture("pager-1058-" + size);
    EXPECT_EQ(cutItems(*area), std::vector<std::string>{}) << size;
    const Rectangle goods = area->bounds(&app().stage());
    EXPECT_GE(goods.x, 0) << size;
    EXPECT_LE(goods.right(), w.width) << size;
    for (const char* other : {"ladder_back", "speakerBtn"}) {
        auto* o = dynamic_cast<Button*>(find(other));
        ASSERT_NE(o, nullptr) << other;
        const Rectangle shown = o->skin()->bounds(&app().stage());
        for (const auto& item : area->content().children()) {
            if (!item->visible() || item->alpha() < 0.01) continue;
            EXPECT_TRUE(item->bounds(&app().stage()).intersection(shown).empty())
                << item->name() << " under " << other << " at " << size;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PagerJourney,
                         ::testing::Values(Window{1136, 640}, Window{1024, 768}, Window{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace dugout
