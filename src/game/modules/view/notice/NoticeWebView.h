// The web notice: the page of the latest pop-up notice in an embedded web view, with a back button while
// the player is away from the notice's own page and a button that closes it. Every way of closing it
// disposes of the web view and clears the main face's new-notice mark.
#pragma once

#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class Scale3ButtonL;
class TextField;
class WebView;

class NoticeWebView : public BaseView {
public:
    static constexpr const char* kNoNotice = "现在没有公告!";
    // The page's place on the design stage.
    static constexpr double kPageX = 113, kPageY = 64, kPageW = 910, kPageH = 480;
    // The frame, from under the title tab to 10 px above the stage's foot, the close button inside it.
    static constexpr double kFrameY = 50, kFrameH = 580;

    NoticeWebView();

    WebView* webView() const { return web_.get(); }

protected:
    void initView() override;
    void onDispose() override;

private:
    void onPageShown();
    void onPageFailed(const std::string& why);
    void onBack(const Value&);
    void onClose(int);
    void closeNow();
    void disposeWeb();

    std::shared_ptr<WebView> web_;
    std::shared_ptr<TextField> title_;
    std::shared_ptr<ButtonL> back_;
    std::string home_;
};

}  // namespace dugout
