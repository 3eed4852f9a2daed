/*
 * Checks that UrlLoader reads from its two folders, downloads web addresses and refuses names that
 * lead elsewhere. Results arrive when IoReactor::poll() runs and not during load(), so the file
 * tests queue several loads, poll once and compare a log that follows the order of the calls.
 * Decoy files and links show what must stay unread. The web test polls in a bounded loop instead,
 * since its answers come from a server on another thread.
 */
#include "platform/net/UrlLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "../io/TempDir.h"
#include "LoopbackHttpServer.h"
#include "platform/io/Files.h"

namespace dugout {
namespace {

TEST(UrlLoader, ReadsInstalledAndStoredFilesOnTheNextPoll) {
    test::TempDir dir;
    ASSERT_TRUE(files::writeText(dir / "install/buildAssets/view/a.xml", "<a/>"));
    ASSERT_TRUE(files::writeText(dir / "storage/b.bin", "stored"));
    // A readable file just outside both folders: a load that escapes would log "outside" instead
    // of a failure.
    ASSERT_TRUE(files::writeText(dir / "secret", "outside"));
    HttpClient http;
    UrlLoader loader(http, dir / "install", dir / "storage");

    std::vector<std::string> log;
    auto load = [&](const std::string& url) {
        // The url is captured by value because the callbacks run in a later poll, after this
        // lambda's argument is gone.
        return loader.load(url, UrlLoader::Done::unowned([&, url](const UrlLoader::Bytes& b) {
                               log.push_back(url + "=" + std::string(b.begin(), b.end()));
                           }),
                           UrlLoader::Failed::unowned([&, url](const std::string&) { log.push_back(url + " failed"); }),
                           UrlLoader::Progress::unowned([&, url](std::uint64_t n, std::uint64_t t) {
                               log.push_back(url + " " + std::to_string(n) + "/" + std::to_string(t));
                           }));
    };
    load("buildAssets/view/a.xml");
    load((dir / "storage/b.bin").string());
    load("file://" + (dir / "storage/b.bin").string());
    load("../secret");
    // Addresses come from the server too: nothing outside the two folders is read, however named.
    const std::string secret = (dir / "secret").string();
    load(secret);
    load("file://" + secret);
    // This name begins with the storage folder's own path, so comparing prefixes without resolving
    // ".." would let it through.
    load((dir / "storage/../secret").string());
    load("ftp://host/buildAssets/view/a.xml");
    load("");
    load("buildAssets/missing.png");
    // The same file loads well above, so its absence from the log here comes from the cancel.
    auto cancelled = load("buildAssets/view/a.xml");
    loader.cancel(cancelled);
    EXPECT_TRUE(log.empty());  // nothing during load()
    IoReactor::poll();
    const std::string stored = (dir / "storage/b.bin").string();
    // A successful load reports progress before its bytes, for instance 4/4 for the four bytes of
    // a.xml. Failed loads report no progress.
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "buildAssets/view/a.xml 4/4", "buildAssets/view/a.xml=<a/>", stored + " 6/6", stored + "=stored",
                  "file://" + stored + " 6/6", "file://" + stored + "=stored", "../secret failed", secret + " failed",
                  "file://" + secret + " failed", (dir / "storage/../secret").string() + " failed",
                  "ftp://host/buildAssets/view/a.xml failed", " failed", "buildAssets/missing.png failed"}));

    // Folders set later (a loader made before they were known) take over for the next loads.
    log.clear();
    UrlLoader early(http, {});
    auto loadEarly = [&](const std::string& url) {
        early.load(url, UrlLoader::Done::unowned([&, url](const UrlLoader::Bytes&) { log.push_back(url + " read"); }),
                   UrlLoader::Failed::unowned([&, url](const std::string&) { log.push_back(url + " failed"); }));
    };
    loadEarly(stored);
    // Polling before setFolders settles the first load while the folders are still unset, so it
    // fails; the same name succeeds afterwards.
    IoReactor::poll();
    early.setFolders(dir / "install", dir / "storage");
    loadEarly(stored);
    loadEarly(secret);
    IoReactor::poll();
    EXPECT_EQ(log, (std::vector<std::string>{stored + " failed", stored + " read", secret + " failed"}));
}

// The check is on the file that the system opens: a name cut short by a NUL byte (as JSON's \u0000 gives)
// and links that lead out of a folder reach nothing outside, while a link that stays inside is followed.
TEST(UrlLoader, NamesCutShortByANulAndLinksLeadingOutReadNothingOutside) {
    test::TempDir dir;
    ASSERT_TRUE(files::writeText(dir / "install/assets/a.xml", "<a/>"));
    ASSERT_TRUE(files::writeText(dir / "storage/b.bin", "stored"));
    ASSERT_TRUE(files::writeText(dir / "secret", "outside"));
    std::filesystem::create_symlink(dir / "secret", dir / "storage/s.bin");
    // The link points at the parent of install, so up/secret names the decoy through a path that
    // looks as if it stays inside.
    std::filesystem::create_directory_symlink(dir.path(), dir / "install/up");
    // A relative target is resolved from the link's own folder, so this one leads to
    // install/assets.
    std::filesystem::create_directory_symlink("assets", dir / "install/assetsAndroid");
    HttpClient http;
    UrlLoader loader(http, dir / "install", dir / "storage");
    std::vector<std::string> log;
    auto load = [&](const std::string& url) {
        loader.load(url,
                    UrlLoader::Done::unowned([&](const UrlLoader::Bytes& b) { log.emplace_back(b.begin(), b.end()); }),
                    UrlLoader::Failed::unowned([&](const std::string&) { log.push_back("failed"); }));
    };
    // Built with a count, because a string made from the literal alone would stop at the NUL and
    // be empty.
    const std::string nul(1, '\0');
    // Taken as a whole, the name resolves into storage; a system call stops at the NUL and would
    // open the secret.
    load((dir / "secret").string() + nul + "/../storage/b.bin");
    load("file://" + (dir / "secret").string() + nul + "/../storage/b.bin");
    load("assets/a.xml" + nul + "/x");
    load((dir / "storage/s.bin").string());
    load("up/secret");
    load((dir / "install/up/secret").string());
    load("assetsAndroid/a.xml");
    IoReactor::poll();
    EXPECT_EQ(log, (std::vector<std::string>{"failed", "failed", "failed", "failed", "failed", "failed", "<a/>"}));
}

TEST(UrlLoader, DownloadsWebAddressesAndForgetsCancelledOnes) {
    test::Server server;
    HttpClient http;
    UrlLoader loader(http, "/nonexistent");
    std::string got, error;
    bool quietOne = true;
    loader.load(server.url("/text"),
                UrlLoader::Done::unowned([&](const UrlLoader::Bytes& b) { got.assign(b.begin(), b.end()); }));
    // No Done is given here and no Failed above, so a wrong outcome leaves its string empty and
    // the loop below runs to its limit.
    loader.load(server.url("/missing"), {}, UrlLoader::Failed::unowned([&](const std::string& e) { error = e; }));
    auto id =
        loader.load(server.url("/stall"), UrlLoader::Done::unowned([&](const UrlLoader::Bytes&) { quietOne = false; }),
                    UrlLoader::Failed::unowned([&](const std::string&) { quietOne = false; }));
    loader.cancel(id);
    // Three loads less the cancelled one: cancel takes effect at once, without a poll.
    EXPECT_EQ(http.active(), 2u);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((got.empty() || error.empty()) && std::chrono::steady_clock::now() < until) {
        IoReactor::poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(got, "hello 你好");
    EXPECT_NE(error.find("404"), std::string::npos);
    EXPECT_TRUE(quietOne);
    EXPECT_EQ(http.active(), 0u);
}

}  // namespace
}  // namespace dugout
