#include "platform/web/WebView.h"

#include <algorithm>
#include <cctype>

#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "platform/net/HttpClient.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The tag's name, lower case, without a leading slash.
std::string tagName(std::string_view tag) {
    std::size_t i = 0;
    if (i < tag.size() && tag[i] == '/') ++i;
    std::size_t start = i;
    while (i < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[i])) != 0)) ++i;
    return lower(tag.substr(start, i - start));
}

// The value of an attribute in a tag, or "".
std::string attribute(std::string_view tag, std::string_view name) {
    std::string low = lower(tag);
    std::size_t at = low.find(std::string(name) + "=");
    if (at == std::string::npos) return {};
    std::size_t v = at + name.size() + 1;
    if (v >= tag.size()) return {};
    char quote = tag[v];
    if (quote == '"' || quote == '\'') {
        std::size_t end = tag.find(quote, v + 1);
        return std::string(tag.substr(v + 1, end == std::string_view::npos ? std::string_view::npos : end - v - 1));
    }
    std::size_t end = tag.find_first_of(" \t\r\n>", v);
    return std::string(tag.substr(v, end == std::string_view::npos ? std::string_view::npos : end - v));
}

std::string escapeAttribute(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '"')
            out += "&quot;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string WebView::toFormattedText(std::string_view html) {
    std::string out;
    bool lastSpace = true;
    std::size_t i = 0;
    auto lineBreak = [&] {
        if (out.empty()) return;
        if (!out.empty() && out.size() >= 4 && out.compare(out.size() - 4, 4, "<br>") == 0) return;
        out += "<br>";
        lastSpace = true;
    };
    while (i < html.size()) {
        char c = html[i];
        if (c == '<') {
            if (html.compare(i, 4, "<!--") == 0) {
                std::size_t end = html.find("-->", i + 4);
                i = end == std::string_view::npos ? html.size() : end + 3;
                continue;
            }
            std::size_t end = html.find('>', i);
            if (end == std::string_view::npos) break;
            std::string_view tag = html.substr(i + 1, end - i - 1);
            std::string name = tagName(tag);
            bool closing = !tag.empty() && tag[0] == '/';
            i = end + 1;
            if (!closing && (name == "script" || name == "style" || name == "head" || name == "title")) {
                // Skipped whole: nothing of a page is run or styled.
                std::string close = "</" + name;
                std::string rest = lower(html.substr(i));
                std::size_t stop = rest.find(close);
                if (stop == std::string::npos) break;
                std::size_t gt = rest.find('>', stop);
                i += gt == std::string::npos ? rest.size() : gt + 1;
                continue;
            }
            if (name == "br") {
                lineBreak();
            } else if (name == "p" || name == "div" || name == "tr" || name == "ul" || name == "ol" ||
                       name == "table") {
                if (closing || !out.empty()) lineBreak();
            } else if (name == "li") {
                if (!closing) {
                    lineBreak();
                    out += "• ";
                    lastSpace = true;
                }
            } else if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
                if (closing) {
                    out += "</b></font>";
                    lineBreak();
                } else {
                    if (!out.empty()) lineBreak();
                    out += "<font size=\"+" + std::to_string('7' - name[1]) + "\"><b>";
                }
            } else if (name == "b" || name == "strong") {
                out += closing ? "</b>" : "<b>";
            } else if (name == "i" || name == "em") {
                out += closing ? "</i>" : "<i>";
            } else if (name == "u") {
                out += closing ? "</u>" : "<u>";
            } else if (name == "a") {
                if (closing) {
                    out += "</a>";
                } else {
                    out += "<a href=\"" + escapeAttribute(attribute(tag, "href")) + "\">";
                }
            }
            continue;
        }
        if (c == '&') {
            std::size_t semi = html.find(';', i);
            if (semi != std::string_view::npos && semi - i <= 8) {
                std::string entity(html.substr(i, semi - i + 1));
                if (entity == "&nbsp;") {
                    out += ' ';
                } else {
                    out += entity;  // the text layer reads the usual entities
                }
                lastSpace = false;
                i = semi + 1;
                continue;
            }
            out += "&amp;";
            lastSpace = false;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            if (!lastSpace) out += ' ';
            lastSpace = true;
            ++i;
            continue;
        }
        out += c;
        lastSpace = false;
        ++i;
    }
    while (out.size() >= 4 && out.compare(out.size() - 4, 4, "<br>") == 0) out.resize(out.size() - 4);
    return out;
}

WebView::WebView(double width, double height) : width_(width), height_(height) {
    background_ = std::make_shared<Quad>(width, height, 0xFFFFFF);
    addChild(background_);
    TextFormat format;
    format.html = true;
    format.vAlign = VAlign::Top;
    format.style.size = 22;
    format.style.color = 0x1b2f52;
    text_ = std::make_shared<TextField>(width - 32, height - 24, "", format);
    text_->setPosition(16, 12);
    text_->setTouchable(false);
    addChild(text_);
    setClipRect(Rectangle{0, 0, width, height});
}

WebView::~WebView() = default;

void WebView::setBackgroundVisible(bool visible) {
    background_->setVisible(visible);
}

bool WebView::load(const std::string& url) {
    std::string scheme = lower(url.substr(0, url.find(':')));
    if (scheme != "http" && scheme != "https") return false;
    if (!listening_) {
        addEventListener(Event::kTouch, EventListener(this, &WebView::onTouch));
        listening_ = true;
    }
    url_ = url;
    if (!http_) http_ = std::make_unique<HttpClient>();
    loading_ = true;
    HttpRequest request;
    request.url = url;
    http_->start(request, HttpClient::Done(this, &WebView::onLoaded), HttpClient::Failed(this, &WebView::onFailed));
    return true;
}

const std::string& WebView::shownText() const {
    return text_->text();
}

void WebView::stop() {
    loading_ = false;
    http_.reset();
}

std::string WebView::titleOf(std::string_view html) {
    std::string low = lower(std::string(html));
    auto open = low.find("<title");
    if (open == std::string::npos) return {};
    auto start = low.find('>', open);
    if (start == std::string::npos) return {};
    auto end = low.find("</title", start);
    if (end == std::string::npos) return {};
    // The title's own characters, not the lowered copy's; markup inside it is not expected.
    std::string title(html.substr(start + 1, end - start - 1));
    auto first = title.find_first_not_of(" \t\r\n");
    auto last = title.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : title.substr(first, last - first + 1);
}

void WebView::onLoaded(const HttpResponse& response) {
    loading_ = false;
    std::string html = response.text();
    title_ = titleOf(html);
    text_->setText(toFormattedText(html));
    layoutText();
    loaded.emit();
}

void WebView::onFailed(const std::string& reason) {
    loading_ = false;
    failed.emit(reason);
}

void WebView::layoutText() {
    // The field grows to its text, so the box can be dragged over all of it.
    text_->setHeight(std::max(height_ - 24, 1.0));
    double full = text_->textHeight();
    text_->setHeight(std::max(full + 8, height_ - 24));
    setScroll(scroll_);
}

void WebView::setScroll(double y) {
    double maxScroll = std::max(0.0, text_->height() - (height_ - 24));
    scroll_ = std::clamp(y, 0.0, maxScroll);
    text_->setY(12 - scroll_);
}

void WebView::onTouch(Event& event) {
    auto* touch = event.as<TouchEvent>();
    if (!touch) return;
    if (const Touch* t = touch->getTouch(*this, TouchPhase::Began)) {
        dragY_ = t->globalY;
    } else if (const Touch* m = touch->getTouch(*this, TouchPhase::Moved)) {
        setScroll(scroll_ - (m->globalY - dragY_));
        dragY_ = m->globalY;
    }
}

void WebView::onDispose() {
    if (http_) http_.reset();
    Sprite::onDispose();
}

}  // namespace dugout
