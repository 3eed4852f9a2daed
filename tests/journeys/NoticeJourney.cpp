#include <gtest/gtest.h>

#include <string>

#include "Journey.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "game/modules/view/notice/NoticeMoveFace.h"
#include "platform/data/Json.h"
#include "platform/data/Value.h"

namespace dugout {
namespace {

Value notice(const std::string& text) {
    return json::parse(text).value;
}

Value rolling(const std::string& content) {
    return notice(R"({"displayType": 1, "content": ")" + content + "\"}");
}

TEST_F(Journey, ScreensOfRollingNoticesScrollOneAfterAnotherUnlessSwitchedOff) {
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30));
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10));
    auto& notices = *gm().noticeManager;
    auto& banner = *notices.moveNoticeFace;

    notices.updateNotice(rolling("今晚八点开启双倍经验活动"));
    notices.updateNotice(rolling("服务器将于明早六点维护"));
    EXPECT_TRUE(banner.isScrolling());
    EXPECT_EQ(banner.waiting(), 1u);
    advance(1);
    EXPECT_TRUE(shows("今晚八点开启双倍经验活动"));
    picture("noticeBanner");
    // The first line crosses the window at 90 px a second; then the second starts.
    ASSERT_TRUE(advanceUntil([&] { return banner.waiting() == 0; }, 30));
    EXPECT_TRUE(banner.isScrolling());

    // A loudspeaker line stands above the notices for three seconds.
    banner.addSpeaker("球迷小王", "有人一起踢友谊赛吗");
    EXPECT_EQ(banner.noticeStripY(), 42);
    advance(3.2);
    EXPECT_FALSE(banner.speakerShowing());
    EXPECT_EQ(banner.noticeStripY(), 0);

    notices.setSystemMsgOpen(false);
    EXPECT_FALSE(banner.isScrolling());
    EXPECT_EQ(find("noticeBanner"), nullptr);
    notices.updateNotice(rolling("不该出现的公告"));
    EXPECT_FALSE(banner.isScrolling());

    // A pop-up notice leaves its page for the notice screen.
    notices.updateNotice(notice(R"({"displayType": 2, "targetURL": "https://notice.example/1"})"));
    EXPECT_EQ(notices.noticeUrl, "https://notice.example/1");
    EXPECT_TRUE(notices.hasNewNotic);
    EXPECT_TRUE(NoticeManager::isWebAddress(notices.noticeUrl));
    EXPECT_FALSE(NoticeManager::isWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(NoticeManager::isWebAddress("javascript:alert(1)"));
}

// The strip stands over the top of every screen, so it shows only while it has words in it.
TEST_F(Journey, TheNoticeStripShowsOnlyWhileItsLineIsInIt) {
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30));
    auto& notices = *gm().noticeManager;
    auto& banner = *notices.moveNoticeFace;

    for (const char* nothing : {"", "<font color='#ff0000'></font>"}) {
        notices.updateNotice(rolling(nothing));
        EXPECT_FALSE(banner.isScrolling()) << nothing;
        EXPECT_EQ(find("noticeBanner"), nullptr) << nothing;
    }

    // The strip goes once the line's last character has left the window, before the crossing ends 55 px
    // further on.
    notices.updateNotice(rolling("维护"));
    EXPECT_TRUE(banner.noticeShowing());
    ASSERT_TRUE(advanceUntil([&] { return !banner.noticeShowing(); }, 30));
    EXPECT_TRUE(banner.isScrolling());
    EXPECT_EQ(find("noticeBanner"), nullptr);
    // A line queued meanwhile still waits for the crossing's end, and brings the strip back.
    notices.updateNotice(rolling("今晚八点开启双倍经验活动"));
    EXPECT_EQ(banner.waiting(), 1u);
    EXPECT_FALSE(banner.noticeShowing());
    ASSERT_TRUE(advanceUntil([&] { return banner.noticeShowing(); }, 5));
    EXPECT_TRUE(shows("今晚八点开启双倍经验活动"));
}

}  // namespace
}  // namespace dugout
