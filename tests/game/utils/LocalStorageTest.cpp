/*
 * Exercises the static settings store from both ends: through its typed getters, and through the
 * raw keys in sharedObject() and the JSON file. Because the store is static, its contents would
 * carry over from one test to the next, so the fixture gives it a per-process directory and clears
 * it before and after each test. Opening a second KeyValueStore on the same file shows what has
 * been flushed.
 */
#include "game/utils/LocalStorage.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "game/core/Config.h"
#include "platform/data/Value.h"
#include "platform/io/Files.h"
#include "platform/io/KeyValueStore.h"

namespace dugout {
namespace {

class LocalStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going at the same time out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("dugout-settings-" + std::to_string(::getpid()));
        files::removeTree(dir);
        LocalStorage::open(dir, "dugout");
        LocalStorage::clearShared();
    }
    void TearDown() override {
        LocalStorage::clearShared();
        files::removeTree(dir);
    }
    std::filesystem::path dir;
};

TEST_F(LocalStorageTest, AFreshStoreReadsItsDefaults) {
    EXPECT_TRUE(LocalStorage::soundEffOpen());
    EXPECT_TRUE(LocalStorage::soundBgOpen());
    EXPECT_TRUE(LocalStorage::sysmsgOpen());
    EXPECT_EQ(LocalStorage::version_timestamp(), "0.0.0");
    EXPECT_EQ(LocalStorage::version(), "");
    EXPECT_FALSE(LocalStorage::serverId().has_value());
    EXPECT_TRUE(LocalStorage::complete_guide("蓝鲸").empty());
    EXPECT_EQ(LocalStorage::getWorldCupNameInfo(3), -1);
    // True means not yet marked; setisActive turns the same query false.
    EXPECT_TRUE(LocalStorage::getisActive("7", 8));
    EXPECT_FALSE(LocalStorage::getPlayerTrainingHasPrompt(8));
    EXPECT_TRUE(LocalStorage::accountArr().isNull());
}

TEST_F(LocalStorageTest, SwitchesAreStoredInvertedAndFalsyTextsReadAsAbsent) {
    LocalStorage::setSoundBgOpen(false);
    // The raw key holds "switched off", so a missing key leaves the sound on.
    EXPECT_TRUE(LocalStorage::sharedObject().get("soundBgOpen").asBool());
    EXPECT_FALSE(LocalStorage::soundBgOpen());
    LocalStorage::setServerId("");
    EXPECT_FALSE(LocalStorage::serverId().has_value());
    LocalStorage::setVersion_timestamp("");
    EXPECT_EQ(LocalStorage::version_timestamp(), "0.0.0");
    // A stored 0 reads back as -1, the same answer as for an entry never written.
    LocalStorage::setWorldCupNameInfo(3, 0);
    EXPECT_EQ(LocalStorage::getWorldCupNameInfo(3), -1);
    LocalStorage::setWorldCupNameInfo(3, 5);
    EXPECT_EQ(LocalStorage::getWorldCupNameInfo(3), 5);
    LocalStorage::setSysmsgOpen(false);
    EXPECT_FALSE(LocalStorage::sysmsgOpen());
}

TEST_F(LocalStorageTest, KeysAreBuiltFromTheirParts) {
    Config::gameVersion = "1.2.3";
    LocalStorage::setisActive("7", 8);
    // The arguments and the game version are joined without separators: "7", 8 and "1.2.3" give
    // 781.2.3.
    EXPECT_TRUE(LocalStorage::sharedObject().has("781.2.3_isActive"));
    EXPECT_FALSE(LocalStorage::getisActive("7", 8));
    LocalStorage::setComplete_guide("蓝鲸", {1, 4, 12});
    EXPECT_EQ(LocalStorage::sharedObject().get("complete_guide_蓝鲸").asString(), "1,4,12");
    EXPECT_EQ(LocalStorage::complete_guide("蓝鲸"), (std::vector<int>{1, 4, 12}));
    // A renamed team starts its own progress.
    EXPECT_TRUE(LocalStorage::complete_guide("白鲸").empty());
}

TEST_F(LocalStorageTest, AnUnflushedFlagReachesTheDeviceWithTheNextFlushingWrite) {
    LocalStorage::setPlayerTrainingHasPrompt(8);
    // This setter changes only the store in memory, so the file does not have the flag yet.
    EXPECT_FALSE(KeyValueStore(dir / "dugout.json").has("PlayerTrainingHasPrompt8"));
    LocalStorage::setSoundEffOpen(false);
    KeyValueStore onDevice(dir / "dugout.json");
    EXPECT_TRUE(onDevice.get("PlayerTrainingHasPrompt8").asBool());
    EXPECT_TRUE(onDevice.get("soundEffOpen").asBool());

    // Clearing empties the file too, as the last check shows.
    LocalStorage::clearShared();
    EXPECT_TRUE(LocalStorage::soundEffOpen());
    EXPECT_FALSE(KeyValueStore(dir / "dugout.json").has("soundEffOpen"));
}

}  // namespace
}  // namespace dugout
