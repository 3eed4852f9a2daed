/*
 * Checks which module the launcher picks when an installed copy and a stored, signed copy may both
 * be present. Each test works in its own folder tree with a fresh key pair, puts files in place,
 * then builds Main from the two folders and the public key in hex. run() asks Main for a module
 * and calls its start function; the number that comes back tells which one ran: 1 for the
 * installed module, 2 for the stored one, 0 for none.
 */
#include "launcher/Main.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "launcher/ModuleHost.h"
#include "platform/data/Signature.h"
#include "platform/io/Files.h"

namespace dugout {
namespace {

namespace fs = std::filesystem;

// An installed module (id 1) and a newer one in storage (id 2), signed or not.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() / ("dugout-launcher-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        install = root / "install";
        storage = root / "storage";
        stored = storage / Main::MAIN_SWF_STORAGE_PATH / Main::MAIN_SWF_NAME;
        fs::create_directories(install);
        fs::copy_file(FIXTURE_MODULE_1, install / Main::MAIN_SWF_NAME);
        keys = signature::generateKeyPair();
        publicKey = signature::toHex(keys.publicKey);
    }
    void TearDown() override { files::removeTree(root); }

    // Signs exactly the bytes it writes, so the signature matches the file. With sign false an
    // earlier signature file is left in place, so a test that needs none has to remove it.
    void storeModule(bool sign, const char* file = FIXTURE_MODULE_2) {
        auto bytes = *files::read(file);
        ASSERT_TRUE(files::write(stored, bytes));
        if (sign) {
            ASSERT_TRUE(files::write(signature::signatureFileOf(stored), signature::sign(bytes, keys.secretKey)));
        }
    }

    int run(Main& main) {
        auto module = main.chooseModule();
        if (!module) return 0;
        return module->function<ModuleStart>(kModuleStartSymbol)(nullptr);
    }

    fs::path root, install, storage, stored;
    signature::KeyPair keys;
    std::string publicKey;
};

TEST_F(LauncherTest, WithoutAStoredModuleTheInstalledOneRuns) {
    Main main(storage, install, publicKey);
    EXPECT_EQ(run(main), 1);
}

TEST_F(LauncherTest, ASignedStoredModuleRuns) {
    storeModule(true);
    Main main(storage, install, publicKey);
    EXPECT_EQ(run(main), 2);
    EXPECT_TRUE(main.fromStorage());
}

TEST_F(LauncherTest, ATamperedUnsignedOrUnkeyedStoredModuleFallsBack) {
    storeModule(true);
    {
        auto bytes = *files::read(stored);
        bytes[bytes.size() / 2] ^= 0x5a;  // one changed byte
        // Only the module is rewritten; the signature on disk still belongs to the bytes before
        // the change.
        ASSERT_TRUE(files::write(stored, bytes));
        Main main(storage, install, publicKey);
        EXPECT_EQ(run(main), 1);
    }
    storeModule(false);
    fs::remove(signature::signatureFileOf(stored));
    {
        Main main(storage, install, publicKey);
        EXPECT_EQ(run(main), 1);
    }
    storeModule(true);
    {
        Main main(storage, install, "");  // no key configured: stored code is refused
        EXPECT_EQ(run(main), 1);
        EXPECT_FALSE(main.fromStorage());
    }
}

TEST_F(LauncherTest, AStoredModuleBuiltForAnotherHostLayoutFallsBack) {
    storeModule(true, FIXTURE_MODULE_3);
    Main main(storage, install, publicKey);
    EXPECT_EQ(run(main), 1);
    EXPECT_FALSE(main.fromStorage());
    // The signature is good here, so the refusal has another cause. The stored module is tried
    // first and fills entry 0, the installed one follows.
    ASSERT_EQ(main.attempts().size(), 2u);
    EXPECT_NE(main.attempts()[0].find("another launcher"), std::string::npos) << main.attempts()[0];
}

TEST_F(LauncherTest, BothFailingMeansTwoAttemptsThenNothing) {
    ASSERT_TRUE(files::writeText(install / Main::MAIN_SWF_NAME, "not a module"));
    storeModule(true);
    ASSERT_TRUE(files::writeText(stored, "not a module either"));
    // The broken file is signed again, so that the signature matches and the failure comes from
    // loading it.
    ASSERT_TRUE(
        files::write(signature::signatureFileOf(stored), signature::sign(*files::read(stored), keys.secretKey)));
    Main main(storage, install, publicKey);
    EXPECT_EQ(run(main), 0);
    EXPECT_EQ(main.attempts().size(), 2u);
    EXPECT_EQ(main.chooseModule(), nullptr);  // the installed module is never tried twice
    EXPECT_EQ(main.attempts().size(), 2u);
}

}  // namespace
}  // namespace dugout
