#include "Journey.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <thread>
#include <utility>

#include "../game/ButtonOverlaps.h"
#include "../game/DialogRims.h"
#include "game/core/AphoneGame.h"
#include "game/core/BaseView.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/load/LoadManager.h"
#include "game/manager/FlyManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/login/LoginManager.h"
#include "game/net/NetManager.h"
#include "game/sdk/SdkSettings.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "launcher/Logo.h"
#include "launcher/ModuleHost.h"
#include "net/HttpSocket.h"
#include "net/ServiceManager.h"
#include "platform/anim/Clock.h"
#include "platform/app/App.h"
#include "platform/core/Chance.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Touch.h"
#include "platform/io/Files.h"
#include "platform/net/HttpClient.h"
#include "platform/text/TextField.h"
#include "platform/text/TextInput.h"

namespace dugout {
namespace {

void collect(DisplayObject* object, std::vector<DisplayObject*>& out) {
    if (!object || !object->visible()) return;
    out.push_back(object);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(object)) {
        for (const auto& child : c->children()) collect(child.get(), out);
    }
}

DisplayObject* findBelow(DisplayObject* root, std::string_view name) {
    std::deque<DisplayObject*> queue{root};
    while (!queue.empty()) {
        DisplayObject* o = queue.front();
        queue.pop_front();
        if (!o->visible()) continue;
        if (o != root && o->name() == name) return o;
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o)) {
            for (const auto& child : c->children()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

}  // namespace

void Journey::SetUp() {
    log::setMissingHandler([this](std::string_view kind, std::string_view name) {
        // With the screens then open, which tell whose picture it was.
        std::string open;
        if (auto& views = gm().viewManager) {
            for (const auto& v : views->openScreens()) open += " " + std::to_string(v->viewId);
        }
        missing_.push_back(std::string(kind) + " " + std::string(name) + " (open:" + open + ")");
    });
    dataDir =
        std::filesystem::temp_directory_path() / ("dugout-journey-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    files::removeTree(dataDir);
    // Every journey draws the same chances, unless DUGOUT_SEED asks for others.
    seed = 20261228;
    if (const char* text = std::getenv("DUGOUT_SEED")) seed = std::strtoull(text, nullptr, 10);
    Chance::main().seed(seed);
    RecordProperty("seed", std::to_string(seed));
    startClient();
}

void Journey::startClient() {
    AppOptions options;
    options.headless = true;
    options.width = stageWidth;
    options.height = stageHeight;
    app_ = std::make_unique<App>(options);
    std::string error;
    ASSERT_TRUE(app_->open(&error)) << error;

    ModuleHost host;
    host.app = app_.get();
    host.install = DUGOUT_APP_DIR;
    host.storage = dataDir / "storage";
    host.settings = dataDir / "settings";
    // DUGOUT_VERBOSE=1 logs every message on the wire, as ./play --verbose does.
    host.verbose = std::getenv("DUGOUT_VERBOSE") != nullptr;
    host.descriptorText = files::readText(host.install / "application.json").value_or("{}");
    host.edition = edition;
    // A client started again after its sandbox knows the sandbox's web root and gift portal from the start.
    if (sandbox_) {
        host.webRoot = sandbox_->webRoot();
        host.versionGiftPort = sandbox_->giftPort();
    }
    host.systemType = systemType;
    launch(host);
}

void Journey::launch(ModuleHost& host) {
    startGame(host);
}

void Journey::startGame(const ModuleHost& host) {
    game_ = std::make_shared<AphoneGame>(host);
    game_->start();
}

void Journey::stopClient() {
    GameManager::getInstance().destroy();
    GameManager::getInstance().shutdown();
    game_.reset();
    app_.reset();
}

std::vector<int> Journey::answerStartPopups(const std::function<void(int)>& onShown) {
    static const std::pair<int, const char*> kPopups[] = {{UIType::APPOINTMENT_AWARD_VIEW, "appointmentAward.take"},
                                                          {UIType::WEEK_PACK_CENTER, "weekPack.ok"},
                                                          {UIType::ASSIST_VIEW, "assist_ok"},
                                                          {UIType::SHARE_NB_CARD, "shareNbCard.close"}};
    std::vector<int> seen;
    // The gains of a pop-up fly in over the main face, and the next pop-up waits until they are gone; a
    // tap sends each on its way.
    auto sendGainsOn = [&] {
        for (int i = 0; i < 10 && gm().flyManager && gm().flyManager->isUp(); ++i) {
            tapAt(568, 320);
            advance(1);
        }
    };
    for (int round = 0; round < 6; ++round) {
        const std::pair<int, const char*>* shown = nullptr;
        advanceUntil(
            [&] {
                for (const auto& p : kPopups) {
                    auto v = gm().viewManager->getView(p.first);
                    if (v && v->isInit && v->openState) shown = &p;
                }
                return shown != nullptr;
            },
            4);
        if (!shown) {
            if (!gm().flyManager || !gm().flyManager->isUp()) break;
            sendGainsOn();
            continue;
        }
        seen.push_back(shown->first);
        advance(0.5);
        sendGainsOn();
        picture("journey-" + std::to_string(shown->first));
        if (onShown) onShown(shown->first);
        // A button goes by its path below its pop-up ("weekPack.ok") or by a name that is a whole path
        // ("shareNbCard.close"), as the routes' taps find them.
        if (!find(shown->second) && named(shown->second)) {
            settle();
            tapOn(*named(shown->second));
        } else {
            tap(shown->second);
        }
        EXPECT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(shown->first); }, 10))
            << shown->first << " stays";
    }
    return seen;
}

void Journey::restart() {
    stopClient();
    startClient();
}

std::shared_ptr<BaseView> Journey::openScreen(int id) {
    auto v = screen(id);
    return v && v->openState && v->isInit ? v : nullptr;
}

std::shared_ptr<BaseView> Journey::screen(int id) {
    return gm().viewManager ? gm().viewManager->getView(id) : nullptr;
}

bool Journey::closed(int id, double seconds) {
    return advanceUntil([&] { return !gm().viewManager || !gm().viewManager->isOpenView(id); }, seconds);
}

void Journey::enterVeteran() {
    enterGame("veteran", "新人球队", 150);
    answerStartPopups();
    ASSERT_TRUE(opened(UIType::MAIN_FACE, 20)) << whatHappened();
    advance(1);
}

bool Journey::splashShowing() {
    // The overlay also holds the frame bars of a window whose shape is not the design's.
    for (const auto& child : app_->overlay().children()) {
        if (dynamic_cast<Logo*>(child.get())) return true;
    }
    return false;
}

void Journey::restartAt(int width, int height) {
    stageWidth = width;
    stageHeight = height;
    restart();
}

void Journey::TearDown() {
    stopClient();
    if (sandbox_) {
        EXPECT_EQ(sandbox_->unknownServices(), std::vector<std::string>{}) << "the game asked for these";
    }
    sandbox_.reset();
    SdkSettings::providerKey.clear();
    log::setMissingHandler(nullptr);
    files::removeTree(dataDir);
    for (const auto& m : missing_) ADD_FAILURE() << "the game asked for a missing " << m;
}

void Journey::advance(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) {
        paceForTheSandbox();
        app_->step(kFrame);
        if (afterFrame) afterFrame();
    }
}

// The client's clock is stepped, and a frame without drawing takes a millisecond or less, while the
// sandbox answers, and serves pictures, in real time on its own threads: unpaced, a wait of thirty
// seconds on the client's clock could end before a loaded machine has run the sandbox at all. While a
// reply or a download is awaited the client's clock therefore runs no faster than `pace` times the wall
// clock (once, as in the game, by default); the rest of the time it runs as fast as the frames go.
void Journey::paceForTheSandbox() {
    const bool awaiting = (NetManager::serviceManager && NetManager::serviceManager->pendingCount() > 0) ||
                          HttpSocket::client().active() > 0 || LoadManager::getInstance().busy();
    if (!awaiting) {
        awaitingSince_.reset();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!awaitingSince_) {
        awaitingSince_ = now;
        steppedWhileAwaiting_ = 0;
    }
    // The first frame goes at once: most replies are in by the next.
    const auto due = std::chrono::duration<double>(steppedWhileAwaiting_ / pace);
    steppedWhileAwaiting_ += kFrame;
    const auto waited = now - *awaitingSince_;
    if (due > waited) std::this_thread::sleep_for(due - waited);
}

DisplayObject* Journey::find(std::string_view path) {
    DisplayObject* at = &app_->stage();
    std::string_view rest = path;
    while (at && !rest.empty()) {
        auto dot = rest.find('.');
        std::string_view part = rest.substr(0, dot);
        at = findBelow(at, part);
        rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
    }
    return at == &app_->stage() ? nullptr : at;
}

void Journey::tap(std::string_view path) {
    // A lock that never lifts is a stuck player.
    ASSERT_TRUE(settle()) << "the screen takes no touches; " << whatHappened();
    DisplayObject* target = find(path);
    ASSERT_NE(target, nullptr) << "nothing named " << path << " is on show";
    tapOn(*target);
}

void Journey::tapOn(DisplayObject& target) {
    Rectangle r = target.bounds(&app_->stage());
    tapAt(r.x + r.width / 2, r.y + r.height / 2);
}

DisplayObject* Journey::named(std::string_view name) {
    std::vector<DisplayObject*> stack{&app_->stage()};
    while (!stack.empty()) {
        auto* o = stack.back();
        stack.pop_back();
        if (!o->visible()) continue;
        if (o->name() == name) return o;
        if (auto* box = dynamic_cast<DisplayObjectContainer*>(o))
            for (auto it = box->children().rbegin(); it != box->children().rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

void Journey::tapName(std::string_view name) {
    ASSERT_TRUE(settle()) << "the screen takes no touches; " << whatHappened();
    DisplayObject* o = named(name);
    ASSERT_NE(o, nullptr) << "nothing named " << name << " is on show";
    tapOn(*o);
}

bool Journey::settle() {
    // The wait overlay swallows every touch until its request is answered or its pictures are in.
    return advanceUntil(
        [&] { return !app_->stage().touchLocked() && !(Game::waitContainer && Game::waitContainer->isShowing()); }, 15);
}

double Journey::midY(const DisplayObject& o) {
    Rectangle r = o.bounds(&app_->stage());
    return r.y + r.height / 2;
}

void Journey::swipeAcross(double y, bool toNext) {
    // From 850 to 300 of the game's 1136 pixels of width, or back.
    const double scale = app_->stage().stageWidth() / static_cast<double>(Core::maxWidth);
    const double from = (toNext ? 850 : 300) * scale, to = (toNext ? 300 : 850) * scale;
    app_->injectTouch(TouchPhase::Began, from, y);
    advance(kFrame);
    for (int i = 1; i <= 6; ++i) {
        app_->injectTouch(TouchPhase::Moved, from + (to - from) * i / 6, y);
        advance(kFrame);
    }
    app_->injectTouch(TouchPhase::Ended, to, y);
    advance(kFrame);
    advance(0.8);
}

std::string Journey::veteranClub() {
    Value state = json::parse(sandbox().state()).value;
    return std::to_string(state["accounts"]["veteran"]["teams"][std::size_t{0}].asInt64());
}

void Journey::tapAt(double x, double y) {
    app_->injectTouch(TouchPhase::Began, x, y);
    advance(kFrame);
    app_->injectTouch(TouchPhase::Ended, x, y);
    advance(kFrame);
}

std::vector<std::string> Journey::visibleTexts() {
    std::vector<DisplayObject*> all;
    collect(&app_->stage(), all);
    std::vector<std::string> texts;
    for (DisplayObject* o : all) {
        if (auto* field = dynamic_cast<TextField*>(o); field && field->alpha() > 0) texts.push_back(field->text());
    }
    return texts;
}

bool Journey::shows(std::string_view text) {
    for (const auto& t : visibleTexts()) {
        if (t.find(text) != std::string::npos) return true;
    }
    return false;
}

void Journey::lookOver(const std::string& name) {
    // A dialog with a button over its well's rim fails its picture, whether or not pictures are written.
    for (const auto& fault : test::dialogRimFaults(app_->root())) ADD_FAILURE() << name << ": " << fault;
    // Nor may two buttons of one screen lie on each other.
    for (const auto& fault : test::buttonOverlapFaults(app_->root())) ADD_FAILURE() << name << ": " << fault;
}

void Journey::picture(const std::string& name) {
    const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
    lookOver(name);
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(app_->screenshot().writePng((std::filesystem::path(dir) / (name + ".png")).string()));
}

GameManager& Journey::gm() {
    return GameManager::getInstance();
}

test::Sandbox& Journey::sandbox() {
    if (!sandbox_) {
        sandbox_ = std::make_unique<test::Sandbox>(sandboxOptions);
        Config::rootUrl = sandbox_->webRoot();
        Config::versionGiftPort = sandbox_->giftPort();
        // The stand-in payment provider confirms purchases to this sandbox.
        SdkSettings::providerKey = sandbox_->providerKey();
        // The world boss opens in the servers' evening hour, and a club past level 30 then finds the
        // competitions' row turned to the boss: a journey runs the same at any hour, the boss closed unless it
        // opens it.
        sandbox_->editState(R"({"worldBossOpen": false})");
    }
    return *sandbox_;
}

void Journey::enterGame(const std::string& account, const std::string& clubName, double seconds) {
    logIn(account, clubName);
    if (HasFatalFailure()) return;
    // The heartbeat starts with the game; the status alone also reads 103 after a teardown.
    if (!advanceUntil([&] { return Core::status == GameStatus::NORMAL && NetManager::heartbeatScheduled(); },
                      seconds)) {
        FAIL() << "the session did not load for " << account << "; " << whatHappened();
    }
}

std::string Journey::enterThroughPlatform(int platform, const std::string& account) {
    const std::string club = veteranClub();
    sandbox().editState(R"({"accounts": {"veteran": {"teams": []}, ")" + account + R"(": {"teams": [)" + club +
                        R"(]}}, "clubs": {")" + club + R"(": {"account": ")" + account + R"("}}})");
    edition = platform;
    restart();
    EXPECT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.brio"); }, 30)) << "no login screen";
    EXPECT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10));
    if (!find("login.brio")) return club;
    tap("login.brio");
    if (!advanceUntil([&] { return find("select.enter") != nullptr; }, 20)) {
        ADD_FAILURE() << "no server screen; " << whatHappened();
        return club;
    }
    EXPECT_EQ(Core::userName, account);
    advance(0.5);
    // An account new to the servers picks one first.
    if (gm().viewManager->isOpenView(UIType::BRIO_SELECT_VIEW)) {
        EXPECT_TRUE(advanceUntil([&] { return find("servers.slot0") != nullptr; }, 5));
        tap("servers.slot0");
        advance(0.5);
    }
    tap("select.enter");
    EXPECT_TRUE(
        advanceUntil([&] { return Core::status == GameStatus::NORMAL && NetManager::heartbeatScheduled(); }, 90))
        << "the session did not load for " << account << "; " << whatHappened();
    return club;
}

std::string Journey::whatHappened() {
    std::string sent, shown;
    for (const auto& r : sandbox().received()) sent += " " + (r.serviceId.empty() ? r.path : r.serviceId);
    for (const auto& t : visibleTexts()) shown += " | " + t;
    return "sent:" + sent + "; on show:" + shown;
}

void Journey::logIn(const std::string& account, const std::string& clubName) {
    sandbox();
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30)) << "no login screen";
    ASSERT_TRUE(advanceUntil([&] { return !splashShowing(); }, 10)) << "the splash stays";
    // The start-up has read the web root and the gift portal from the launcher, which knows of no sandbox.
    Config::rootUrl = sandbox().webRoot();
    Config::versionGiftPort = sandbox().giftPort();
    // A new account has no club: make one as the creation screen would, then list the teams again.
    gm().loginManager->openCreateTeam = [this, clubName] {
        auto& login = *gm().loginManager;
        login.creatRole(clubName, 0, Callback<>::bind(gm().loginManager, [&login] { login.getRoleList(); }));
    };
    auto* name = dynamic_cast<TextInput*>(find("login.name"));
    ASSERT_NE(name, nullptr);
    name->setText(account);
    tap("login.enter");
    // A server list that did not come (the web server dropped an idle connection just as it was asked)
    // brings the retry box; the player asks again.
    const std::string listFailed = LanguageBag::getWords(50000309);
    for (int attempt = 0; attempt < 3; ++attempt) {
        advanceUntil([&] { return find("select.enter") != nullptr || shows(listFailed); }, 20);
        if (find("select.enter") || !shows(listFailed) || !Alert::instance()) break;
        advance(0.3);
        tapOn(Alert::instance()->okButton());
    }
    ASSERT_TRUE(find("select.enter") != nullptr) << "no server screen; " << whatHappened();
    advance(0.5);
    // An account without a last server is shown the list first: the first recommended server is taken.
    if (gm().viewManager->isOpenView(UIType::BRIO_SELECT_VIEW)) {
        ASSERT_TRUE(advanceUntil([&] { return find("servers.slot0") != nullptr; }, 5));
        tap("servers.slot0");
        ASSERT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::BRIO_SELECT_VIEW); }, 5));
    }
    tap("select.enter");
}

}  // namespace dugout
