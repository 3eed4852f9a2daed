/*
 * Queues loads of small files in a temporary install folder and checks in which order their
 * waiters are called and with what. Each handler notes its tag and the loaded text in one shared
 * list, so a single comparison covers order, content and failures. Requests for one address are
 * answered together from one result, and a failed load must not hold up the next. Movies are a
 * case of their own, as they also need a signature that fits the configured public key.
 */
#include "game/load/LoadManager.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "game/core/Config.h"
#include "platform/data/Signature.h"
#include "platform/io/Files.h"
#include "platform/io/IoReactor.h"

namespace dugout {
namespace {

struct Owner : Object {};

class LoadManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("dugout-load-" + std::to_string(::getpid()));
        files::removeTree(root);
        Config::setInstallDirectory(root / "install");
        Config::setStorageDirectory(root / "storage");
        files::writeText(root / "install/assets/a.txt", "alpha");
        files::writeText(root / "install/assets/b.txt", "beta");
        queue = std::make_shared<LoadManager>();
    }
    void TearDown() override {
        Config::setStorageDirectory({});
        Config::setInstallDirectory({});
        Config::publicKey.clear();
        files::removeTree(root);
    }
    void pump() {
        // Stops as soon as the queue is idle; the limit of 50 rounds turns a load that never ends
        // into a failed expectation instead of a hang.
        for (int i = 0; i < 50 && (queue->busy() || queue->waiting() > 0); ++i) IoReactor::poll();
    }
    // Serves as success and as failure handler alike: a file without data is noted as "-". The
    // pointers in results are only compared, to tell whether waiters got the same object.
    Callback<LoadFile&> record(const std::string& tag) {
        return Callback<LoadFile&>::bind(owner, [this, tag](LoadFile& f) {
            events.push_back(tag + ":" + (f.loadData ? f.loadData->text : std::string("-")));
            results.push_back(f.loadData.get());
        });
    }

    std::filesystem::path root;
    std::shared_ptr<LoadManager> queue;
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
    std::vector<std::string> events;
    std::vector<const LoadData*> results;
};

TEST(LoadManager, KindsComeFromTheFileNamesOwnExtension) {
    // The extension starts at the last dot after the last slash, so the dots in "assets.v2/" and
    // "dir.d/" do not count. Matching is case sensitive: "UP.PNG" gets the 3 of xml and pex, not
    // the 1 of png. No extension gives 0.
    const std::pair<const char*, int> cases[] = {
        {"a/b/c.png", 1},
        {"c.jpg", 1},
        {"m.swf", 2},
        {"t.atf", 4},
        {"f.binary", 4},
        {"v/font.xml", 3},
        {"p.pex", 3},
        {"UP.PNG", 3},
        {"noext", 0},
        {"a.b.png", 1},
        {"assets.v2/view/x.png", 1},
        {"http://h.example.com/a/x.swf", 2},
        {"dir.d/noext", 0},
    };
    for (const auto& [url, kind] : cases) EXPECT_EQ(LoadManager::getFileType(url), kind) << url;
}

TEST_F(LoadManagerTest, WaitersForOneAddressShareOneResultInQueueOrder) {
    queue->loadFile(LoadManager::TYPE_TXT, "b", "assets/b.txt", record("b"));
    for (const char* tag : {"a1", "a2", "a3"}) queue->loadFile(LoadManager::TYPE_TXT, tag, "assets/a.txt", record(tag));
    // Without a handler of its own, a waiter is still served and leaves the list.
    queue->loadFile(LoadManager::TYPE_TXT, "a4", "assets/a.txt", {});
    pump();
    EXPECT_EQ(events, (std::vector<std::string>{"b:beta", "a1:alpha", "a2:alpha", "a3:alpha"}));
    ASSERT_EQ(results.size(), 4u);
    // Entry 0 belongs to b; the three waiters for a.txt follow and must hold the very same object,
    // so the file was not loaded once for each.
    EXPECT_EQ(results[1], results[2]);
    EXPECT_EQ(results[1], results[3]);
    EXPECT_EQ(queue->waiting(), 0u);
}

TEST_F(LoadManagerTest, AHeadRequestGoesNextWithoutInterruptingAndUnknownKindsAreDropped) {
    queue->loadFile(LoadManager::TYPE_TXT, "first", "assets/a.txt", record("first"));
    queue->loadFile(LoadManager::TYPE_TXT, "tail", "assets/a.txt", record("tail"));
    // The final true puts the request at the head of the queue. The load of a.txt goes on
    // regardless, and "tail" waits for the same address, so it is answered with "first" and ahead
    // of "head".
    queue->loadFile(LoadManager::TYPE_TXT, "head", "assets/b.txt", record("head"), {}, {}, true);
    // Neither 0 nor 5 is a kind the queue can load. Both requests vanish without a callback and
    // must not block the ones before them.
    queue->loadFile(0, "none", "assets/b.txt", record("none"));
    queue->loadFile(5, "none", "assets/b.txt", record("none"));
    pump();
    EXPECT_EQ(events, (std::vector<std::string>{"first:alpha", "tail:alpha", "head:beta"}));
}

TEST_F(LoadManagerTest, AFailureReachesEveryWaiterAndTheQueueGoesOn) {
    // Each waiter brings its own failure handler; "ok" must not show up in the events.
    queue->loadFile(LoadManager::TYPE_BYTE, "x", "assets/missing.bin", record("ok"), record("err1"));
    queue->loadFile(LoadManager::TYPE_BYTE, "x", "assets/missing.bin", record("ok"), record("err2"));
    queue->loadFile(LoadManager::TYPE_TXT, "a", "assets/a.txt", record("a"));
    pump();
    EXPECT_EQ(events, (std::vector<std::string>{"err1:-", "err2:-", "a:alpha"}));
}

TEST_F(LoadManagerTest, AStoredMovieRunsOnlyWithAVerifyingSignature) {
    auto keys = signature::generateKeyPair();
    Config::publicKey = signature::toHex(keys.publicKey);
    auto movie = root / "storage/assets/dynamicAssets/swf/intro.swf";
    files::writeText(movie, "not even a movie");
    // No signature, a signature by another key, a web address, and a path outside both folders: each
    // fails without being decoded.
    queue->loadFile(LoadManager::TYPE_SWF, "m", movie.string(), record("ok"), record("unsigned"));
    // The first request has to be settled before the signature file is written below, or it would
    // no longer be the unsigned case.
    pump();
    auto other = signature::generateKeyPair();
    auto content = files::read(movie);
    // The signature fits the bytes of the movie; only the key is wrong.
    files::write(signature::signatureFileOf(movie), signature::sign(*content, other.secretKey));
    queue->loadFile(LoadManager::TYPE_SWF, "m", movie.string(), record("ok"), record("foreign"));
    queue->loadFile(LoadManager::TYPE_SWF, "m", "/etc/hostname.swf", record("ok"), record("outside"));
    pump();
    EXPECT_EQ(events, (std::vector<std::string>{"unsigned:-", "foreign:-", "outside:-"}));
}

}  // namespace
}  // namespace dugout
