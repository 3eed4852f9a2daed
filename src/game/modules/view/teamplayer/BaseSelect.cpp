/*
 * Builds a drop-down from three-slice bars and text fields, and turns touches into picks. init
 * must run before setItems, which writes to the header text that init creates. Each row owns a
 * plain and a lit bar at the same index in quadArr_ and litArr_, and only one of the two shows
 * while the list is open. selectIndex_ holds the last pick, while currentIndex_ holds the
 * highlighted row, which moves as soon as a row is pressed.
 */
#include "game/modules/view/teamplayer/BaseSelect.h"

#include <algorithm>
#include <numbers>

#include "game/uiComponent/UiFactory.h"
#include "platform/display/Touch.h"

namespace dugout {
namespace {
constexpr double kCap = 20;  // the fixed ends of the three-slice bars
// A missing texture becomes one transparent pixel, so the bar still gets its size. The centre
// slice is what lies between the caps, at least 1: a 100-wide texture gives 60, while the 1-wide
// fallback would come to -39 and gets 1.
std::shared_ptr<Scale3Image> bar(const std::string& name) {
    auto t = UiFactory::texture(name);
    if (!t) t = Texture::fromColor(1, 1, 0x00000000);
    auto img = UiFactory::creatScale3Image(t, kCap, std::max(1.0, t->width() - 2 * kCap));
    img->setSize(BaseSelect::ROW_W, BaseSelect::ROW_H);
    return img;
}
}  // namespace

void BaseSelect::init() {
    initUi();
    initDataContainer();
}

void BaseSelect::initDataContainer() {
    quadArr_.clear();
    litArr_.clear();
    textArr_.clear();
    imgArr_.clear();
}

void BaseSelect::initUi() {
    bgImg_ = bar("templayertribar");
    bgImg_->setTouchable(true);
    addChild(bgImg_);
    triImg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("templayertriarrow"));
    // The pivot sits at the arrow's centre so that the half turn in changeStute spins it in place.
    triImg_->setPivot(triImg_->width() / 2, triImg_->height() / 2);
    triImg_->setPosition(ROW_W - 24, ROW_H / 2);
    nowTxt_ = UiFactory::creatTextField(this, 12, 0, ROW_W - 48, ROW_H, "", TEXT_SIZE, 0xFFFFFF, true);
    nowTxt_->setAutoScale(true);
}

void BaseSelect::setItems(const std::vector<std::string>& labels) {
    itemNum_ = static_cast<int>(labels.size());
    for (int i = 0; i < itemNum_; ++i) {
        createItemBg(i);
        createItemContent(i, labels[static_cast<std::size_t>(i)]);
    }
    if (!labels.empty()) nowTxt_->setText(labels.front());
    addItemEvent();
}

std::shared_ptr<Scale3Image> BaseSelect::createItemBg(int index, const std::string& textureName) {
    auto bg = bar(textureName);
    bg->setPosition(0, rowY(index));
    // The bars ignore touches so that a press lands on the row's label, the object rowOf looks
    // for.
    bg->setTouchable(false);
    addChild(bg);
    quadArr_.push_back(bg);
    auto lit = bar("templayertriselected");
    lit->setPosition(0, rowY(index));
    lit->setTouchable(false);
    lit->setVisible(false);
    addChild(lit);
    litArr_.push_back(lit);
    return bg;
}

std::shared_ptr<TextField> BaseSelect::addRowLabel(int index, const std::string& label, std::string_view align) {
    auto tf =
        UiFactory::creatTextField(this, align == "center" ? 0 : 16, rowY(index), align == "center" ? ROW_W : ROW_W - 16,
                                  ROW_H, label, TEXT_SIZE, 0xFFFFFF, false, align);
    tf->setTouchable(true);
    textArr_.push_back(tf);
    return tf;
}

void BaseSelect::addItemEvent() {
    changeStute(0);
    changeBgColor(0);
    addEventListener(Event::kTouch, EventListener(this, &BaseSelect::touchHandler));
}

int BaseSelect::rowOf(const DisplayObject* target) const {
    for (std::size_t i = 0; i < textArr_.size(); ++i)
        if (textArr_[i].get() == target) return static_cast<int>(i);
    return -1;
}

// A press only records and lights what was hit; the release acts on that record wherever the
// finger lifts. The local reference keeps the selector alive if a callback drops it.
void BaseSelect::touchHandler(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    auto keep = sharedFrom(this);
    if (const Touch* t = te->getTouch(*this, TouchPhase::Began)) {
        auto target = t->target.lock();
        pressOnHeader_ =
            target && (target.get() == bgImg_.get() || target.get() == nowTxt_.get() || target.get() == triImg_.get());
        pressRow_ = rowOf(target.get());
        if (pressRow_ >= 0) changeBgColor(pressRow_);
        return;
    }
    const Touch* t = te->getTouch(*this, TouchPhase::Ended);
    if (!t) return;
    if (pressOnHeader_) {
        pressOnHeader_ = false;
        changeStute(openStatu == 1 ? 0 : 1);
        return;
    }
    int row = pressRow_;
    pressRow_ = -1;
    if (row < 0) return;
    nowTxt_->setText(textArr_[static_cast<std::size_t>(row)]->text());
    changeBgColor(row);
    changeStute(0);
    // Row 0 counts as picked from the start, so a first tap on it closes the list without a
    // report. selectIndex_ changes before the callback, which therefore already sees the new pick.
    if (row == selectIndex_) return;
    selectIndex_ = row;
    if (clickFunction) clickFunction(itemParam(row));
}

void BaseSelect::changeStute(int flag) {
    openStatu = flag;
    triImg_->setRotation(flag == 1 ? std::numbers::pi : 0);
    bool open = flag == 1;
    for (std::size_t i = 0; i < quadArr_.size(); ++i) {
        quadArr_[i]->setVisible(open && static_cast<int>(i) != currentIndex_);
        litArr_[i]->setVisible(open && static_cast<int>(i) == currentIndex_);
    }
    for (auto& tf : textArr_) tf->setVisible(open);
    for (auto& img : imgArr_) img->setVisible(open);
    if (closeQFun) closeQFun();
}

void BaseSelect::changeBgColor(int index) {
    currentIndex_ = index;
    bool open = openStatu == 1;
    for (std::size_t i = 0; i < quadArr_.size(); ++i) {
        bool lit = static_cast<int>(i) == index;
        quadArr_[i]->setVisible(open && !lit);
        litArr_[i]->setVisible(open && lit);
        // The base createItemContent adds no label, so there may be fewer labels than bars.
        if (i < textArr_.size()) textArr_[i]->setColor(lit ? 0x000000 : 0xFFFFFF);
    }
}

void BaseSelect::resetTexture() {
    if (auto t = UiFactory::texture("templayertriarrow")) triImg_->setTexture(t);
    changeBgColor(currentIndex_);
}

void BaseSelect::onDispose() {
    removeEventListener(Event::kTouch, EventListener(this, &BaseSelect::touchHandler));
    removeChildren(0, -1, true);
    quadArr_.clear();
    litArr_.clear();
    textArr_.clear();
    imgArr_.clear();
    clickFunction.reset();
    closeQFun.reset();
    BaseSprint::onDispose();
}

}  // namespace dugout
