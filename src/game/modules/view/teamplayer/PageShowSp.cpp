/*
 * Draws the dots from a pool of images that only grows until disposal, then centres the strip,
 * squeezing it first when it is too wide.
 */
#include "game/modules/view/teamplayer/PageShowSp.h"

#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<PageShowSp> PageShowSp::create(int width, int gap, std::string normal, std::string current) {
    auto s = std::make_shared<PageShowSp>();
    s->width_ = width;
    s->gap_ = gap;
    s->normal_ = std::move(normal);
    s->current_ = std::move(current);
    s->addChild(s->content_);
    s->setTouchable(false);
    return s;
}

void PageShowSp::update(int currentPage, int pageCount) {
    while (static_cast<int>(pool_.size()) < pageCount)
        pool_.push_back(std::make_shared<Image>(UiFactory::texture(normal_)));
    content_->removeChildren();
    // The width must be measured at full scale, so an earlier squeeze is undone first. A strip
    // 1880 wide in 940 is then scaled by 0.5; one 340 wide starts at 300.
    content_->setScale(1);
    for (int i = 0; i < pageCount; ++i) {
        auto& dot = pool_[static_cast<std::size_t>(i)];
        if (auto t = UiFactory::texture(i == currentPage ? current_ : normal_)) dot->setTexture(t);
        dot->setPosition(static_cast<double>(gap_) * i, 0);
        content_->addChild(dot);
    }
    double w = content_->width();
    if (w > width_) {
        content_->setScaleX(width_ / w);
        w = width_;
    }
    content_->setX((width_ - w) / 2);
}

void PageShowSp::onDispose() {
    content_->removeChildren();
    // Pooled dots beyond the last page count have no parent, so the pool disposes them itself.
    for (auto& dot : pool_) dot->dispose();
    pool_.clear();
    BaseSprint::onDispose();
}

}  // namespace dugout
