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

}  // namespace
}  // namespace sandbox
