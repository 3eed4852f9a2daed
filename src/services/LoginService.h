// Authenticates a freshly opened connection; each platform edition logs in with its own type.
#pragma once

#include <functional>

#include "services/BaseService.h"

namespace dugout {

class LoginService : public BaseService {
public:
    using BaseService::BaseService;
    // What a refused login leads to beyond the login screen: the platform account's logout.
    static inline std::function<void()> platformLogout;
    // Opens the login screen; set by the connection manager.
    static inline std::function<void()> openLogin;

    void loginFromFlash(const Value& accountId, const Value& sign, Reply success = {});
    void loginFromBrio(const Value& openid, const Value& accessToken, Reply success = {});
    void loginFromTallo(const Value& openid, const Value& accessToken, Reply success = {});
    void loginFromGuest(const Value& openid, const Value& accessToken, Reply success = {});
    void loginFromOstrelVN(const Value& openid, Reply success = {});
    void loginFromOstrelVNAND(const Value& openid, Reply success = {});
    void loginFromOstrelTH(const Value& openid, Reply success = {});
    void loginFromOstrelTHAND(const Value& openid, Reply success = {});

private:
    Reply refusal();
    void onAuthRefused(const Value& message);
};

}  // namespace dugout
