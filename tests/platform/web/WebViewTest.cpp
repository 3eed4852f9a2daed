/*
 * Checks how WebView turns HTML into the text it shows and which addresses it agrees to load. The
 * first test feeds literal pages to the static converter and needs no view or network. The second
 * fetches a page from a loopback server and has to poll IoReactor itself until the loaded callback
 * sets its flag.
 */
#include "platform/web/WebView.h"

#include <gtest/gtest.h>

#include "../net/LoopbackHttpServer.h"
#include "platform/io/IoReactor.h"

namespace dugout {
namespace {

TEST(WebView, PagesBecomeFormattedTextAndNothingRuns) {
    struct Case {
        const char* html;
        const char* shown;
    };
    const Case cases[] = {
        {"<html><head><title>x</title><style>p{}</style></head><body><p>你好</p><p>世界</p></body></html>",
         "你好<br>世界"},
        {"<h1>公告</h1>今日<b>维护</b>", "<font size=\"+6\"><b>公告</b></font><br>今日<b>维护</b>"},
        {"<ul><li>一</li><li>二</li></ul>", "• 一<br>• 二"},
        {"a<script>alert('x')</script>b<!-- c -->d", "abd"},
        {"<a href=\"https://x.test/?a=1\" onclick=\"evil()\">链接</a>", "<a href=\"https://x.test/?a=1\">链接</a>"},
        {"  多   空白 \n 折叠 ", "多 空白 折叠 "},
        {"R&amp;D &nbsp;x & y", "R&amp;D  x &amp; y"},
        {"<script>never closed", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WebView::toFormattedText(c.html), c.shown) << c.html;
}

TEST(WebView, LoadsOnlyWebAddresses) {
    auto view = std::make_shared<WebView>(400, 300);
    EXPECT_FALSE(view->load("file:///etc/passwd"));
    EXPECT_FALSE(view->load("javascript:alert(1)"));
    EXPECT_FALSE(view->loading());

    test::Server server;
    bool done = false;
    view->loaded.add(Callback<>::bind(view, [&] { done = true; }));
    ASSERT_TRUE(view->load("http://127.0.0.1:" + std::to_string(server.port()) + "/text"));
    // 500 rounds with a 2 ms sleep bound the wait at roughly a second, so a load that never
    // completes fails at the assertion below instead of hanging the run.
    for (int i = 0; i < 500 && !done; ++i) {
        IoReactor::poll();
        ::usleep(2000);
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(view->shownText(), "hello 你好");
}

}  // namespace
}  // namespace dugout
