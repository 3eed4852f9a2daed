// The reply sweep: while it runs, each reply and push the server sends is spoiled in one way, a different way
// each time the same service id comes round, until every way has been tried once. The ways: the whole
// message garbled, refused with a code no client knows, never answered, or cut off with the connection
// midway; and, member by member, the member removed, set to null, to the wrong type, to a negative, huge
// or unknown number, or to an empty or very long list or text. The server's own state is left as the true
// answer left it, as when a real server's reply is lost or mangled on the way.
//
// Several sandboxes can share one sweep: shard k of n takes every n-th way, starting at the k-th. Each message
// is spoiled only by a seeded chance (the rate), so that a player still gets past the login and on to the
// services behind it.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

struct Spoil {
    enum class Kind {
        Garble,        // bytes that do not decode
        UnknownError,  // an error status with a code no table holds
        NoAnswer,      // nothing comes back
        CutOff,        // half the message, then the connection ends
        Remove,
        Null,
        WrongType,
        Negative,
        Huge,
        UnknownId,
        Empty,
        Long,
    };
    Spoil() = default;
    Spoil(Kind k, nlohmann::json::json_pointer m = nlohmann::json::json_pointer()) : kind(k), member(std::move(m)) {}

    Kind kind = Kind::Garble;
    nlohmann::json::json_pointer member;  // the member spoiled, for the member kinds

    bool wholeMessage() const { return kind <= Kind::CutOff; }
    // "remove /list/0/id", "garble".
    std::string describe() const;
};

class Sweep {
public:
    // The code of the unknown error.
    static constexpr int kUnknownCode = 987654;
    // The number no table holds as an id.
    static constexpr long long kUnknownId = 987654321;
    // How many members of one message are spoiled one by one, depth first; lists are entered through their
    // first element only.
    static constexpr std::size_t kMaxMembers = 64;
    static constexpr int kMaxDepth = 4;

    // Every way to spoil this message, the whole-message ways last. A push has no status to refuse with and
    // no request waiting on it, so only garbling and its members.
    static std::vector<Spoil> spoilsOf(const nlohmann::json& message, bool push);
    // The message with a member spoil applied.
    static nlohmann::json apply(const Spoil& spoil, nlohmann::json message);

    void start(int shard, int shards, std::uint64_t seed, double rate);
    void stop() { on_ = false; }
    bool on() const { return on_; }

    // The spoil for this reply or push, or none when every way of it (of this shard) has been tried; counted.
    std::optional<Spoil> next(const std::string& serviceId, const nlohmann::json& message, bool push);

    struct Applied {
        std::string serviceId;
        bool push = false;
        std::string spoil;
    };
    // What was spoiled since the last take, oldest first.
    std::vector<Applied> take();
    std::int64_t replies() const { return replies_; }
    std::int64_t spoiled() const { return spoiled_; }
    // Service ids met, with how many of their ways (of the last message seen) are still to come.
    std::map<std::string, std::int64_t> remaining() const;

private:
    bool on_ = false;
    double rate_ = 1;
    std::mt19937_64 chance_;
    int shard_ = 0;
    int shards_ = 1;
    struct Progress {
        std::int64_t taken = 0;  // how many of this shard's ways have gone
        std::int64_t ways = 0;   // of the last message seen
    };
    std::map<std::string, Progress> progress_;
    std::deque<Applied> applied_;
    std::int64_t replies_ = 0;
    std::int64_t spoiled_ = 0;
};

}  // namespace sandbox
