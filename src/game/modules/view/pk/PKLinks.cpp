#include "game/modules/view/pk/PKLinks.h"

#include <random>

#include "game/core/BaseView.h"
#include "game/core/Config.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "platform/anim/Juggler.h"
#include "platform/app/App.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"

namespace dugout {

namespace {
PKLinks defaults() {
    PKLinks l;
    l.invoke = [](const std::string& id, const Value&, const PKLinks::Reply&, const PKLinks::Reply&, bool) {
        log::warn("PKLinks", "no server link for {}", id);
    };
    l.playSound = [](const std::string& name) {
        static Audio audio;
        audio.playEffect(Config::localPath(Config::getMusicResourceUrl(name)), 0.6);
    };
    l.random = [] {
        static std::mt19937_64 engine{std::random_device{}()};
        return std::uniform_real_distribution<double>(0, 1)(engine);
    };
    l.userTeamId = [] { return 0; };
    l.userGrade = [] { return 99; };
    l.userCoupons = [] { return 0; };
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
    l.guideComplete = [](int) { return true; };
    l.startAddspeedGuide = [] {};
    l.startDefendGuide = [] { return false; };
    l.startShootGuide = [] {};
    l.isPkGuideing = [](int) { return false; };
    l.overPkGuide = [] {};
    l.setCurrentStep = [](int) {};
    l.startJumpGuide = [] {};
    l.playEffect = [](const std::string&, double seconds, const std::vector<std::string>&,
                      const std::vector<PKLinks::EffectText>&, std::function<void()> onEnd) {
        Juggler::main().delayCall(Callback<>::unowned(std::move(onEnd)), seconds);
    };
    l.setFrameRate = [](int fps) {
        if (App* app = App::current()) app->setFrameRate(fps);
    };
    return l;
}
}  // namespace

// GCC 12 warns of the variant inside a Value being read uninitialised when a temporary is moved into
// an object; it is not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void setPkParam(Value& params, std::string_view key, std::int64_t value) {
    params.set(key, Value(value));
}
void setPkParam(Value& params, std::string_view key, const std::string& value) {
    params.set(key, Value(value));
}
#pragma GCC diagnostic pop

PKLinks& PKLinks::get() {
    static PKLinks links = defaults();
    return links;
}

void PKLinks::reset() {
    get() = defaults();
}

}  // namespace dugout
