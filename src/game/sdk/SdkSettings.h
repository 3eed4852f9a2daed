// The platforms' application ids, keys and service addresses, and the links built from them. They are
// settings of the build, not constants of the code: the application descriptor's "sdk" object replaces
// any of them (apply), and the values here only stand in for a build that names none.
#pragma once

#include <string>

#include "platform/data/Value.h"

namespace dugout {

struct SdkSettings {
    // The publisher.
    static inline std::string brioAppId = "1104867890";
    static inline std::string brioAppKey;
    static inline std::string talloAppId = "wx5f1c3d8e2b7a9064";
    static inline std::string talloAppKey;
    static inline std::string offerId = "1104867890";
    // The iOS edition's in-app purchase offer, and its push service's identity.
    static inline std::string iapOfferId = "1450012345";
    static inline double PQ_IOS_APP_ID = 2200123456;
    static inline std::string PQ_IOS_APP_KEY;
    static inline std::string inviteHost = "https://gamecenter.halvane.example";

    // The regional publisher: its SDK service, the app id of each region, and the application key.
    static inline std::string regionalSdkUrl = "https://sdk.ostrel.example/cxf/wsInterface/";
    static inline std::string regionalAppIdVN = "30001";
    static inline std::string regionalAppIdTH = "30002";
    static inline std::string regionalAppKey;

    // The key that the desktop's stand-in payment provider signs its notices of paid purchases with, as
    // hex; shared with the pay server that it notifies, never with a player. Empty: no notice is sent.
    static inline std::string providerKey;

    // The game centre's invitation link, for when the server list names no game page.
    static std::string inviteUrl() { return inviteHost + "/invite?pf=invite&appid=" + brioAppId + "&plat=brio"; }

    // Takes the values that `sdk` names (the descriptor's "sdk" object); the others stay.
    static void apply(const Value& sdk);
};

}  // namespace dugout
