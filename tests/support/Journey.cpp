#include "Journey.h"

#include <unistd.h>

#include <cstdlib>
#include <deque>

#include "game/core/AphoneGame.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/modules/view/login/LoginManager.h"
#include "game/net/NetManager.h"
#include "launcher/ModuleHost.h"
#include "platform/anim/Clock.h"
#include "platform/app/App.h"
#include "platform/core/Chance.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/io/Files.h"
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
        missing_.push_back(std::string(kind) + " " + std::string(name));
    });
    dataDir =
        std::filesystem::temp_directory_path() / ("dugout-journey-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    files::removeTree(dataDir);
    // Every journey draws the same chances, unless DUGOUT_SEED asks for others.
    std::uint64_t seed = 20261228;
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
    host.descriptorText = files::readText(host.install / "application.json").value_or("{}");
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

void Journey::restart() {
    stopClient();
    startClient();
}

void Journey::TearDown() {
    stopClient();
    if (sandbox_) {
        EXPECT_EQ(sandbox_->unknownServices(), std::vector<std::string>{}) << "the game asked for these";
    }
    sandbox_.reset();
    log::setMissingHandler(nullptr);
    files::removeTree(dataDir);
    for (const auto& m : missing_) ADD_FAILURE() << "the game asked for a missing " << m;
}

void Journey::advance(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) app_->step(kFrame);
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
    DisplayObject* target = find(path);
    ASSERT_NE(target, nullptr) << "nothing named " << path << " is on show";
    tapOn(*target);
}

void Journey::tapOn(DisplayObject& target) {
    Rectangle r = target.bounds(&app_->stage());
    tapAt(r.x + r.width / 2, r.y + r.height / 2);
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

void Journey::picture(const std::string& name) {
    const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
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
    }
    return *sandbox_;
}

void Journey::enterGame(const std::string& account, const std::string& clubName, double seconds) {
    logIn(account, clubName);
    if (HasFatalFailure()) return;
    // The heartbeat starts with the game; the status alone also reads 103 after a teardown.
    if (!advanceUntil([&] { return Core::status == GameStatus::NORMAL && NetManager::heartbeatScheduled(); },
                      seconds)) {
        std::string sent, shown;
        for (const auto& r : sandbox().received()) sent += " " + (r.serviceId.empty() ? r.path : r.serviceId);
        for (const auto& t : visibleTexts()) shown += " | " + t;
        FAIL() << "the session did not load for " << account << "; sent:" << sent << "; on show:" << shown;
    }
}

void Journey::logIn(const std::string& account, const std::string& clubName) {
    sandbox();
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30)) << "no login screen";
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10)) << "the splash stays";
    // The start-up has read the web root from the launcher, which knows of no sandbox.
    Config::rootUrl = sandbox().webRoot();
    // A new account has no club: make one as the creation screen would, then list the teams again.
    gm().loginManager->openCreateTeam = [this, clubName] {
        auto& login = *gm().loginManager;
        login.creatRole(clubName, 0, Callback<>::bind(gm().loginManager, [&login] { login.getRoleList(); }));
    };
    auto* name = dynamic_cast<TextInput*>(find("login.name"));
    ASSERT_NE(name, nullptr);
    name->setText(account);
    tap("login.enter");
    ASSERT_TRUE(advanceUntil([&] { return find("select.enter") != nullptr; }, 20)) << "no server screen";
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
