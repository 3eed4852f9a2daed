/*
 * Checks the file helpers, the folder layout and the key-value store against a real file system.
 * Tests that write work in a TempDir of their own, so they can reuse names without meeting each
 * other's files. The helpers report failure through a bool or an empty optional, so a write that
 * later steps build on is an ASSERT. The store is tested by opening it again on the same path,
 * which shows what really reached the disk.
 */
#include "platform/io/Files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "platform/io/Directories.h"
#include "platform/io/KeyValueStore.h"

namespace dugout {
namespace {

namespace fs = std::filesystem;

TEST(Files, WriteCreatesFoldersReplacesWholeAndReadsBack) {
    test::TempDir dir;
    const fs::path target = dir / "assetsAndroid/buildAssets/view/a.xml";
    EXPECT_FALSE(files::read(target).has_value());
    ASSERT_TRUE(files::writeText(target, "a much longer first version"));
    // Shorter than the first text on purpose: if the old tail survived, the size below would be
    // more than 5.
    ASSERT_TRUE(files::writeText(target, "short"));
    EXPECT_EQ(files::readText(target), "short");
    EXPECT_EQ(files::size(target), 5u);
    EXPECT_FALSE(files::exists(dir / "assetsAndroid/buildAssets/view/a.xml.tmp"));
    ASSERT_TRUE(files::write(dir / "empty", {}));
    // An empty file gives a present but empty result, unlike the missing file above, which gives
    // no result at all.
    auto empty = files::read(dir / "empty");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    auto mtime = files::modifiedMillis(target);
    ASSERT_TRUE(mtime.has_value());
    // Guards the unit: a time in seconds would be a thousand times smaller and fail here.
    EXPECT_GT(*mtime, 1'600'000'000'000);
    EXPECT_FALSE(files::read(dir.path()).has_value());  // a folder is not a file
}

TEST(Files, AFailedWriteLeavesNoFileUnderTheTargetName) {
    test::TempDir dir;
    const fs::path target = dir / "stale.bin";
    ASSERT_TRUE(files::writeText(target, "old"));
    // A folder where the temporary file must go makes the write fail.
    fs::create_directories(dir / "stale.bin.tmp");
    EXPECT_FALSE(files::writeText(target, "new"));
    // A failed write also takes the previous content away. Callers find no file rather than the
    // stale "old", so they can't count on the last version surviving.
    EXPECT_FALSE(files::exists(target));
}

TEST(Files, MoveOverReplacesAndRemovalsStayInsideTheFolder) {
    test::TempDir dir;
    ASSERT_TRUE(files::writeText(dir / "a", "A"));
    ASSERT_TRUE(files::writeText(dir / "b", "B"));
    ASSERT_TRUE(files::moveOver(dir / "a", dir / "b"));
    EXPECT_EQ(files::readText(dir / "b"), "A");
    EXPECT_FALSE(files::exists(dir / "a"));

    ASSERT_TRUE(files::writeText(dir / "outside/keep.txt", "keep"));
    ASSERT_TRUE(files::writeText(dir / "tree/sub/x.txt", "x"));
    // Both links lead out of the tree. Removal must delete the links themselves and not follow
    // them, which the check on keep.txt proves.
    fs::create_directory_symlink(dir / "outside", dir / "tree/sub/link");
    fs::create_symlink(dir / "outside/keep.txt", dir / "tree/filelink");
    EXPECT_TRUE(files::removeTree(dir / "tree"));
    EXPECT_FALSE(files::exists(dir / "tree"));
    EXPECT_EQ(files::readText(dir / "outside/keep.txt"), "keep");
    // Removing a tree that doesn't exist counts as success, whereas removeFile below returns false
    // for a folder.
    EXPECT_TRUE(files::removeTree(dir / "tree"));  // already gone
    EXPECT_TRUE(files::removeFile(dir / "b"));
    EXPECT_FALSE(files::exists(dir / "b"));
    EXPECT_FALSE(files::removeFile(dir / "outside"));  // not a file
}

TEST(Files, NamesFromOutsideStayBelowTheirRoot) {
    const fs::path root = "/data/storage";
    struct Case {
        const char* relative;
        const char* expected;  // nullptr: refused
    };
    // Accepted names come back normalised, so "./a//b" loses its dot and doubled slash.
    // "a/../../b" enters one folder and climbs two, ending above the root. An absolute name must
    // be refused explicitly, because joining it to a path with the / operator would replace the
    // root.
    const Case cases[] = {
        {"assets/dynamicAssets/config/a.dp", "/data/storage/assets/dynamicAssets/config/a.dp"},
        {"./a//b", "/data/storage/a/b"},
        {"../etc/passwd", nullptr},
        {"a/../../b", nullptr},
        {"/etc/passwd", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        auto p = files::below(root, c.relative);
        if (c.expected) {
            ASSERT_TRUE(p.has_value());
            EXPECT_EQ(p->string(), c.expected);
        } else {
            EXPECT_FALSE(p.has_value());
        }
    }
    EXPECT_EQ(files::extension("view/font.xml"), ".xml");
    // The dot belongs to the folder, not to the file name, so there is no extension.
    EXPECT_EQ(files::extension("dir.v2/README"), "");
    EXPECT_EQ(files::stem("a/archive.tar.gz"), "archive.tar");
    EXPECT_EQ(files::stem("noext"), "noext");
}

TEST(Directories, DataOverrideHoldsStorageAndSettingsApart) {
    test::TempDir dir;
    // locate also creates the storage and settings folders: the directory was empty before this
    // call.
    Directories d = Directories::locate("game", dir.path(), "/opt/game");
    EXPECT_EQ(d.storage, dir / "storage");
    EXPECT_EQ(d.settings, dir / "settings");
    EXPECT_EQ(d.install, "/opt/game");
    EXPECT_TRUE(fs::is_directory(d.storage));
    EXPECT_TRUE(fs::is_directory(d.settings));
}

TEST(KeyValueStore, KeepsValuesAcrossOpeningsOnlyAfterFlush) {
    test::TempDir dir;
    const fs::path file = dir / "settings/local.json";
    {
        // The inner scope destroys the store without a flush, and destruction alone must not save
        // anything.
        KeyValueStore store(file);
        EXPECT_TRUE(store.get("serverId").isNull());
        store.set("serverId", "7");
        store.set("soundBgOpen", true);
        store.set("guide", Value::array({1, 3}));
    }
    EXPECT_FALSE(KeyValueStore(file).has("serverId"));  // never flushed
    {
        KeyValueStore store(file);
        store.set("serverId", "7");
        store.set("soundBgOpen", true);
        ASSERT_TRUE(store.flush());
        store.set("PlayerTrainingHasPrompt8", true);  // in memory until the next flush
    }
    {
        KeyValueStore store(file);
        EXPECT_EQ(store.get("serverId").asString(), "7");
        EXPECT_TRUE(store.get("soundBgOpen").asBool());
        EXPECT_FALSE(store.has("PlayerTrainingHasPrompt8"));
        // clear reaches the disk without a flush, as the fresh store opened after this block
        // shows.
        EXPECT_TRUE(store.clear());
        EXPECT_FALSE(store.has("serverId"));
    }
    EXPECT_FALSE(KeyValueStore(file).has("serverId"));
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store opens it. Unreadable content gives an empty store instead of an error.
    std::ofstream(file) << "{ damaged";
    EXPECT_EQ(KeyValueStore(file).all().size(), 0u);
}

}  // namespace
}  // namespace dugout
