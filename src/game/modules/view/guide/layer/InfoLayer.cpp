/*
 * Pages lines of text over a full-stage backdrop, one tap to a page. update stores the pages and
 * shows the first; each finished touch then runs showText again, which puts up the next page or,
 * past the last, hides the panel and stops listening. While a page shows, index_ is already the
 * number of the one after it.
 */
#include "game/modules/view/guide/layer/InfoLayer.h"

#include "game/uiComponent/UiFactory.h"
#include "platform/display/Event.h"
#include "platform/display/Touch.h"

namespace dugout {

InfoLayer::InfoLayer() {
    setName("guideInfo");
    backdrop_ = std::make_shared<Quad>(1136, 640, 0x000000);
    backdrop_->setName("backdrop");
    addChild(backdrop_);
    auto band = UiFactory::creatImage(this, 0, 513, UiFactory::texture("guideImg_65"));
    band->setWidth(1136);
    UiFactory::creatImage(this, 30, 290, UiFactory::texture("guideImg_63"));
    UiFactory::creatImage(this, 1000, 560, UiFactory::texture("guideImg_64"));
    line_ = UiFactory::creatTextField(this, kLineX, 525, kLineWidth, 100, "", 32, 0xFFFFFF, false, "center");
    line_->setName("text");
    setVisible(false);
}

void InfoLayer::update(std::vector<std::string> info, bool isMask) {
    // Transparent corners keep the backdrop touchable, so an undimmed panel still holds the screen.
    for (int corner = 0; corner < 4; ++corner) backdrop_->setVertexAlpha(corner, isMask ? 0.5 : 0);
    // New pages and the rewind go together, so a set that arrives halfway through another starts
    // at its own first page.
    info_ = std::move(info);
    index_ = 0;
    if (info_.empty()) {
        setVisible(false);
        listen(false);
        return;
    }
    setVisible(true);
    showText();
}

const std::string& InfoLayer::currentText() const {
    return line_->text();
}

void InfoLayer::showText() {
    if (index_ < info_.size()) {
        listen(true);
    } else {
        setVisible(false);
        listen(false);
    }
    line_->setText(index_ < info_.size() ? info_[index_] : "");
    UiFactory::balanceLines(*line_, kLineX, kLineWidth);
    ++index_;
}

void InfoLayer::listen(bool on) {
    // showText asks for listening on every page, so this check keeps repeated calls from adding
    // the handler again.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        addEventListener(Event::kTouch, EventListener(this, &InfoLayer::onTouch));
    } else {
        removeEventListener(Event::kTouch, EventListener(this, &InfoLayer::onTouch));
    }
}

void InfoLayer::onTouch(Event& event) {
    auto* touch = event.as<TouchEvent>();
    // Only the end of a touch turns the page; its earlier phases are passed over.
    if (!touch || !touch->getTouch(*this, TouchPhase::Ended)) return;
    showText();
}

}  // namespace dugout
