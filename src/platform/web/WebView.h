// The embedded web view: fetches a page and shows it as formatted text in a box that scrolls by dragging.
//
// Pages are read, never run: scripts and styles are dropped, headings, paragraphs, lists, line breaks,
// emphasis and links are kept in the text layer's small markup. Only http and https addresses load.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Signal.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class HttpClient;
class TextField;
class Quad;
struct HttpResponse;

class WebView : public Sprite {
public:
    WebView(double width, double height);
    ~WebView() override;

    // Starts loading; false (and nothing loads) for an address that is not http or https.
    bool load(const std::string& url);
    const std::string& url() const { return url_; }
    bool loading() const { return loading_; }
    // The page as shown, in the text layer's markup.
    const std::string& shownText() const;
    // The loaded page's title, "" before a page has loaded or when it has none.
    const std::string& title() const { return title_; }
    // Stops a load under way; nothing more is emitted for it.
    void stop();

    // The text of the page's <title>.
    static std::string titleOf(std::string_view html);

    // Emitted once the page is on show, or with the reason it could not load.
    Signal<> loaded;
    Signal<const std::string&> failed;

    // The page's body turned into the markup the text layer draws.
    static std::string toFormattedText(std::string_view html);

    // The plain white page behind the text; a screen that frames the page in its own well hides it.
    void setBackgroundVisible(bool visible);

    void setScroll(double y);
    double scroll() const { return scroll_; }

protected:
    void onDispose() override;

private:
    void onLoaded(const HttpResponse& response);
    void onFailed(const std::string& reason);
    void onTouch(Event& event);
    void layoutText();

    double width_;
    double height_;
    std::string url_;
    std::string title_;
    bool loading_ = false;
    bool listening_ = false;
    double scroll_ = 0;
    double dragY_ = 0;
    std::unique_ptr<HttpClient> http_;
    std::shared_ptr<TextField> text_;
    std::shared_ptr<Quad> background_;
};

}  // namespace dugout
