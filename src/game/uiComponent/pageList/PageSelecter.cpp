#include "game/uiComponent/pageList/PageSelecter.h"

#include <algorithm>

#include "game/uiComponent/pageList/PageList.h"

namespace dugout {

std::shared_ptr<PageSelecter> PageSelecter::create(const std::shared_ptr<PageList>& pageList,
                                                   std::shared_ptr<Texture> selected,
                                                   std::shared_ptr<Texture> unselected,
                                                   DisplayObjectContainer& container, double offesetY, double centerX) {
    auto strip = std::make_shared<PageSelecter>();
    strip->selected_ = selected ? std::move(selected) : Texture::fromColor(20, 20, 0xFFFFFFFF);
    strip->unselected_ = unselected ? std::move(unselected) : strip->selected_;
    strip->offY_ = offesetY;
    strip->centerX_ = centerX;
    strip->container_ = sharedFrom(&container);
    container.addChild(strip);
    if (pageList) {
        strip->list_ = pageList;
        pageList->addEventListener(PageList::CHANGE_PAGE, EventListener(strip, &PageSelecter::onChangePage));
    }
    return strip;
}

void PageSelecter::onChangePage(Event&) {
    auto list = list_.lock();
    if (!list) return;
    reflesh(list->currentPage(), list->maxPage());
    setVisible(list->dataCount() > 0);
}

int PageSelecter::mostDots() const {
    return std::max(1, static_cast<int>(2 * centerX_ - 20));
}

void PageSelecter::reflesh(int curPage, int totalPage) {
    removeChildren();
    // Dots less than a pixel apart cannot be told apart: a page count past what the strip's width holds at a
    // pixel a dot (a total spoilt on its way gives millions of pages) is laid out as that many dots, not as an
    // image for every page until the memory runs out.
    totalPage = std::min(totalPage, mostDots());
    while (static_cast<int>(dots_.size()) < totalPage) dots_.push_back(std::make_shared<Image>(unselected_));
    if (totalPage <= 0) return;
    double W = selected_->width();
    double d = totalPage > 1 ? (2 * centerX_ - 20 - totalPage * W) / (totalPage - 1) + W : W + 1;
    double sx = d - W > 1 ? 1 : std::max(0.1, (d - 1) / W);
    for (int i = 0; i < totalPage; ++i) {
        auto& dot = dots_[static_cast<std::size_t>(i)];
        dot->setX(i * std::min(d, 30.0));
        dot->setVisible(true);
        dot->setScaleX(sx);
        addChild(dot);
    }
    setY(offY_);
    setX(centerX_ - width() / 2);
    if (auto c = container_.lock()) c->addChild(sharedFrom(this));
    if (previous_ >= 1 && previous_ <= static_cast<int>(dots_.size()))
        dots_[static_cast<std::size_t>(previous_ - 1)]->setTexture(unselected_);
    if (curPage >= 1 && curPage <= totalPage) dots_[static_cast<std::size_t>(curPage - 1)]->setTexture(selected_);
    previous_ = curPage;
}

void PageSelecter::onDispose() {
    if (auto list = list_.lock())
        list->removeEventListener(PageList::CHANGE_PAGE, EventListener(this, &PageSelecter::onChangePage));
    list_.reset();
    container_.reset();
    Sprite::onDispose();
}

}  // namespace dugout
