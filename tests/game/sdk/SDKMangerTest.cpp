/*
 * Tests what SDKManger lets through to the handler of the current edition and what it stops
 * itself. The handler factory is replaced by one that returns a recorder, so calls lists in order
 * the requests that passed, while alerts and toasts list the refusals. HVSDK stays in use over a
 * simulated extension, because the bridge asks about the installed app and the guest login there
 * and not through the handler.
 */
#include <gtest/gtest.h>

#include "game/core/Config.h"
#include "game/core/Dialogs.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/sdk/HVSDK.h"
#include "game/sdk/SDKManger.h"
#include "game/sdk/SimulatedPublisherExtension.h"

namespace dugout {
namespace {

// Writes down what the bridge asks of its handler, in order.
class RecordingHandler : public BaseSDKObject {
public:
    // The log is a reference to the fixture's vector, so the entries survive the handler and the
    // test can read them directly.
    RecordingHandler(GameManager& gm, std::vector<std::string>& log) : BaseSDKObject(gm), log(log) {}
    void brioLogin() override { log.push_back("brioLogin"); }
    void talloLogin() override { log.push_back("talloLogin"); }
    void guestLogin() override { log.push_back("guestLogin"); }
    void logout() override { log.push_back("logout"); }
    // Whatever the value reads as in text follows the colon. The recharges compared in these tests
    // leave it empty, so the entry shows that a call arrived and not what it carried.
    void recharge(const Value& obj) override { log.push_back("recharge:" + obj.asString()); }
    void share(const Value& obj, std::shared_ptr<Texture> mask) override {
        log.push_back("share:" + obj.asString() + (mask ? "+frame" : ""));
    }
    bool isBrioLogin() const override { return true; }
    std::vector<std::string>& log;
};

struct SDKMangerTest : ::testing::Test {
    void SetUp() override {
        savedConfigs = ActivityConfigCofObj::dataHash;
        HVSDK::reset();
        extensions.add(ext);
        HVSDK::useExtensions(&extensions);
        // The factory ignores the edition it is given. The editions therefore differ in these
        // tests only by what the bridge does. Handlers of several bridges share one log, which is
        // why a test clears calls before moving to the next edition.
        SDKManger::makeHandler = [this](int, GameManager& gm) { return std::make_unique<RecordingHandler>(gm, calls); };
        Dialogs::alert = [this](const AlertRequest& r) { alerts.push_back(r); };
        Dialogs::toast = [this](const std::string& text) { toasts.push_back(text); };
    }
    void TearDown() override {
        Config::PLATFORM_ID = 0;
        SDKManger::makeHandler = {};
        Dialogs::alert = {};
        Dialogs::toast = {};
        HVSDK::reset();
        HVSDK::useExtensions(nullptr);
        ActivityConfigCofObj::dataHash = savedConfigs;
    }
    // The edition is set before the bridge is built. It is a global setting, so making a second
    // bridge changes it for the first as well, and a test finishes with one before asking for the
    // next.
    std::shared_ptr<SDKManger> bridge(int edition) {
        Config::PLATFORM_ID = edition;
        return std::make_shared<SDKManger>();
    }
    // The table is replaced by this single entry, so whether payments are open depends on the flag
    // alone. TearDown restores the saved table.
    void paymentsOpen(bool on) {
        auto c = std::make_shared<ActivityConfig>();
        c->openActivity = 107;
        c->activating = on;
        ActivityConfigCofObj::dataHash = {c};
    }

    std::shared_ptr<SimulatedPublisherExtension> ext = std::make_shared<SimulatedPublisherExtension>();
    NativeExtensions extensions;
    std::vector<std::string> calls;
    std::vector<AlertRequest> alerts;
    std::vector<std::string> toasts;
    std::vector<std::shared_ptr<ActivityConfig>> savedConfigs;
};

TEST_F(SDKMangerTest, DesktopEditionTouchesNoSdkAndSaysItCannotRecharge) {
    auto sdk = bridge(0);
    // There is no handler here although the factory is set, so the calls that follow must all cope
    // with a null one.
    EXPECT_EQ(sdk->sdkObject(), nullptr);
    sdk->brioLogin();
    sdk->talloLogin();
    sdk->guestLogin();
    sdk->loginByBinding(1);
    sdk->logout();
    // What the edition cannot serve says so, rather than do nothing: an invitation, a share, the membership.
    sdk->addPlatformFiend();
    sdk->share(false, 4);
    EXPECT_FALSE(sdk->offerMembership());
    EXPECT_EQ(toasts, (std::vector<std::string>{"此版本暂不能邀请好友", "此版本暂不能分享", "此版本暂不能开通会员"}));
    toasts.clear();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(sdk->isTalloInstalled() || sdk->isBrioLogin() || sdk->isTalloLogin());
    EXPECT_TRUE(sdk->notGuestState());

    // Closed payments are checked before the edition's lack of a provider: the same recharge()
    // gives the alert now and the toast once payments are open.
    paymentsOpen(false);
    sdk->recharge();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "此功能暂未开放");
    EXPECT_TRUE(toasts.empty());
    // Open payments on an edition without a provider: a toast says the recharge cannot be made here.
    paymentsOpen(true);
    sdk->recharge();
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(toasts, std::vector<std::string>{"此版本暂不能充值"});
    EXPECT_TRUE(ext->calls.empty());
}

TEST_F(SDKMangerTest, EveryLoginLogsOutFirstAndOnlyBindingOneIsTheMessagingService) {
    auto sdk = bridge(Config::PLATFORM_HV_AND);
    sdk->brioLogin();
    sdk->guestLogin();
    sdk->talloLogin();
    // Index 1 selects Brio, while 2 and 0 both end at Tallo. With the three direct logins that
    // makes six, and twelve log entries, because a logout goes before each.
    for (int index : {1, 2, 0}) sdk->loginByBinding(index);
    EXPECT_EQ(calls, (std::vector<std::string>{"logout", "brioLogin", "logout", "guestLogin", "logout", "talloLogin",
                                               "logout", "brioLogin", "logout", "talloLogin", "logout", "talloLogin"}));
}

// The same argument is judged differently by edition. On Android an object and a plain true both
// pass and an empty call does not; on iOS the plain true is turned away and the object with a
// productID passes.
TEST_F(SDKMangerTest, RechargeGoesToTheHandlerOnlyWithAPurchaseOfItsEdition) {
    paymentsOpen(true);
    auto android = bridge(Config::PLATFORM_HV_AND);
    android->recharge(Value::object({{"amt", 6}, {"goodId", 3}}));  // a regional order: content ignored
    android->recharge(true);
    android->recharge();  // opens the first-charge offer instead
    EXPECT_EQ(calls, (std::vector<std::string>{"recharge:", "recharge:"}));

    calls.clear();
    auto ios = bridge(Config::PLATFORM_HV_IOS);
    ios->recharge(true);  // not an iOS offer: opens the recharge screen
    ios->recharge(Value::object({{"productID", "coupon60"}}));
    ASSERT_EQ(calls.size(), 1u);

    calls.clear();
    auto regional = bridge(Config::PLATFORM_OSTREL_TH_AND);
    regional->recharge(Value::object({{"amt", 6}, {"goodId", 3}}));
    EXPECT_EQ(calls.size(), 1u);

    paymentsOpen(false);
    regional->recharge(Value::object({{"amt", 6}}));
    EXPECT_EQ(calls.size(), 1u);
    // The alerts are not cleared between editions, so a total of one shows that the calls held
    // back earlier, while payments were open, raised no alert.
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(SDKMangerTest, ShareTestsTheMessagingAppOnlyForItsOwnTypes) {
    auto sdk = bridge(Config::PLATFORM_HV_AND);
    ext->brioInstalled = false;
    // The app is missing, yet type 3 goes through, while type 1 a few lines on is stopped with an
    // install prompt and never reaches the handler.
    sdk->share(false, 3);
    EXPECT_EQ(calls, std::vector<std::string>{"share:3"});
    EXPECT_TRUE(alerts.empty());

    sdk->share(false, 1);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "你没有安装手机Brio，还不能使用该功能");
    EXPECT_EQ(alerts[0].okLabel, "继续游戏");
    EXPECT_EQ(alerts[0].cancelLabel, "安装Brio");
    EXPECT_EQ(calls.size(), 1u);

    // A frame that cannot be loaded: the screenshot goes unframed.
    ext->brioInstalled = true;
    // The loader answers at once with no texture. The share must still go out, and the missing
    // "+frame" in the log shows that the mask was null.
    sdk->loadImage = [](const std::string&, std::function<void(std::shared_ptr<Texture>)> done) { done(nullptr); };
    sdk->share(false, 2, true);
    EXPECT_EQ(calls.back(), "share:2");
}

TEST_F(SDKMangerTest, AGuestOnIosIsOfferedTheBindingAndSharesNothing) {
    auto sdk = bridge(Config::PLATFORM_HV_IOS);
    EXPECT_TRUE(sdk->notGuestState(false));
    // The login goes straight to HVSDK, because the recording handler would only write it down and
    // the login record would not change.
    HVSDK::getInstance().guestLogin();
    extensions.pollAll();

    // Passing false asks the question without the prompt, as the empty alert list confirms. The
    // share after it does prompt, and it stops there.
    EXPECT_FALSE(sdk->notGuestState(false));
    EXPECT_TRUE(alerts.empty());
    sdk->share(false, 1);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "需要绑定Brio账号成为正式用户才能使用社交功能哦");
    EXPECT_EQ(alerts[0].okLabel, "立即绑定");
    EXPECT_EQ(alerts[0].cancelLabel, "以后再说");
    EXPECT_EQ(alerts[0].hAlign, HAlign::Left) << "the binding prompt reads from the left";
    EXPECT_TRUE(calls.empty());

    // Without an SDK nobody counts as a guest; Android never asks.
    HVSDK::reset();
    // HVSDK::getInstance() throws without extensions, so notGuestState() has to deal with that
    // itself and still answer true.
    HVSDK::useExtensions(nullptr);
    EXPECT_TRUE(sdk->notGuestState(false));
    EXPECT_TRUE(bridge(Config::PLATFORM_HV_AND)->notGuestState(false));
}

}  // namespace
}  // namespace dugout
