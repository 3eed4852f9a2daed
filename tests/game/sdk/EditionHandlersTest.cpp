/*
 * Drives the publisher and regional handlers through login, purchase, order and share, and checks
 * what reaches Core, the dialogs and the pay-order port. The fixture replaces the static ports
 * with lambdas that write into its own members, so outcomes are read from there. The simulated
 * extensions answer a login or purchase when they are polled, which is why settle() stands between
 * such a request and the check of its result. The SDK singletons, Config, Core and the ports are
 * shared by the whole process, so SetUp and TearDown must bracket the handler tests. The push test
 * at the end uses no fixture and does its own wiring and unhooking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Dialogs.h"
#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/modules/view/login/SelectManager.h"
#include "game/sdk/HVSDK.h"
#include "game/sdk/HVSDKHandler.h"
#include "game/sdk/OstrelSDK.h"
#include "game/sdk/PayOrder.h"
#include "game/sdk/PushNotifications.h"
#include "game/sdk/RegionalSDKHandlers.h"
#include "game/sdk/SdkSettings.h"
#include "game/sdk/SimulatedPublisherExtension.h"
#include "game/sdk/SimulatedRegionalExtension.h"
#include "platform/native/RemoteNotifications.h"

namespace dugout {
namespace {

// The handlers against the stand-in extensions, with the dialogs, the pay-order server and the server list
// recorded.
struct EditionHandlersTest : ::testing::Test {
    // The SDKs are reset before the new extension set is installed, so a handler built in the test
    // starts from a fresh context and not from one an earlier test opened.
    void SetUp() override {
        HVSDK::reset();
        OstrelSDK::reset();
        extensions.add(publisher);
        extensions.add(regional);
        HVSDK::useExtensions(&extensions);
        OstrelSDK::useExtensions(&extensions);
        Dialogs::alert = [this](const AlertRequest& r) { alerts.push_back(r); };
        Dialogs::toast = [this](const std::string& t) { toasts.push_back(t); };
        // Nothing is sent: the URL is logged and the two callbacks are kept, so that a test can
        // play the server whenever it likes. A later order overwrites both callbacks, and a test
        // that still needs the earlier ones must copy them first. Returning true tells the caller
        // that the order has started.
        PayOrder::send = [this](const std::string& url, PayOrder::Done done, PayOrder::Failed failed) {
            orders.push_back(url);
            answer = std::move(done);
            fail = std::move(failed);
            return true;
        };
        auto& gm = GameManager::getInstance();
        gm.selectManager = std::make_shared<SelectManager>();
        // The request is counted and its callbacks are dropped, so the server list is never
        // answered. A login is followed here up to the point where it asks for the servers.
        gm.selectManager->ports.httpPost = [this](const std::string&, auto, auto) { ++serverLists; };
        // The payload is kept as a number: 1 for a completed purchase, 0 for a failed one. A
        // payload that is not an int would show up as -1 and match neither.
        EventDrive::registerEvent(HVSDKHandler::rechargeOver, EventHandler::unowned([this](const EventPayload& p) {
                                      rechargeOver.push_back(payloadAs<int>(p, -1));
                                  }));
        // The whole table is copied before two entries are overwritten, because TearDown puts it
        // back in one piece.
        savedWords = LanguageCofObj::dataHash;
        LanguageCofObj::dataHash["50000462"] = "支付成功";
        LanguageCofObj::dataHash["50000463"] = "支付失败";
        // A login leaves its results in Core, which outlives the test. Without this clearing, the
        // check that userName is still empty before the poll could fail on a name from an earlier
        // test.
        Core::userName.clear();
        Core::ShakeBindingStatus = false;
        Core::CutToGuestLogin = false;
    }
    // The ports and the event handler capture this fixture, and the SDKs hold a pointer to its
    // extensions member. They are all detached here, while the fixture still exists, so that no
    // later call runs into a destroyed object.
    void TearDown() override {
        EventDrive::destroy();
        LanguageCofObj::dataHash = savedWords;
        GameManager::getInstance().selectManager.reset();
        PayOrder::send = {};
        Dialogs::alert = {};
        Dialogs::toast = {};
        HVSDK::reset();
        OstrelSDK::reset();
        HVSDK::useExtensions(nullptr);
        OstrelSDK::useExtensions(nullptr);
        Config::PLATFORM_ID = 0;
    }
    // Runs one round of polling, which delivers the answers that are due. A request started from
    // inside such an answer may need a second round, as in the binding test.
    void settle() { extensions.pollAll(); }

    // The test keeps its own pointer to the extension it registers, so it can set failures on it
    // and read its call log while the SDK is using it.
    std::shared_ptr<SimulatedPublisherExtension> publisher = std::make_shared<SimulatedPublisherExtension>();
    std::shared_ptr<SimulatedRegionalExtension> regional = std::make_shared<SimulatedRegionalExtension>();
    NativeExtensions extensions;
    std::vector<AlertRequest> alerts;
    std::vector<std::string> toasts;
    std::vector<std::string> orders;
    std::vector<int> rechargeOver;
    // The callbacks of the newest order. They are empty until a recharge has reached
    // PayOrder::send, so a test asserts or knows that an order went out before it calls them.
    PayOrder::Done answer;
    PayOrder::Failed fail;
    int serverLists = 0;
    decltype(LanguageCofObj::dataHash) savedWords;
};

TEST_F(EditionHandlersTest, APlatformLoginHandsItsTokensToTheGameOnceAndLeadsToTheServers) {
    Config::PLATFORM_ID = Config::PLATFORM_HV_AND;
    // Building the handler is what initialises the extension: initArgs is read right after it,
    // with no poll in between.
    HVSDKHandler hv(GameManager::getInstance(), Config::PLATFORM_HV_AND);
    EXPECT_EQ(publisher->initArgs[0].asString(), SdkSettings::brioAppId);
    EXPECT_EQ(publisher->initArgs[3].asString(), SdkSettings::talloAppId) << "the chat app's key slot holds its id";
    hv.brioLogin();
    EXPECT_TRUE(Core::userName.empty()) << "the answer comes a moment later";
    settle();
    EXPECT_EQ(Core::userName, hv.openId);
    EXPECT_EQ(Core::passWord, hv.accessToken);
    EXPECT_EQ(serverLists, 1);

    // Already logged in with the messaging service: nothing is asked of the SDK.
    const auto asked = publisher->calls.size();
    // The login record left by the first login makes this one stop early. The log size taken just
    // before isolates what this call alone asks of the extension.
    hv.brioLogin();
    settle();
    EXPECT_EQ(publisher->calls.size(), asked + 2) << "only the record and the flag are read";
    EXPECT_EQ(serverLists, 1);
}

// The flag alone selects the prompt. The Tallo flags are also injected into brioLogin(), and they
// still give the Tallo texts.
TEST_F(EditionHandlersTest, LoginFailuresPromptByTheirFlag) {
    Config::PLATFORM_ID = Config::PLATFORM_HV_AND;
    HVSDKHandler hv(GameManager::getInstance(), Config::PLATFORM_HV_AND);
    struct Case {
        int flag;
        const char* text;  // null: only the toast
        bool quits;
    };
    const Case cases[] = {
        {HVSDK::eFlag_BRIO_NotSupportApi, "你的brio版本较低，请升级您的brio后再次尝试登陆!", true},
        {HVSDK::eFlag_BRIO_NetworkErr, nullptr, false},  // a network error is worth a retry, not an upgrade
        {HVSDK::eFlag_BRIO_NotInstall, "需要安装手机Brio才能进行游戏！", true},
        {HVSDK::eFlag_TL_NotInstall, "需要安装Tallo才能进行游戏！", true},
        {HVSDK::eFlag_TL_UserCancel, "用户取消Tallo授权，请重新授权!", false},
        {HVSDK::eFlag_TL_LoginFail, "Tallo授权失败，请获取授权!", false},
        {HVSDK::eFlag_BRIO_UserCancel, nullptr, false},
    };
    for (const Case& c : cases) {
        alerts.clear();
        toasts.clear();
        publisher->failLoginWith = c.flag;
        // Clears the login record, so that brioLogin() really asks the extension and does not stop
        // at an existing login.
        hv.logout();
        hv.brioLogin();
        settle();
        if (!c.text) {
            EXPECT_TRUE(alerts.empty()) << c.flag;
            EXPECT_EQ(toasts, std::vector<std::string>{"登录失败，请重新登录！"}) << c.flag;
            continue;
        }
        // An ASSERT, because the lines after it index alerts[0], which must not be touched when
        // the list is empty.
        ASSERT_EQ(alerts.size(), 1u) << c.flag;
        EXPECT_EQ(alerts[0].text, c.text);
        EXPECT_TRUE(alerts[0].withCancel);
        // The quits column is tested by whether the OK button has an action at all. The action
        // itself is not run here.
        EXPECT_EQ(static_cast<bool>(alerts[0].onOk), c.quits) << c.flag;
    }
    EXPECT_EQ(serverLists, 0);
}

// The flow is a guest login, a binding attempt that fails, and an automatic return to the guest.
// The server list is requested by the first step only, so the count stays at 1 to the end.
TEST_F(EditionHandlersTest, AFailedBindingLoginFallsBackToTheGuestAndTheSettings) {
    Config::PLATFORM_ID = Config::PLATFORM_HV_IOS;
    HVSDKHandler hv(GameManager::getInstance(), Config::PLATFORM_HV_IOS);
    hv.guestLogin();
    settle();
    ASSERT_EQ(serverLists, 1);
    const std::string guest = Core::userName;

    // This status marks the next login as a binding, which changes both what a failure does and
    // where the login after it leads.
    Core::ShakeBindingStatus = true;
    publisher->failLoginWith = HVSDK::eFlag_TL_UserCancel;
    // Limits the failure to one login. The Tallo login uses it up, and the guest login of the
    // fallback can then succeed; with an unlimited failure the fallback would fail as well.
    publisher->failLoginsLeft = 1;
    hv.logout();
    hv.talloLogin();
    settle();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "用户取消Tallo授权，请重新授权!");
    // The fallback logs in as a guest again, which leads back to the settings, not to the servers.
    settle();
    EXPECT_FALSE(Core::ShakeBindingStatus);
    EXPECT_FALSE(Core::CutToGuestLogin);
    EXPECT_EQ(serverLists, 1);
    EXPECT_EQ(publisher->loginRecord, HVSDK::EPlatform_GUEST);
    EXPECT_NE(Core::userName, guest) << "the guest's new tokens";
    EXPECT_TRUE(HVSDKHandler::isGustUser());
}

// The refusals before a purchase starts give at most a toast. A rechargeOver event belongs to a
// purchase that was really begun, so rechargeOver ends with two entries although recharge() is
// called five times.
TEST_F(EditionHandlersTest, AnIosPurchaseEndsInOneOutcomeAndTheEarlyRefusalsRaiseNothing) {
    Config::PLATFORM_ID = Config::PLATFORM_HV_IOS;
    HVSDKHandler hv(GameManager::getInstance(), Config::PLATFORM_HV_IOS);
    const Value offer = Value::object({{"productID", "coupon60"}, {"fk", 60}, {"itemStr", "60*1"}});
    // The prefix "srv-" and sixteen zeros fill the first 20 characters, which leaves "17" as the
    // zone.
    Core::serverId = "srv-000000000000000017";

    hv.recharge(offer);  // not logged in: stops before anything has started
    EXPECT_EQ(toasts, std::vector<std::string>{"登录平台出错！"});
    EXPECT_EQ(rechargeOver, std::vector<int>{});

    hv.brioLogin();
    settle();
    hv.recharge(Value(true));  // not an offer
    EXPECT_EQ(rechargeOver.size(), 0u);
    hv.recharge(offer);
    settle();
    EXPECT_EQ(rechargeOver, (std::vector<int>{1}));
    EXPECT_EQ(toasts.back(), "充值成功！");
    // A log entry holds the function name at index 0 and the argument list at index 1, so pay is
    // the argument list of the iapPay call.
    const Value& pay = publisher->calls.back()[1];
    EXPECT_EQ(publisher->calls.back()[0].asString(), "iapPay");
    EXPECT_EQ(pay[0].asString(), SdkSettings::iapOfferId);
    EXPECT_EQ(pay[5].asString(), "60");
    EXPECT_EQ(pay[12].asString(), "17") << "the zone is the server id past its 20th character";

    publisher->failPurchaseWith = HVSDK::CODE_IAP_PAY_FAIL;
    hv.recharge(offer);
    settle();
    EXPECT_EQ(rechargeOver.back(), 0);
    EXPECT_EQ(toasts.back(), HVSDKHandler::kRechargeFailed);

    // This refusal comes at once, so no settle() is needed. The event list still reads 1 and 0
    // from the two purchases before it.
    publisher->iapSupported = false;
    hv.recharge(offer);
    EXPECT_EQ(toasts.back(), "请检查IAP支付是否开启！");
    EXPECT_EQ(rechargeOver, (std::vector<int>{1, 0}));
}

// Four orders get four kinds of answer: accepted, refused, none, and unreadable. Each recharge()
// replaces the stored callbacks, so the answer or fail call after it always concerns the newest
// order.
TEST_F(EditionHandlersTest, AnAndroidPayOrderGivesTouchesBackWhateverItsAnswer) {
    Config::PLATFORM_ID = Config::PLATFORM_HV_AND;
    Config::payBaseUrl = "http://pay.example";
    HVSDKHandler hv(GameManager::getInstance(), Config::PLATFORM_HV_AND);
    hv.brioLogin();
    settle();

    hv.recharge();
    ASSERT_EQ(orders.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the URL begins with this text.
    EXPECT_EQ(orders[0].rfind("http://pay.example/pay/partner/halvane_buy_goods?serverId=", 0), 0u);
    EXPECT_NE(orders[0].find("goodsnum=6"), std::string::npos);
    // An accepted order hands its url_params on to the extension: "P-1" arrives as argument 7 of
    // saveGoods.
    answer(R"({"ret": 0, "url_params": "P-1"})");
    EXPECT_EQ(publisher->calls.back()[0].asString(), "saveGoods");
    EXPECT_EQ(publisher->calls.back()[1][7].asString(), "P-1");

    hv.recharge();
    answer(R"({"ret": 3})");  // a refused order: the ticket is no good
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, HVSDKHandler::kTicketInvalid);
    // The list holds the refusal's 0 and nothing else, so the accepted order before it has raised
    // no event so far.
    EXPECT_EQ(rechargeOver, std::vector<int>{0});

    hv.recharge();
    fail();  // no answer in time counts as a network error
    EXPECT_EQ(toasts.back(), HVSDKHandler::kRechargeFailed);
    EXPECT_EQ(rechargeOver, (std::vector<int>{0, 0}));

    hv.recharge();
    answer("<html>busy</html>");  // unreadable: ends quietly
    // Both counts are the same as before this order: an answer that is not JSON brings neither an
    // event nor an alert.
    EXPECT_EQ(rechargeOver.size(), 2u);
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(EditionHandlersTest, AShareWithoutTheChatAppAsksToInstallIt) {
    Config::PLATFORM_ID = Config::PLATFORM_HV_AND;
    HVSDKHandler hv(GameManager::getInstance(), Config::PLATFORM_HV_AND);
    publisher->talloInstalled = false;
    hv.share(Value(4));
    // No stage to take a picture of here: the screenshot's own toast, then the install prompt.
    EXPECT_EQ(toasts, std::vector<std::string>{HVSDKHandler::kShareFailed});
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "你没有安装Tallo，还不能使用该功能");
    // The offer to install sits on the cancel button, so the button labels cannot be swapped
    // without swapping their actions too.
    EXPECT_EQ(alerts[0].cancelLabel, "安装Tallo");
    hv.share(Value(1));
    // The second share adds two toasts to the one from the first, and still nothing reaches the
    // extension's share list.
    EXPECT_EQ(toasts.size(), 3u);
    EXPECT_TRUE(publisher->shares.empty());
}

TEST_F(EditionHandlersTest, ARegionalLoginLeadsToTheServersAndThePaymentUsesTheLatestProduct) {
    Config::PLATFORM_ID = Config::PLATFORM_OSTREL_TH_AND;
    Config::rootUrl = "http://web.example";
    THAndroidSDKHandler th(GameManager::getInstance());
    EXPECT_EQ(regional->initArgs[1].asString(), SdkSettings::regionalAppIdTH);
    th.brioLogin();
    settle();
    EXPECT_EQ(Core::userName, th.openId);
    EXPECT_FALSE(th.openId.empty());
    EXPECT_EQ(serverLists, 1);

    Core::serverId = "7";
    th.recharge(Value::object({{"amt", "5"}, {"goodId", "vn.coupon.5"}}));
    // Copies the first order's callback, since the next recharge() overwrites answer. The test can
    // then let the first order answer after the second has been placed.
    auto first = answer;
    th.recharge(Value::object({{"amt", "20"}, {"goodId", "vn.coupon.20"}}));
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_NE(orders[1].find("/pay/partner/vn_get_order?serverId=7"), std::string::npos);
    EXPECT_NE(orders[1].find("&amt=20"), std::string::npos);
    EXPECT_EQ(orders[1].find("goodId"), std::string::npos) << "the product stays with the client";
    // The late answer brings pay id B-9 from the first order but pays for vn.coupon.20. The
    // product is the handler's state, read when the answer arrives and not when the order was
    // sent.
    first(R"({"ret": 0, "payId": "B-9"})");
    settle();
    ASSERT_EQ(regional->payments.size(), 1u);
    EXPECT_EQ(regional->payments[0][0].asString(), "vn.coupon.20");
    EXPECT_EQ(regional->payments[0][1].asString(), "B-9");
    ASSERT_EQ(alerts.size(), 1u);

    regional->failPayment = true;
    // This is the second order's callback. The payment is attempted and logged although it fails,
    // which takes payments from one to two, and the alert that follows has a different text from
    // the success alert.
    answer(R"({"ret": 0, "payId": "B-10"})");
    settle();
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_NE(alerts[0].text, alerts[1].text);
    // A ret other than 0 stops before the payment, so the count of payments does not move.
    answer(R"({"ret": 1})");
    EXPECT_EQ(regional->payments.size(), 2u);

    // Nothing of the publisher's: no guest, chat app or sharing.
    th.guestLogin();
    th.talloLogin();
    th.share(Value(1));
    EXPECT_FALSE(th.isTalloInstalled() || th.isBrioLogin() || th.isTalloLogin());
    // The log is checked at the end and covers the whole test, the login and payments included: a
    // regional handler leaves the publisher's extension alone.
    EXPECT_TRUE(publisher->calls.empty());
}

TEST(PushNotificationsTest, EveryTokenIsRegisteredInLowerCaseOnlyWhereTheDeviceOffersAStyle) {
    HVSDK::reset();
    auto ext = std::make_shared<SimulatedPublisherExtension>();
    NativeExtensions extensions;
    extensions.add(ext);
    HVSDK::useExtensions(&extensions);
    RemoteNotifications device;
    {
        // The device lists no notification style yet, so building the object must not subscribe.
        // The block ends its life before the second object is made on the same device.
        PushNotifications none(device);
        EXPECT_FALSE(device.subscribed());
    }
    // One supported style is enough to subscribe, and the request then names all three styles, not
    // just the supported one.
    device.supportedNotificationStyles = {"alert"};
    PushNotifications push(device);
    ASSERT_TRUE(device.subscribed());
    EXPECT_EQ(device.options().notificationStyles, (std::vector<std::string>{"alert", "badge", "sound"}));
    device.deliverToken("AB12CD");
    EXPECT_EQ(ext->pushRegistration[2].asString(), "ab12cd");
    EXPECT_EQ(ext->pushRegistration[0].asNumber(), SdkSettings::PQ_IOS_APP_ID);
    device.deliverToken("EF34");
    EXPECT_EQ(ext->pushRegistration[2].asString(), "ef34");
    int registrations = 0;
    // The comparison counts as 0 or 1, so the sum is the number of registrations. A second token
    // registers the device again and does not replace the first call silently.
    for (const auto& call : ext->calls) registrations += call[0].asString() == "pqRegisterDevice";
    EXPECT_EQ(registrations, 2);
    // The extension set is a local variable, so the SDK has to let go of it before the test
    // returns.
    HVSDK::reset();
    HVSDK::useExtensions(nullptr);
}

}  // namespace
}  // namespace dugout
