#include "game/modules/view/login/LoginManager.h"

#include <cmath>
#include <string_view>

#include "game/core/Config.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/modules/view/login/Loading.h"
#include "game/modules/view/login/StartupFailureBox.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/data/Value.h"
#include "platform/display/Texture.h"

namespace dugout {
namespace {

constexpr std::string_view kLanguageFile = "language";

}  // namespace

LoginManager::LoginManager() {
    if (gm.configManager) gameConfig = gm.configManager->fileNames();
    gameConfigNum = static_cast<int>(gameConfig.size());
}

void LoginManager::startLoadInitResource() {
    // What URL images show until their picture is in.
    AssetManager::main().addTexture("nullImg", Texture::fromColor(1, 1, 0x00000000));
    loadLanguage();
}

void LoginManager::loadLanguage() {
    auto& assets = AssetManager::main();
    assets.removeByteArray(kLanguageFile);
    assets.enqueue(Config::localPath(Config::getLanguageBagUrl(kLanguageFile)));
    assets.loadQueue(Callback<double>(this, &LoginManager::onLanguageLoaded));
}

void LoginManager::onLanguageLoaded(double ratio) {
    if (ratio < 1) return;
    auto& assets = AssetManager::main();
    const auto* bytes = assets.getByteArray(kLanguageFile);
    std::string error = bytes ? LanguageCofObj::init(*bytes) : "the file did not load";
    assets.removeByteArray(kLanguageFile);
    if (!error.empty()) {
        log::error("LoginManager", "the language table: {}", error);
        showLoadFailure(Callback<>(this, &LoginManager::loadLanguage));
        return;
    }
    LanguageBag::initStaticString();
    auto view = gm.viewManager ? gm.viewManager->openView(UIType::LOADING) : nullptr;
    if (auto loading = std::dynamic_pointer_cast<Loading>(view)) {
        loading->initOverFun = Callback<>(this, &LoginManager::loadResource);
    }
}

void LoginManager::loadResource() {
    curLoadStep = 1;
    auto& assets = AssetManager::main();
    assets.enqueue(Config::localPath(Config::getViewResourceUrl(kMainAtlas)));
    assets.enqueue(Config::localPath(Config::getViewResourceUrlXML(kMainAtlas)));
    assets.loadQueue(Callback<double>(this, &LoginManager::onMainAtlasProgress));
}

void LoginManager::onMainAtlasProgress(double ratio) {
    raiseProgress(ratio * 100);
    if (ratio < 1 || curLoadStep != 1) return;
    if (!AssetManager::main().getTextureAtlas(kMainAtlas)) {
        log::error("LoginManager", "the main atlas did not load");
        showLoadFailure(Callback<>(this, &LoginManager::loadResource));
        return;
    }
    loadConfig();
}

void LoginManager::loadConfig() {
    curLoadStep = 2;
    allLoadNum = 0;
    auto& assets = AssetManager::main();
    for (const auto& name : gameConfig) {
        assets.removeByteArray(name);
        assets.enqueue(Config::localPath(Config::getConfigResourceUrl(name)));
    }
    if (gameConfig.empty()) {
        onConfigProgress(1);
        return;
    }
    assets.loadQueue(Callback<double>(this, &LoginManager::onConfigProgress));
}

void LoginManager::onConfigProgress(double ratio) {
    // The queue reports after each file in order; the bar runs from just above 50 up to 100.
    int done = static_cast<int>(std::lround(ratio * gameConfigNum));
    if (done > allLoadNum) {
        allLoadNum = done;
        raiseProgress(50.0 * (static_cast<double>(allLoadNum) / gameConfigNum + 1));
    }
    if (ratio < 1) return;
    auto& assets = AssetManager::main();
    bool whole = true;
    for (const auto& name : gameConfig) {
        const auto* bytes = assets.getByteArray(name);
        auto report = bytes && gm.configManager ? gm.configManager->getGameCof(name, *bytes) : BaseCofObj::ReadReport{};
        assets.removeByteArray(name);
        if (!report.readable) {
            log::error("LoginManager", "the table {} did not load", name);
            whole = false;
        }
        for (const auto& problem : report.problems) log::warn("LoginManager", "{}", problem);
    }
    if (!whole) {
        showLoadFailure(Callback<>(this, &LoginManager::loadConfig));
        return;
    }
    inLogin();
}

void LoginManager::inLogin() {
    if (gm.viewManager) gm.viewManager->openView(UIType::LOGIN);
}

LoginManager::LoginKind LoginManager::chooseLogin(int edition, bool guest, bool brio, bool tallo) {
    switch (edition) {
        case Config::PLATFORM_HV_AND:
        case Config::PLATFORM_HV_IOS:
            if (edition == Config::PLATFORM_HV_IOS && guest) return LoginKind::Guest;
            if (brio) return LoginKind::Brio;
            if (tallo) return LoginKind::Tallo;
            return LoginKind::NeedsPlatform;
        case Config::PLATFORM_OSTREL_VN_IOS: return LoginKind::OstrelVN;
        case Config::PLATFORM_OSTREL_VN_AND: return LoginKind::OstrelVNAND;
        case Config::PLATFORM_OSTREL_TH_IOS: return LoginKind::OstrelTH;
        case Config::PLATFORM_OSTREL_TH_AND: return LoginKind::OstrelTHAND;
        default: return LoginKind::Flash;
    }
}

LoginManager::AuthOutcome LoginManager::judgeAuth(int edition, bool hasReply, bool success, bool guest) {
    bool publisher = edition == Config::PLATFORM_HV_AND || edition == Config::PLATFORM_HV_IOS;
    bool regional = edition == Config::PLATFORM_OSTREL_VN_AND || edition == Config::PLATFORM_OSTREL_VN_IOS ||
                    edition == Config::PLATFORM_OSTREL_TH_AND || edition == Config::PLATFORM_OSTREL_TH_IOS;
    // The development edition has no platform account to refuse: it always goes on.
    if (!publisher && !regional) return AuthOutcome::AskTeams;
    if (!hasReply || success) return AuthOutcome::AskTeams;
    return publisher && guest ? AuthOutcome::GuestOnOtherServer : AuthOutcome::LoginAgain;
}

LoginManager::TeamRoute LoginManager::routeTeams(std::size_t teamCount) {
    if (teamCount == 0) return TeamRoute::CreateTeam;
    return teamCount == 1 ? TeamRoute::EnterGame : TeamRoute::ChooseTeam;
}

void LoginManager::raiseProgress(double percent) {
    EventDrive::doEvent(Loading::UPDATE, Value::object({{"stepName", "init"}, {"value", percent}}));
}

void LoginManager::showLoadFailure(Callback<> retry) {
    Game* game = Game::instance();
    if (!game) return;
    if (Game::waitContainer) Game::waitContainer->hide();
    game->uiContainer->addChild(StartupFailureBox::create(std::move(retry), quitApp));
}

}  // namespace dugout
