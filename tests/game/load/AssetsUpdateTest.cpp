/*
 * Runs resource updates against a real folder tree in the temp directory, where a folder below the
 * install directory acts as the web server. A test publishes files, which also writes the list the
 * update reads, then starts an update and polls the reactor so that the queued work can finish.
 * The outcome is read back from the storage folder, the recorded versions, and the boxes, toasts
 * and progress events the fixture collects. The tests outside the fixture check the list parser,
 * the progress arithmetic and the version comparison, which need no files.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "game/core/Config.h"
#include "game/core/Dialogs.h"
#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/load/AnalysisFileNames.h"
#include "game/load/AssetsUpdateManager.h"
#include "game/load/AssetsUpdater.h"
#include "game/manager/VersionManager.h"
#include "game/utils/LocalStorage.h"
#include "platform/data/Signature.h"
#include "platform/data/Zlib.h"
#include "platform/io/Files.h"
#include "platform/io/IoReactor.h"

namespace dugout {
namespace {

// Receives the progress events and is also the owner that completion callbacks are bound to. The
// ratios stay in order of delivery, so the last one is where the bar ended.
struct Owner : Object {
    void onRatio(const EventPayload& p) { ratios.push_back(payloadAs<AssetsUpdateRatio>(p).ratio); }
    std::vector<int> ratios;
};

TEST(AnalysisFileNames, AnEmptyFieldEndsTheListAShortRecordIsSkippedAndTheLaterRecordCounts) {
    AnalysisFileNames list;
    // Records end with & and their fields are split by |. "short" has two fields and is passed
    // over; the second c replaces 3 and 4 with 7 and 8 without listing the name twice; the empty
    // field of b stops the reading, so d is unknown and its size is 0.
    list.analysisFileNames("a|1|2&short|5&c|3|4&c|7|8&b||5&d|9|9&");
    EXPECT_EQ(list.getFileNames(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(list.getModificationDate("c"), 7);
    EXPECT_EQ(list.getFileSize("c"), 8);
    EXPECT_EQ(list.getFileSize("d"), 0);
}

TEST(AssetsUpdateManager, TheBarCountsFinishedFilesAndTheShareOfTheCurrentOne) {
    // With one of four files finished the bar stands at 25. Half of the next file adds half of a
    // quarter, 37.5, which is cut to 37. When all four are finished a further share must not push
    // the bar past 100.
    EXPECT_EQ(AssetsUpdateManager::ratioOf(0, 0, 4, 1), 25);
    EXPECT_EQ(AssetsUpdateManager::ratioOf(50, 100, 4, 1), 37);
    EXPECT_EQ(AssetsUpdateManager::ratioOf(200, 100, 4, 1), 25);  // more than the total: counts only
    EXPECT_EQ(AssetsUpdateManager::ratioOf(1, 1, 4, 4), 100);
}

TEST(VersionManager, CodeVersionsCompareByParts) {
    struct Case {
        const char* server;
        const char* app;
        // Position of the first part in which the server is ahead, counted from 0, or -1 when it
        // is not ahead. A lead in the very first part gives -2 instead of 0. Parts compare as
        // numbers: 10 is above 9 in "1.2.10", which a text comparison would get wrong.
        int index;
    };
    const Case cases[] = {
        {"1.3.0", "1.2.9", 1}, {"1.2.10", "1.2.9", 2}, {"1.2.9", "1.3.0", -1},  {"2", "1.2.9", -2},
        {"1.2", "1.2", -1},    {"1.3", "1.2", 1},      {"1.2.9.1", "1.2.9", 3}, {"1.2.x", "1.2.0", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(VersionManager::compareVersions(c.server, c.app), c.index) << c.server;
}

class AssetsUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("dugout-update-" + std::to_string(::getpid()));
        // The process id keeps parallel runs apart, but ids are reused, so a tree left behind by
        // an aborted run has to go first.
        files::removeTree(root);
        keys = signature::generateKeyPair();
        // The client knows only the public half of the key; the secret half stays in the fixture
        // so that a test can sign modules the client will accept.
        Config::init({"dugout", "0", "1.2.9", signature::toHex(keys.publicKey)}, "Windows", "");
        Config::setInstallDirectory(root / "install");
        Config::setStorageDirectory(root / "storage");
        // The server folder has to lie below the install folder, because an address outside the
        // install and storage folders reads nothing.
        Config::dynamicAssetsUrl = (root / "install/server").string() + "/";
        LocalStorage::clearShared();
        GameManager::getInstance().configManager = std::make_shared<ConfigManager>();
        AssetsUpdater::isResetApp = false;
        // Both handlers capture this fixture, so TearDown must take them out again before it is
        // destroyed.
        Dialogs::alert = [this](const AlertRequest& box) { boxes.push_back(box); };
        Dialogs::toast = [this](const std::string& text) { toasts.push_back(text); };
        EventDrive::registerEvent(AssetsUpdateManager::ASSETS_UPDATE, EventHandler(owner, &Owner::onRatio));
    }
    void TearDown() override {
        EventDrive::destroy();
        Dialogs::alert = nullptr;
        Dialogs::toast = nullptr;
        GameManager::getInstance().configManager.reset();
        Config::setStorageDirectory({});
        Config::setInstallDirectory({});
        Config::dynamicAssetsUrl.clear();
        AssetsUpdater::isResetApp = false;
        LocalStorage::clearShared();
        files::removeTree(root);
    }
    // Puts a file on the server, and its record (modified in 2020, so newer than this build) in the list.
    void publish(const std::string& name, const std::vector<std::uint8_t>& bytes, long long listedSize = -1) {
        files::write(root / "install/server/assets" / name, bytes);
        // The list grows with each call, so the rewritten file names everything published so far.
        // A negative size means the real one: three bytes give "name|1600000000000|3&". Passing
        // another size simulates a damaged download.
        list += name + "|1600000000000|" + std::to_string(listedSize < 0 ? bytes.size() : listedSize) + "&";
        files::writeText(root / "install/server/assets/fileNames.txt", list);
    }
    void run(const std::string& version) {
        done = false;
        // The member keeps the update alive while its work is pending, also across a retry started
        // from a box. A further run replaces it.
        update = std::make_shared<AssetsUpdateManager>(version, Callback<>::bind(owner, [this] { done = true; }));
        update->start();
        pump();
    }
    void pump() {
        // A fixed number of rounds rather than a wait for done, since several tests expect the
        // update to stop without finishing.
        for (int i = 0; i < 100; ++i) IoReactor::poll();
    }
    std::filesystem::path stored(const std::string& name) const { return root / "storage/assets" / name; }

    std::filesystem::path root;
    signature::KeyPair keys;
    std::string list;
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
    std::shared_ptr<AssetsUpdateManager> update;
    std::vector<AlertRequest> boxes;
    std::vector<std::string> toasts;
    bool done = false;
};

TEST_F(AssetsUpdateTest, NewFilesAreStoredAppliedAndTheVersionRecorded) {
    std::string json = R"({"50010116":"有新版本了"})";
    publish("buildAssets/language.dp", zlib::compress(std::vector<std::uint8_t>(json.begin(), json.end())));
    publish("dynamicAssets/config/t_guide.dp", {1, 2, 3});
    run("7");
    EXPECT_TRUE(done);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(files::exists(stored("dynamicAssets/config/t_guide.dp")));
    EXPECT_EQ(LanguageBag::getWords(50010116), "有新版本了");
    EXPECT_EQ(LocalStorage::version_timestamp(), "7");
    ASSERT_FALSE(owner->ratios.empty());
    EXPECT_EQ(owner->ratios.back(), 100);

    // Stored copies as new as the list are not fetched again, and the same version needs no run.
    files::removeFile(root / "install/server/assets/buildAssets/language.dp");
    run("8");
    EXPECT_TRUE(done);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AssetsUpdateTest, AFileOfTheWrongSizeIsDeletedAndFetchedAgainAtTheRetry) {
    // Four bytes are served but five are listed, so the download fails the size check.
    publish("dynamicAssets/config/t_a.dp", {1, 2, 3, 4}, 5);
    run("7");
    EXPECT_FALSE(done);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "文件加载失败，请重新加载！");
    EXPECT_FALSE(boxes[0].withCancel);
    EXPECT_FALSE(files::exists(stored("dynamicAssets/config/t_a.dp")));
    // "0.0.0" is what reads back while no version has been recorded; a failed run must leave it
    // so.
    EXPECT_EQ(LocalStorage::version_timestamp(), "0.0.0");

    // The list still says five bytes, so only the served file changes before the retry. The retry
    // continues the same update through the reactor and therefore needs its own pump.
    files::write(root / "install/server/assets/dynamicAssets/config/t_a.dp", std::vector<std::uint8_t>{1, 2, 3, 4, 5});
    boxes[0].onOk();
    pump();
    EXPECT_TRUE(done);
    EXPECT_EQ(files::size(stored("dynamicAssets/config/t_a.dp")), 5u);
}

TEST_F(AssetsUpdateTest, NamesThatLeaveTheStorageFolderAreNeverWritten) {
    files::write(root / "escaped.txt", std::vector<std::uint8_t>{1});
    // From storage/assets the first name climbs two levels to the test root, and the second is
    // absolute. Both records are passed over without a failure box, and since they are all the
    // list holds, not even the storage folder appears.
    list += "../../escaped.txt|1600000000000|1&/tmp/absolute.txt|1600000000000|1&";
    files::writeText(root / "install/server/assets/fileNames.txt", list);
    run("7");
    EXPECT_TRUE(done);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(files::exists(root / "storage"));
}

TEST_F(AssetsUpdateTest, AFailedListFetchGoesOnWithoutRecordingTheVersion) {
    // Nothing was published, so there is no list to read. The player still gets on, but version 7
    // must not count as installed.
    run("7");
    EXPECT_TRUE(done);
    EXPECT_EQ(LocalStorage::version_timestamp(), "0.0.0");
}

// The resource address comes from the server list: one that names a folder of the device outside the
// install and storage folders reads nothing there, as if the list could not be fetched.
TEST_F(AssetsUpdateTest, AResourceAddressOutsideTheClientsFoldersReadsNothing) {
    publish("dynamicAssets/config/t_guide.dp", {1, 2, 3});
    // The files still exist after the move, so only the check of the address can keep them from
    // being read. The third base begins with the install folder and leaves it through "..", which
    // a plain comparison of prefixes would let through.
    std::filesystem::rename(root / "install/server", root / "elsewhere");
    for (std::string base : {(root / "elsewhere").string() + "/", "file://" + (root / "elsewhere").string() + "/",
                             (root / "install/../elsewhere").string() + "/"}) {
        Config::dynamicAssetsUrl = base;
        run("7");
        EXPECT_TRUE(done) << base;
        EXPECT_EQ(LocalStorage::version_timestamp(), "0.0.0") << base;
        EXPECT_FALSE(files::exists(stored("dynamicAssets/config/t_guide.dp"))) << base;
    }
}

TEST_F(AssetsUpdateTest, ASignedMainModuleAsksForARestartAndAnUnsignedOneIsNotKept) {
    std::vector<std::uint8_t> module{'E', 'L', 'F', 1, 2, 3};
    publish("mainSwf/AphoneGame.swf", module);
    // The signature lies beside the module under the same name plus ".sig" and has no record of
    // its own in the list.
    files::write(root / "install/server/assets/mainSwf/AphoneGame.swf.sig", signature::sign(module, keys.secretKey));
    publish("dynamicAssets/config/t_b.dp", {9});
    run("7");
    EXPECT_FALSE(done);
    EXPECT_TRUE(AssetsUpdater::isResetApp);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "系统资源更新完成，请重新进入游戏");
    // Verifying the stored copy shows that the signature was stored along with the module.
    auto verified = signature::readVerified(stored("mainSwf/AphoneGame.swf"), keys.publicKey);
    ASSERT_TRUE(verified);
    EXPECT_EQ(*verified, module);
    // The request to restart does not cut the update short: the ordinary file is stored too.
    EXPECT_TRUE(files::exists(stored("dynamicAssets/config/t_b.dp")));

    AssetsUpdater::isResetApp = false;
    boxes.clear();
    // Without this the stored module would be as new as the list and would not be fetched again,
    // and the foreign signature would never be looked at.
    files::removeTree(root / "storage");
    auto other = signature::generateKeyPair();
    files::write(root / "install/server/assets/mainSwf/AphoneGame.swf.sig", signature::sign(module, other.secretKey));
    run("8");
    EXPECT_TRUE(done);
    EXPECT_FALSE(AssetsUpdater::isResetApp);
    EXPECT_FALSE(files::exists(stored("mainSwf/AphoneGame.swf")));
}

TEST_F(AssetsUpdateTest, TheCodeVersionForcesOffersOrStopsBeforeTheResources) {
    auto manager = std::make_shared<VersionManager>();
    auto cb = Callback<>::bind(owner, [this] { done = true; });
    // Ahead in the second part: the box can neither be cancelled nor closed by its button, so the
    // update is compulsory.
    manager->updateVersion(cb, "1.3.0", "1.2.9.0");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0].closeOnOk);
    EXPECT_FALSE(boxes[0].withCancel);
    EXPECT_FALSE(done);

    boxes.clear();
    // Ahead only in the third part: the update is merely offered, and declining it leads on into
    // the game.
    manager->updateVersion(cb, "1.2.10", "1.2.9.0");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].closeOnOk);
    ASSERT_TRUE(boxes[0].withCancel);
    // Later: the first launch clears the stored resources and records this version, whose resource
    // version needs no loading screen.
    files::writeText(stored("old.txt"), "x");
    boxes[0].onCancel();
    EXPECT_TRUE(done);
    EXPECT_FALSE(files::exists(stored("old.txt")));
    EXPECT_EQ(LocalStorage::version(), "1.2.9");
    EXPECT_EQ(LocalStorage::version_timestamp(), "1.2.9.0");

    done = false;
    // Ahead in the first part: the player gets a toast, and the callback is not run.
    manager->updateVersion(cb, "2", "1.2.9.0");
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace dugout
