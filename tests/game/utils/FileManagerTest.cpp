/*
 * Checks FileManager's file name helpers and its reading and writing below a storage folder. The
 * folder is a temporary one, set in Config before the first access and unset at the end, since
 * that setting is shared by the whole process.
 */
#include "game/utils/FileManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "game/core/Config.h"
#include "platform/display/Bitmap.h"
#include "platform/io/Files.h"

namespace dugout {
namespace {

TEST(FileManager, NamesAndExtensions) {
    EXPECT_EQ(FileManager::getFilenameExtension("assets/buildAssets/view/font.xml"), ".xml");
    EXPECT_EQ(FileManager::getFilenameExtension("noDot"), "");
    // A dot in a folder's name is no extension.
    EXPECT_EQ(FileManager::getFilenameExtension("my.folder/noDot"), "");
    EXPECT_EQ(FileManager::getFilenameWithoutExtension("a/archive.tar.gz"), "archive.tar");
}

TEST(FileManager, StoresOnlyBelowTheStorageFolderAndReadsWholeFilesOrNone) {
    // The process id keeps parallel runs apart.
    auto root = std::filesystem::temp_directory_path() / ("dugout-files-" + std::to_string(::getpid()));
    files::removeTree(root);
    Config::setStorageDirectory(root / "storage");
    EXPECT_FALSE(FileManager::readFileFromAppStorage("assets/none.bin").has_value());

    FileManager::writeTxtFileToAppStorage("assets/new/dir/a.txt", "甲乙");
    EXPECT_EQ(FileManager::readTextFileFromAppStorage("assets/new/dir/a.txt"), "甲乙");
    FileManager::writeTxtFileToAppStorage("assets/new/dir/a.txt", "x");
    EXPECT_EQ(FileManager::readTextFileFromAppStorage("assets/new/dir/a.txt"), "x");
    FileManager::writeTxtFileToAppStorage("assets/empty.txt", "");
    // An empty file is found and has no bytes, unlike a missing one, which gives no value.
    EXPECT_EQ(FileManager::readFileFromAppStorage("assets/empty.txt")->size(), 0u);

    // Two paths climb out, one directly and one through a subfolder, and the third is absolute.
    // The first two would land in root, where the check below looks.
    for (const char* bad : {"../outside.txt", "assets/../../outside.txt", "/tmp/outside.txt"}) {
        FileManager::writeTxtFileToAppStorage(bad, "x");
        EXPECT_FALSE(FileManager::storagePath(bad).has_value()) << bad;
    }
    EXPECT_FALSE(files::exists(root / "outside.txt"));

    FileManager::writeBitmapDataFileToAppStorage("assets/shot.png", Bitmap(3, 2, 0xFF00FF00));
    auto png = FileManager::readFileFromAppStorage("assets/shot.png");
    ASSERT_TRUE(png);
    auto back = Bitmap::decode(*png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);

    bool called = false;
    files::writeText(root / "storage/assets/m.swf", "DGMV");
    FileManager::readSwfFileFromAppStorage("assets/m.swf", [&](std::shared_ptr<DisplayObject>) { called = true; });
    // The callback is not run either.
    EXPECT_FALSE(called);  // no signature: never decoded

    Config::setStorageDirectory({});
    files::removeTree(root);
}

}  // namespace
}  // namespace dugout
