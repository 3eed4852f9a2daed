// The publisher's application ids and keys, and the links built from them. They are settings of the
// build, not constants of the code: a publisher edition reads them from its descriptor.
#pragma once

#include <string>

namespace dugout {

struct SdkSettings {
    static inline std::string brioAppId = "1104867890";
    static inline std::string brioAppKey;
    static inline std::string talloAppId = "wx5f1c3d8e2b7a9064";
    static inline std::string talloAppKey;
    static inline std::string offerId = "1104867890";
    static inline std::string inviteHost = "https://gamecenter.halvane.example";

    // The game centre's invitation link, for when the server list names no game page.
    static std::string inviteUrl() { return inviteHost + "/invite?pf=invite&appid=" + brioAppId + "&plat=brio"; }
};

}  // namespace dugout
