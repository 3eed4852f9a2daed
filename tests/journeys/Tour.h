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
    Step tapOnControl(const std::string& path) {
        return {"tap " + path, [this, path] {
                    DisplayObject* o = nullptr;
                    advanceUntil(
                        [&] {
                            o = find(path);
                            if (!o) o = named(path);
                            return o != nullptr;
                        },
                        10);
                    if (!o) return false;
                    settle();
                    tapOn(*o);
                    return true;
                }};
    }
    // A tap at a point of a control on show, in its own pixels (a row of a list drawn as one picture).
    Step tapWithin(const std::string& path, double x, double y) {
        return {"tap " + path + " at " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)),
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
    // A tap on the first control on show whose name begins so (a card whose number the server picks).
    Step tapFirst(const std::string& prefix) {
        return {"tap the first " + prefix + "…", [this, prefix] {
                    DisplayObject* hit = nullptr;
                    advanceUntil(
                        [&] {
                            for (const Control& c : controls()) {
                                if (c.object->name().rfind(prefix, 0) == 0) {
                                    hit = c.object;
                                    return true;
                                }
                            }
                            return false;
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
                                if (centre->shownPages()[i].entry->buttonId == buttonId)
                                    page = static_cast<int>(i) + 1;
                            return page > 0;
                        },
                        10);
                    if (page == 0) return false;
                    if (!tapOnControl("activityIcon" + std::to_string(page)).run()) return false;
                    advance(0.5);
                    return tapOnControl("activityPage" + std::to_string(buttonId)).run();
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
        const auto centre = [this] { return tapOnControl("activities"); };
        const auto hub = [this] { return tapOnControl("competitions"); };
        const auto guide = [this] { return tapOnControl("gameGuide"); };
        // The game guide's fifth tab, the pastimes, drawn as one picture of tabs.
        const auto pastimes = [this] { return tapWithin("gameGuid.tabs", 120, 86 * 4 + 35); };
        const auto atNoon = [this] { noon(); };
        return {
            // The activity centre's pages.
            {UIType::ACTIVITY_WORLDCUP, "world cup", {centre(), waitFor(UIType::ACTIVITY_CENTER), activityPage(4), waitFor(UIType::ACTIVITY_WORLDCUP)}, atNoon},
            {UIType::ACTIVATE_TYPE_Collection, "collection", {centre(), waitFor(UIType::ACTIVITY_CENTER), activityPage(11), waitFor(UIType::ACTIVATE_TYPE_Collection)}, atNoon},
            {UIType::ACTIVATE_TYPE_RECHARGE, "recharge gifts", {centre(), waitFor(UIType::ACTIVITY_CENTER), activityPage(12), waitFor(UIType::ACTIVATE_TYPE_RECHARGE)}, atNoon},
            {UIType::CONSUME_REWARD, "spending rewards", {centre(), waitFor(UIType::ACTIVITY_CENTER), activityPage(13), waitFor(UIType::CONSUME_REWARD)}, atNoon},
            {UIType::TIME_SALE_PACKAGE, "discount packs", {centre(), waitFor(UIType::ACTIVITY_CENTER), activityPage(17), waitFor(UIType::TIME_SALE_PACKAGE)}, atNoon},
            {UIType::TIME_SALE_BUY_VIEW, "a discount pack", {centre(), waitFor(UIType::ACTIVITY_CENTER), activityPage(17), waitFor(UIType::TIME_SALE_PACKAGE), tapOnControl("timeSalePack3"), waitFor(UIType::TIME_SALE_BUY_VIEW)}, atNoon},
            {UIType::BREAK_EGG_PACKAGE, "golden eggs", {centre(), waitFor(UIType::ACTIVITY_CENTER), activityPage(18), waitFor(UIType::BREAK_EGG_PACKAGE)}, atNoon},
            {UIType::CRAZY_TURN_PANEL_VIEW, "the wheel", {centre(), waitFor(UIType::ACTIVITY_CENTER), activityPage(21), waitFor(UIType::CRAZY_TURN_PANEL_VIEW)}, atNoon},
            // The live quiz, on a match that kicked off twelve minutes ago.
            {UIType::WORLDCUP_ANSWER_VIEW, "live quiz", {centre(), waitFor(UIType::ACTIVITY_CENTER), activityPage(7), waitFor(UIType::WORLDCUP_ANSWER_VIEW)},
             [this] {
                 noon();
                 sandbox().editState(R"({"worldCupAnswer": {"match": {"id": 7, "homeId": 519, "awayId": 515, "startTime": )" +
                                     std::to_string(sandbox().clock() - 12 * 60000) + R"(, "status": 1}}})");
             }},
            // The competitions hub.
            {UIType::LEGEND_VIEW, "legends", {hub(), waitFor(UIType::SUPER_FIGHT_VIEW), pause(1), tapOnControl("mode162"), waitFor(UIType::LEGEND_VIEW)}, atNoon},
            {UIType::ECTYPE, "a legend's stages", {hub(), waitFor(UIType::SUPER_FIGHT_VIEW), pause(1), tapOnControl("mode162"), waitFor(UIType::LEGEND_VIEW), tapOnControl("legend_copy1"), waitFor(UIType::ECTYPE)}, atNoon},
            {UIType::DAREVIEW, "a legend's challenge", {hub(), waitFor(UIType::SUPER_FIGHT_VIEW), pause(1), tapOnControl("mode162"), waitFor(UIType::LEGEND_VIEW), tapOnControl("legend_copy1"), waitFor(UIType::ECTYPE), pause(1), tapOnControl("legend_start"), waitFor(UIType::DAREVIEW)}, atNoon},
            {UIType::GAME_STAR_MAIN, "all-stars", {hub(), waitFor(UIType::SUPER_FIGHT_VIEW), pause(1), tapOnControl("mode1041"), waitFor(UIType::GAME_STAR_MAIN)}, atNoon},
            {UIType::GAME_STAR_CIRCUIT, "an all-star circuit", {hub(), waitFor(UIType::SUPER_FIGHT_VIEW), pause(1), tapOnControl("mode1041"), waitFor(UIType::GAME_STAR_MAIN), pause(1.2), tapFirst("gamestar_card"), waitFor(UIType::GAME_STAR_CIRCUIT)}, atNoon},
            // The ladder and its side screens.
            {UIType::KUAFU_RULE_VIEW, "ladder rules", {tapOnControl("ladder"), waitFor(UIType::KUAFU_RANKS_VIEW), pause(1), tapOnControl("ladder_rules"), waitFor(UIType::KUAFU_RULE_VIEW)}, atNoon},
            {UIType::CURRENTFU_RANKS_VIEW, "ladder ranks", {tapOnControl("ladder"), waitFor(UIType::KUAFU_RANKS_VIEW), pause(1), tapOnControl("ladder_ranks"), waitFor(UIType::CURRENTFU_RANKS_VIEW)}, atNoon},
            // The game guide's pastimes.
            {UIType::PRICE_RANK_VIEW, "market values", {guide(), waitFor(UIType::GAME_GUID_VIEW), pastimes(), tapOnControl("gameGuid.list.entry52.go"), waitFor(UIType::PRICE_RANK_VIEW)}, {}},
            {UIType::SLOT_MACHINE, "the slot's bet", {guide(), waitFor(UIType::GAME_GUID_VIEW), pastimes(), tapOnControl("gameGuid.list.entry53.go"), waitFor(UIType::SLOT_MAIN_INFO), pause(1), tapOnControl("slotMain.game.bet"), waitFor(UIType::SLOT_MACHINE)}, {}},
        };
    }

    // Walks one route from the main face; false, with a failure naming the step, when it does not reach
    // its screen.
    bool walk(const Route& route) {
        quieten();
        // A message box left open takes every touch: the player answers it first.
        for (int i = 0; i < 3 && Alert::instance() && Alert::instance()->openStaus(); ++i) {
            tapOn(Alert::instance()->okButton());
            advance(0.5);
        }
        if (route.arrange) route.arrange();
        jumpTo(UIType::MAIN_FACE, true);
        advance(1.5);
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
