// Authentication of a connection. Every login type of every edition sends "Control.auth"; the account
// is the typed name on the development edition and the platform's open id elsewhere. The sandbox
// trusts the platform, so any non-empty account is let in, and one it has not seen starts with no club.
#include "Services.h"
#include "World.h"

#include <set>

namespace sandbox {
namespace {

using nlohmann::json;

const std::set<std::string> kOpenIdTypes = {"loginFromBrio",       "loginFromTallo",       "loginFromGuest",
                                            "loginFromOstrelVN",   "loginFromOstrelVNAnd", "loginFromOstrelTH",
                                            "loginFromOstrelTHAND"};

const Services::Answer auth(
    "Control.auth",
    [](Call& call) {
        call.top["success"] = false;  // until the account is known
        auto type = call.text("type");
        std::string account;
        if (type == "loginFromFlash") {
            account = call.required("accountName");
        } else if (kOpenIdTypes.contains(type)) {
            account = call.required("openid");
        } else {
            throw ServiceError{ErrorCode::kBadParameter, "unknown login type " + type};
        }
        call.world.account(account);
        call.session.account = account;
        call.session.teamId = 0;
        call.top["success"] = true;
        return json::object();
    },
    true);

// Binding a guest to a platform account: the guest's clubs pass to that account, and the connection plays
// on as it. An account that already owns clubs is not bound over.
const Services::Answer bindGuest("TeamService.bindGuest", [](Call& call) {
    auto openid = call.required("openid");
    auto guest = call.session.account;
    if (openid == guest) {
        return json::object();
    }
    auto& target = call.world.account(openid);
    if (target.contains("teams") && !target["teams"].empty()) {
        throw ServiceError{ErrorCode::kBadParameter, "that platform account has clubs of its own"};
    }
    auto teams = call.world.account(guest).value("teams", json::array());
    for (const auto& id : teams) {
        if (auto* club = call.world.club(id.get<std::int64_t>())) {
            (*club)["account"] = openid;
        }
    }
    call.world.account(openid)["teams"] = teams;
    call.world.account(guest)["teams"] = json::array();
    call.session.account = openid;
    call.world.changed();
    return json::object();
});

}  // namespace
}  // namespace sandbox
