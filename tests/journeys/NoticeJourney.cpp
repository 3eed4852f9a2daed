#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "Journey.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "game/modules/view/notice/NoticeMoveFace.h"
#include "platform/data/Json.h"
#include "platform/data/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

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

// How far apart two colours are, in their most different channel.
int apart(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
        most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return most;
}

// A loudspeaker line over the main face covers the top bar beneath it whole: the club's name and id do not read
// through the strip beside the line.
TEST_F(Journey, ScreensOfALoudspeakerLineCoverTheTopBarBeneathIt) {
    enterVeteran();
    auto& banner = *gm().noticeManager->moveNoticeFace;
    banner.addSpeaker("球迷小王", "好");
    advance(0.3);
    ASSERT_TRUE(banner.speakerShowing());
    const ScreenMetrics m = Core::computeMetrics(1136, 640);
    const Bitmap shot = app().screenshot();
    picture("speakerBanner");
    // Right of the short line, each row of the strip is its own colour from x 300 on, where the bar's name and id
    // lie beneath it.
    const int reference = static_cast<int>(1100 * m.scale);
    for (int y = 4; y < static_cast<int>(38 * m.scale); ++y)
        for (int x = static_cast<int>(300 * m.scale); x < static_cast<int>(560 * m.scale); x += 2)
            ASSERT_LE(apart(shot.pixel(x, y), shot.pixel(reference, y)), 12)
                << "the bar reads through at " << x << "," << y;
}

// In every window the strip's label and its line stay in what the window shows of the stage: the line comes
// out of the strip at the window's right end and goes under it beside the label, never cut square at either,
// and nothing beneath the strip (the login's build label at the top right) reads through it.
TEST_F(Journey, TheNoticeStripKeepsItsLabelAndItsLineInTheWindowAndFadesTheLineInAndOut) {
    for (const auto& [width, height] : {std::pair{1136, 640}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        restartAt(width, height);
        ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30)) << size;
        // The splashes have gone: what stays on the overlay is the frame above and below a squarer window's stage.
        const ScreenMetrics m = Core::computeMetrics(width, height);
        const int frames = m.hasFrameBars() ? 2 : 0;
        ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == frames; }, 10)) << size;
        gm().noticeManager->updateNotice(rolling("今晚八点开启双倍经验活动"));
        advance(0.05);
        auto* label = dynamic_cast<TextField*>(named("noticeBanner.label"));
        auto* window = dynamic_cast<DisplayObjectContainer*>(named("noticeBanner.window"));
        ASSERT_TRUE(label && window && window->clipRect() && window->numChildren() == 1) << size;
        ASSERT_NE(dynamic_cast<TextField*>(window->childAt(0).get()), nullptr) << size;
        auto* line = dynamic_cast<TextField*>(window->childAt(0).get());
        // What the window shows of the stage, in window pixels.
        const double shownLeft = std::max(0, m.viewportX),
                     shownRight = std::min<double>(width, m.viewportX + m.gameWidth);
        const Rectangle words = label->transformationTo(label->stage()).transformBounds(label->textBounds());
        const Rectangle clip = window->transformationTo(window->stage()).transformBounds(*window->clipRect());
        EXPECT_EQ(label->text(), "公告");
        EXPECT_GE(words.x, shownLeft + 4) << size;
        EXPECT_LT(words.right(), clip.x) << size;
        EXPECT_LE(clip.right(), shownRight + 0.5) << size;
        const auto lineOnStage = [&] {
            return line->transformationTo(line->stage()).transformBounds(line->textBounds());
        };
        const int top = static_cast<int>(clip.y) + 4;
        const int bottom = static_cast<int>(clip.y + 36 * m.scale);
        // The strip's colour in a row, where no word lies.
        const auto inkAt = [&](const Bitmap& shot, int x, int reference) {
            int most = 0;
            for (int y = top; y < bottom; ++y) most = std::max(most, apart(shot.pixel(x, y), shot.pixel(reference, y)));
            return most;
        };
        const int leftEnd = static_cast<int>(clip.x) + 1, rightEnd = static_cast<int>(clip.right()) - 2;

        // Coming in: the line reaches past the window's right end, yet nothing of it shows at that end.
        ASSERT_TRUE(advanceUntil([&] { return lineOnStage().x < clip.right() - 20 * m.scale; }, 5)) << size;
        EXPECT_GT(lineOnStage().right(), clip.right()) << size;
        Bitmap shot = app().screenshot();
        EXPECT_LE(inkAt(shot, rightEnd, leftEnd), 12) << "the line cut at the right, at " << size;

        // Under way, its last word left of the middle: the strip is one colour along each row from there to
        // its right, over the login's build label too.
        ASSERT_TRUE(advanceUntil([&] { return lineOnStage().right() < (clip.x + clip.right()) / 2; }, 20)) << size;
        shot = app().screenshot();
        picture("noticeBanner-" + size);
        for (int x = static_cast<int>((clip.x + clip.right()) / 2) + 4; x < static_cast<int>(shownRight) - 1; x += 3)
            ASSERT_LE(inkAt(shot, x, rightEnd), 12) << "something beneath reads through at x " << x << ", " << size;

        // Going out: the line reaches past the window's left end, yet nothing of it shows at that end.
        ASSERT_TRUE(advanceUntil([&] { return lineOnStage().x < clip.x - 20 * m.scale; }, 20)) << size;
        EXPECT_GT(lineOnStage().right(), clip.x + 60 * m.scale) << size;
        shot = app().screenshot();
        EXPECT_LE(inkAt(shot, leftEnd, rightEnd), 12) << "the line cut at the left, at " << size;
    }
}

}  // namespace
}  // namespace dugout
