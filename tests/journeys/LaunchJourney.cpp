// The installed program as a player starts it: the launcher picks the main module, whose start-up runs
// the splashes, the loading screen and the login; and the resource update that the server list asks for.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "Journey.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/SoundManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/login/Loading.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "launcher/Logo.h"
#include "launcher/Main.h"
#include "launcher/ModuleHost.h"
#include "platform/app/App.h"
#include "platform/data/Json.h"
#include "platform/data/Signature.h"
#include "platform/data/Zlib.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/io/Files.h"
#include "platform/text/TextInput.h"

namespace fs = std::filesystem;

namespace dugout {
namespace {

class LaunchJourney;
LaunchJourney* launching = nullptr;

// Started through the launcher, from an application folder of its own: the packed resources, a
// descriptor with this journey's public key, and the stand-in module 1 installed. The stored module
// is module 2, tampered with until the journey signs it properly.
class LaunchJourney : public Journey {
public:
    void moduleStarted(const ModuleHost& host, int id) {
        ranModule = id;
        startGame(host);
    }

protected:
    void SetUp() override {
        stageWidth = 1024;
        stageHeight = 768;
        keys = signature::generateKeyPair();
        launching = this;
        Journey::SetUp();
    }
    void TearDown() override {
        Journey::TearDown();
        modules_.clear();  // the game made by a module is gone before the module is unloaded
        launching = nullptr;
    }

    void launch(ModuleHost& host) override {
        install = dataDir / "install";
        stored = host.storage / Main::MAIN_SWF_STORAGE_PATH / Main::MAIN_SWF_NAME;
        if (!fs::exists(install)) {
            fs::create_directories(install);
            // The resources as an installer lays them: inside the installed folder, which the client reads
            // nothing outside of, links followed (hard links where the file system allows them, for speed).
            std::error_code ec;
            fs::copy(fs::path(DUGOUT_APP_DIR) / "assets", install / "assets",
                     fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
            if (ec) fs::copy(fs::path(DUGOUT_APP_DIR) / "assets", install / "assets", fs::copy_options::recursive);
            for (const char* root : {"assetsAndroid", "assetsIOS"})
                fs::create_directory_symlink("assets", install / root);
            fs::copy_file(FIXTURE_MODULE_1, install / Main::MAIN_SWF_NAME);
            files::writeText(install / "application.json",
                             R"({"id": "dugout", "description": "0", "versionNumber": "1.0.0", "publicKey": ")" +
                                 signature::toHex(keys.publicKey) + R"("})");
            storeModule(false);
        }
        host.install = install;
        host.descriptorText = *files::readText(install / "application.json");
        ranModule = 0;
        Main main(host.storage, install, signature::toHex(keys.publicKey));
        auto module = main.launch(app(), host);
        fromStorage = main.fromStorage();
        modules_.push_back(std::move(module));
    }

    // Module 2 in storage with its signature; unless `intact`, one byte changes after signing.
    void storeModule(bool intact) {
        auto bytes = *files::read(FIXTURE_MODULE_2);
        auto sig = signature::sign(bytes, keys.secretKey);
        if (!intact) bytes[bytes.size() / 2] ^= 0x5a;
        ASSERT_TRUE(files::write(stored, bytes));
        ASSERT_TRUE(files::write(signature::signatureFileOf(stored), sig));
    }

    int countOnOverlay(auto isKind) {
        int n = 0;
        for (const auto& child : app().overlay().children()) n += isKind(child.get()) ? 1 : 0;
        return n;
    }

    signature::KeyPair keys;
    fs::path install, stored;
    int ranModule = 0;
    bool fromStorage = false;

private:
    std::vector<std::unique_ptr<CodeModule>> modules_;
};

}  // namespace
}  // namespace dugout

// Called by the stand-in module that the launcher started.
extern "C" __attribute__((visibility("default"))) void dugoutFixtureStartGame(const dugout::ModuleHost* host,
                                                                              int moduleId) {
    if (dugout::launching && host) dugout::launching->moduleStarted(*host, moduleId);
}

namespace dugout {
namespace {

bool isLogo(DisplayObject* o) {
    return dynamic_cast<Logo*>(o) != nullptr;
}
bool isBar(DisplayObject* o) {
    return dynamic_cast<Image*>(o) != nullptr;
}

TEST_F(LaunchJourney, ScreensOfStartUpAt1024By768RunOnlyASignedStoredModule) {
    // A tampered stored module gives way to the installed one.
    EXPECT_EQ(ranModule, 1);
    EXPECT_FALSE(fromStorage);

    // The launcher's splash and the module's own, one over the other.
    advance(0.5);
    EXPECT_EQ(countOnOverlay(isLogo), 2);
    picture("launch-splash");

    // 1024 x 768 is taller than the design stage: the game area is cut at the sides and framed above
    // and below.
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && gm().viewManager->isOpenView(UIType::LOADING); }, 10))
        << "the loading screen never opened";
    EXPECT_NEAR(Core::scale, 1024.0 / 960, 1e-9);
    EXPECT_EQ(Core::viewOffx, -88);
    EXPECT_EQ(Core::viewOffy, 39);
    ASSERT_TRUE(advanceUntil(
        [&] { return gm().viewManager->isOpenView(UIType::LOGIN) && !gm().viewManager->isOpenView(UIType::LOADING); },
        30))
        << "the login screen never followed the loading screen";
    ASSERT_TRUE(advanceUntil([&] { return countOnOverlay(isLogo) == 0; }, 10)) << "a splash stays";
    ASSERT_EQ(countOnOverlay(isBar), 2);
    std::vector<Rectangle> bars;
    for (const auto& child : app().overlay().children()) bars.push_back(child->bounds(&app().stage()));
    EXPECT_NEAR(bars[0].y + bars[0].height, 42, 0.5);  // on the game area's top edge
    EXPECT_NEAR(bars[1].y, 768 - 42, 0.5);
    EXPECT_GE(bars[1].width, 1024 - 0.5);
    ASSERT_NE(gm().soundManager, nullptr);
    EXPECT_TRUE(advanceUntil([&] { return gm().soundManager->bgSound().playing(); }, 5)) << "the login has music";
    EXPECT_EQ(gm().soundManager->nowBgUrl(), SoundManager::trackFor(UIType::LOGIN));
    // The version texts keep to the screen's edges.
    for (const char* text : {"login.build", "login.version"}) {
        auto* field = find(text);
        ASSERT_NE(field, nullptr) << text;
        Rectangle r = field->bounds(&app().stage());
        EXPECT_GE(r.x, 0) << text;
        EXPECT_LE(r.x + r.width, 1024.5) << text;
    }
    picture("launch-101");

    // The back key asks first; cancelled, the game goes on, confirmed, it ends.
    const std::string leave = LanguageBag::getWords(50000121);
    app().injectKey(KeyboardEvent::kBackKey);
    advance(0.5);
    ASSERT_TRUE(Alert::instance() && Alert::instance()->openStaus());
    EXPECT_TRUE(shows(leave));
    picture("launch-backKey");
    tapOn(Alert::instance()->cancelButton());
    advance(0.5);
    EXPECT_FALSE(shows(leave));
    EXPECT_FALSE(app().quitting());
    app().injectKey(KeyboardEvent::kBackKey);
    advance(0.5);
    tapOn(Alert::instance()->okButton());
    EXPECT_TRUE(app().quitting());

    // Signed as published, the stored module is the one that runs from the next start on.
    storeModule(true);
    restart();
    EXPECT_EQ(ranModule, 2);
    EXPECT_TRUE(fromStorage);
    EXPECT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30)) << "no login screen";
}

// The resource server for the update journey: a folder the journey fills, with the list it announces.
class UpdateJourney : public Journey {
protected:
    void SetUp() override {
        served = fs::temp_directory_path() / ("dugout-served-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        files::removeTree(served);
        fs::create_directories(served / "assets");
        sandboxOptions.resources = served.string();
        Journey::SetUp();
    }
    void TearDown() override {
        Journey::TearDown();
        files::removeTree(served);
    }

    // Serves `bytes` under `name`, and lists it, changed a minute from now, with `listedSize` or its size.
    void publish(const std::string& name, const std::vector<std::uint8_t>& bytes, long long listedSize = -1) {
        fs::create_directories((served / "assets" / name).parent_path());
        ASSERT_TRUE(files::write(served / "assets" / name, bytes));
        auto later = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch() + std::chrono::minutes(1))
                         .count();
        list += name + "|" + std::to_string(later) + "|" +
                std::to_string(listedSize < 0 ? static_cast<long long>(bytes.size()) : listedSize) + "&";
    }
    void announce(const std::string& resVersion, const std::string& codeVersion = "1.0.0") {
        Value web = Value::object({{"res_version", resVersion}, {"code_version", codeVersion}});
        if (!list.empty()) web.set("fileNames", Value(list));
        sandbox().editState(json::write(Value::object({{"web", web}})));
    }

    // The packed language table with the "my server" tab renamed.
    std::vector<std::uint8_t> renamedLanguage() {
        auto packed = files::read(fs::path(DUGOUT_APP_DIR) / "assets/buildAssets/language.dp");
        EXPECT_TRUE(packed);
        if (!packed) return {};
        auto plain = zlib::inflate(*packed);
        EXPECT_TRUE(plain) << plain.error;
        auto table = json::parse(std::string(plain.value.begin(), plain.value.end()));
        EXPECT_TRUE(table) << table.error;
        table.value.set("80000051", Value(kRenamed));
        std::string text = json::write(table.value);
        return zlib::compress(std::vector<std::uint8_t>(text.begin(), text.end()));
    }

    // Types the account on the login screen and asks for the servers.
    void askForServers(const std::string& account) {
        sandbox();
        ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30)) << "no login screen";
        ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10)) << "the splash stays";
        Config::rootUrl = sandbox().webRoot();
        auto* name = dynamic_cast<TextInput*>(find("login.name"));
        ASSERT_NE(name, nullptr);
        name->setText(account);
        tap("login.enter");
    }
    // Answers the message box once it has opened, pictured first when a name is given.
    void answerBox(bool ok, const std::string& pictureName = {}) {
        advance(0.5);
        ASSERT_TRUE(Alert::instance() && Alert::instance()->openStaus());
        if (!pictureName.empty()) picture(pictureName);
        tapOn(ok ? Alert::instance()->okButton() : Alert::instance()->cancelButton());
    }
    bool boxShows(const std::string& text) {
        return Alert::instance() && Alert::instance()->openStaus() && shows(text);
    }
    std::string onShow() {
        std::string out = "; sent:";
        for (const auto& r : sandbox().received()) out += " " + (r.serviceId.empty() ? r.path : r.serviceId);
        out += "; on show:";
        for (const auto& t : visibleTexts()) out += " | " + t;
        return out;
    }
    int downloads() {
        int n = 0;
        for (const auto& r : sandbox().received()) n += r.path.starts_with("/res/assets/") ? 1 : 0;
        return n;
    }

    static constexpr const char* kRenamed = "我的服务器·新";
    fs::path served;
    std::string list;
};

TEST_F(UpdateJourney, ScreensOfANewResourceVersionDownloadRetryAWrongSizeAndKeepTheCopies) {
    auto language = renamedLanguage();
    auto table = files::read(fs::path(DUGOUT_APP_DIR) / "assets/dynamicAssets/config/t_vip_config.dp");
    ASSERT_TRUE(table);
    publish("buildAssets/language.dp", language);
    // The table is announced whole, but the server first holds a cut copy of it.
    publish("dynamicAssets/config/t_vip_config.dp", *table);
    const auto servedTable = served / "assets/dynamicAssets/config/t_vip_config.dp";
    files::write(servedTable, std::vector<std::uint8_t>(table->begin(), table->begin() + table->size() / 2));
    announce("1.0.0.1");

    // The files come in the list's name order: the language first, which applies at once.
    askForServers("updater");
    ASSERT_TRUE(advanceUntil([&] { return boxShows("文件加载失败，请重新加载！"); }, 20)) << "no retry box" << onShow();
    auto loading = std::dynamic_pointer_cast<Loading>(gm().viewManager->getView(UIType::LOADING));
    ASSERT_NE(loading, nullptr) << "the update shows its progress on the loading screen";
    EXPECT_TRUE(shows("(1/2)"));
    EXPECT_GE(loading->barValue(), 50);
    EXPECT_EQ(LanguageBag::getWords(80000051), kRenamed);
    const auto storedTable = dataDir / "storage/assets/dynamicAssets/config/t_vip_config.dp";
    EXPECT_FALSE(fs::exists(storedTable)) << "the cut copy is not kept";
    EXPECT_EQ(files::size(dataDir / "storage/assets/buildAssets/language.dp"), language.size());

    // The whole file is there now: the retry fetches it and the servers follow.
    ASSERT_TRUE(files::write(servedTable, *table));
    answerBox(true, "update-retry");
    ASSERT_TRUE(advanceUntil([&] { return find("select.enter") != nullptr; }, 20)) << "no server screen" << onShow();
    EXPECT_EQ(files::size(storedTable), table->size());
    EXPECT_EQ(downloads(), 1 + 2 + 1);  // the list, both files, the table again

    // After a restart the stored copy is read at start-up and nothing is fetched.
    restart();
    sandbox().clearReceived();
    askForServers("updater");
    ASSERT_TRUE(advanceUntil([&] { return find("select.enter") != nullptr; }, 20)) << "no server screen";
    EXPECT_EQ(LanguageBag::getWords(80000051), kRenamed);
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::LOADING));
    EXPECT_EQ(downloads(), 0);
}

TEST_F(UpdateJourney, ScreensOfAHigherCodeVersionOfferOrForceTheApplicationUpdate) {
    // A newer third part: the player may update or go on to the servers.
    announce("1.0.0.0", "1.0.1");
    askForServers("offered");
    const std::string offer = LanguageBag::getWords(50010116);  // the language is read by now
    ASSERT_TRUE(advanceUntil([&] { return boxShows(offer); }, 20)) << "no update box";
    EXPECT_TRUE(shows(LanguageBag::getWords(50010117)));
    EXPECT_TRUE(shows(LanguageBag::getWords(50010118)));
    answerBox(false, "update-offer");
    EXPECT_TRUE(advanceUntil([&] { return find("select.enter") != nullptr; }, 20))
        << "later leads to the servers" << onShow();

    // A newer second part: only the update button, and the box stays after it.
    announce("1.0.0.0", "1.1.0");
    restart();
    askForServers("forced");
    ASSERT_TRUE(advanceUntil([&] { return boxShows(offer); }, 20)) << "no update box";
    EXPECT_FALSE(shows(LanguageBag::getWords(50010118)));
    answerBox(true);
    advance(2);
    EXPECT_TRUE(boxShows(offer));
    EXPECT_EQ(find("select.enter"), nullptr);
}

}  // namespace
}  // namespace dugout
