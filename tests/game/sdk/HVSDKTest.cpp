/*
 * Checks how HVSDK wraps a native extension: a single instance, answers raised as events at a
 * poll, and results converted to the type the caller expects. The fixture installs a simulated
 * extension, while the last test installs one that answers with wrong types. The SDK is given a
 * pointer to a set the test owns, so reset() and useExtensions(nullptr) have to run before that
 * set is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/sdk/HVSDK.h"
#include "game/sdk/SimulatedPublisherExtension.h"

namespace dugout {
namespace {

struct HVSDKTest : ::testing::Test {
    void SetUp() override {
        HVSDK::reset();
        extensions.add(ext);
        HVSDK::useExtensions(&extensions);
    }
    void TearDown() override {
        HVSDK::reset();
        HVSDK::useExtensions(nullptr);
    }
    std::shared_ptr<SimulatedPublisherExtension> ext = std::make_shared<SimulatedPublisherExtension>();
    NativeExtensions extensions;
};

TEST_F(HVSDKTest, IsOneInstanceAndRefusesASecondContext) {
    HVSDK& a = HVSDK::getInstance();
    EXPECT_EQ(&a, &HVSDK::getInstance());
    try {
        // The instance from getInstance() must already exist for this to be refused. If the
        // constructor returned normally, FAIL() would end the test on the next line.
        HVSDK second;
        FAIL() << "a second context opened";
    } catch (const SdkError& e) {
        EXPECT_EQ(e.errorID, 1000);
        EXPECT_STREQ(e.what(), "This is a singleton. Use instance property instead.");
    }
}

TEST_F(HVSDKTest, AbsentExtensionThrowsOnEveryCall) {
    HVSDK::useExtensions(nullptr);
    EXPECT_THROW(HVSDK::getInstance(), SdkError);
    // The second call shows that the first failure left no half-made instance behind for
    // getInstance() to return.
    EXPECT_THROW(HVSDK::getInstance(), SdkError);
}

TEST_F(HVSDKTest, LoginAnswersOnlyAtThePollAndFailuresCarryTheirFlag) {
    HVSDK& sdk = HVSDK::getInstance();
    std::vector<std::string> seen;
    auto on = [&](const char* code) {
        // A listener writes down the code it was registered for, so seen gives both which events
        // came and their order.
        sdk.addEventListener(code, Callback<>::unowned([&seen, code] { seen.emplace_back(code); }));
    };
    on(HVSDK::CODE_BRIO_LOGIN_SUCCESS);
    on(HVSDK::CODE_LOGIN_FAIL);
    EXPECT_TRUE(sdk.hasEventListener(HVSDK::CODE_LOGIN_FAIL));
    EXPECT_FALSE(sdk.hasEventListener(HVSDK::CODE_GUEST_LOGIN_SUCCESS));

    sdk.brioLogin();
    EXPECT_TRUE(seen.empty());
    extensions.pollAll();
    ASSERT_EQ(seen, std::vector<std::string>{HVSDK::CODE_BRIO_LOGIN_SUCCESS});
    EXPECT_EQ(sdk.getLoginRecord(), HVSDK::EPlatform_Brio);
    EXPECT_FALSE(sdk.getOpenId().empty());
    EXPECT_FALSE(sdk.getAccessToken().empty());

    // The failure event carries no detail itself. The reason is read afterwards through
    // getEflag().
    ext->failLoginWith = HVSDK::eFlag_BRIO_NetworkErr;
    sdk.logout();
    EXPECT_EQ(sdk.getLoginRecord(), HVSDK::EPlatform_None);
    sdk.brioLogin();
    extensions.pollAll();
    EXPECT_EQ(seen.back(), HVSDK::CODE_LOGIN_FAIL);
    EXPECT_EQ(sdk.getEflag(), HVSDK::eFlag_BRIO_NetworkErr);

    // A code nobody listens for is raised and does nothing.
    sdk.guestLogin();
    ext->failLoginWith = 0;
    sdk.guestLogin();
    extensions.pollAll();
    // The record has changed even though guest success has no listener, so the login state does
    // not depend on anyone hearing the event.
    EXPECT_EQ(sdk.getLoginRecord(), HVSDK::EPlatform_GUEST);
}

TEST_F(HVSDKTest, ConvertsAnswersAndPassesArgumentsInOrder) {
    HVSDK& sdk = HVSDK::getInstance();
    sdk.pqRegisterDevice(42, "key", "AbCDef12");
    EXPECT_EQ(ext->pushRegistration, Value::array({42, "key", "abcdef12"}));

    EXPECT_EQ(sdk.getProgress(), 0);  // no download yet: "0"
    sdk.downloadApk("http://host/app.apk", "/docs/Verdalo.apk");
    EXPECT_EQ(sdk.getProgress(), 25);
    EXPECT_EQ(sdk.getApkFileLength(), 52428800);
    EXPECT_FALSE(sdk.installApk());  // not yet complete
    // The simulated download moves on when its progress is asked for, so these queries carry it
    // from 25 to the 100 that installApk() waits for.
    for (int i = 0; i < 5; ++i) sdk.getProgress();
    EXPECT_EQ(sdk.getProgress(), 100);
    EXPECT_TRUE(sdk.installApk());
    EXPECT_EQ(ext->downloadedTo, "/docs/Verdalo.apk");

    EXPECT_TRUE(sdk.isPlatformInstalled(2));
    ext->brioInstalled = false;
    EXPECT_FALSE(sdk.isPlatformInstalled(2));
    EXPECT_EQ(sdk.totalMemory(), 2048);
}

// Registers under the SDK's own extension id, so HVSDK takes it for the real one and has to cope
// with its answers.
class OddExtension : public NativeExtension {
public:
    OddExtension() : NativeExtension(HVSDK::EXTENSION_ID) {}
    Value call(std::string_view name, const Value&) override {
        if (name == "getProgress") return "half";
        if (name == "getEflag") return "1003";  // text where a number is due
        if (name == "isPlatformInstalled") return 1;
        if (name == "getOpenId") return 7;
        return {};
    }
};

TEST(HVSDKAnswers, OfTheWrongTypeReadAsZeroFalseEmptyOrNaN) {
    HVSDK::reset();
    NativeExtensions extensions;
    extensions.add(std::make_shared<OddExtension>());
    HVSDK::useExtensions(&extensions);
    HVSDK& sdk = HVSDK::getInstance();
    // Progress is converted from text: "0" reads as 0, and "half" has no number in it and becomes
    // NaN. The flag is not converted, so the text "1003" reads as 0. In the same way the number 1
    // is not true, and the number 7 is not an id.
    EXPECT_TRUE(std::isnan(sdk.getProgress()));
    EXPECT_EQ(sdk.getEflag(), 0);
    EXPECT_FALSE(sdk.isPlatformInstalled(2));
    EXPECT_EQ(sdk.getOpenId(), "");
    EXPECT_EQ(sdk.totalMemory(), 0) << "no answer reads as no memory";
    HVSDK::reset();
    HVSDK::useExtensions(nullptr);
}

}  // namespace
}  // namespace dugout
