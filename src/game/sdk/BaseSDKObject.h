// The base of the per-edition platform handlers: one login, payment and sharing path per platform SDK.
// The base versions do nothing or answer false.
#pragma once

#include <memory>

#include "platform/data/Value.h"

namespace dugout {

class GameManager;
class Texture;

class BaseSDKObject {
public:
    explicit BaseSDKObject(GameManager& gm) : gm(gm) {}
    virtual ~BaseSDKObject() = default;
    BaseSDKObject(const BaseSDKObject&) = delete;
    BaseSDKObject& operator=(const BaseSDKObject&) = delete;

    // `successFun` is never used; callers pass nothing.
    virtual void brioLogin() {}
    virtual void talloLogin() {}
    virtual void guestLogin() {}
    // `obj` describes the purchase, in the edition's own form; null for the edition's default offer.
    virtual void recharge(const Value& obj = {}) { (void)obj; }
    // `obj` is the share type (null counts as 1); `mask`, when given, is a frame drawn over the screenshot.
    virtual void share(const Value& obj = {}, std::shared_ptr<Texture> mask = nullptr) {
        (void)obj;
        (void)mask;
    }
    virtual bool isTalloInstalled() const { return false; }
    virtual bool isBrioLogin() const { return false; }
    virtual bool isTalloLogin() const { return false; }
    virtual void logout() {}

protected:
    GameManager& gm;
};

}  // namespace dugout
