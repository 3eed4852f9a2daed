/*
 * Sends each kind of login as the same Control.auth request, told apart by its type string and by
 * the credentials that go with it. Success goes to the caller's reply, while a refusal goes to one
 * shared handler, so a caller cannot supply its own. That handler calls openLogin and
 * platformLogout, which must be set beforehand for a refusal to have an effect.
 */
#include "services/LoginService.h"

namespace dugout {

// The account travels as accountName, with a sign in place of the accessToken the next logins
// send.
void LoginService::loginFromFlash(const Value& accountId, const Value& sign, Reply success) {
    invoke("Control.auth", Value::object({{"accountName", accountId}, {"sign", sign}, {"type", "loginFromFlash"}}),
           std::move(success), refusal());
}

void LoginService::loginFromBrio(const Value& openid, const Value& accessToken, Reply success) {
    invoke("Control.auth", Value::object({{"openid", openid}, {"accessToken", accessToken}, {"type", "loginFromBrio"}}),
           std::move(success), refusal());
}

void LoginService::loginFromTallo(const Value& openid, const Value& accessToken, Reply success) {
    invoke("Control.auth",
           Value::object({{"openid", openid}, {"accessToken", accessToken}, {"type", "loginFromTallo"}}),
           std::move(success), refusal());
}

void LoginService::loginFromGuest(const Value& openid, const Value& accessToken, Reply success) {
    invoke("Control.auth",
           Value::object({{"openid", openid}, {"accessToken", accessToken}, {"type", "loginFromGuest"}}),
           std::move(success), refusal());
}

// Carries openid alone, with no token.
void LoginService::loginFromOstrelVN(const Value& openid, Reply success) {
    invoke("Control.auth", Value::object({{"openid", openid}, {"type", "loginFromOstrelVN"}}), std::move(success),
           refusal());
}

// The type string ends in And here, while the TH login below ends in AND; the strings are not
// built from the method names.
void LoginService::loginFromOstrelVNAND(const Value& openid, Reply success) {
    invoke("Control.auth", Value::object({{"openid", openid}, {"type", "loginFromOstrelVNAnd"}}), std::move(success),
           refusal());
}

void LoginService::loginFromOstrelTH(const Value& openid, Reply success) {
    invoke("Control.auth", Value::object({{"openid", openid}, {"type", "loginFromOstrelTH"}}), std::move(success),
           refusal());
}

void LoginService::loginFromOstrelTHAND(const Value& openid, Reply success) {
    invoke("Control.auth", Value::object({{"openid", openid}, {"type", "loginFromOstrelTHAND"}}), std::move(success),
           refusal());
}

// Builds a fresh reply bound to this object for each login, so every login ends in the same
// handler when refused.
ServiceManager::Reply LoginService::refusal() {
    return Reply(this, &LoginService::onAuthRefused);
}

// A refused login returns to the login screen without a toast; the connection stays open for the next try.
void LoginService::onAuthRefused(const Value& /*message*/) {
    // Each hook is tested before its call, so either may be left unset without stopping the other;
    // the login screen opens before the platform logout runs.
    if (openLogin) openLogin();
    if (platformLogout) platformLogout();
}

}  // namespace dugout
