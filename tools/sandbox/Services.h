// The table of answers, keyed by service id. Each feature area registers its answers from its own file
// with a static Services::Answer, so areas are added side by side:
//
//     static const Services::Answer heartbeat("TeamService.heartbeat", [](Call& call) {
//         return nlohmann::json::object();
//     });
//
// An answer returns the reply body (`rsp`), throws ServiceError to refuse, and may push messages,
// which go out before its reply.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

class World;

// Exception codes the sandbox itself raises.
namespace ErrorCode {
constexpr int kUnknownService = 1000000;
constexpr int kNotAuthenticated = 1000001;
constexpr int kBadParameter = 1000005;  // 参数错误
constexpr int kNoSuchTeam = 400001;     // 球队不存在
constexpr int kRefusedByTest = 1000010;
}  // namespace ErrorCode

struct ServiceError {
    int code;
    std::string message;
    int status = 1;  // the reply's sc; some refusals of the game come with 2
};

// Who is at the other end of one connection.
struct Session {
    std::uint64_t connection = 0;
    int messageType = 0;
    std::string account;      // set by a successful authentication
    std::int64_t teamId = 0;  // set by the team login
};

class Call {
public:
    Call(World& world, Session& session, const nlohmann::json& rps) : world(world), session(session), rps_(rps) {}

    World& world;
    Session& session;

    // Parameters arrive as text; a missing one reads as empty text or 0.
    std::string text(const std::string& key) const;
    long long number(const std::string& key) const;
    // The text parameter, refused with kBadParameter when missing or empty.
    std::string required(const std::string& key) const;

    // The calling club, refused when the session has not logged into one.
    nlohmann::json& club() const;
    // {"list": the club's stored list of that name}, empty when it has none yet.
    nlohmann::json clubList(const char* member) const;

    void push(std::string serviceId, nlohmann::json payload) {
        pushes.emplace_back(std::move(serviceId), std::move(payload));
    }
    // A push to every logged-in club, the caller's connection included, as the game's chat goes out.
    void broadcast(std::string serviceId, nlohmann::json payload) {
        broadcasts.emplace_back(std::move(serviceId), std::move(payload));
    }
    std::vector<std::pair<std::string, nlohmann::json>> broadcasts;
    // Members of the reply beside `rsp` (the authentication's `success`).
    nlohmann::json top = nlohmann::json::object();
    std::vector<std::pair<std::string, nlohmann::json>> pushes;

private:
    const nlohmann::json& rps_;
};

class Services {
public:
    using Handler = std::function<nlohmann::json(Call&)>;

    struct Answer {
        // openBeforeAuth: may be answered before the connection has authenticated.
        Answer(const char* serviceId, Handler handler, bool openBeforeAuth = false);
    };

    struct Entry {
        Handler handler;
        bool openBeforeAuth = false;
    };
    static const Entry* find(const std::string& serviceId);
    static std::vector<std::string> ids();
};

}  // namespace sandbox
