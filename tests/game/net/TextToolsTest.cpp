/*
 * Checks text filtering, secret masking, query encoding, HTTP replies and the clearing of a
 * storage directory. The HTTP exchanges play the server themselves on a loopback port, and the
 * storage test works in a temporary tree that it builds and removes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "net/FilterEmoji.h"
#include "net/HttpSocket.h"
#include "net/LoopbackServer.h"
#include "net/SecretMask.h"
#include "services/TeamService.h"

namespace dugout::test {
namespace {

TEST(FilterEmoji, RemovesCharactersBeyondTheBasicPlaneWhole) {
    EXPECT_EQ(FilterEmoji::filterEmoji("球队😀A"), "球队A");
    EXPECT_EQ(FilterEmoji::filterEmoji("plain 文本"), "plain 文本");
    EXPECT_EQ(FilterEmoji::filterEmoji(""), "");
    // F0 opens a four-byte UTF-8 sequence, of which only two bytes are here.
    EXPECT_EQ(FilterEmoji::filterEmoji("x\xF0\x9F"), "x") << "a cut-off emoji at the end goes too";
    EXPECT_TRUE(FilterEmoji::isHighSurrogate("😀"));
    EXPECT_FALSE(FilterEmoji::isHighSurrogate("球"));
}

TEST(SecretMask, HidesCredentialsInMessagesAndQueries) {
    Value request =
        Value::object({{"si", "Control.auth"},
                       {"rps", Value::object({{"accountName", "alice"}, {"sign", "pw"}, {"accessToken", "t"}})}});
    Value masked = SecretMask::mask(request);
    EXPECT_EQ(masked["rps"]["accountName"].asString(), "alice");
    EXPECT_EQ(masked["rps"]["sign"].asString(), "***");
    EXPECT_EQ(masked["rps"]["accessToken"].asString(), "***");
    // A credential is masked both in the middle and at the end of the query, and the separators
    // stay.
    EXPECT_EQ(SecretMask::maskUrl("http://h/p?openId=a&token=xyz&passWord=p"),
              "http://h/p?openId=a&token=***&passWord=***");
}

TEST(HttpSocket, EncodesQueryValues) {
    // The & and = inside a value must be escaped, or they would read as parts of the query itself.
    // 张 becomes its three UTF-8 bytes, and a space becomes %20 rather than a plus sign.
    EXPECT_EQ(HttpSocket::query({{"version", "1.0 b"}, {"openId", "张&=?"}}),
              "?version=1.0%20b&openId=%E5%BC%A0%26%3D%3F");
}

// Serves one HTTP exchange on loopback with the given body and reports which callback ran.
std::string exchange(std::string_view body) {
    LoopbackServer server;
    std::string outcome;
    auto owner = std::make_shared<Object>();
    // The socket object is a temporary and is gone after this statement, so the request has to go
    // on without it. Its callbacks write to a local string, which is why the function waits for
    // one of them before it returns.
    HttpSocket("http://127.0.0.1:" + std::to_string(server.port()) + "/game/data/get_msgs",
               HttpSocket::OnData::bind(owner, [&](const std::string& text) { outcome = "data:" + text; }),
               HttpSocket::OnError::bind(owner, [&] { outcome = "error"; }));
    EXPECT_TRUE(pollUntil([&] { return server.accept(); }));
    EXPECT_TRUE(pollUntil([&] {
        server.pump();
        std::string got(server.received().begin(), server.received().end());
        return got.find("\r\n\r\n") != std::string::npos;
    }));
    std::string head(server.received().begin(), server.received().end());
    EXPECT_TRUE(head.starts_with("POST /game/data/get_msgs ")) << head;
    // An empty body goes out with an explicit length of 0, so it is a complete reply and not a
    // broken one.
    server.send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
                std::string(body));
    EXPECT_TRUE(pollUntil([&] { return !outcome.empty(); }));
    return outcome;
}

TEST(HttpSocket, HandsTheReplyTextOnAndAnEmptyReplyToTheErrorCallback) {
    EXPECT_EQ(exchange("{\"msgs\":[]}"), "data:{\"msgs\":[]}");
    EXPECT_EQ(exchange(""), "error");
}

TEST(TeamService, ClearingStorageDeletesOnlyInsideTheDirectoryAndFollowsNoLink) {
    namespace fs = std::filesystem;
    // The process id keeps the trees of parallel runs apart.
    fs::path root = fs::temp_directory_path() / ("dugout-clear-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "storage/assets");
    fs::create_directories(root / "outside");
    std::ofstream(root / "storage/assets/a.png") << "x";
    std::ofstream(root / "outside/keep.txt") << "keep";
    // This link lies inside the storage, while the next one is passed as the storage directory
    // itself. Both lead to the file that must survive.
    fs::create_directory_symlink(root / "outside", root / "storage/link");
    fs::create_directory_symlink(root / "outside", root / "alias");

    EXPECT_FALSE(TeamService::clearStorageDirectory(root / "alias")) << "a linked storage directory is refused";
    EXPECT_TRUE(fs::exists(root / "outside/keep.txt"));
    EXPECT_TRUE(TeamService::clearStorageDirectory(root / "storage"));
    EXPECT_TRUE(fs::is_empty(root / "storage"));
    EXPECT_TRUE(fs::exists(root / "outside/keep.txt"));
    EXPECT_FALSE(TeamService::clearStorageDirectory(root / "missing"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace dugout::test
