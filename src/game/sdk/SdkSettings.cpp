#include "game/sdk/SdkSettings.h"

namespace dugout {

void SdkSettings::apply(const Value& sdk) {
    if (!sdk.isObject()) return;
    auto text = [&sdk](const char* key, std::string& into) {
        if (sdk.has(key)) into = sdk[key].asString();
    };
    text("brioAppId", brioAppId);
    text("brioAppKey", brioAppKey);
    text("talloAppId", talloAppId);
    text("talloAppKey", talloAppKey);
    text("offerId", offerId);
    text("iapOfferId", iapOfferId);
    text("pushAppKey", PQ_IOS_APP_KEY);
    text("inviteHost", inviteHost);
    text("regionalSdkUrl", regionalSdkUrl);
    text("regionalAppIdVN", regionalAppIdVN);
    text("regionalAppIdTH", regionalAppIdTH);
    text("regionalAppKey", regionalAppKey);
    text("providerKey", providerKey);
    if (sdk.has("pushAppId")) PQ_IOS_APP_ID = sdk["pushAppId"].asNumber();
}

}  // namespace dugout
