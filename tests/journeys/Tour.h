// The tour: a table of routes, one for each screen that random play reaches seldom or never, each the few
// steps a player takes from the main face to it (taps on the controls by their paths or names, the back
// key, a wait for a reply or a push), with, where the way needs the server in some state, that state
// arranged first as the journeys arrange it. The soak walks its share of the table beside its random play
// and plays on from where each route ends; TourJourney walks the whole table and proves that every route
// leads to its screen. A route never opens a screen by its id: only the main face it starts from is
// opened so, as the player's way home is.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "RandomPlayer.h"
#include "game/modules/view/Activity/ActivityView.h"
#include "game/modules/view/pkover/PKoverview.h"

namespace dugout {

class TourPlayer : public RandomPlayer {
protected:
    // One step of a route: what it does, told in a failure's line, and the doing, false when it could not.
    struct Step {
        std::string what;
        std::function<bool()> run;
    };
    struct Route {
        int screen;
        std::string name;
        std::vector<Step> steps;
        // The server's side, set before the first step; empty when the sandbox as it is will do.
        std::function<void()> arrange;
    };

    // A tap on the control at this path ("panel.ok") or, failing that, of this name, once it is on show.
    Step press(const std::string& path, double seconds = 10) {
        return {"tap " + path, [this, path, seconds] {
                    DisplayObject* o = nullptr;
                    advanceUntil(
                        [&] {
                            o = find(path);
                            if (!o) o = named(path);
                            return o != nullptr;
                        },
                        seconds);
                    if (!o) return false;
                    settle();
                    tapOn(*o);
                    return true;
                }};
    }
    // A swipe across the row of this control, to its next page (a row of tiles wider than the screen).
    Step swipeRowOf(const std::string& path) {
        return {"swipe across " + path, [this, path] {
                    DisplayObject* o = nullptr;
                    advanceUntil([&] { return (o = find(path)) != nullptr; }, 10);
                    if (!o) return false;
                    settle();
                    swipeAcross(midY(*o));
                    advance(0.6);
                    return true;
                }};
    }
    // A tap at a point of a control on show, in its own pixels (a row of a list drawn as one picture).
    Step pressWithin(const std::string& path, double x, double y) {
        return {
            "tap " + path + " at " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)),
            [this, path, x, y] {
                DisplayObject* o = nullptr;
                advanceUntil([&] { return (o = find(path)) != nullptr; }, 10);
                if (!o) return false;
                settle();
                const Point p = o->localToGlobal({x, y});
                tapAt(p.x, p.y);
                return true;
            }};
    }
    // A tap on the first control on show whose name begins so (a card whose number the server picks), or
    // on the last.
    Step pressFirst(const std::string& prefix, bool last = false) {
        return {std::string(last ? "tap the last " : "tap the first ") + prefix + "…", [this, prefix, last] {
                    DisplayObject* hit = nullptr;
                    advanceUntil(
                        [&] {
                            for (const Control& c : controls()) {
                                if (c.object->name().rfind(prefix, 0) == 0) {
                                    hit = c.object;
                                    if (!last) return true;
                                }
                            }
                            return hit != nullptr;
                        },
                        10);
                    if (!hit) return false;
                    settle();
                    tapOn(*hit);
                    return true;
                }};
    }
    // Waits for screen `id` to open and be built, as the game opens it on the player's way.
    Step waitFor(int id, double seconds = 20) {
        return {"wait for screen " + std::to_string(id), [this, id, seconds] {
                    const bool came = advanceUntil([&] { return openOnTheWay(id); }, seconds);
                    advance(0.6);
                    return came;
                }};
    }
    // A look at what opened: the slide-in and the first replies.
    Step pause(double seconds) {
        return {"wait " + std::to_string(seconds).substr(0, 3) + " s", [this, seconds] {
                    advance(seconds);
                    return true;
                }};
    }
    Step backKey() {
        return {"the back key", [this] {
                    app().injectKey(KeyboardEvent::kBackKey);
                    advance(kFrame);
                    app().injectKey(KeyboardEvent::kBackKey, false);
                    advance(0.5);
                    return true;
                }};
    }
    // From the activity centre, the page of this button: its icon on the left, then the page's own button.
    Step activityPage(int buttonId) {
        return {"the activity centre's page " + std::to_string(buttonId), [this, buttonId] {
                    auto& views = gm().viewManager;
                    auto centre = std::dynamic_pointer_cast<ActivityView>(views->getView(UIType::ACTIVITY_CENTER));
                    if (!centre) return false;
                    int page = 0;
                    advanceUntil(
                        [&] {
                            for (std::size_t i = 0; i < centre->shownPages().size(); ++i)
                                if (centre->shownPages()[i].entry->buttonId == buttonId) page = static_cast<int>(i) + 1;
                            return page > 0;
                        },
                        10);
                    if (page == 0) return false;
                    if (!press("activityIcon" + std::to_string(page)).run()) return false;
                    advance(0.5);
                    return press("activityPage" + std::to_string(buttonId)).run();
                }};
    }

    // Whether screen `id` is open, built and was opened by the game on the player's way, not by its id.
    bool openOnTheWay(int id) {
        if (!gm().viewManager) return false;
        for (const auto& v : gm().viewManager->openScreens()) {
            if (v->viewId == id && v->openState && v->isInit && !openedByJump(v.get())) return true;
        }
        return false;
    }

    // The server's clock at noon UTC of its day, when every activity of the day is open.
    void noon() {
        constexpr std::int64_t day = 24LL * 3600 * 1000;
        sandbox().setClock(sandbox().clock() / day * day + 12 * 3600 * 1000);
    }

    // The table. Every route begins on the veteran's main face.
    std::vector<Route> routes() {
        using Steps = std::vector<Step>;
        const auto then = [](Steps first, const Steps& more) {
            first.insert(first.end(), more.begin(), more.end());
            return first;
        };
        const auto atNoon = [this] { noon(); };
        // The ways in that many routes share.
        const Steps centre = {press("activities"), waitFor(UIType::ACTIVITY_CENTER)};
        const auto page = [&](int button, int screen) { return then(centre, {activityPage(button), waitFor(screen)}); };
        const Steps hub = {press("competitions"), waitFor(UIType::SUPER_FIGHT_VIEW), pause(1)};
        const Steps legends = then(hub, {press("mode162"), waitFor(UIType::LEGEND_VIEW)});
        const Steps allStars = then(hub, {press("mode1041"), waitFor(UIType::GAME_STAR_MAIN)});
        // A challenge of the career's fourth league, whose stage 60 is the veteran's frontier.
        const auto stage = [&](int n) {
            return then(hub, {press("mode702"), waitFor(UIType::NEW_WORD_CIRCUIT), press("map_circuit4"),
                              waitFor(UIType::CIRCUIT), press("circuit_stage" + std::to_string(n)),
                              waitFor(UIType::DAREVIEW), pause(1)});
        };
        const Steps ladder = {press("ladder"), waitFor(UIType::KUAFU_RANKS_VIEW), pause(1)};
        // The game guide's fifth tab, the pastimes, drawn as one picture of tabs.
        const Steps pastimes = {press("gameGuide"), waitFor(UIType::GAME_GUID_VIEW),
                                pressWithin("gameGuid.tabs", 120, 86 * 4 + 35)};
        const Steps slot = then(pastimes, {press("gameGuid.list.entry53.go"), waitFor(UIType::SLOT_MAIN_INFO)});
        // A match skipped to its end: the skip, then its confirmation.
        const Steps skip = {press("pk_skip", 90), waitFor(UIType::JUMP_PK_VIEW), press("jump_confirm")};

        return {
            // The activity centre's pages.
            {UIType::ACTIVITY_WORLDCUP, "world cup", page(4, UIType::ACTIVITY_WORLDCUP), atNoon},
            {UIType::ACTIVATE_TYPE_Collection, "collection", page(11, UIType::ACTIVATE_TYPE_Collection), atNoon},
            {UIType::ACTIVATE_TYPE_RECHARGE, "recharge gifts", page(12, UIType::ACTIVATE_TYPE_RECHARGE), atNoon},
            {UIType::CONSUME_REWARD, "spending rewards", page(13, UIType::CONSUME_REWARD), atNoon},
            {UIType::TIME_SALE_PACKAGE, "discount packs", page(17, UIType::TIME_SALE_PACKAGE), atNoon},
            {UIType::TIME_SALE_BUY_VIEW, "a discount pack",
             then(page(17, UIType::TIME_SALE_PACKAGE), {press("timeSalePack3"), waitFor(UIType::TIME_SALE_BUY_VIEW)}),
             atNoon},
            {UIType::BREAK_EGG_PACKAGE, "golden eggs", page(18, UIType::BREAK_EGG_PACKAGE), atNoon},
            {UIType::CRAZY_TURN_PANEL_VIEW, "the wheel", page(21, UIType::CRAZY_TURN_PANEL_VIEW), atNoon},
            // The live quiz, on a match that kicked off twelve minutes ago.
            {UIType::WORLDCUP_ANSWER_VIEW, "live quiz", page(7, UIType::WORLDCUP_ANSWER_VIEW),
             [this] {
                 noon();
                 sandbox().editState(
                     R"({"worldCupAnswer": {"match": {"id": 7, "homeId": 519, "awayId": 515, "startTime": )" +
                     std::to_string(sandbox().clock() - 12 * 60000) + R"(, "status": 1}}})");
             }},
            // The quizzes.
            {UIType::FOOTBALL_GUESS_INFORMATION, "a lottery sheet",
             then(page(3, UIType::FOOTBALL_LOTTERY_QUIZ),
                  {pause(1), press("game0.state"), waitFor(UIType::FOOTBALL_GUESS_INFORMATION)}),
             atNoon},
            {UIType::QUIZ_OVERSEAS_EDITION, "the match quiz", page(5, UIType::QUIZ_OVERSEAS_EDITION), atNoon},
            {UIType::QUIZ_OUR_LIST_DATA, "the match quiz's history",
             then(page(5, UIType::QUIZ_OVERSEAS_EDITION),
                  {press("matchQuiz.history"), waitFor(UIType::QUIZ_OUR_LIST_DATA)}),
             atNoon},
            {UIType::WORLD_CUP_CONTEST_QUIZ, "the winners quiz", page(6, UIType::WORLD_CUP_CONTEST_QUIZ), atNoon},
            {UIType::WORLD_CUP_NATIONAL_SELECT, "the winners quiz's team",
             then(page(6, UIType::WORLD_CUP_CONTEST_QUIZ),
                  {press("winnersQuiz.place1.choose"), waitFor(UIType::WORLD_CUP_NATIONAL_SELECT)}),
             atNoon},
            // The competitions hub.
            {UIType::LEGEND_VIEW, "legends", legends, atNoon},
            {UIType::ECTYPE, "a legend's stages", then(legends, {press("legend_copy1"), waitFor(UIType::ECTYPE)}),
             atNoon},
            {UIType::DAREVIEW, "a legend's challenge",
             then(legends, {press("legend_copy1"), waitFor(UIType::ECTYPE), pause(1), press("legend_start"),
                            waitFor(UIType::DAREVIEW)}),
             atNoon},
            {UIType::GAME_STAR_MAIN, "all-stars", allStars, atNoon},
            {UIType::GAME_STAR_CIRCUIT, "an all-star circuit",
             then(allStars, {pause(1.2), pressFirst("gamestar_card"), waitFor(UIType::GAME_STAR_CIRCUIT)}), atNoon},
            // The career's challenges.
            {UIType::PK_FRIEND_VIEW, "a friend's assist",
             then(stage(60), {press("dare_friend"), waitFor(UIType::PK_FRIEND_VIEW)}), atNoon},
            // The third offer is a club from outside the friend list, whose lending the match ends on.
            {UIType::ASSIST_ADDFRIEND_VIEW, "the lender's friendship",
             then(then(stage(60), {press("dare_friend"), waitFor(UIType::PK_FRIEND_VIEW), press("pkfriend_row2"),
                                   pause(1), press("pkfriend_start")}),
                  then(skip, {waitFor(UIType::ASSIST_ADDFRIEND_VIEW, 90)})),
             atNoon},
            {UIType::JUMP_PK_VIEW, "a match's skip",
             then(stage(60), {press("dare_start"), press("pk_skip", 90), waitFor(UIType::JUMP_PK_VIEW)}), atNoon},
            // The ladder's side screens.
            {UIType::KUAFU_RULE_VIEW, "ladder rules",
             then(ladder, {press("ladder_rules"), waitFor(UIType::KUAFU_RULE_VIEW)}), atNoon},
            {UIType::CURRENTFU_RANKS_VIEW, "ladder ranks",
             then(ladder, {press("ladder_ranks"), waitFor(UIType::CURRENTFU_RANKS_VIEW)}), atNoon},
            // The game guide's pastimes.
            {UIType::PRICE_RANK_VIEW,
             "market values",
             then(pastimes, {press("gameGuid.list.entry52.go"), waitFor(UIType::PRICE_RANK_VIEW)}),
             {}},
            {UIType::SLOT_MACHINE,
             "the slot's bet",
             then(slot, {pause(1), press("slotMain.game.bet"), waitFor(UIType::SLOT_MACHINE)}),
             {}},
            {UIType::SLOT_RESULTINFO,
             "the slot's history",
             then(slot, {pause(1), press("slotMain.myHistory"), waitFor(UIType::SLOT_RESULTINFO)}),
             {}},
            // Yesterday's slot game, settled since: its result follows the slot's screen.
            {UIType::SLOT_RESULT, "the slot's result", then(slot, {waitFor(UIType::SLOT_RESULT)}),
             [this] {
                 constexpr std::int64_t day = 24LL * 3600 * 1000;
                 const std::int64_t yesterday = sandbox().clock() / day - 1;
                 editVeteran(R"({"slot": {"gameId": )" + std::to_string(yesterday) + R"(, "entries": [{"homeScore": )" +
                             std::to_string(yesterday * 31 % 4) + R"(, "awayScore": )" +
                             std::to_string(yesterday * 17 % 3) + R"(, "num": 2}]}})");
             }},
        };
    }

    // Changes the veteran's club in the sandbox, as the journeys arrange it.
    void editVeteran(const std::string& patch) {
        sandbox().editState(R"({"clubs": {")" + veteranClub() + "\": " + patch + "}}");
    }

    // Walks one route from the main face; false, with a failure naming the step, when it does not reach
    // its screen.
    bool walk(const Route& route) {
        leaveMatch();
        quieten();
        // A message box left open takes every touch: the player answers it first.
        for (int i = 0; i < 3 && Alert::instance() && Alert::instance()->openStaus(); ++i) {
            tapOn(Alert::instance()->okButton());
            advance(0.5);
        }
        // A session that ended (a dropped connection sends him to the login) he begins again, as the veteran.
        advance(1);
        if (!gm().viewManager || Core::status != GameStatus::NORMAL || atLogin()) {
            reopen();
            enterVeteran();
        }
        if (route.arrange) route.arrange();
        jumpTo(UIType::MAIN_FACE, true);
        // What is still open over it (a screen jumped to by the random play) he closes with the back key.
        for (int i = 0; i < 6 && topScreen() != 0 && topScreen() != UIType::MAIN_FACE; ++i) {
            app().injectKey(KeyboardEvent::kBackKey);
            advance(kFrame);
            app().injectKey(KeyboardEvent::kBackKey, false);
            advance(0.8);
        }
        // The pop-ups of a new session stand over the main face: he answers them as they come.
        answerStartPopups();
        advance(1);
        // Should anything still stand over the face, he closes the game and opens it again.
        if (topScreen() != UIType::MAIN_FACE) {
            reopen();
            enterVeteran();
        }
        for (std::size_t i = 0; i < route.steps.size(); ++i) {
            const Step& step = route.steps[i];
            if (!step.run()) {
                ADD_FAILURE() << "tour: the route to " << route.screen << " (" << route.name << ") failed at step "
                              << i + 1 << " of " << route.steps.size() << ", " << step.what << ":" << stuckOrShown();
                return false;
            }
        }
        if (!openOnTheWay(route.screen)) {
            ADD_FAILURE() << "tour: the route to " << route.screen << " (" << route.name
                          << ") ended without its screen:" << stuckOrShown();
            return false;
        }
        noteReached();
        return true;
    }

    // A match left playing (a route may end in one) is skipped to its end and its result left as the
    // player leaves it, so that the result does not come up over the next route.
    void leaveMatch() {
        auto& views = gm().viewManager;
        if (!views) return;
        auto playing = [&] {
            return views->isOpenView(UIType::PK) || views->isOpenView(UIType::PK_INFO) ||
                   views->isOpenView(UIType::JUMP_PK_VIEW) || views->isOpenView(UIType::ASSIST_ADDFRIEND_VIEW);
        };
        for (int i = 0; i < 90 && playing() && !views->isOpenView(UIType::PK_RESULT); ++i) {
            for (const char* button : {"jump_confirm", "addfriend_ok", "pk_skip"}) {
                if (DisplayObject* o = find(button)) {
                    tapOn(*o);
                    break;
                }
            }
            advance(1);
        }
        auto result = std::dynamic_pointer_cast<PKoverview>(views->getView(UIType::PK_RESULT));
        if (!result || !result->openState) return;
        advanceUntil([&] { return result->finshBtn() && result->finshBtn()->enabled(); }, 5);
        if (result->finshBtn() && result->finshBtn()->enabled()) {
            tapOn(*result->finshBtn());
        } else if (result->loseBtn()) {
            tapOn(*result->loseBtn());
        }
        advance(2);
    }

    // What the player sees, for a failure's line.
    std::string stuckOrShown() {
        std::string out = " open:";
        if (gm().viewManager)
            for (const auto& v : gm().viewManager->openScreens()) out += " " + std::to_string(v->viewId);
        out += "; on show:";
        for (const auto& t : visibleTexts()) out += " | " + t;
        return out;
    }
};

}  // namespace dugout
