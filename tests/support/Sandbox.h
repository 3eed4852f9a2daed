// The sandbox server for tests: started as a child process on free loopback ports with a state file
// of its own, driven through its control endpoints, and stopped when this object goes.
#pragma once

#include <sys/types.h>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dugout::test {

class Sandbox {
public:
    struct Options {
        std::optional<std::string> tables;     // the table sources; the repository's by default
        std::optional<std::string> resources;  // the built pack; the build's by default
        std::uint64_t seed = 1;
        std::string state;  // JSON text to start from; empty for a new state
    };

    Sandbox();
    explicit Sandbox(Options options);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    int webPort() const { return webPort_; }
    int gamePort() const { return gamePort_; }
    int giftPort() const { return giftPort_; }
    std::string webRoot() const { return "http://127.0.0.1:" + std::to_string(webPort_); }
    // The hex key it shares with the payment provider: notices of paid purchases are signed with it.
    const std::string& providerKey() const { return providerKey_; }
    const std::string& statePath() const { return statePath_; }

    void seed(std::uint64_t seed);
    // The server clock in milliseconds since 1970; once set it stands still until set or advanced.
    void setClock(std::int64_t ms);
    void advanceClock(std::int64_t ms);
    std::int64_t clock();

    // The whole state as JSON text, and a merge patch onto it (members replace, null removes).
    std::string state();
    void editState(std::string_view mergePatch);

    // A push to the logged-in connections of the account, or of everyone; returns how many.
    int push(std::string_view serviceId, std::string_view payloadJson, std::string_view account = {});
    // Closes game connections at once, as a network would.
    int dropConnections(std::string_view account = {});

    // How bytes go to game clients: as they are made; each byte in a write of its own; or held and
    // written in one piece with the next reply (the greeting of a connection made meanwhile too).
    enum class Delivery { Normal, ByteByByte, Together };
    void deliver(Delivery delivery);

    enum class Fault { Refuse, Stall, Late, Garble, Drop };
    // The next count requests (of that service id, when given) are refused with code, left
    // unanswered, answered only after delayMs of real time, answered with bytes that do not decode, or
    // end the connection.
    void fail(Fault fault, std::string_view serviceId = {}, int count = 1, int code = 0, int delayMs = 500);
    void clearFaults();

    // The reply sweep: each reply and push spoiled in one way, another way each time its service id comes
    // round, until every way (of this shard of them) has been tried once; a message is spoiled by a seeded
    // chance of `rate`.
    void startSweep(std::uint64_t seed, double rate = 1, int shard = 0, int shards = 1);
    void stopSweep();
    struct SweepReport {
        std::int64_t replies = 0;  // replies and pushes sent while the sweep ran
        std::int64_t spoiled = 0;
        std::vector<std::string> applied;               // "service-id spoil" since the last report, oldest first
        std::map<std::string, std::int64_t> remaining;  // ways still to come, by service id ("push " for pushes)
    };
    SweepReport sweepReport();

    struct Received {
        std::string serviceId;                   // empty for a web request
        std::string path;                        // the web request's path
        std::map<std::string, std::string> rps;  // parameters, or the web request's query
        std::string ri;
        int messageType = 0;
        bool unknown = false;  // no answer is registered for the service id
    };
    std::vector<Received> received(std::string_view serviceIdOrPath = {});
    bool sent(std::string_view serviceIdOrPath) { return !received(serviceIdOrPath).empty(); }
    std::vector<std::string> unknownServices();
    void clearReceived();

    // Stops the server and returns its exit status (0 for a clean stop, with no sanitizer report).
    int stop();

    // Raw access to the web side, for what has no call above.
    std::string get(const std::string& path);
    std::string post(const std::string& path, const std::string& body);

private:
    std::string providerKey_;
    void start(const Options& options);
    std::string request(const char* method, const std::string& path, const std::string& body);

    std::string dir_;
    std::string statePath_;
    pid_t pid_ = -1;
    int exitStatus_ = -1;
    int webPort_ = 0;
    int gamePort_ = 0;
    int giftPort_ = 0;
};

}  // namespace dugout::test
