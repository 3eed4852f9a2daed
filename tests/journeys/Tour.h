// The tour: a table of routes, one for each screen that random play reaches seldom or never, each the few
// steps a player takes from the main face to it (taps on the controls by their paths or names, the back
// key, a wait for a reply or a push), with, where the way needs the server in some state, that state
// arranged first as the journeys arrange it. The soak walks its share of the table beside its random play
// and plays on from where each route ends; TourJourney walks the whole table and proves that every route
// leads to its screen. A route never opens a screen by its id: only the main face it starts from is
// opened so, as the player's way home is.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "RandomPlayer.h"
#include "game/core/AphoneGame.h"
#include "game/core/Config.h"
#include "game/manager/FriendManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/UserEquipment.h"
#include "game/modules/view/Activity/ActivityView.h"
#include "game/modules/view/chat/ChatView.h"
#include "game/modules/view/equipChange/EquipChangeView.h"
#include "game/modules/view/equipListView/EquipListView.h"
#include "game/modules/view/equiphandbook/EquipHandbookView.h"
#include "game/modules/view/friend/FriendItem.h"
#include "game/modules/view/friend/FriendList.h"
#include "game/modules/view/friend/FriendView.h"
#include "game/modules/view/friendly/FriendlyMatchItem.h"
#include "game/modules/view/friendly/FriendlyMatchList.h"
#include "game/modules/view/friendly/FriendlyMatchView.h"
#include "game/modules/view/gessPic/AnswerSheet.h"
#include "game/modules/view/gessPic/GessPicView.h"
#include "game/modules/view/gessPic/SelectWordSheet.h"
#include "game/modules/view/newPlayerInfos/CenterRegion.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfosPanel.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfosView.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/pkover/PKoverview.h"
#include "game/modules/view/pkover/fanpai/FanpaiView.h"
#include "game/modules/view/teamTraining/TeamTrainingView.h"
#include "game/modules/view/teamplayer/PlayerListSprint.h"
#include "game/modules/view/teamplayer/TeamplayerListView.h"
#include "game/modules/view/transfer/TranferEffect.h"
#include "game/modules/view/union/unionList/UnionListView.h"
#include "game/sdk/SimulatedPublisherExtension.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/list/NBList.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "game/uiComponent/pageList/NetPageList.h"
#include "game/uiComponent/pageList/PageList.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/data/Json.h"
#include "platform/data/Signature.h"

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
        std::function<void()> arrange = {};
        // What the route changes in the sandbox for good (a league won moves the career's frontier), as
        // paths of its state, "club/..." being the veteran's club: put back as it was before the next
        // route, after which the player logs in afresh.
        std::vector<std::string> keep = {};
        // The edition of the client the player opens the game as (a publisher's platform, -1 for none,
        // with its platform account owning the veteran's club) and the device's system.
        int edition = -1;
        int systemType = 0;
        std::string account = {};
        // Whether the client reads the arranged state only as the session loads (the career's stars and
        // frontier, the club's union and its role, the bench's size): the player then closes the game and
        // opens it again once it is arranged.
        bool readAtLogin = false;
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
                    // A lock that comes on in the very frame of the touch (gains starting to fly in) turns the
                    // finger away before it lands; the player, seeing nothing happen, taps again.
                    for (int attempt = 0; attempt < 3 && o; ++attempt) {
                        settle();
                        if (tapLands(*o)) break;
                        o = find(path);
                        if (!o) o = named(path);
                    }
                    return true;
                }};
    }
    // A tap on the middle of `o`; false when the stage turned the finger away.
    bool tapLands(DisplayObject& o) {
        const Rectangle r = o.bounds(&app().stage());
        app().injectTouch(TouchPhase::Began, r.x + r.width / 2, r.y + r.height / 2);
        advance(kFrame);
        const bool landed = app().stage().activeTouches() > 0;
        app().injectTouch(TouchPhase::Ended, r.x + r.width / 2, r.y + r.height / 2);
        advance(kFrame);
        return landed;
    }
    // A swipe across the row of this control, to its next page (a row of tiles wider than the screen),
    // or back to the one before.
    Step swipeRowOf(const std::string& path, bool toNext = true) {
        return {"swipe across " + path, [this, path, toNext] {
                    DisplayObject* o = nullptr;
                    advanceUntil([&] { return (o = find(path)) != nullptr; }, 10);
                    if (!o) return false;
                    settle();
                    swipeAcross(midY(*o), toNext);
                    advance(0.6);
                    return true;
                }};
    }
    // Swipes across the row of `row`, to its next pages or its previous, until a control whose name begins
    // with `prefix` is on show where a tap reaches it (a tile of a row wider than the screen, a coach's
    // page further along). The swipe runs at the row's middle, or, where the middle is a button's, at the
    // height `y` in the row's own pixels, which a window of any size puts where it belongs.
    Step swipeUntilShown(const std::string& row, const std::string& prefix, bool toNext = true, double y = -1) {
        return {"swipe across " + row + " until " + prefix + "… shows", [this, row, prefix, toNext, y] {
                    DisplayObject* o = nullptr;
                    advanceUntil(
                        [&] {
                            o = find(row);
                            if (!o) o = named(row);
                            return o != nullptr;
                        },
                        10);
                    if (!o) return false;
                    settle();
                    const double at = y >= 0 ? o->localToGlobal({0, y}).y : midY(*o);
                    for (int i = 0; i < 8; ++i) {
                        for (const Control& c : controls())
                            if (c.object->name().rfind(prefix, 0) == 0) return true;
                        swipeAcross(at, toNext);
                        advance(0.8);
                    }
                    return false;
                }};
    }
    // Swipes the carousel `list` until the tile `tile` stands in its centre slot, in front of the others,
    // where the player taps it (a tile beside the centre lies partly under the centred one): a carousel that
    // opens centred on another tile (the frontier, once the stage is behind it), or on its first (a league
    // whose every stage is won, its frontier in the next league), brings this one there only after a swipe
    // or more, towards the side it lies on. It gives up once three swipes running have not moved the tile.
    Step swipeListTo(const std::string& list, const std::string& tile) {
        return {"swipe " + list + " until " + tile + " is in its centre", [this, list, tile] {
                    NBList* row = nullptr;
                    DisplayObject* o = nullptr;
                    const auto seek = [&] {
                        row = dynamic_cast<NBList*>(find(list));
                        o = find(tile);
                        return row && o;
                    };
                    advanceUntil(seek, 10);
                    if (!row || !o) return false;
                    settle();
                    // Where the tile stands once the row has snapped to rest after a swipe.
                    const auto atRest = [&] {
                        double before = o->x();
                        for (int k = 0; k < 20; ++k) {
                            advance(0.2);
                            if (!seek()) return false;
                            if (std::abs(o->x() - before) < 0.5 && !row->dragging()) return true;
                            before = o->x();
                        }
                        return false;
                    };
                    double last = 0;
                    for (int i = 0, still = 0; i < 40 && still < 3; ++i) {
                        if (!atRest()) return false;
                        const double offset = o->x() - row->centerX();
                        if (std::abs(offset) < 1) return true;
                        still = i > 0 && std::abs(o->x() - last) < 1 ? still + 1 : 0;
                        last = o->x();
                        swipeAcross(midY(*row), offset > 0);
                    }
                    return false;
                }};
    }
    // A drag, as a finger lifts a card out of a list and lays it down on a control: up off the list first,
    // then across to the middle of the target.
    Step dragOnto(const std::string& what, std::function<DisplayObject*()> from, const std::string& to) {
        return {"drag " + what + " onto " + to, [this, from, to] {
                    DisplayObject* source = nullptr;
                    DisplayObject* target = nullptr;
                    advanceUntil(
                        [&] {
                            source = from();
                            target = find(to);
                            if (!target) target = named(to);
                            return source && target;
                        },
                        10);
                    if (!source || !target) return false;
                    settle();
                    const Rectangle a = source->bounds(&app().stage()), b = target->bounds(&app().stage());
                    const double x0 = a.x + a.width / 2, y0 = a.y + a.height / 2;
                    const double x1 = b.x + b.width / 2, y1 = b.y + b.height / 2;
                    app().injectTouch(TouchPhase::Began, x0, y0);
                    advance(kFrame);
                    for (int i = 1; i <= 5; ++i) {
                        app().injectTouch(TouchPhase::Moved, x0, y0 - 24.0 * i);
                        advance(kFrame);
                    }
                    for (int i = 1; i <= 10; ++i) {
                        app().injectTouch(TouchPhase::Moved, x0 + (x1 - x0) * i / 10,
                                          y0 - 120 + (y1 - y0 + 120) * i / 10);
                        advance(kFrame);
                    }
                    app().injectTouch(TouchPhase::Ended, x1, y1);
                    advance(kFrame);
                    return true;
                }};
    }
    // A tap on a control that has no name of its own, found on the screen on show (a card of a list, a
    // bar of a page); false when it is not there.
    Step pressOn(const std::string& what, std::function<DisplayObject*()> which) {
        return {"tap " + what, [this, which] {
                    DisplayObject* o = nullptr;
                    advanceUntil([&] { return (o = which()) != nullptr; }, 10);
                    if (!o) return false;
                    settle();
                    tapOn(*o);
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

    // On a card's pages, swipes on to a field player whose shooting can still rise and taps his skill bar.
    Step skillBarOfAFieldPlayer() {
        return {"the skill bar of a field player whose skill can rise", [this] {
                    auto* details = view<NewPlayerInfosView>(UIType::NEW_PLAYER_INFOS_VIEW);
                    if (!details || !details->pager()) return false;
                    auto page = [&] {
                        return dynamic_cast<NewPlayerInfosPanel*>(
                            details->pager()->itemOfPage(details->pager()->currentPage()));
                    };
                    auto rises = [&] {
                        const auto* p = page();
                        return p && p->teamPlayer() && p->teamPlayer()->player()->position != Player::POSITION_GK &&
                               p->teamPlayer()->shootSkill < p->teamPlayer()->maxShootSkill;
                    };
                    for (int i = 0; i < 30 && page() && !rises(); ++i) {
                        swipeAcross(details->pager()->localToGlobal({0, 300}).y);
                        advance(0.5);
                    }
                    if (!rises()) return false;
                    settle();
                    tapOn(page()->center().skillBar().button());
                    return true;
                }};
    }

    // A server's push, as another club's doing brings it.
    Step pushed(const std::string& service, std::function<std::string()> payload) {
        return {"the push " + service, [this, service, payload] {
                    const bool sent = sandbox().push(service, payload(), "veteran") > 0;
                    advance(0.5);
                    return sent;
                }};
    }
    // The club of another account of the sandbox.
    int rivalClub(int which) {
        return json::parse(sandbox().state())
            .value["accounts"]["rival-" + std::to_string(which)]["teams"][std::size_t{0}]
            .asInt();
    }
    // On the wear screen, a cell of the storage holding a piece that is nobody's own, clothes if there are.
    DisplayObject* storagePiece() {
        auto* wear = view<EquipChangeView>(UIType::EQUIP_CHANGE_VIEW);
        if (!wear) return nullptr;
        DisplayObject* any = nullptr;
        for (const auto& c : wear->grid().getItemList()) {
            auto* cell = dynamic_cast<EquipGridItem*>(c.get());
            if (!cell || !cell->piece() || cell->piece()->exclusivePlayerId != 0) continue;
            if (cell->piece()->type == UserEquipment::TYPE_CLOTHES) return cell;
            if (!any) any = cell;
        }
        return any;
    }

    // The yes to a message box, should one ask (a price to confirm).
    Step answerIfAsked() {
        return {"yes to the message box, if one asks", [this] {
                    if (Alert::instance() && Alert::instance()->openStaus()) {
                        tapOn(Alert::instance()->okButton());
                        advance(0.5);
                    }
                    return true;
                }};
    }
    // The world boss's challenge button. While the club's cool-down from its last challenge runs, or with its
    // challenges of the day used, the button asks for coupons (the cool-down cut short, one more challenge):
    // the player pays, and once the reply has come taps the button again.
    Step bossChallenge() {
        return {"tap worldBoss_challenge, paying for the cool-down if its box asks", [this] {
                    if (!press("worldBoss_challenge").run()) return false;
                    advance(0.6);
                    if (!Alert::instance() || !Alert::instance()->openStaus()) return true;
                    settle();
                    tapOn(Alert::instance()->okButton());
                    quieten();
                    return press("worldBoss_challenge").run();
                }};
    }
    // The OK of the message box on show, once it has come in.
    Step answerBox() {
        return {"the box's OK", [this] {
                    const bool shown =
                        advanceUntil([] { return Alert::instance() && Alert::instance()->openStaus(); }, 20);
                    if (!shown) return false;
                    advance(0.5);
                    settle();
                    tapOn(Alert::instance()->okButton());
                    return true;
                }};
    }
    // What changes on the server's side while the player is on his way, told in `what`.
    Step meanwhile(const std::string& what, std::function<void()> change) {
        return {what, [change = std::move(change)] {
                    change();
                    return true;
                }};
    }
    // The player leaves the game with the back key and its box, and opens it again, up to the login.
    Step leaveAndReturn() {
        return {"leave the game and open it again", [this] {
                    app().injectKey(KeyboardEvent::kBackKey);
                    advance(kFrame);
                    app().injectKey(KeyboardEvent::kBackKey, false);
                    if (!answerBox().run()) return false;
                    if (!advanceUntil([&] { return app().quitting(); }, 5)) return false;
                    reopen();
                    return atLogin();
                }};
    }
    // Logs in at the login screen with this name and its enter button; what the login brings is up to
    // the steps after.
    Step logInAs(const std::string& name) {
        return {"log in as " + name, [this, name] {
                    Config::rootUrl = sandbox().webRoot();
                    auto* field = dynamic_cast<TextInput*>(find("login.name"));
                    if (!field || !atLogin()) return false;
                    field->setText(name);
                    tapOn(*find("login.enter"));
                    return true;
                }};
    }
    // The right name of the guessing game's question on show, its characters tapped on the board in turn:
    // the veteran knows his footballers (the sandbox tells the answer it holds).
    Step spellTheAnswer() {
        return {"spell the right name", [this] {
                    auto* quiz = dynamic_cast<GessPicView*>(gm().viewManager->getView(UIType::GESS_PIC).get());
                    if (!quiz || !advanceUntil([&] { return quiz->sheet().count() > 0; }, 10)) return false;
                    advance(1);
                    const Value state = json::parse(sandbox().state()).value;
                    const std::string right =
                        state["clubs"][theVeteransClub()]["teamAnswer"]["exam"]["right"].asString();
                    std::size_t from = 0;
                    while (from <= right.size()) {
                        std::size_t comma = right.find(',', from);
                        if (comma == std::string::npos) comma = right.size();
                        const std::string letter = right.substr(from, comma - from);
                        from = comma + 1;
                        bool tapped = false;
                        for (int i = 0; i < SelectWordSheet::kCandidates && !tapped; ++i) {
                            auto& word = quiz->board().candidate(i);
                            if (word.visible() && word.text() == letter) {
                                tapOn(word);
                                tapped = true;
                            }
                        }
                        if (!tapped) return false;
                    }
                    return true;
                }};
    }
    // A draw's reveal, sped on with its button until the drawn cards and their buttons are on show.
    Step revealToItsEnd() {
        return {"the reveal sped to its end", [this] {
                    auto* reveal = view<TranferEffect>(UIType::TRANFER_EFFECT);
                    if (!reveal) return false;
                    for (int i = 0; i < 60 && !reveal->buttonsShown(); ++i) {
                        if (auto* speed = named("reveal.speed")) tapOn(*speed);
                        advance(0.5);
                    }
                    return reveal->buttonsShown();
                }};
    }

    // The union button, and the list of unions it leads to: a member (the veteran, unless the play before
    // took him out of his union) leaves his union on its page first, after which the button leads there.
    Step leaveTheUnionForItsList() {
        return {"the union button, and the union left should he be in one", [this] {
                    if (!press("union").run()) return false;
                    auto& views = gm().viewManager;
                    const auto opened = [&](int id) { return views && openOnTheWay(id); };
                    if (!advanceUntil([&] { return opened(UIType::UNION_INFO) || opened(UIType::UNION_LIST); }, 20))
                        return false;
                    advance(0.6);
                    if (opened(UIType::UNION_LIST)) return true;
                    for (const Step& step : {pause(1), press("union.leave"), answerBox(), pause(2), press("union"),
                                             waitFor(UIType::UNION_LIST)})
                        if (!step.run()) return false;
                    return true;
                }};
    }

    // The veteran's friends, every one of them on the messaging service too, the first two rivals among them
    // (the play before may have taken one off the list).
    std::string brioFriends() {
        std::string list = json::write(json::parse(sandbox().state()).value["clubs"][veteranClub()]["friends"]);
        for (auto at = list.find("\"BrioFriend\":false"); at != std::string::npos;
             at = list.find("\"BrioFriend\":false", at))
            list.replace(at, 18, "\"BrioFriend\":true");
        if (list.empty() || list == "null") list = "[]";
        for (int which : {1, 2}) {
            const std::string id = std::to_string(rivalClub(which));
            if (list.find("\"friendId\":" + id + ",") != std::string::npos ||
                list.find("\"friendId\":" + id + "}") != std::string::npos)
                continue;
            // The server fills in the rest of the row (the name, the grade, the strength) as it lists them.
            const std::string row =
                R"({"teamId": )" + veteranClub() + R"(, "friendId": )" + id + R"(, "type": 1, "BrioFriend": true})";
            list.insert(list.size() - 1, (list == "[]" ? "" : ", ") + row);
        }
        return list;
    }
    // Two friends a little stronger than the club, which then grows past both (its strength pushed, as a
    // match or a training brings it). The game measures the growth from the strength it noted when it last
    // looked (as the main face came back): if it has not looked yet in this session, the player opens his
    // mail and comes back first, and if the club was stronger then than now, the friends stand above that.
    Step overtakeTwoFriends() {
        return {
            "the club grows past two friends", [this] {
                if (!gm().playerManager || !gm().playerManager->team || !gm().friendManager) return false;
                if (gm().friendManager->lastMaxCap == 0) {
                    for (const Step& step : {press("messages"), waitFor(UIType::SYSTEM_MESSAGE_VIEW), pause(0.5),
                                             press("systemMessage.back"), waitFor(UIType::MAIN_FACE), pause(1)})
                        if (!step.run()) return false;
                }
                const int mine = std::max(gm().playerManager->team->maxCap, gm().friendManager->lastMaxCap);
                sandbox().editState(R"({"clubs": {")" + std::to_string(rivalClub(1)) + R"(": {"team": {"maxCap": )" +
                                    std::to_string(mine + 500) + R"(}}, ")" + std::to_string(rivalClub(2)) +
                                    R"(": {"team": {"maxCap": )" + std::to_string(mine + 100) + "}}}}");
                const bool sent = sandbox().push("TeamService.userTeamUpdated",
                                                 R"({"maxCap": )" + std::to_string(mine + 1000) + "}", "veteran") > 0;
                advance(0.5);
                return sent;
            }};
    }

    // A match watched to its final whistle at the faster speed, as a player who wants the whole result
    // sees it (a skip hands the rest of the match to the server's dice): true once its result is on show.
    Step watchToTheEnd() {
        return {"watch the match to its end", [this] {
                    if (!advanceUntil([&] { return gm().viewManager && gm().viewManager->isOpenView(UIType::PK); }, 30))
                        return false;
                    advance(0.5);
                    auto& center = gm().pkManager->pkCenter;
                    if (center && center->pk_step_time == 40) {
                        if (DisplayObject* speed = find("pk_speed")) tapOn(*speed);
                    }
                    return advanceUntil([&] { return openOnTheWay(UIType::PK_RESULT); }, 150);
                }};
    }
    // The result's way on, once its count has run and its button is pressable.
    Step finishTheResult() {
        return {"the result's finish", [this] {
                    auto result = std::dynamic_pointer_cast<PKoverview>(gm().viewManager->getView(UIType::PK_RESULT));
                    if (!result) return false;
                    if (!advanceUntil([&] { return result->finshBtn() && result->finshBtn()->enabled(); }, 10))
                        return false;
                    settle();
                    tapOn(*result->finshBtn());
                    return true;
                }};
    }
    // A lost result's way on, the advice, once its count has run and its button is on show; false when the
    // match was won after all.
    Step leaveTheLoss() {
        return {"the loss's way on", [this] {
                    auto result = std::dynamic_pointer_cast<PKoverview>(gm().viewManager->getView(UIType::PK_RESULT));
                    if (!result || result->won()) return false;
                    if (!advanceUntil([&] { return result->loseBtn() && result->loseBtn()->visible(); }, 10))
                        return false;
                    settle();
                    tapOn(*result->loseBtn());
                    return true;
                }};
    }
    // The stage on show in its challenge played until it is won by three goals, its third star: a stage won
    // by less is left and played again from the main face by `again`, as a player after three stars does.
    // Even a far stronger side wins by three only nine times in ten.
    Step winByThree(std::vector<Step> again) {
        return {"play the stage until it is won by three goals", [this, again = std::move(again)] {
                    for (int attempt = 0; attempt < 6; ++attempt) {
                        if (attempt > 0) {
                            leaveMatch();
                            jumpTo(UIType::MAIN_FACE, true);
                            advance(1);
                            for (const Step& step : again) {
                                if (!step.run()) {
                                    std::printf("tour: attempt %d at the stage's three goals stopped at: %s\n",
                                                attempt + 1, step.what.c_str());
                                    return false;
                                }
                            }
                        }
                        if (!press("dare_start").run() || !watchToTheEnd().run()) return false;
                        const auto& result = gm().pkManager->pkResult;
                        if (result && result->homeTeam.score - result->awayTeam.score >= 3) return true;
                    }
                    return false;
                }};
    }
    // Every card of a club's eleven and bench at a tenth (or `by`th) of its skill: a club far weaker than
    // the veteran's.
    void weakenClub(int teamId, int by = 10) {
        const Value state = json::parse(sandbox().state()).value;
        Value players = state["clubs"][std::to_string(teamId)]["players"];
        if (!players.isArray()) return;
        for (std::size_t i = 0; i < players.size(); ++i) {
            Value& card = *players.at(i);
            for (const char* a : {"shoot", "breakThrough", "attack", "pass", "velocity", "organize", "interception",
                                  "slideTackle", "defense", "save", "hitOut", "goalkeep"})
                if (card[a].isNumber()) card.set(a, Value(std::max<std::int64_t>(1, card[a].asInt64() / by)));
            if (card["cap"].isNumber()) card.set("cap", Value(std::max<std::int64_t>(1, card["cap"].asInt64() / by)));
        }
        sandbox().editState(R"({"clubs": {")" + std::to_string(teamId) + R"(": {"players": )" + json::write(players) +
                            "}}}");
    }

    // The first card of the card flip on show, once the cards have spread, and its drawn gift.
    Step flipACard() {
        return {"flip a card", [this] {
                    auto flip = std::dynamic_pointer_cast<FanpaiView>(gm().viewManager->getView(UIType::PK_FANPAI));
                    if (!flip) return false;
                    advance(3);
                    if (flip->cards().empty()) return true;
                    tapOn(*flip->cards().front());
                    return advanceUntil([&] { return flip->cards().front()->state == 3; }, 10);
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
        // The server makes the club's coaches anew around the one in use once their list is gone.
        const auto coachesAsTheyBegan = [this] {
            editVeteran(R"({"coaches": null, "coach": {"coachId": 2, "status": 1, "grade": 3, "exp": 450, )"
                        R"("maxExp": 900, "taskStatus": [1, 1, 0, 0, 0, 0]}})");
        };
        // The ways in that many routes share.
        const Steps centre = {press("activities"), waitFor(UIType::ACTIVITY_CENTER)};
        const auto page = [&](int button, int screen) { return then(centre, {activityPage(button), waitFor(screen)}); };
        const Steps hub = {press("competitions"), waitFor(UIType::SUPER_FIGHT_VIEW), pause(1)};
        const Steps legends = then(hub, {press("mode162"), waitFor(UIType::LEGEND_VIEW)});
        // The career map opens on the tab the player chose last: the leagues' tab is tapped first.
        const Steps map =
            then(hub, {press("mode702"), waitFor(UIType::NEW_WORD_CIRCUIT), pause(0.8), press("map_tab1"), pause(0.8)});
        const Steps allStars = then(hub, {press("mode1041"), waitFor(UIType::GAME_STAR_MAIN)});
        // A challenge of the career's fourth league, whose stage 60 is the veteran's frontier.
        // The fourth league's stage `n`, its challenge on show. The list opens centred on the frontier, which
        // the play before may have moved on: a tile beside the centre lies partly under the centred one, so
        // the stage is swiped to the centre first.
        const auto stage = [&](int n) {
            const std::string tile = "circuit_stage" + std::to_string(n);
            return then(map, {press("map_circuit4"), waitFor(UIType::CIRCUIT), swipeListTo("circuit_list", tile),
                              press(tile), waitFor(UIType::DAREVIEW), pause(1)});
        };
        const Steps ladder = {press("ladder"), waitFor(UIType::KUAFU_RANKS_VIEW), pause(1)};
        // The game guide's fifth tab, the pastimes, drawn as one picture of tabs.
        const Steps pastimes = {press("gameGuide"), waitFor(UIType::GAME_GUID_VIEW),
                                pressWithin("gameGuid.tabs", 120, 86 * 4 + 35)};
        const Steps slot = then(pastimes, {press("gameGuid.list.entry53.go"), waitFor(UIType::SLOT_MAIN_INFO)});
        // The tower, at the end of the hub's row, on its third floor with the sixth its best.
        const Steps tower = then(hub, {swipeUntilShown("mode1041", "mode4008"), press("mode4008"),
                                       waitFor(UIType::EUROPEAN_CLUB_CHALLENGE_VIEW)});
        const auto atTower = [this] {
            noon();
            editVeteran(R"({"tower": {"currentLayer": 3, "highestLayer": 6, "refreshTimes": 0, "buyTimesFlag": 0}})");
        };
        // The wear screen of the strongest card, from the equipment's list of cards.
        const Steps wear = {press("btn4001"),
                            waitFor(UIType::EQUIP_LIST_VIEW),
                            pause(0.8),
                            pressOn("the list's first card",
                                    [this]() -> DisplayObject* {
                                        auto* list = view<EquipListView>(UIType::EQUIP_LIST_VIEW);
                                        if (!list || list->list().getItemList().empty()) return nullptr;
                                        return list->list().getItemList().front().get();
                                    }),
                            waitFor(UIType::EQUIP_CHANGE_VIEW),
                            pause(0.8)};
        // A match skipped to its end: the skip, then its confirmation.
        const Steps skip = {press("pk_skip", 90), waitFor(UIType::JUMP_PK_VIEW), press("jump_confirm")};
        // League 1's last stage, played and watched to its whistle: only a win clears the league, and a skip
        // would leave the rest of the match to the server's dice, with which even a far stronger side now and
        // then draws.
        const Steps leagueEnd = then(map, {press("map_circuit1"), waitFor(UIType::CIRCUIT), press("circuit_stage20"),
                                           waitFor(UIType::DAREVIEW), pause(1), press("dare_start"), watchToTheEnd()});
        // League 1's last stage, its challenge on show.
        // Once the stage has been won the list opens centred on the frontier beyond it, and is swiped back.
        const Steps toLeagueOnesLast =
            then(map, {press("map_circuit1"), waitFor(UIType::CIRCUIT), swipeListTo("circuit_list", "circuit_stage20"),
                       press("circuit_stage20"), waitFor(UIType::DAREVIEW), pause(1)});
        // The first legend copy's last open stage, its challenge on show.
        const Steps toLegendsLast = then(legends, {press("legend_copy1"), waitFor(UIType::ECTYPE), pause(1),
                                                   press("legend_start"), waitFor(UIType::DAREVIEW), pause(1)});
        const std::string fullStars =
            R"({"stat": {"circuitRewardStatus": 3}, "circuitInfos": [{"type": 1, "star": 60}, {"type": 2, "star": 54}, {"type": 3, "star": 24}]})";
        const std::string lastStage =
            R"({"stat": {"circuitSchedule": 20, "circuitRewardStatus": 0}, "circuitInfos": [{"type": 1, "star": 38}]})";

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
            // The deep screens: behind a drag, at the far end of a row, behind a quit.
            {UIType::GREEN_LEGEND_ROAD, "the road of legends", page(14, UIType::GREEN_LEGEND_ROAD), atNoon},
            {UIType::GESS_PIC, "the guessing game", page(2, UIType::GESS_PIC), atNoon},
            {UIType::KUAFU_ALL_RANK_VIEW, "every server's ladder ranks",
             then(ladder, {press("ladder_ranks"), waitFor(UIType::CURRENTFU_RANKS_VIEW), pause(0.5),
                           press("ladderRank_other"), waitFor(UIType::KUAFU_ALL_RANK_VIEW)}),
             atNoon},
            // The hub's row scrolls: its last tiles come into view with a swipe along it.
            {UIType::EUROPEAN_CLUB_CHALLENGE_VIEW, "the tower", tower, atTower},
            {UIType::EUROPEAN_CLUB_SKIP_VIEW, "the tower's skip",
             then(tower, {pause(0.6), press("tower_skip"), waitFor(UIType::EUROPEAN_CLUB_SKIP_VIEW)}), atTower},
            {UIType::BOSS_DAREVIEW, "the world boss's challenge",
             then(hub, {swipeUntilShown("mode1041", "mode3003"), press("mode3003"), waitFor(UIType::WORLD_BOSS_VIEW),
                        pause(1.5), bossChallenge(), waitFor(UIType::BOSS_DAREVIEW)}),
             [this] {
                 noon();
                 sandbox().editState(R"({"worldBossOpen": true})");
             }},
            // The game guide's second tab, the growth.
            {UIType::FRAGMENT_VIEW,
             "the fragments",
             {press("gameGuide"), waitFor(UIType::GAME_GUID_VIEW), pause(0.5),
              pressWithin("gameGuid.tabs", 120, 86 + 35), press("gameGuid.list.entry13.go"),
              waitFor(UIType::FRAGMENT_VIEW)},
             {}},
            // The coaches: the one in use is fed, the third, whose level task is done, levels up. The play
            // before may have fed the one in use to the top of his level, or levelled the third up: the
            // coaches are as the veteran's club began, the second in use halfway up his third level.
            {.screen = UIType::COACHADDEXP_VIEW,
             .name = "a coach's experience",
             .steps = {press("coach"), waitFor(UIType::COACH), pause(1), pressFirst("coach.addExp"),
                       waitFor(UIType::COACHADDEXP_VIEW)},
             .arrange = coachesAsTheyBegan,
             .keep = {"club/coaches", "club/coach"},
             .readAtLogin = true},
            {.screen = UIType::COACH_LEVELUP,
             .name = "a coach's level",
             .steps = {press("coach"), waitFor(UIType::COACH), pause(1),
                       swipeUntilShown("coach.pager", "coach.levelUp", true, 220), pressFirst("coach.levelUp"),
                       waitFor(UIType::COACH_LEVELUP)},
             .arrange = coachesAsTheyBegan,
             .keep = {"club/coaches", "club/coach"},
             .readAtLogin = true},
            // The training ground: a card lifted out of the drawer and laid on an empty spot.
            {UIType::TEAM_TRAINING_CLEW,
             "a trainee laid on the field",
             {press("btn160"), waitFor(UIType::TEAMPLAYER_CULTIVATE), pause(1.2), press("cultivate.feature2"),
              waitFor(UIType::TEAM_TRAINING), pause(0.5), press("field.handle"), pause(0.6),
              dragOnto(
                  "the drawer's first card",
                  [this]() -> DisplayObject* {
                      auto* field = view<TeamTrainingView>(UIType::TEAM_TRAINING);
                      if (!field || field->drawer().list().showItems().empty()) return nullptr;
                      return field->drawer().list().showItems().front().get();
                  },
                  "field.plate2"),
              waitFor(UIType::TEAM_TRAINING_CLEW)},
             {}},
            // A card's pages, swiped on to a field player whose shooting can rise, whose skill bar opens.
            {UIType::PLAYER_SKILL_VIEW,
             "a card's skill",
             {press("bestPlayer"), waitFor(UIType::NEW_TEAMPLAYER_LIST), pause(0.6),
              pressOn("the squad's first card",
                      [this]() -> DisplayObject* {
                          auto* list = view<TeamplayerListView>(UIType::NEW_TEAMPLAYER_LIST);
                          if (!list || !list->cardList() || list->cardList()->showItems().empty()) return nullptr;
                          return list->cardList()->showItems().front().get();
                      }),
              waitFor(UIType::NEW_PLAYER_INFOS_VIEW), pause(1.2), skillBarOfAFieldPlayer(),
              waitFor(UIType::PLAYER_SKILL_VIEW)},
             {}},
            // A member quits his union, and with none the union button leads to the list, whence he founds one.
            {UIType::UNION_CREAT,
             "a union founded",
             {leaveTheUnionForItsList(), pause(1), press("unionList.create"), waitFor(UIType::UNION_CREAT)},
             {}},
            // ...or, from the same list, opens the first union on it to read of it before asking to join.
            {UIType::UNION_DETAILS_VIEW,
             "a union's details",
             {leaveTheUnionForItsList(), pause(1),
              pressOn("the list's first union",
                      [this]() -> DisplayObject* {
                          auto* list = view<UnionListView>(UIType::UNION_LIST);
                          if (!list || list->list().shownRows().empty()) return nullptr;
                          return list->list().shownRows().front().get();
                      }),
              waitFor(UIType::UNION_DETAILS_VIEW)},
             {}},
            // The leader runs his members: the role is the one the client loads at login.
            {.screen = UIType::UNION_MANAGER,
             .name = "the union's members run",
             .steps = {press("union"), waitFor(UIType::UNION_INFO), pause(1), press("union.manage"),
                       waitFor(UIType::UNION_MANAGER)},
             .arrange = [this] { editVeteran(R"({"team": {"unionId": 1, "unionRole": 3}})"); },
             .readAtLogin = true},
            // The equipment: a piece of the storage upgraded; a footballer of the handbook made.
            {UIType::EQUIP_UPGRADE,
             "an upgrade",
             then(wear, {pressOn("a piece of the storage", [this] { return storagePiece(); }), pause(0.3),
                         press("upgrade"), waitFor(UIType::EQUIP_UPGRADE)}),
             {}},
            {UIType::EQUIP_SYNTHESIS,
             "a synthesis",
             {press("btn4001"), waitFor(UIType::EQUIP_LIST_VIEW), pause(0.8), press("handbook"),
              waitFor(UIType::EQUIP_HANDBOOK), pause(0.8),
              pressOn("the handbook's first footballer",
                      [this]() -> DisplayObject* {
                          auto* book = view<EquipHandbookView>(UIType::EQUIP_HANDBOOK);
                          if (!book || book->entries().getItemList().empty()) return nullptr;
                          return book->entries().getItemList().front().get();
                      }),
              pause(1),
              pressOn("his last synthesis tile",
                      [this]() -> DisplayObject* {
                          auto* book = view<EquipHandbookView>(UIType::EQUIP_HANDBOOK);
                          if (!book || !book->detailMode() || book->details().getItemList().empty()) return nullptr;
                          return book->details().getItemList().back().get();
                      }),
              waitFor(UIType::EQUIP_SYNTHESIS)},
             {}},
            // The chat: another club speaks on the world channel, and his name opens the sender's menu.
            {UIType::SELECTTEAM_VIEW,
             "a sender's menu",
             {press("speakerBtn"), waitFor(UIType::SPEAKER_VIEW), pause(0.5),
              pushed("ChatService.chat",
                     [this] {
                         return R"({"channel": 5, "userTeamId": )" + std::to_string(rivalClub(2)) +
                                R"(, "userTeamName": "北岸铁卫", "content": "谁来踢友谊赛"})";
                     }),
              pressOn("the sender's name",
                      [this]() -> DisplayObject* {
                          auto* chat = view<ChatView>(UIType::SPEAKER_VIEW);
                          if (!chat) return nullptr;
                          for (const auto& row : chat->rows())
                              if (row->nameTappable()) return row->nameText();
                          return nullptr;
                      }),
              waitFor(UIType::SELECTTEAM_VIEW)},
             {}},
            {UIType::FRIENDLY_MATCH, "friendly matches",
             then(hub,
                  {swipeUntilShown("mode1041", "mode610", false), press("mode610"), waitFor(UIType::FRIENDLY_MATCH)}),
             atNoon},
            // The union asked for a new name by the server: its button leads to the rename screen (the club in
            // it again, should a route before have left it).
            {.screen = UIType::RENAME_VIEW,
             .name = "the union's new name",
             .steps = {press("union"), waitFor(UIType::RENAME_VIEW)},
             .arrange =
                 [this] {
                     sandbox().editState(R"({"unionEdits": {"1": {"changeNameStatus": 1}}})");
                     editVeteran(R"({"team": {"unionId": 1}})");
                 },
             .readAtLogin = true},
            // A sweep with the bench full: the tips on its places come first. The bench's size is what the
            // client loads at login.
            {.screen = UIType::SUBPOSTIONTIPSVIEW,
             .name = "the bench is full",
             .steps = then(stage(59), {press("dare_sweep"), waitFor(UIType::SUBPOSTIONTIPSVIEW)}),
             .arrange =
                 [this] {
                     noon();
                     editVeteran(R"({"team": {"substituteCount": 20}})");
                 },
             .keep = {"club/team"},
             .readAtLogin = true},
            // The customer service, with no question asked lately: a new one is asked.
            {UIType::CUSTOMERSERVICEQUIZ_VIEW,
             "a question to the service",
             {press("settings"), waitFor(UIType::SET_VIEW), pause(0.5), press("service"),
              waitFor(UIType::CUSTOMERSERVICEMAIN_VIEW), pause(1), press("customerService.ask"),
              waitFor(UIType::CUSTOMERSERVICEQUIZ_VIEW)},
             [this] { editVeteran(R"({"workOrders": [], "workOrderNext": 1})"); }},
            // Stamina sent to a friend who is on the messaging service too offers to tell him.
            {UIType::ALERT_WITH_BRIO_ICON,
             "a friend told of his stamina",
             {press("friends"), waitFor(UIType::FUN_FRIEND), pause(1),
              pressOn("the gift of a friend on the messaging service",
                      [this]() -> DisplayObject* {
                          auto* screen = view<FriendView>(UIType::FUN_FRIEND);
                          if (!screen || !screen->list() || !screen->list()->list()) return nullptr;
                          for (const auto& r : screen->list()->list()->shownRows()) {
                              auto* row = dynamic_cast<FriendItem*>(r.get());
                              if (row && row->data() && (*row->data())["BrioFriend"].asBool() && row->giftButton() &&
                                  row->giftButton()->visible() && row->giftButton()->state() == 0)
                                  return row->giftButton()->button();
                          }
                          return nullptr;
                      }),
              waitFor(UIType::ALERT_WITH_BRIO_ICON)},
             [this] { editVeteran(R"({"friends": )" + brioFriends() + "}"); }},
            // Ten cards drawn at once from the squad's market: the reveal is sped to its end, and a drawn
            // card opens alone over it.
            // Ten cards need ten free places on each bench, which the play before may have filled (the
            // pack then only tells the bench is full): the club has places bought beyond its cards.
            {.screen = UIType::SINGLE_NEW_PLAYER_INFOS_VIEW,
             .name = "a drawn card",
             .steps = {press("bestPlayer"), waitFor(UIType::NEW_TEAMPLAYER_LIST), pause(0.6), press("squad.market"),
                       waitFor(UIType::TRANSFER_VIEW), pause(1), press("bag10"), pause(0.5), answerIfAsked(),
                       waitFor(UIType::TRANFER_EFFECT), revealToItsEnd(),
                       pressOn("a drawn card",
                               [this]() -> DisplayObject* {
                                   auto* reveal = view<TranferEffect>(UIType::TRANFER_EFFECT);
                                   if (!reveal) return nullptr;
                                   std::vector<DisplayObject*> stack{&reveal->resultList()};
                                   while (!stack.empty()) {
                                       auto* o = stack.back();
                                       stack.pop_back();
                                       if (auto* c = dynamic_cast<NewPlayerCardPanel*>(o); c && c->teamPlayer())
                                           return c;
                                       if (auto* box = dynamic_cast<DisplayObjectContainer*>(o))
                                           for (const auto& child : box->children()) stack.push_back(child.get());
                                   }
                                   return nullptr;
                               }),
                       waitFor(UIType::SINGLE_NEW_PLAYER_INFOS_VIEW)},
             .arrange = [this] { roomOnTheBenches(10); },
             .readAtLogin = true},
            // The club grows stronger than two friends on the messaging service: back from the mail page, once
            // the friend list is older than half a minute, the game tells of it.
            {UIType::CAP_RANK_CHANGE_VIEW,
             "friends overtaken",
             {overtakeTwoFriends(), pause(31), press("messages"), waitFor(UIType::SYSTEM_MESSAGE_VIEW), pause(0.5),
              press("systemMessage.back"), waitFor(UIType::CAP_RANK_CHANGE_VIEW)},
             [this] { editVeteran(R"({"friends": )" + brioFriends() + "}"); }},
            // The game guide's fourth tab: the circuit's share.
            {UIType::BRIO_SHARE_CIRCUIT,
             "the circuit's share",
             {press("gameGuide"), waitFor(UIType::GAME_GUID_VIEW), pause(0.5),
              pressWithin("gameGuid.tabs", 120, 86 * 3 + 35), press("gameGuid.list.entry42.go"),
              waitFor(UIType::BRIO_SHARE_CIRCUIT)},
             {}},

            // The screens of an outcome: a match or a season ending a certain way.
            // Every star of the first three leagues held: league 1's chest on the map is its card flip.
            {.screen = UIType::PK_FANPAI,
             .name = "the full stars' card flip",
             .steps = then(map, {press("map_circuit1"), waitFor(UIType::PK_FANPAI)}),
             .arrange = [this, fullStars] { editVeteran(fullStars); },
             .keep = {"club/stat", "club/circuitInfos"},
             .readAtLogin = true},
            // Every rival of the arena beaten (the server marks them as the player's wins would): coming
            // back to the arena offers the free new set.
            {.screen = UIType::ARENAREWARD_VIEW,
             .name = "the arena's new set",
             .steps = then(hub, {press("mode129"), waitFor(UIType::ARENA), pause(1),
                                 meanwhile("every rival beaten", [this] { beatEveryRival(); }), press("career_back"),
                                 waitFor(UIType::SUPER_FIGHT_VIEW), pause(1), press("mode129"),
                                 waitFor(UIType::ARENAREWARD_VIEW)}),
             .arrange = atNoon,
             .keep = {"club/arena"}},
            // Stage 59, the league's first and won with three stars, is swept.
            {.screen = UIType::PK_WIPE_OUT,
             .name = "a stage's sweep",
             .steps = then(stage(59), {press("dare_sweep"), waitFor(UIType::PK_WIPE_OUT)}),
             .arrange = atNoon},
            // A match lost: the veteran's cards at a hundredth of their skill, league 1's last stage is a rival
            // some twenty times as strong (some 40000 against 2000), watched to its whistle; the loss's way on
            // is the advice.
            {.screen = UIType::PK_FAIL_HANDLER_VIEW,
             .name = "the advice after a loss",
             .steps = then(toLeagueOnesLast, {press("dare_start"), watchToTheEnd(), leaveTheLoss(),
                                              waitFor(UIType::PK_FAIL_HANDLER_VIEW)}),
             .arrange =
                 [this] {
                     noon();
                     weakenClub(std::stoi(theVeteransClub()), 100);
                     roomOnTheBenches(5);
                 },
             .keep = {"club/players", "club/team", "club/stat", "club/circuits"},
             .readAtLogin = true},
            // League 1's last stage won, its clearing card not yet taken: the card, then from the flip the
            // world map, where league 2 is announced. A stage asks for five free places on the bench, which
            // the play before may have filled (the stage then offers to clear the bench).
            {.screen = UIType::GETPLAYER_VIEW,
             .name = "a league's clearing card",
             .steps = then(leagueEnd, {waitFor(UIType::GETPLAYER_VIEW, 90)}),
             .arrange =
                 [this, lastStage] {
                     editVeteran(lastStage);
                     roomOnTheBenches(5);
                 },
             .keep = {"club/stat", "club/circuitInfos"},
             .readAtLogin = true},
            {.screen = UIType::OPEN_NEWCIRCUIT_VIEW,
             .name = "a new league",
             .steps = then(leagueEnd, {waitFor(UIType::GETPLAYER_VIEW, 90), press("getPlayer.claim"), pause(3),
                                       press("result_finish"), waitFor(UIType::PK_FANPAI), flipACard(),
                                       press("fanpai_continue"), waitFor(UIType::OPEN_NEWCIRCUIT_VIEW)}),
             .arrange =
                 [this, lastStage] {
                     editVeteran(lastStage);
                     roomOnTheBenches(5);
                 },
             .keep = {"club/stat", "club/circuitInfos"},
             .readAtLogin = true},
            // The world boss on at noon: his challenge is a quick match, its clip while it is played.
            {.screen = UIType::PK_BOSS_WIPE_OUT,
             .name = "the world boss's quick match",
             .steps = then(hub, {press("mode3003"), waitFor(UIType::WORLD_BOSS_VIEW), pause(1), bossChallenge(),
                                 waitFor(UIType::BOSS_DAREVIEW), pause(0.6), press("bossDare_go"),
                                 waitFor(UIType::PK_BOSS_WIPE_OUT)}),
             .arrange =
                 [this] {
                     noon();
                     sandbox().editState(R"({"worldBossOpen": true, "worldBossStartsIn": null})");
                 }},
            // The guessing game: its rules; the right name praised; and, the day's free questions used by
            // that answer, the offer of one for coupons.
            {.screen = UIType::GESS_PIC_SPEC,
             .name = "the guessing game's rules",
             .steps =
                 then(page(2, UIType::GESS_PIC), {pause(1), press("gessPic.details"), waitFor(UIType::GESS_PIC_SPEC)}),
             .arrange = atNoon},
            {.screen = UIType::GESS_PIC_GESS_CORRECTLY,
             .name = "a right guess",
             .steps = then(page(2, UIType::GESS_PIC), {spellTheAnswer(), waitFor(UIType::GESS_PIC_GESS_CORRECTLY)}),
             .arrange = atNoon},
            {.screen = UIType::GESS_PIC_WARM_TIPS,
             .name = "the free questions used",
             .steps = then(page(2, UIType::GESS_PIC),
                           {spellTheAnswer(), waitFor(UIType::GESS_PIC_GESS_CORRECTLY), pause(2.5),
                            press("guessCorrectly.continue"), waitFor(UIType::GESS_PIC_WARM_TIPS)}),
             .arrange =
                 [this] {
                     noon();
                     constexpr std::int64_t day = 24LL * 3600 * 1000;
                     // A question the play before asked and left unanswered would be asked again at no cost:
                     // the day's last free one is a new question.
                     editVeteran(R"({"teamAnswer": {"day": )" + std::to_string(sandbox().clock() / day) +
                                 R"(, "freeCount": 3, "useFreeCount": 2, "answerCount": 10, "useAnswerCount": 2, )"
                                 R"("exam": null}})");
                 },
             .keep = {"club/teamAnswer"}},
            // Other editions: the top bar's coupon button opens each one's own recharge, and an Android
            // device is offered a newer game at its login.
            {.screen = UIType::FIRSTCHARGE_VIEW,
             .name = "the publisher's first charge",
             .steps = {press("addCoupons"), waitFor(UIType::FIRSTCHARGE_VIEW)},
             .edition = 1,
             .systemType = Core::SYSTEMTYPE_ANDROID,
             .account = "brio-1"},
            {.screen = UIType::IOS_RECHARGE_VIEW,
             .name = "the iOS recharge",
             .steps = {press("addCoupons"), waitFor(UIType::IOS_RECHARGE_VIEW)},
             .edition = 2,
             .account = "brio-1"},
            {.screen = UIType::RECHARGE_VIEW,
             .name = "the regional recharge",
             .steps = {press("addCoupons"), waitFor(UIType::RECHARGE_VIEW)},
             .edition = 10,
             .account = "ostrel-1"},
            {.screen = UIType::UPDATE_APP_VIEW,
             .name = "the update",
             .steps = {leaveAndReturn(), meanwhile("the newer game's package signed", [this] { signTheUpdate(); }),
                       logInAs("veteran"), answerBox(), waitFor(UIType::UPDATE_APP_VIEW, 30)},
             .arrange =
                 [this] {
                     sandbox().editState(
                         R"({"web": {"code_version": "1.0.1", "code_url": "http://127.0.0.1:1/Verdalo.apk"}})");
                 },
             .keep = {"web"},
             .systemType = Core::SYSTEMTYPE_ANDROID},
            // A match's outcome shown only as it ends: the side of the veteran far the stronger, each match
            // is watched to its whistle (a skip leaves the rest to the server's dice).
            // A friendly won against a friend on the messaging service, whose club is a tenth as good, offers
            // to tell him of it.
            {
                .screen = UIType::ALERT_WITH_TALLO,
                .name = "a friend told of a won friendly",
                .steps = then(hub, {swipeUntilShown("mode1041", "mode610", false), press("mode610"),
                                    waitFor(UIType::FRIENDLY_MATCH), pause(1),
                                    pressOn("the challenge of a friend",
                                            [this]() -> DisplayObject* {
                                                auto* friendly = view<FriendlyMatchView>(UIType::FRIENDLY_MATCH);
                                                if (!friendly || !friendly->matchList || !friendly->matchList->list)
                                                    return nullptr;
                                                for (const auto& r : friendly->matchList->list->shownRows()) {
                                                    auto* row = dynamic_cast<FriendlyMatchItem*>(r.get());
                                                    if (row && row->slot() == FriendlyRow::Slot::Button &&
                                                        row->button())
                                                        return row->button().get();
                                                }
                                                return nullptr;
                                            }),
                                    watchToTheEnd(), finishTheResult(), waitFor(UIType::ALERT_WITH_TALLO)}),
                .arrange =
                    [this] {
                        noon();
                        editVeteran(R"({"friends": )" + brioFriends() +
                                    R"(, "friendScores": null, "stat": {"dailyFriendGameCount": 5}})");
                        weakenClub(rivalClub(1));
                        weakenClub(rivalClub(2));
                    },
                .keep = {"club/friendScores", "club/stat", "clubs/" + std::to_string(rivalClub(1)) + "/players",
                         "clubs/" + std::to_string(rivalClub(2)) + "/players"},
                .readAtLogin = true},
            // League 1 with every star but the last stage's three: that stage won by three goals lands on its
            // third crown, whose share prompt follows the stars of the result.
            {.screen = UIType::SHARE_FIVE_CIRCUIT_CHENG_BA,
             .name = "a league's third crown",
             .steps = then(toLeagueOnesLast,
                           {winByThree(toLeagueOnesLast), waitFor(UIType::SHARE_FIVE_CIRCUIT_CHENG_BA, 30)}),
             .arrange = [this] { editVeteran(allButTheLastStars()); },
             .keep = {"club/stat", "club/circuitInfos", "club/circuits"},
             .readAtLogin = true},
            // The first legend copy with every star but its last stage's three: that stage won by three goals
            // brings the copy to its 24 stars, and the copy, entered again after the match, offers its share.
            {.screen = UIType::SHARE_LEGEND_CHENG_BA,
             .name = "a legend copy's 24 stars",
             .steps = then(toLegendsLast,
                           {winByThree(toLegendsLast), finishTheResult(), waitFor(UIType::PK_FANPAI), flipACard(),
                            press("fanpai_continue"), waitFor(UIType::SHARE_LEGEND_CHENG_BA, 30)}),
             .arrange = [this] { editVeteran(allButTheLegendsLastStars()); },
             .keep = {"club/stat", "club/circuits"},
             .readAtLogin = true},
        };
    }

    // The first legend copy's first seven stages won with three stars and its last, the legend frontier, not
    // yet played: the copy one three-star win short of its 24 stars. The club's other records stay.
    std::string allButTheLegendsLastStars() {
        const Value state = json::parse(sandbox().state()).value;
        const Value& held = state["clubs"][theVeteransClub()]["circuits"];
        std::string records;
        for (std::size_t i = 0; held.isArray() && i < held.size(); ++i)
            if (held[i]["circuitId"].asInt() < 1000) records += (records.empty() ? "" : ", ") + json::write(held[i]);
        // The frontier's own record stands in the copy's list unplayed, without stars: a stage the list does
        // not hold would add to neither of the copy's star sums.
        for (int order = 1; order <= 8; ++order)
            records += (records.empty() ? "" : ", ") + std::string(R"({"circuitId": )") + std::to_string(1000 + order) +
                       R"(, "teamId": )" + theVeteransClub() + R"(, "npcLeagueType": 1, "npcLeagueOrder": )" +
                       std::to_string(order) + R"(, "pkCount": 0, "pkTotalCount": 1, "star": )" +
                       (order < 8 ? "3" : "0") + R"(, "allStarTimes": )" + (order < 8 ? "1" : "0") + "}";
        return R"({"stat": {"circuitFBSchedule": 1008, "power": 100}, "circuits": [)" + records + "]}";
    }

    // League 1's first nineteen stages won with three stars and its last not yet played, its clearing card
    // taken: the league one three-star win short of its third crown. With `lastStars`, the last stage is
    // won too, with that many stars, and the frontier has moved on to the next league.
    std::string allButTheLastStars(int lastStars = 0) {
        std::string records;
        const int played = lastStars > 0 ? 20 : 19;
        for (int id = 1; id <= played; ++id)
            records += (id > 1 ? ", " : "") + std::string(R"({"circuitId": )") + std::to_string(id) +
                       R"(, "teamId": )" + theVeteransClub() + R"(, "npcTeamId": )" + std::to_string(900000 + id) +
                       R"(, "npcLeagueType": 1, "npcLeagueOrder": )" + std::to_string(id) +
                       R"(, "pkCount": 1, "pkTotalCount": 1, "star": )" + std::to_string(id <= 19 ? 3 : lastStars) +
                       R"(, "allStarTimes": 1})";
        return R"({"stat": {"circuitSchedule": )" + std::to_string(played + 1) +
               R"(, "circuitRewardStatus": 3, "power": 100}, "circuits": [)" + records +
               R"(], "circuitInfos": [{"type": 1, "star": )" + std::to_string(57 + lastStars) + "}]}";
    }

    // Every arena rival of the veteran marked beaten, as five won challenges leave them.
    void beatEveryRival() {
        const Value state = json::parse(sandbox().state()).value;
        const Value& rivals = state["clubs"][theVeteransClub()]["arena"]["rivals"];
        std::string list;
        for (std::size_t i = 0; i < rivals.size(); ++i)
            list += (i ? ", " : "") + std::string(R"({"teamId": )") + json::write(rivals[i]["teamId"]) +
                    R"(, "result": 1})";
        editVeteran(R"({"arena": {"rivals": [)" + list + "]}}");
    }
    // The newer game on the download server, signed with a key the client takes for the game's own.
    void signTheUpdate() {
        auto keys = signature::generateKeyPair();
        Config::publicKey = signature::toHex(keys.publicKey);
        auto& ext = *client().publisherExtension();
        const std::string package = "a newer game";
        ext.packageBytes.assign(package.begin(), package.end());
        ext.packageSignature = signature::sign(ext.packageBytes, keys.secretKey);
    }

    // Changes the veteran's club in the sandbox, as the journeys arrange it.
    void editVeteran(const std::string& patch) {
        sandbox().editState(R"({"clubs": {")" + theVeteransClub() + "\": " + patch + "}}");
    }

    // Places on both of the veteran's benches for `free` more cards than he holds, as bought ones.
    void roomOnTheBenches(int free) {
        const Value state = json::parse(sandbox().state()).value;
        const Value& club = state["clubs"][theVeteransClub()];
        const auto held = static_cast<int>(club["players"].isArray() ? club["players"].size() : 0);
        const int babies = std::max(static_cast<int>(club["team"]["babyMaxCount"].asInt()), held + free);
        const int others = std::max(static_cast<int>(club["team"]["substituteCount"].asInt()), held + free);
        editVeteran(R"({"team": {"babyMaxCount": )" + std::to_string(babies) + R"(, "substituteCount": )" +
                    std::to_string(others) + "}}");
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
        // A route on another edition, or one after a route that changed the veteran's club for good, he
        // begins with the game closed and opened again, as that edition.
        theVeteransClub();
        wear(route);
        // A session that ended (a dropped connection sends him to the login, a yes to the back key's question
        // leaves the game) he begins again, as the veteran.
        advance(1);
        if (app().quitting() || !gm().viewManager || Core::status != GameStatus::NORMAL || atLogin()) enterAgain();
        keepAsItIs(route.keep);
        if (route.arrange) route.arrange();
        // What the client loads only as it logs in (the career's stars, the club's union and its role, the
        // bench's size) he sees once he has logged in again.
        if (route.readAtLogin) {
            enterAgain();
        }
        // The way home closes what stands over the face, the screens the random play jumped to included (the
        // back key would only ask whether to leave the game).
        jumpTo(UIType::MAIN_FACE, true);
        advance(0.8);
        // The pop-ups of a new session stand over the main face: he answers them as they come.
        answerStartPopups();
        advance(1);
        // Should anything still stand over the face, he closes the game and opens it again.
        if (topScreen() != UIType::MAIN_FACE) enterAgain();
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

    // Puts back what the last route changed for good and gives the veteran's club back to his own account,
    // so that the client, started again, runs as the game's own edition.
    void backToOwnEdition() {
        if (putBack_) putBack_();
        putBack_ = nullptr;
        if (!platformAccount_.empty()) {
            const std::string club = theVeteransClub();
            sandbox().editState(R"({"accounts": {"veteran": {"teams": [)" + club + R"(]}, ")" + platformAccount_ +
                                R"(": {"teams": []}}, "clubs": {")" + club + R"(": {"account": "veteran"}}})");
            platformAccount_.clear();
        }
        edition = -1;
        systemType = 0;
        // The update's signing key belongs to the route that offered one.
        Config::publicKey.clear();
    }
    void wear(const Route& route) {
        if (!putBack_ && route.edition == edition && route.systemType == systemType) return;
        backToOwnEdition();
        edition = route.edition;
        systemType = route.systemType;
        platformAccount_ = route.edition >= 0 ? route.account : std::string();
        enterAgain();
    }
    // The game opened again on the edition it runs as, and the veteran's main face entered.
    void enterAgain() {
        if (edition < 0) {
            reopen();
            enterVeteran();
            return;
        }
        enterThroughPlatform(edition, platformAccount_);
        answerStartPopups();
        advanceUntil([&] { return topScreen() == UIType::MAIN_FACE; }, 20);
        advance(1);
    }
    // Takes the sandbox's state at these paths ("club/..." in the veteran's club), to be put back before
    // the next route.
    void keepAsItIs(const std::vector<std::string>& paths) {
        if (paths.empty()) return;
        const Value state = json::parse(sandbox().state()).value;
        std::vector<std::string> patches;
        for (const std::string& path : paths) {
            std::vector<std::string> keys;
            for (std::size_t from = 0; from <= path.size();) {
                std::size_t slash = path.find('/', from);
                if (slash == std::string::npos) slash = path.size();
                keys.push_back(path.substr(from, slash - from));
                from = slash + 1;
            }
            if (keys.front() == "club") keys = {"clubs", theVeteransClub(), keys.size() > 1 ? keys[1] : ""};
            const Value* at = &state;
            for (const auto& k : keys) at = &(*at)[k];
            std::string patch = at->isNull() ? "null" : json::write(*at);
            for (auto k = keys.rbegin(); k != keys.rend(); ++k)
                patch = "{" + json::write(Value(*k)) + ": " + patch + "}";
            patches.push_back(patch);
        }
        putBack_ = [this, patches] {
            for (const auto& p : patches) sandbox().editState(p);
        };
    }
    // The veteran's club, his own account's while a platform account owns it.
    const std::string& theVeteransClub() {
        if (clubId_.empty()) clubId_ = veteranClub();
        return clubId_;
    }
    std::function<void()> putBack_;
    std::string platformAccount_;
    std::string clubId_;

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
        out += "; to press:";
        for (const Control& c : controls()) out += " " + (c.object->name().empty() ? "?" : c.object->name());
        out += "; on show:";
        for (const auto& t : visibleTexts()) out += " | " + t;
        return out;
    }
};

}  // namespace dugout
