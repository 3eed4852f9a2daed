/*
 * Keeps the answers by service id and reads the parameters and the club of a call. Answer objects
 * fill the table while static objects are built, and find looks up the handler for a request.
 */
#include "Services.h"

#include "World.h"

#include <cstdlib>
#include <iostream>
#include <map>

namespace sandbox {
namespace {

// A static inside a function is built on first use, so answers can register from any source file
// whatever the order of static initialisation.
std::map<std::string, Services::Entry>& table() {
    static std::map<std::string, Services::Entry> entries;  // built before main, read after
    return entries;
}

}  // namespace

Services::Answer::Answer(const char* serviceId, Handler handler, bool openBeforeAuth) {
    if (!table().emplace(serviceId, Entry{std::move(handler), openBeforeAuth}).second) {
        std::cerr << "sandbox: two answers for " << serviceId << "\n";
        std::abort();
    }
}

const Services::Entry* Services::find(const std::string& serviceId) {
    auto it = table().find(serviceId);
    return it == table().end() ? nullptr : &it->second;
}

std::vector<std::string> Services::ids() {
    std::vector<std::string> list;
    for (const auto& [id, entry] : table()) {
        list.push_back(id);
    }
    return list;
}

std::string Call::text(const std::string& key) const {
    auto it = rps_.find(key);
    if (it == rps_.end()) {
        return {};
    }
    // A value that is not a string reads as its JSON text, so 5 gives "5" and true gives "true";
    // number() relies on this.
    return it->is_string() ? it->get<std::string>() : it->dump();
}

long long Call::number(const std::string& key) const {
    return std::strtoll(text(key).c_str(), nullptr, 10);
}

std::string Call::required(const std::string& key) const {
    auto value = text(key);
    if (value.empty()) {
        throw ServiceError{ErrorCode::kBadParameter, "missing parameter " + key};
    }
    return value;
}

nlohmann::json& Call::club() const {
    // A teamId of 0 means no team login yet.
    auto* club = session.teamId ? world.club(session.teamId) : nullptr;
    if (!club) {
        throw ServiceError{ErrorCode::kNoSuchTeam, "no team logged in"};
    }
    return *club;
}

nlohmann::json Call::clubList(const char* member) const {
    return nlohmann::json{{"list", club().value(member, nlohmann::json::array())}};
}

}  // namespace sandbox
