// A random player, seeded: taps, drags, back keys, minimisings, disconnects and replies that come late or are
// refused, and jumps to registered screens by their id, from whose buttons he goes on; and what it takes for
// him to be stuck: once the network is quiet, a wait overlay or touch lock that remains, or no control that
// leads on. The soak and the reply sweep play him.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <typeinfo>
#include <vector>

#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/FlyManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/guide/OpenFunView.h"
#include "game/modules/view/login/LoginManager.h"
#include "game/modules/view/transfer/TranferEffect.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "net/ServiceManager.h"
#include "platform/anim/Juggler.h"
#include "platform/core/Chance.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/text/TextInput.h"

namespace dugout {

using Fault = test::Sandbox::Fault;

// What the player can press: a visible object that listens to touches and that a touch at its middle
// reaches, not covered by anything above it. Full-screen layers that only swallow touches do not count.
struct Control {
    DisplayObject* object;
    double x, y;
};

inline bool reaches(DisplayObject* hit, DisplayObject* target) {
    for (DisplayObject* o = hit; o; o = o->rawParent()) {
        if (o == target) return true;
    }
    return false;
}

inline void collectListeners(DisplayObject* object, std::vector<DisplayObject*>& out) {
    if (!object->visible() || object->alpha() <= 0 || !object->touchable()) return;
    if (object->hasEventListener(Event::kTouch)) out.push_back(object);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(object)) {
        for (const auto& child : c->children()) collectListeners(child.get(), out);
    }
}

// The resident memory of this process, in MiB.
inline long residentMib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

// A watch on the memory of a run: a client that grows past the ceiling (a run keeps to some 1.5 GiB) stops
// the run before the system runs out of memory and kills it, and a shard beside it, unnamed. The line it
// leaves names what the run was doing, which an action that never ends would not tell itself.
// DUGOUT_MEMORY_CEILING_MB sets the ceiling.
class MemoryCeiling {
public:
    MemoryCeiling(const char* label, std::function<std::string()> tell) : label_(label), tell_(std::move(tell)) {
        if (const char* mb = std::getenv("DUGOUT_MEMORY_CEILING_MB"); mb && *mb) ceilingMib_ = std::atol(mb);
        thread_ = std::thread([this] { watch(); });
    }
    ~MemoryCeiling() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            over_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    MemoryCeiling(const MemoryCeiling&) = delete;
    MemoryCeiling& operator=(const MemoryCeiling&) = delete;

private:
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return over_; })) {
            const long mib = residentMib();
            if (mib <= ceilingMib_) continue;
            std::fprintf(stderr, "%s: failure: the client's memory grew to %ld MiB, past its ceiling of %ld MiB; %s\n",
                         label_, mib, ceilingMib_, tell_().c_str());
            std::fflush(stdout);
            std::fflush(stderr);
            std::_Exit(3);
        }
    }

    const char* label_;
    std::function<std::string()> tell_;
    long ceilingMib_ = 6144;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool over_ = false;
    std::thread thread_;
};

class RandomPlayer : public Journey {
protected:
    // The window the soak plays in, a quarter of the game's size each way: its frames cost little to draw.
    static constexpr int kSmallWidth = 284, kSmallHeight = 160;

    // Every frame is looked at, so that a screen the game shows for a moment only (the loading screen)
    // counts as reached too.
    RandomPlayer() {
        afterFrame = [this] { noteReached(); };
    }

    // The player closes the game and opens it again, and waits for the login screen.
    void reopen() {
        restart();
        advanceUntil([&] { return atLogin(); }, 60);
    }

    std::vector<Control> controls() {
        Stage& stage = app().stage();
        std::vector<DisplayObject*> listeners;
        collectListeners(&stage, listeners);
        const double w = stage.stageWidth(), h = stage.stageHeight();
        std::vector<Control> out;
        for (DisplayObject* o : listeners) {
            if (o == &stage) continue;
            Rectangle r = o->bounds(&stage);
            if (r.width <= 0 || r.height <= 0 || r.width * r.height >= 0.8 * w * h) continue;
            double x = std::clamp(r.x + r.width / 2, 1.0, w - 1), y = std::clamp(r.y + r.height / 2, 1.0, h - 1);
            if (reaches(stage.hitTest({x, y}), o)) out.push_back({o, x, y});
        }
        return out;
    }

    bool networkQuiet() {
        auto& sm = NetManager::serviceManager;
        return !sm || (sm->pendingCount() == 0 && !sm->retrying());
    }

    // Clears the armed faults and waits, in frames, for every answer still on its way: the sandbox answers in
    // real time, late ones later still, while the frames of this small window pass several times faster.
    void quieten() {
        sandbox().clearFaults();
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!networkQuiet() && std::chrono::steady_clock::now() < until) advance(kFrame);
        advance(3);
    }

    // Once the network is quiet, the player waits for a way on as a player does: through a match, which plays
    // on without a control until its end; past an announcement or a gain over the whole screen, with a tap
    // anywhere; and for a lock or an overlay that the game holds for some seconds (a draw's animation, gains
    // flying into the top bar), which it lets go by itself. What is still there after all that is left for good.
    void awaitWayOn() {
        advanceUntil([&] { return !controls().empty(); }, 300);
        // Gains pop up one a tap, and a ten-card draw brings ten: while a gain is on show, he taps on.
        auto gainOnShow = [&] { return gm().flyManager && gm().flyManager->flying(); };
        for (int tap = 0; (tap < 5 || (tap < 60 && gainOnShow())) && controls().empty(); ++tap) {
            tapAt(app().stage().stageWidth() / 2, app().stage().stageHeight() / 2);
            advance(1);
        }
        advanceUntil(
            [&] { return !app().stage().touchLocked() && !(Game::waitContainer && Game::waitContainer->isShowing()); },
            30);
    }

    // Why the player is stuck, or empty when he is not.
    std::string stuck() {
        std::string why;
        if (!networkQuiet()) {
            why += " the network stays busy (" + std::to_string(NetManager::serviceManager->pendingCount()) +
                   " pending; last sent";
            auto sent = sandbox().received();
            for (std::size_t i = sent.size() > 6 ? sent.size() - 6 : 0; i < sent.size(); ++i) {
                why += " " + (sent[i].serviceId.empty() ? sent[i].path : sent[i].serviceId) + "#" + sent[i].ri;
            }
            why += ");";
        }
        if (Game::waitContainer && Game::waitContainer->isShowing()) why += " the wait overlay stays;";
        if (app().stage().touchLocked()) why += " the touches stay locked;";
        if (controls().empty()) {
            std::vector<DisplayObject*> listeners;
            collectListeners(&app().stage(), listeners);
            why += " no control is left to press (" + std::to_string(listeners.size()) + " listen:";
            for (DisplayObject* o : listeners) why += " " + o->name();
            why += ");";
            // What takes the touches in their place: the object a touch at the middle of the stage reaches, and
            // the one over the first listener, each with its ancestors.
            auto chain = [](DisplayObject* hit) {
                std::string out;
                for (DisplayObject* o = hit; o; o = o->rawParent()) {
                    Rectangle r = o->bounds(nullptr);
                    out += " [" + (o->name().empty() ? std::string("?") : o->name()) + " " + typeid(*o).name() +
                           (o->visible() ? "" : " hidden") + " alpha " + std::to_string(o->alpha()) + " scale " +
                           std::to_string(o->scaleX()) + "x" + std::to_string(o->scaleY()) + " at " +
                           std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
                           std::to_string(static_cast<int>(r.width)) + "x" +
                           std::to_string(static_cast<int>(r.height)) +
                           (o->hasEventListener(Event::kTouch) ? " listens" : "") + "]";
                }
                return out;
            };
            Stage& stage = app().stage();
            why += " the middle's touch reaches" +
                   chain(stage.hitTest({stage.stageWidth() / 2.0, stage.stageHeight() / 2.0})) + ";";
            // The first listener, deepest under the rest, and the last, on top of them: most often a control of
            // the screen in front, which something covers.
            auto touchOn = [&](DisplayObject* o) {
                Rectangle r = o->bounds(&stage);
                why += " a touch on " + o->name() + " at " + std::to_string(static_cast<int>(r.x)) + "," +
                       std::to_string(static_cast<int>(r.y)) + " " + std::to_string(static_cast<int>(r.width)) + "x" +
                       std::to_string(static_cast<int>(r.height)) + " reaches" +
                       chain(stage.hitTest({r.x + r.width / 2, r.y + r.height / 2})) + ";";
            };
            auto drawn = [&](DisplayObject* o) {
                if (o == &stage) return false;
                Rectangle r = o->bounds(&stage);
                return r.width > 0 && r.height > 0;
            };
            auto first = std::find_if(listeners.begin(), listeners.end(), drawn);
            auto last = std::find_if(listeners.rbegin(), listeners.rend(), drawn);
            if (first != listeners.end()) touchOn(*first);
            if (last != listeners.rend() && *last != *first) touchOn(*last);
            if (Alert* box = Alert::instance()) {
                why += std::string(" message box (") + (box->openStaus() ? "open" : "closed") + ", status " +
                       std::to_string(Core::status) + "):";
                for (DisplayObject* o = &box->okButton(); o; o = o->rawParent()) {
                    why += " [" + o->name() + (o->isDisposed() ? " disposed" : "") + (o->visible() ? "" : " hidden") +
                           (o->touchable() ? "" : " untouchable") + " alpha " + std::to_string(o->alpha()) + " scale " +
                           std::to_string(o->scaleX()) + (o->hasEventListener(Event::kTouch) ? " listens" : "") + "]";
                }
                Rectangle r = box->okButton().bounds(&app().stage());
                why += " ok at " + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) +
                       "x" + std::to_string(r.height) + ";";
            }
        }
        if (why.empty()) return why;
        if (auto& fly = gm().flyManager; fly && fly->isUp()) {
            why += " gains layer up (" + std::string(fly->flying() ? "a gain on show" : "nothing on show") + ", " +
                   std::to_string(fly->queued()) + " queued, mode " + std::to_string(fly->flyType) +
                   (fly->delyCall ? ", held" : "") + (fly->currPage.empty() ? "" : ", page " + fly->currPage) + ");";
        }
        // An announcement over the whole screen: how far its opening got, since it listens only at the end.
        if (auto& guide = gm().guideManager; guide && guide->openFunView && guide->openFunView->openState) {
            OpenFunView& view = *guide->openFunView;
            auto part = [&](const char* name) { return view.childByName(name); };
            auto panel = std::dynamic_pointer_cast<DisplayObjectContainer>(part("panel"));
            why += std::string(" announcement of ") + (view.feature() ? std::to_string(view.feature()->id) : "?") +
                   (view.rawParent() ? "" : " off the stage") + (view.isDisposed() ? " disposed" : "") +
                   (view.listening() ? " listening" : " not listening") +
                   (view.hasEventListener(Event::kTouch) ? " with a listener" : "") +
                   (part("name") && part("name")->visible() ? ", wings out" : ", wings in") +
                   (panel ? ", panel at " + std::to_string(static_cast<int>(panel->x())) +
                                (Juggler::main().containsTweens(panel.get()) ? " moving" : "")
                          : "") +
                   ", " + std::to_string(Juggler::main().size()) + " animations;";
        }
        why += " open:";
        if (auto& views = gm().viewManager) {
            for (const auto& v : views->openScreens()) {
                why += " " + std::to_string(v->viewId);
                // Whatever keeps its controls from the player: a hidden, faded or untouchable ancestor.
                for (DisplayObject* o = v.get(); o; o = o->rawParent()) {
                    if (!o->visible() || o->alpha() <= 0 || !o->touchable())
                        why += " [" + o->name() + (o->visible() ? "" : " hidden") +
                               (o->alpha() > 0 ? "" : " transparent") + (o->touchable() ? "" : " untouchable") + "]";
                }
                if (!v->rawParent()) why += " [off the stage]";
                if (auto* reveal = dynamic_cast<const TranferEffect*>(v.get()))
                    why += " [reveal at item " + std::to_string(reveal->index()) + ", " +
                           std::to_string(reveal->items().size()) + " shown]";
            }
        }
        why += "; on show:";
        for (const auto& t : visibleTexts()) why += " | " + t;
        return why;
    }

    // Whether the player opened this screen himself by its id (a jump), rather than the game on his way.
    bool openedByJump(const BaseView* view) {
        std::erase_if(jumpedTo, [](const std::weak_ptr<BaseView>& w) { return w.expired(); });
        return std::any_of(jumpedTo.begin(), jumpedTo.end(),
                           [view](const std::weak_ptr<BaseView>& w) { return w.lock().get() == view; });
    }

    // The screen on top, 0 when there is none.
    int topScreen() {
        if (!gm().viewManager || gm().viewManager->openScreens().empty()) return 0;
        return gm().viewManager->openScreens().back()->viewId;
    }

    // Every screen on show and built counts: as reached when the game opened it on the player's way (a tap,
    // a back key, a reply or a push), as only jumped to when the player opened it by its id. A screen
    // reached for the first time is put on the map of routes, as opened from the one on top before the
    // action that brought it.
    void noteReached() {
        if (!gm().viewManager) return;
        for (const auto& v : gm().viewManager->openScreens()) {
            if (!v->openState || !v->isInit) continue;
            if (openedByJump(v.get())) {
                jumped.insert(v->viewId);
            } else if (reached.insert(v->viewId).second && topBefore != 0 && topBefore != v->viewId) {
                cameFrom[v->viewId] = topBefore;
                leadsTo[topBefore].insert(v->viewId);
            }
        }
    }

    // Opens the screen of `id` by its id over what is on show, as a jump, and gives it time to load and
    // build, as the player looks at what he opened. A screen built and closed at once, having nothing to
    // show, has answered too; one that stays unbuilt waits for what the screen that leads to it hands over
    // (a stage, a card, a match), and only that screen can lead to it.
    void jumpTo(int id, bool closeOther = false) {
        if (auto view = gm().viewManager->openView(id, closeOther)) {
            jumpedTo.push_back(view);
            advanceUntil([&] { return view->isInit || !view->openState; }, 10);
            if (view->isInit) jumped.insert(id);
            if (!view->isInit && view->openState) waiting.insert(id);
        }
        noteReached();
    }

    // The login screen, with nothing over its enter button.
    bool atLogin() {
        DisplayObject* enter = gm().viewManager ? find("login.enter") : nullptr;
        if (!enter || splashShowing()) return false;
        Rectangle r = enter->bounds(&app().stage());
        return reaches(app().stage().hitTest({r.x + r.width / 2, r.y + r.height / 2}), enter);
    }

    // The login as logIn plays it, where a dropped connection or a refused reply may take any screen of it
    // away: the player plays on from what he is shown, and nothing here fails. A player without a club is
    // shown the creation screen one time in three, and plays on from it with his taps; the other times the
    // club is made at once under its name.
    void tryLogIn(Chance& chance) {
        Config::rootUrl = sandbox().webRoot();
        const std::string club = "随机球队";
        if (chance.uniform() < 1.0 / 3) {
            gm().loginManager->openCreateTeam = nullptr;
        } else {
            gm().loginManager->openCreateTeam = [this, club] {
                auto& login = *gm().loginManager;
                login.creatRole(club, 0, Callback<>::bind(gm().loginManager, [&login] { login.getRoleList(); }));
            };
        }
        auto* name = dynamic_cast<TextInput*>(find("login.name"));
        if (!name) return;
        name->setText(account);
        tapAt(find("login.enter"));
        if (!advanceUntil([&] { return find("select.enter") != nullptr; }, 20)) return;
        advance(0.5);
        if (gm().viewManager->isOpenView(UIType::BRIO_SELECT_VIEW)) {
            if (!advanceUntil([&] { return find("servers.slot0") != nullptr; }, 5)) return;
            tapAt(find("servers.slot0"));
            advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::BRIO_SELECT_VIEW); }, 5);
        }
        settle();
        tapAt(find("select.enter"));
    }

    void tapAt(DisplayObject* target) {
        if (target) tapOn(*target);
    }
    using Journey::tapAt;

    // A control as the player remembers it: the screen on top, its name and where it is.
    std::string remembered(const Control& c) {
        int top = 0;
        if (gm().viewManager && !gm().viewManager->openScreens().empty())
            top = gm().viewManager->openScreens().back()->viewId;
        return std::to_string(top) + " " + c.object->name() + " " + std::to_string(static_cast<int>(c.x / 4)) + "," +
               std::to_string(static_cast<int>(c.y / 4));
    }

    // Whether the screen on top has a control that the player has not pressed yet.
    bool freshControlHere() {
        for (const Control& c : controls()) {
            if (!pressed.count(remembered(c))) return true;
        }
        return false;
    }

    // Mostly the player presses a control he has not pressed yet where he is, if there is one, so that
    // each screen's buttons are tried and the ways on that only one button opens are taken too.
    void tapControl(Chance& chance) {
        auto list = controls();
        if (list.empty()) return tapAnywhere(chance);
        if (chance.uniform() < freshShare) {
            std::vector<Control> fresh;
            for (const Control& c : list) {
                if (!pressed.count(remembered(c))) fresh.push_back(c);
            }
            if (!fresh.empty()) list = std::move(fresh);
        }
        const Control& c =
            list[static_cast<std::size_t>(chance.between(0, static_cast<std::int64_t>(list.size()) - 1))];
        pressed.insert(remembered(c));
        // What is left to press where he is, for the jumps to come back to.
        if (gm().viewManager && !gm().viewManager->openScreens().empty()) {
            int left = 0;
            for (const Control& other : controls()) left += pressed.count(remembered(other)) ? 0 : 1;
            leftToPress[gm().viewManager->openScreens().back()->viewId] = left;
        }
        tapAt(c.x, c.y);
    }

    void tapAnywhere(Chance& chance) {
        tapAt(chance.uniform() * app().stage().stageWidth(), chance.uniform() * app().stage().stageHeight());
    }

    void drag(Chance& chance) {
        const double w = app().stage().stageWidth(), h = app().stage().stageHeight();
        double x = chance.uniform() * w, y = chance.uniform() * h;
        if (auto list = controls(); !list.empty() && chance.uniform() < 0.7) {
            const Control& c =
                list[static_cast<std::size_t>(chance.between(0, static_cast<std::int64_t>(list.size()) - 1))];
            x = c.x;
            y = c.y;
        }
        const double tx = chance.uniform() * w, ty = chance.uniform() * h;
        const int steps = static_cast<int>(chance.between(2, 10));
        app().injectTouch(TouchPhase::Began, x, y);
        advance(kFrame);
        for (int i = 1; i <= steps; ++i) {
            app().injectTouch(TouchPhase::Moved, x + (tx - x) * i / steps, y + (ty - y) * i / steps);
            advance(kFrame);
        }
        app().injectTouch(TouchPhase::Ended, tx, ty);
        advance(kFrame);
    }

    // A jump: a registered screen opened by its id over what is on show, from which the player goes on with
    // its own buttons. A full screen covers what was on show, a dialog stands over it as in the game.
    // (Opened in place of every other screen, a dialog or an overlay that the game only ever puts over its
    // screen would strand the player where no player can go.) A jump reaches nothing itself: it puts the
    // player before the buttons that lead on, and what they open is reached.
    void openScreen(Chance& chance) {
        auto& views = gm().viewManager;
        if (!views || Core::status != GameStatus::NORMAL) return tapControl(chance);
        // While the screen on top still has buttons he has not pressed, he may press one of them rather
        // than leave it (see stayShare): the way on may be behind the one button left.
        if (chance.uniform() < stayShare && freshControlHere()) return tapControl(chance);
        // The registry is walked in turn, from where this player's share of it begins, passing over the
        // screens jumped to already, so that one refused once (a feature not open yet, a screen busy)
        // comes round again; once all have been, mostly one with controls he has not pressed yet, the
        // more likely the more screens it has opened already (a screen of entries, such as the activity
        // centre, the guide or the main face, leads to many), else any: in a long run each screen's
        // buttons are tried.
        const auto ids = views->registeredIds();
        auto any = [&chance](const std::vector<int>& among) {
            return among[static_cast<std::size_t>(chance.between(0, static_cast<std::int64_t>(among.size()) - 1))];
        };
        std::vector<int> unexplored;
        for (const auto& [screen, left] : leftToPress) {
            if (left <= 0 || !views->isRegistered(screen)) continue;
            const auto opened = leadsTo.find(screen);
            const std::size_t weight = 1 + 2 * (opened == leadsTo.end() ? 0 : opened->second.size());
            unexplored.insert(unexplored.end(), weight, screen);
        }
        int id = !unexplored.empty() && chance.uniform() < 0.7 ? any(unexplored) : any(ids);
        for (std::size_t k = 0; k < ids.size(); ++k) {
            const int next = ids[(walkFrom + tried + k) % ids.size()];
            if (jumped.count(next) || waiting.count(next)) continue;
            id = next;
            tried += k + 1;
            break;
        }
        jumpTo(id);
    }

    // The player goes back to the main face, as his back button does screen by screen, whence every
    // feature's way begins. Not from a match, which plays on to its end.
    void goHome(Chance& chance) {
        auto& views = gm().viewManager;
        if (!views || Core::status != GameStatus::NORMAL || views->isOpenView(UIType::PK) ||
            views->isOpenView(UIType::PK_INFO))
            return tapControl(chance);
        // As with a jump, he may try what is left where he is before he leaves it.
        if (chance.uniform() < stayShare && freshControlHere()) return tapControl(chance);
        jumpTo(UIType::MAIN_FACE, true);
    }

    // Sent to the background for `seconds`: the loop goes on, in longer frames, without drawing.
    void minimise(double seconds) {
        app().injectWindowEvent(false);
        advance(kFrame);
        for (double t = 0; t < seconds; t += 1) app().step(1);
        app().injectWindowEvent(true);
        advance(kFrame);
    }

    void act(Chance& chance, double jumpShare) {
        topBefore = topScreen();
        double r = chance.uniform();
        if (atLogin() && r < 0.8) {
            // Under the armed faults the login may not reach the game, and a second club made on the creation
            // screen puts the club chooser in its way: the player plays on from what he is shown.
            tryLogIn(chance);
            return;
        }
        r = chance.uniform();
        auto pick = [&](double share) {
            r -= share;
            return r < 0;
        };
        if (pick(jumpShare)) {
            openScreen(chance);
        } else if (pick(jumpShare / 2)) {
            goHome(chance);
        } else if (pick(0.08)) {
            drag(chance);
        } else if (pick(0.05)) {
            app().injectKey(KeyboardEvent::kBackKey);
            advance(kFrame);
            app().injectKey(KeyboardEvent::kBackKey, false);
            advance(kFrame);
        } else if (pick(0.05)) {
            tapAnywhere(chance);
        } else if (pick(0.02)) {
            advance(1 + chance.uniform() * 4);
        } else if (pick(0.015)) {
            minimise(1 + chance.uniform() * (chance.uniform() < 0.2 ? 600 : 30));
        } else if (pick(0.008)) {
            sandbox().dropConnections();
        } else if (pick(0.004)) {
            sandbox().fail(Fault::Drop);
        } else if (pick(0.04)) {
            sandbox().fail(Fault::Late, {}, static_cast<int>(chance.between(1, 3)), 0,
                           static_cast<int>(chance.between(100, 1500)));
        } else if (pick(0.03)) {
            sandbox().fail(Fault::Refuse, {}, static_cast<int>(chance.between(1, 2)));
        } else {
            tapControl(chance);
        }
        // The player's pace: at once, after a look, or after a while.
        double pause = chance.uniform();
        advance(pause < 0.7 ? kFrame : pause < 0.95 ? 0.2 + chance.uniform() * 0.3 : 1 + chance.uniform() * 2);
    }

    // A short run can end before its walk of the registry is through: under the armed faults much of it goes
    // on logging in again, and how much depends on the machine's pace. It then opens, on a quiet network and
    // on the veteran's club, each screen it has not reached, in turn, and the player must still not be stuck.
    void finishWalk() {
        sandbox().clearFaults();
        quieten();
        if (!gm().viewManager || Core::status != GameStatus::NORMAL) {
            reopen();
            enterGame("veteran", "随机球队");
        }
        for (int id : gm().viewManager->registeredIds()) {
            if (reached.count(id) || jumped.count(id) || waiting.count(id) || Core::status != GameStatus::NORMAL)
                continue;
            jumpTo(id);
        }
        quieten();
        awaitWayOn();
        if (std::string why = stuck(); !why.empty()) ADD_FAILURE() << "the player is stuck:" << why;
    }

    // Plays `count` actions on `account`; a failure is counted, told with its seed and action, and the client
    // is started again so that the run goes on.
    void play(Chance& chance, int count, double jumpShare) {
        MemoryCeiling ceiling(label, [this] { return memoryNote(); });
        for (int i = 0; i < count; ++i, ++done, actionNow = done) {
            const int before = failureCount();
            if (app().quitting()) reopen();  // the back key left the game: the player opens it again
            act(chance, jumpShare);
            noteReached();
            afterAction(i + 1 == count);
            const int afterOwn = failureCount();
            if ((i + 1) % 40 == 0 || i + 1 == count) {
                quieten();
                awaitWayOn();
                noteReached();
                if (std::string why = stuck(); !why.empty()) ADD_FAILURE() << "the player is stuck:" << why;
                afterCheck(failureCount() == afterOwn);
            }
            if (failureCount() > before) {
                ++failures;
                std::printf("%s: failure at action %d of seed %llu (%s)\n", label, done,
                            static_cast<unsigned long long>(seed), repeatHint().c_str());
                std::fflush(stdout);
                afterFailure(afterOwn == before);
                sandbox().clearFaults();
                reopen();
            }
            // A long run tells how far it has come.
            if ((done + 1) % 1000 == 0) {
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
                std::printf("%s: %d of %d actions, %d failures, %.0f s, %zu screens reached\n", label, done + 1, total,
                            failures, seconds, reached.size());
                std::fflush(stdout);
            }
        }
    }

    static int failureCount() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    // Called after every action, `last` after the last of a play; a failure it adds counts as the action's.
    virtual void afterAction(bool last) { (void)last; }
    // Called after the check made every 40 actions (and after the last), `clean` when it found nothing.
    virtual void afterCheck(bool clean) { (void)clean; }
    // Called once a failure has been counted, before the client starts again; `byCheck` when only the check
    // every 40 actions found it, not the action's own.
    virtual void afterFailure(bool byCheck) { (void)byCheck; }
    // What the memory watch tells when the client outgrows its ceiling; called on the watch's own thread.
    virtual std::string memoryNote() {
        return "at action " + std::to_string(actionNow.load()) + " of seed " + std::to_string(seed) + " (" +
               repeatHint() + ")";
    }
    // How to repeat this run, for a failure's line.
    virtual std::string repeatHint() const {
        return "DUGOUT_SEED=" + std::to_string(seed) + " DUGOUT_SOAK_ACTIONS=" + std::to_string(total) + " repeats it";
    }

    const char* label = "soak";
    int total = 0;
    // The action under way, for the memory watch's thread.
    std::atomic<int> actionNow{0};
    std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
    std::string account;
    // The screens the game opened on the player's way; those he only jumped to by their id; and those that,
    // jumped to, stayed unbuilt for want of what the screen before them hands over.
    std::set<int> reached;
    std::set<int> jumped;
    std::set<int> waiting;
    std::vector<std::weak_ptr<BaseView>> jumpedTo;
    // The controls he has pressed (see remembered), and how many were left unpressed on each screen; how
    // often he picks one not pressed yet where there is one.
    std::set<std::string> pressed;
    std::map<int, int> leftToPress;
    double freshShare = 0.5;
    // How often a jump or a way home gives way to a press of a button not pressed yet on the screen on
    // top. A long run, whose few jumps each open a screen to explore, stays; a short one, which has to
    // walk the whole registry in its few hundred actions, does not.
    double stayShare = 0;
    // The routes as he has learnt them: the screen each screen was first reached from, and the screens
    // each has led to; the screen on top before the current action.
    std::map<int, int> cameFrom;
    std::map<int, std::set<int>> leadsTo;
    int topBefore = 0;
    // Where his walk of the registry begins, and how far it has come.
    std::size_t walkFrom = 0;
    std::size_t tried = 0;
    int done = 0;
    int failures = 0;
};

}  // namespace dugout
