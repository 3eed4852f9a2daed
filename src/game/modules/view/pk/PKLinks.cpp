/*
 * Holds the table of function links through which a match reaches the server, sounds, screens,
 * tutorial and effects. The table is built on first use from defaults that work with no player or
 * server, and connect() then overwrites some entries with ones that read the running client.
 * Callers fetch the table through get() and call an entry, so a replaced link takes effect on the
 * next call. The effect links share one contract: whether an effect is drawn or only waited for,
 * the caller's end callback is scheduled, because the match resumes from it.
 */
#include "game/modules/view/pk/PKLinks.h"

#include "game/core/BaseView.h"
#include "game/core/Config.h"
#include "game/core/Dialogs.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/effect/EffectMange.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "net/ServiceManager.h"
#include "platform/anim/Juggler.h"
#include "platform/app/App.h"
#include "platform/audio/Audio.h"
#include "platform/core/Chance.h"
#include "platform/core/Log.h"

namespace dugout {

namespace {
// Builds a complete table, so a caller can invoke any entry without testing it for null first.
// Entries that need a manager look it up on each call and do nothing, or return false or null,
// while it does not exist.
PKLinks defaults() {
    PKLinks l;
    // Calls neither handler: with the default link a request stays unanswered, and whatever waits
    // for its reply does not go on.
    l.invoke = [](const std::string& id, const Value&, const PKLinks::Reply&, const PKLinks::Reply&, bool) {
        log::warn("PKLinks", "no server link for {}", id);
    };
    l.playSound = [](const std::string& name) {
        // Static, so the player outlives the call that starts the sound and is shared by later
        // sounds.
        static Audio audio;
        audio.playEffect(Config::localPath(Config::getMusicResourceUrl(name)), 0.6);
    };
    l.random = [] { return Chance::main().uniform(); };
    l.userTeamId = [] { return 0; };
    l.userGrade = [] { return 99; };
    l.userCoupons = [] { return 0; };
    // Asks the table for the coupons instead of using a fixed number, so replacing userCoupons
    // alone changes the verdict too: with 50 coupons, a need of 40 passes and 60 fails.
    l.judgeFK = [](int need) { return PKLinks::get().userCoupons() >= need; };
    l.ownCardShootSkill = [](int) { return 0; };
    l.teamShootSkill = [] { return 1; };
    l.isLowEnd = [] { return Config::isLowEndMachine(); };
    l.toast = [](const std::string& text) { log::info("PKLinks", "toast: {}", text); };
    l.openView = [](int id, bool closeOther) {
        if (auto& vm = GameManager::getInstance().viewManager) vm->openView(id, closeOther);
    };
    l.closeView = [](int id) {
        if (auto& vm = GameManager::getInstance().viewManager) vm->closeView(id);
    };
    l.isOpenView = [](int id) {
        auto& vm = GameManager::getInstance().viewManager;
        return vm && vm->isOpenView(id);
    };
    l.viewContainer = [](int id) -> std::shared_ptr<DisplayObjectContainer> {
        auto& vm = GameManager::getInstance().viewManager;
        return vm ? vm->getView(id) : nullptr;
    };
    l.topLayer = []() -> std::shared_ptr<DisplayObjectContainer> {
        Game* game = Game::instance();
        return game ? game->uiContainer : nullptr;
    };
    // The tutorial defaults report every step complete and no guide running, so a match plays
    // through without waiting for one.
    l.guideComplete = [](int) { return true; };
    l.startAddspeedGuide = [] {};
    l.startDefendGuide = [] { return false; };
    l.startShootGuide = [] {};
    l.isPkGuideing = [](int) { return false; };
    l.overPkGuide = [] {};
    l.setCurrentStep = [](int) {};
    l.nextGuide = [](int) {};
    l.startJumpGuide = [] {};
    // Draws nothing but still waits the effect's full length before onEnd, so a match keeps the
    // same timing without graphics.
    l.playEffect = [](const std::string&, double seconds, const std::vector<std::string>&,
                      const std::vector<PKLinks::EffectText>&, std::function<void()> onEnd) {
        Juggler::main().delayCall(Callback<>::unowned(std::move(onEnd)), seconds);
    };
    l.playCardEffect = [](const std::string&, double seconds, std::shared_ptr<DataModules::TeamPlayer>,
                          std::function<void()> onEnd) {
        Juggler::main().delayCall(Callback<>::unowned(std::move(onEnd)), seconds);
    };
    l.setFrameRate = [](int fps) {
        if (App* app = App::current()) app->setFrameRate(fps);
    };
    l.setFlyType = [](int type) {
        if (auto& fly = GameManager::getInstance().flyManager) fly->flyType = type;
    };
    return l;
}
}  // namespace

// GCC 12 warns of the variant inside a Value being read uninitialised when a temporary is moved into
// an object; it is not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void setPkParam(Value& params, std::string_view key, std::int64_t value) {
    // Takes the plain int arguments of pkParams() too, which widen to 64 bits.
    params.set(key, Value(value));
}
void setPkParam(Value& params, std::string_view key, const std::string& value) {
    params.set(key, Value(value));
}
#pragma GCC diagnostic pop

PKLinks& PKLinks::get() {
    // A function-local static is built on the first call, so code that runs during static
    // initialisation can already use the links.
    static PKLinks links = defaults();
    return links;
}

// Assigns over the same object: references from get() stay valid, but links set by connect() or by
// the tutorial are lost until they are set again.
void PKLinks::reset() {
    get() = defaults();
}

// Replaces only the links assigned below. The others, such as random, openView and topLayer, keep
// whatever they hold at that moment.
void PKLinks::connect() {
    auto& l = get();
    l.invoke = [](const std::string& id, const Value& params, Reply ok, Reply error, bool wait) {
        auto& service = NetManager::serviceManager;
        // Without a service the request is dropped and neither handler runs.
        if (!service) return;
        auto wrap = [](Reply fn) {
            // An empty handler has to stay empty. Wrapped in a callback it would look like a real
            // one, and the error would no longer reach the global handler.
            return fn ? ServiceManager::Reply::unowned(std::move(fn)) : ServiceManager::Reply();
        };
        service->invoke(id, params, wrap(std::move(ok)), wrap(std::move(error)), wait);
    };
    // Looks the player manager up on each call, so connect() can run before it exists; until then
    // the links below return their fallbacks.
    auto player = [] { return GameManager::getInstance().playerManager.get(); };
    l.userTeamId = [player] {
        auto* p = player();
        return p ? p->team->teamId : 0;
    };
    // Without a player the grade is 0, not the 99 of the default link.
    l.userGrade = [player] {
        auto* p = player();
        return p ? p->team->grade : 0;
    };
    l.userCoupons = [player] {
        auto* p = player();
        return p ? p->team->fk : 0;
    };
    l.judgeFK = [player](int need) {
        auto* p = player();
        return p && p->judgeFK(need);
    };
    l.ownCardShootSkill = [player](int cardId) {
        auto* p = player();
        auto card = p ? p->getTeamPlayerById(cardId) : nullptr;
        return card ? card->shootSkill : 0;
    };
    l.teamShootSkill = [player] {
        auto* p = player();
        // Never below 1: an average of 0 is reported as 1, the same value as without a player.
        return p ? std::max(1, p->getTeamShootSkill()) : 1;
    };
    l.toast = [](const std::string& text) { Dialogs::showToast(text); };
    // Effects play on the live match screen when it is open, else on the layer above every screen;
    // each image slot takes a footballer's small portrait ("p_" + portrait id) by its picture name.
    l.playEffect = [](const std::string& file, double seconds, const std::vector<std::string>& images,
                      const std::vector<EffectText>& texts, std::function<void()> onEnd) {
        std::shared_ptr<DisplayObjectContainer> parent = get().viewContainer(108);
        if (!parent) parent = get().topLayer();
        auto done = Callback<>::unowned(std::move(onEnd));
        // With no layer to draw on, the effect becomes a plain delay of the same length, so onEnd
        // still comes.
        if (!parent) {
            Juggler::main().delayCall(done, seconds);
            return;
        }
        std::vector<std::string> urls;
        for (const auto& name : images) urls.push_back(Config::localPath(Config::getLoadResourceUrl(name)));
        std::vector<SWFeffect::TextEntry> entries;
        for (const auto& t : texts) {
            entries.push_back(Value::object({{"text", Value(t.text)}, {"color", Value(std::int64_t{t.color})}}));
        }
        EffectMange::playEffect(parent, Config::localPath(Config::getEffectResourceUrl(file)), {}, seconds, true,
                                std::move(urls), std::move(entries), done);
    };
    // The goal is handed the scorer's card twice, two cards made for it and dropped when it ends: the
    // timeline stands the first and flashes the second out of it as it lands. The card
    // art comes with the match screen: a goal whose celebration falls due after that screen has closed
    // plays without cards.
    l.playCardEffect = [](const std::string& file, double seconds, std::shared_ptr<DataModules::TeamPlayer> card,
                          std::function<void()> onEnd) {
        std::shared_ptr<DisplayObjectContainer> parent = get().viewContainer(108);
        if (!parent) {
            card.reset();
            parent = get().topLayer();
        }
        auto done = Callback<>::unowned(std::move(onEnd));
        if (!parent) {
            Juggler::main().delayCall(done, seconds);
            return;
        }
        std::vector<std::shared_ptr<DisplayObject>> cards;
        // Without a card the list stays empty, and so do the effect's card slots.
        if (card) {
            for (int i = 0; i < 2; ++i) {
                auto panel = NewPlayerCardPanel::borrow();
                panel->setTeamPlayer(card);
                panel->setTouchable(false);
                cards.push_back(panel);
            }
        }
        EffectMange::playEffect(parent, Config::localPath(Config::getEffectResourceUrl(file)), {}, seconds, true, {},
                                {}, done, std::move(cards));
    };
}

}  // namespace dugout
