/*
 * Runs start-up as a chain of asynchronous loads, then turns a login into a team. Each load's
 * progress callback waits for a ratio of 1, checks what arrived and either starts the next step or
 * puts up a box whose retry repeats the failed step alone. After the login screen opens,
 * sendUseName authenticates, getRoleList judges the answer and onTeams leads to team creation, the
 * game or a chooser. The decisions sit in chooseLogin, judgeAuth and routeTeams, which work from
 * their arguments alone, while the members around them do the sending and the showing.
 */
#include "game/modules/view/login/LoginManager.h"

#include <cmath>
#include <string_view>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/manager/FontManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/login/Loading.h"
#include "game/modules/view/login/PlayerSelectAlert.h"
#include "game/modules/view/login/StartupFailureBox.h"
#include "game/net/NetManager.h"
#include "game/net/NetUi.h"
#include "net/ServiceManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/data/Value.h"
#include "platform/display/Texture.h"
#include "services/LoginService.h"
#include "services/TeamService.h"

namespace dugout {
namespace {

constexpr std::string_view kLanguageFile = "language";
constexpr TextId kOk{100451};
constexpr TextId kLoginAgain{102980};
constexpr TextId kFontLoading{50010107};
constexpr std::string_view kPickAPlatform = "请选择一个登陆平台";
constexpr std::string_view kGuestOnOtherServer = "该游客不在当前服务区，请重新选择";

// An unset hook counts as "no"; calling an empty std::function would throw std::bad_function_call.
bool says(const std::function<bool()>& question) {
    return question && question();
}

}  // namespace

// The table names are copied once, here, so the config manager has to exist before this object
// does. Without it the list stays empty and the table step passes with nothing to load.
LoginManager::LoginManager() {
    if (gm.configManager) gameConfig = gm.configManager->fileNames();
    gameConfigNum = static_cast<int>(gameConfig.size());
}

void LoginManager::startLoadInitResource() {
    // What URL images show until their picture is in.
    AssetManager::main().addTexture("nullImg", Texture::fromColor(1, 1, 0x00000000));
    // Language goes first because the loading screen takes its caption from LanguageBag while it
    // is being built.
    loadLanguage();
}

void LoginManager::loadLanguage() {
    auto& assets = AssetManager::main();
    // Dropping the old bytes before queuing means that a retry is judged by what this load
    // brought, not by an earlier copy.
    assets.removeByteArray(kLanguageFile);
    assets.enqueue(Config::localPath(Config::getLanguageBagUrl(kLanguageFile)));
    assets.loadQueue(Callback<double>(this, &LoginManager::onLanguageLoaded));
}

// Called with rising ratios; only the last call, at 1, goes on. A missing file and a table that
// init rejects both end as a non-empty error text and so share the same retry.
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
    // Loading::initView closes the screen again if initOverFun is empty, so the callback is set
    // straight after opening. The atlas load therefore starts only once the bar is there to show
    // it.
    if (auto loading = std::dynamic_pointer_cast<Loading>(view)) {
        loading->initOverFun = Callback<>(this, &LoginManager::loadResource);
    }
}

void LoginManager::loadResource() {
    curLoadStep = 1;
    auto& assets = AssetManager::main();
    uiResource = {Config::getViewResourceUrl(kMainAtlas), Config::getViewResourceUrlXML(kMainAtlas)};
    assets.enqueue(Config::localPath(uiResource.texture));
    assets.enqueue(Config::localPath(uiResource.xml));
    assets.loadQueue(Callback<double>(this, &LoginManager::onMainAtlasProgress));
}

void LoginManager::onMainAtlasProgress(double ratio) {
    raiseProgress(ratio * 100);
    // The step check keeps a further report of 1 from starting the tables again once loadConfig
    // has moved curLoadStep to 2.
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
    // Reset for a retry: with the old count kept, no file of the second run would exceed it and
    // the bar would not move.
    allLoadNum = 0;
    auto& assets = AssetManager::main();
    for (const auto& name : gameConfig) {
        assets.removeByteArray(name);
        assets.enqueue(Config::localPath(Config::getConfigResourceUrl(name)));
    }
    // With no tables the finish is reported by hand. The count then rounds to 0, which is not
    // above allLoadNum, so the division by gameConfigNum is never reached and the font comes next.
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
        // With 40 tables the first file gives 50 * (1/40 + 1) = 51.25, the 20th gives 75 and the
        // last 100.
        raiseProgress(50.0 * (static_cast<double>(allLoadNum) / gameConfigNum + 1));
    }
    if (ratio < 1) return;
    auto& assets = AssetManager::main();
    bool whole = true;
    // The loop does not stop at the first bad table, so the log names each one that failed.
    // Problems inside a readable table are only warnings and do not hold up the start, but a
    // single unreadable table makes the retry load the whole set again.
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
    loadFont();
}

void LoginManager::loadFont() {
    // The game's own lettering, registered as "SimHei" before the first screen with text opens. A font
    // that does not load leaves every text to the device font, which draws the same characters.
    if (!gm.fontManager) return inLogin();
    if (Game::waitContainer) Game::waitContainer->show(LanguageBag::getWords(kFontLoading));
    // Success and failure share one handler, so the login screen opens either way.
    gm.fontManager->initFont(Callback<>(this, &LoginManager::onFontAnswered),
                             Callback<>(this, &LoginManager::onFontAnswered));
}

void LoginManager::onFontAnswered() {
    // The overlay put up for the font goes with its answer: the login screen puts up its own while its art
    // loads, and puts up none when it is there already.
    if (Game::waitContainer) Game::waitContainer->hide();
    inLogin();
}

void LoginManager::inLogin() {
    if (gm.viewManager) gm.viewManager->openView(UIType::LOGIN);
}

// May run twice for one login: the first call finds no connection to the chosen server and only
// asks for one, the second sends the request. User name and token are read from Core at the time
// of sending, so they must still be set by then.
void LoginManager::sendUseName() {
    if (!NetManager::serviceManager) {
        log::error("LoginManager", "no connection layer to log in through");
        return;
    }
    if (!NetManager::connectedToChosenServer()) {
        // The connection calls this again once it stands.
        NetManager::connectToServer();
        return;
    }
    auto& login = *NetManager::loginService;
    Value user(Core::userName);
    Value token(Core::passWord);
    ServiceManager::Reply answer(this, &LoginManager::getRoleList);
    // The three questions are put whatever the edition; chooseLogin ignores the answers outside
    // the publisher editions. The Ostrel logins send the user without the token, and NeedsPlatform
    // sends nothing, only asking the player to pick a platform.
    switch (chooseLogin(Config::PLATFORM_ID, says(platform.isGuest), says(platform.isBrio), says(platform.isTallo))) {
        case LoginKind::Guest: login.loginFromGuest(user, token, answer); break;
        case LoginKind::Brio: login.loginFromBrio(user, token, answer); break;
        case LoginKind::Tallo: login.loginFromTallo(user, token, answer); break;
        case LoginKind::OstrelVN: login.loginFromOstrelVN(user, answer); break;
        case LoginKind::OstrelVNAND: login.loginFromOstrelVNAND(user, answer); break;
        case LoginKind::OstrelTH: login.loginFromOstrelTH(user, answer); break;
        case LoginKind::OstrelTHAND: login.loginFromOstrelTHAND(user, answer); break;
        case LoginKind::Flash: login.loginFromFlash(user, token, answer); break;
        case LoginKind::NeedsPlatform: ask(std::string(kPickAPlatform), LanguageBag::getWords(kOk), {}); break;
    }
}

void LoginManager::getRoleList() {
    // A null Value stands for "no answer", which judgeAuth lets through in every edition, so the
    // team list is simply fetched again with the new team in it.
    getRoleList(Value());
}

void LoginManager::getRoleList(const Value& reply) {
    bool hasReply = !reply.isNull();
    bool success = reply["success"].asBool();  // beside rsp, not inside it
    switch (judgeAuth(Config::PLATFORM_ID, hasReply, success, says(platform.isGuest))) {
        case AuthOutcome::AskTeams:
            if (NetManager::teamService)
                NetManager::teamService->getTeams(ServiceManager::Reply(this, &LoginManager::onTeams));
            break;
        case AuthOutcome::GuestOnOtherServer:
            ask(std::string(kGuestOnOtherServer), LanguageBag::getWords(kOk), {});
            break;
        case AuthOutcome::LoginAgain: {
            // Copied into the callback, so the button runs the handler that was set when the box
            // went up, even if platform.relogin is replaced meanwhile.
            auto relogin = platform.relogin;
            ask(LanguageBag::getWords(kLoginAgain), LanguageBag::getWords(kOk), Callback<>::bind(this, [relogin] {
                    if (relogin) relogin();
                }));
            break;
        }
    }
}

void LoginManager::onTeams(const Value& reply) {
    // A list that comes once the game has started answers a login that another has overtaken (the enter
    // button pressed twice): the game is already on, and the chooser's pictures went with the server screen.
    if (Core::status != GameStatus::LOGIN) return;
    const Value& list = reply["rsp"]["list"];
    switch (routeTeams(list.size())) {
        case TeamRoute::CreateTeam:
            // Each route prefers the hook of a screen that has taken over and falls back to the
            // built-in view; entering the game has no fallback.
            if (openCreateTeam) {
                openCreateTeam();
            } else if (gm.viewManager) {
                gm.viewManager->openView(UIType::CREAT_ROLE);
            }
            break;
        case TeamRoute::EnterGame:
            if (enterGame) enterGame(list[std::size_t{0}]["teamId"].asInt());
            break;
        case TeamRoute::ChooseTeam:
            if (chooseTeam) {
                chooseTeam(list);
            } else {
                auto& chooser = PlayerSelectAlert::instance();
                // The chooser is a shared instance, so it is handed the current enterGame each
                // time before it is shown.
                chooser.enterGame = enterGame;
                chooser.show("", list, {}, "ok", "", 1);
            }
            break;
    }
}

void LoginManager::creatRole(const std::string& name, int type, Callback<> callBack) {
    // The game's start reads this to open with the first match.
    TeamStat::isFirstLogin = true;
    // Kept in a member because the answer comes later. There is one slot: a second call before the
    // first answer replaces the callback, and a refused creation never runs it.
    createdCallBack_ = std::move(callBack);
    if (!NetManager::teamService) return;
    // No error handler: a refusal is the connection's toast for its code.
    NetManager::teamService->createTeam(Value(name), Value(type), Value(Config::gameVersion),
                                        ServiceManager::Reply(this, &LoginManager::onTeamCreated));
}

void LoginManager::onTeamCreated(const Value&) {
    if (createdCallBack_) createdCallBack_();
}

// The order of the tests decides when several answers are true: on iOS guest wins over brio, and
// brio over tallo. The Android publisher edition does not look at guest, so guest with brio gives
// Brio there, and guest alone gives NeedsPlatform.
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

// Only an answer that came and says no can stop the login. With success false and guest true, a
// publisher edition gives GuestOnOtherServer, while a regional one gives LoginAgain because guest
// counts for publishers alone.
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

void LoginManager::tell(const std::string& text) const {
    if (toast) {
        toast(text);
    } else if (NetManager::ui) {
        NetManager::ui->toast(text);
    } else {
        log::info("LoginManager", "{}", text);
    }
}

// Tries the login screens' own hook, then the connection's, then the log. In the last case there
// is no button, so onButton is not run.
void LoginManager::ask(const std::string& text, const std::string& button, Callback<> onButton) const {
    if (alert) {
        alert(text, button, std::move(onButton));
    } else if (NetManager::ui) {
        NetManager::ui->alert(text, button, std::move(onButton));
    } else {
        log::info("LoginManager", "{}", text);
    }
}

void LoginManager::raiseProgress(double percent) {
    // Loading::updateInfo moves the bar only for the step name "init", and it listens only from
    // the time its screen is built until it closes.
    EventDrive::doEvent(Loading::UPDATE, Value::object({{"stepName", "init"}, {"value", percent}}));
}

void LoginManager::showLoadFailure(Callback<> retry) {
    Game* game = Game::instance();
    if (!game) return;
    // The waiting overlay is taken down first, so that it does not stay up while the player has to
    // answer the box.
    if (Game::waitContainer) Game::waitContainer->hide();
    game->uiContainer->addChild(StartupFailureBox::create(std::move(retry), quitApp));
}

}  // namespace dugout
