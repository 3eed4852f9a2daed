// The one entry point from the game to the platform: picks the handler of the running edition and routes
// login, logout, payment, sharing, friend invitation and the guest test through it. Lives for the whole
// process; a logout or reconnect keeps the handler and the listeners it registered.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/BaseManager.h"
#include "game/sdk/BaseSDKObject.h"
#include "platform/data/Value.h"

namespace dugout {

class Texture;

class SDKManger : public BaseManager {
public:
    // The handler of each edition: the publisher's on 1 and 2, the regional ones on 10, 11, 20 and 21.
    // An edition without one (the desktop build) gets none and touches no SDK.
    static std::unique_ptr<BaseSDKObject> editionHandler(int edition, GameManager& gm);
    // Replaces the table above when set (tests).
    using HandlerMaker = std::function<std::unique_ptr<BaseSDKObject>(int edition, GameManager& gm)>;
    static inline HandlerMaker makeHandler;

    SDKManger();

    void brioLogin();
    void talloLogin();
    // 1 logs in with the messaging service; any other value with the chat app.
    void loginByBinding(int index);
    void guestLogin();
    void logout();

    bool isTalloInstalled() const;
    bool isBrioLogin() const;
    bool isTalloLogin() const;
    // What the publisher SDK records as the login; asked of the SDK itself.
    bool isBrioPlatform() const;
    bool isTalloPlatform() const;

    // `obj`: null, an edition's purchase description, true (the first-charge offer), or an iOS offer
    // (an object with "productID", "fk" and "itemStr").
    void recharge(const Value& obj = {});
    // Shares the current screen. `type`: 1 messaging space, 2 messaging friend, 3 chat friend, 4 chat feed.
    void share(bool showSelect = false, int type = 1, bool isShowModle = false);
    void addPlatformFiend();
    // The membership of the publisher's messaging service is taken out in its own app; an edition without
    // that app says so. False when it said so.
    bool offerMembership();
    // False when the publisher's iOS edition is logged in as a guest; with `isAlert` it offers the binding.
    bool notGuestState(bool isAlert = true, const std::string& des = "需要绑定Brio账号成为正式用户才能使用社交功能哦");

    void destroy() override {}

    BaseSDKObject* sdkObject() const { return sdkObject_.get(); }
    // The main face still has to show this login's guest prompt.
    bool isAlertGuessTip = true;
    // The share picker's frame choice, read by the picker when it opens.
    bool shareSelectShowModle = false;

    // The framed share's picture load: calls back with the picture, or null when it cannot be had.
    std::function<void(const std::string& url, std::function<void(std::shared_ptr<Texture>)> done)> loadImage;

private:
    static bool isRegional(int edition);
    static bool isIosOffer(const Value& obj);
    void shareImg(int type);
    void openView(int id, bool closeOther = true) const;
    void lockStage(bool value) const;

    std::unique_ptr<BaseSDKObject> sdkObject_;
};

}  // namespace dugout
