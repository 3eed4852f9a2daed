/*
 * Checks how Config turns a package descriptor, a system name and two folder settings into
 * resource paths and an answer to which local file an address may name. Config is static, so an
 * init or a folder set in one test is still there for the next. Each test therefore sets what it
 * depends on first, and those that set a storage or install folder empty it again at the end. Two
 * of the tests also write real files under the temporary folder, since their answers depend on
 * what is on disk.
 */
#include "game/core/Config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Core.h"
#include "platform/io/Files.h"

namespace dugout {
namespace {

TEST(Config, EditionSystemAndRootFollowTheDescriptorAndSystem) {
    struct Case {
        const char* description;
        const char* os;
        int edition, system;
        const char* root;
        const char* type;
    };
    // The edition is the description read as a number, with two rows that stand out: "10" gives
    // 11, and "abc", which holds no number, gives 0. Mac OS shares the Windows system type and its
    // png files, and a Linux name counts as Android.
    const Case cases[] = {
        {"10", "iPhone OS 9", 11, Core::SYSTEMTYPE_IOS, "assetsIOS", "atf"},
        {"0", "iPhone OS 9", 0, Core::SYSTEMTYPE_IOS, "assetsIOS", "atf"},
        {"1", "Windows 10", 1, Core::SYSTEMTYPE_WIN, "assets", "png"},
        {"20", "Mac OS 10.9", 20, Core::SYSTEMTYPE_WIN, "assets", "png"},
        {"1", "Linux 6.1", 1, Core::SYSTEMTYPE_ANDROID, "assetsAndroid", "atf"},
        {"abc", "Windows 7", 0, Core::SYSTEMTYPE_WIN, "assets", "png"},
    };
    for (const Case& c : cases) {
        Config::init({"dugout", c.description, "1.0.0", ""}, c.os, "http://127.0.0.1:1");
        EXPECT_EQ(Config::PLATFORM_ID, c.edition) << c.description << " " << c.os;
        EXPECT_EQ(Core::systemType, c.system) << c.os;
        EXPECT_EQ(Config::resourceUrl, c.root) << c.os;
        EXPECT_EQ(Config::resourceType, c.type) << c.os;
    }
}

// A large atlas comes as pages, each its own picture and description; every page takes its atlas's picture
// type, on the edition that keeps some atlases as plain pictures too.
TEST(Config, AnAtlasOfSeveralPagesListsEachAndTheyTakeItsPictureType) {
    EXPECT_EQ(Config::atlasPages("drawCardEffect"),
              (std::vector<std::string>{"drawCardEffect", "drawCardEffect_2", "drawCardEffect_3"}));
    EXPECT_EQ(Config::atlasPages("newCard"), std::vector<std::string>{"newCard"});
    // A page leads back to its atlas only if the atlas lists it under exactly that name.
    // drawCardEffect ends at page 3, so _4 stays a name of its own, as does _02 with its extra
    // zero. newCard has a single page, so newCard_2 is no page of it, and a bare _2 has no atlas
    // name before it.
    const std::pair<const char*, const char*> pages[] = {
        {"drawCardEffect_2", "drawCardEffect"},
        {"drawCardEffect_3", "drawCardEffect"},
        {"drawCardEffect", "drawCardEffect"},
        {"drawCardEffect_4", "drawCardEffect_4"},
        {"drawCardEffect_02", "drawCardEffect_02"},
        {"newCard_2", "newCard_2"},
        {"transfer2", "transfer2"},
        {"_2", "_2"},
    };
    for (const auto& [page, atlas] : pages) EXPECT_EQ(Config::atlasOfPage(page), atlas) << page;

    Config::init({"dugout", "0", "1.0.0", ""}, "iPhone OS", "");
    EXPECT_EQ(Config::getViewResourceUrl("drawCardEffect_3"), "assetsIOS/buildAssets/view/drawCardEffect_3.atf");
    EXPECT_EQ(Config::getViewResourceUrlXML("drawCardEffect_3"), "assetsIOS/buildAssets/view/drawCardEffect_3.xml");
    Config::init({"dugout", "0", "1.0.0", ""}, "Windows", "");
    EXPECT_EQ(Config::getViewResourceUrl("drawCardEffect_2"), "assets/buildAssets/view/drawCardEffect_2.png");
}

TEST(Config, AtlasTextureTypeAndStoredCopies) {
    // Edition 0 on iPhone OS is the mixed case: pkRole1 comes as atf while creatRoleResource stays
    // png. The Android check further down shows that the same atlas is atf there.
    Config::init({"dugout", "0", "1.0.0", ""}, "iPhone OS", "");
    EXPECT_EQ(Config::getViewResourceUrl("pkRole1"), "assetsIOS/buildAssets/view/pkRole1.atf");
    EXPECT_EQ(Config::getViewResourceUrl("creatRoleResource"), "assetsIOS/buildAssets/view/creatRoleResource.png");
    Config::init({"dugout", "0", "1.0.0", ""}, "Windows", "");
    EXPECT_EQ(Config::getViewResourceUrl("pkRole1"), "assets/buildAssets/view/pkRole1.png");

    Config::init({"dugout", "0", "1.0.0", ""}, "Android", "");
    EXPECT_EQ(Config::getViewResourceUrl("creatRoleResource"), "assetsAndroid/buildAssets/view/creatRoleResource.atf");
    // The process id in the folder name keeps test runs going on at the same time out of each
    // other's files.
    auto dir = std::filesystem::temp_directory_path() / ("dugout-config-" + std::to_string(::getpid()));
    Config::setStorageDirectory(dir);
    const std::string relative = "assetsAndroid/dynamicAssets/img/item_fp.atf";
    // The same name is asked for three times: before the stored copy exists, while it exists and
    // after it is removed. The answer goes from the relative path to the stored file and back, so
    // a result remembered from an earlier call would fail here.
    EXPECT_EQ(Config::getLoadResourceUrl("item_fp"), relative);
    ASSERT_TRUE(files::writeText(dir / relative, "x"));
    EXPECT_EQ(Config::getLoadResourceUrl("item_fp"), (dir / relative).string());
    files::removeTree(dir);
    EXPECT_EQ(Config::getLoadResourceUrl("item_fp"), relative);
    // A name that climbs out of the storage directory never resolves there.
    EXPECT_EQ(Config::getLoadResourceUrl("../../../etc/passwd"),
              "assetsAndroid/dynamicAssets/img/../../../etc/passwd.atf");
    Config::setStorageDirectory({});
}

// The file an address names: web addresses pass as they are; local files only inside the storage and
// install folders; anything else names no file.
TEST(Config, LocalFilesStayInsideTheStorageAndInstallFolders) {
    Config::setStorageDirectory("/data/dugout");
    Config::setInstallDirectory("/opt/dugout");
    // Relative addresses are taken from the install folder, and ".." is worked out before the
    // folder check, so assets/../../etc/passwd ends up outside. /data/dugout-other begins with the
    // same text as the storage folder but is a different folder, so comparing text alone is not
    // enough. The test creates none of these files: a path can be named without existing.
    const std::pair<const char*, const char*> cases[] = {
        {"https://cdn.example/p_1.png", "https://cdn.example/p_1.png"},
        {"http://cdn.example/p_1.png", "http://cdn.example/p_1.png"},
        {"assets/dynamicAssets/img/p_1.png", "/opt/dugout/assets/dynamicAssets/img/p_1.png"},
        {"/data/dugout/assets/img/p_1.png", "/data/dugout/assets/img/p_1.png"},
        {"/opt/dugout/assets/img/p_1.png", "/opt/dugout/assets/img/p_1.png"},
        {"file:///data/dugout/p_1.png", "/data/dugout/p_1.png"},
        {"/etc/passwd", ""},
        {"file:///etc/passwd", ""},
        {"/data/dugout/../../etc/passwd", ""},
        {"/data/dugout-other/p_1.png", ""},
        {"../etc/passwd", ""},
        {"assets/../../etc/passwd", ""},
        {"ftp://cdn.example/p_1.png", ""},
        {"", ""},
    };
    for (const auto& [url, path] : cases) EXPECT_EQ(Config::localPath(url), path) << url;
    Config::setStorageDirectory({});
    Config::setInstallDirectory({});
}

// What the system opens is checked, not the text: a NUL byte cuts a name short, and a link can lead out.
TEST(Config, ANameCutShortByANulOrALinkLeadingOutNamesNoFile) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("dugout-config-" + std::to_string(::getpid()));
    // Creating a link throws if its name is already taken, so anything left by an earlier run has
    // to go first.
    fs::remove_all(root);
    ASSERT_TRUE(files::writeText(root / "secret.png", "outside"));
    ASSERT_TRUE(files::writeText(root / "storage/p_1.png", "stored"));
    ASSERT_TRUE(files::writeText(root / "install/assets/p_2.png", "installed"));
    // The first two links lead out of their folders, to the secret file and to the parent of both
    // folders. The third points at its neighbour assets, so it stays inside the install folder and
    // must keep working.
    fs::create_symlink(root / "secret.png", root / "storage/link.png");
    fs::create_directory_symlink(root, root / "install/up");
    fs::create_directory_symlink("assets", root / "install/assetsAndroid");
    Config::setStorageDirectory(root / "storage");
    Config::setInstallDirectory(root / "install");
    // Built by count, because a string made from the literal "\0" would end at the NUL and be
    // empty.
    const std::string nul(1, '\0');
    const std::string stored = (root / "storage/p_1.png").string();
    // These pairs hold std::string, since a char pointer would lose everything from the NUL on. As
    // text, secret.png plus NUL, then /../storage/p_1.png, folds to the stored picture, yet the
    // system would stop at the NUL and open secret.png. For the link that stays inside, the
    // expected path is the one through the link, not its target.
    const std::pair<std::string, std::string> cases[] = {
        {stored, stored},
        {(root / "secret.png").string() + nul + "/../storage/p_1.png", ""},
        {"file://" + (root / "secret.png").string() + nul + "/../storage/p_1.png", ""},
        {"assets/p_2.png" + nul, ""},
        {(root / "storage/link.png").string(), ""},
        {"up/secret.png", ""},
        {(root / "install/up/secret.png").string(), ""},
        {"assetsAndroid/p_2.png", (root / "install/assetsAndroid/p_2.png").string()},
    };
    for (const auto& [url, path] : cases) EXPECT_EQ(Config::localPath(url), path) << url;
    // Reading refuses such a name by itself too, without localPath in front of it.
    EXPECT_FALSE(files::read((root / "secret.png").string() + nul + "/../storage/p_1.png").has_value());
    Config::setStorageDirectory({});
    Config::setInstallDirectory({});
    // Removing the tree deletes links without following them, so install/up, which points back to
    // the root, causes no loop.
    fs::remove_all(root);
}

TEST(Config, BuildTimeAndWeakDevices) {
    Config::BUILD_VER = "build1501042102";
    // The digits after "build" are the time. A stamp without digits must give a time later than
    // 2000000000, far past the real stamp, instead of zero or an error.
    EXPECT_EQ(Config::getBuildTime(), 1501042102);
    Config::BUILD_VER = "XXXBUILDXXX";
    EXPECT_GT(Config::getBuildTime(), 2000000000LL);
    Config::BUILD_VER = "build1501042102";

    // The limit itself is not low: 599.9 is below it and 600 is not. Zero counts as low.
    EXPECT_TRUE(Config::isLowEndMachine(599.9));
    EXPECT_FALSE(Config::isLowEndMachine(600));
    EXPECT_TRUE(Config::isLowEndMachine(0));
}

}  // namespace
}  // namespace dugout
