/*
 * Places a previous and a next button at the two ends of a scrolling row and shows each according
 * to what the row reports beyond that end. The position is worked out once from the row's place
 * and scale, so a row moved later leaves the arrows behind. The row is held weakly throughout, and
 * its moved callback drives update().
 */
#include "game/uiComponent/PagerArrows.h"

#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<PagerArrows> PagerArrows::add(DisplayObjectContainer& parent, const std::shared_ptr<ScrollSprint>& row,
                                              double step) {
    auto arrows = std::make_shared<PagerArrows>();
    arrows->setName("pagerArrows");
    arrows->row_ = row;
    parent.addChild(arrows);
    const double scale = row->scaleX();
    const double left = row->x(), right = row->x() + row->windowWidth() * scale;
    // Centres the arrow on the scaled window: a window 100 high at scale 2 puts it (200 - 72) / 2
    // = 64 below the row's top.
    const double y = row->y() + (row->windowHeight() * row->scaleY() - kHeight) / 2;
    auto arrow = [&](double x, const char* texture, const char* name, double by) {
        std::weak_ptr<ScrollSprint> weak = row;
        auto b = UiFactory::creatButton(arrows.get(), x, y, UiFactory::texture(texture),
                                        ButtonL::Click::bind(arrows.get(), [weak, by](const Value&) {
                                            // A tap after the row is gone does nothing.
                                            if (auto r = weak.lock()) r->stepBy(by);
                                        }));
        b->setName(name);
        b->setWidth(kWidth);
        b->setHeight(kHeight);
        return b;
    };
    arrows->previous_ = arrow(left - kGap - kWidth, "pagerArrowL", "pagerPrevious", -step);
    arrows->next_ = arrow(right + kGap, "pagerArrowR", "pagerNext", step);
    row->setMovedFunction(Callback<>::bind(arrows.get(), [a = arrows.get()] { a->update(); }));
    return arrows;
}

void PagerArrows::update() {
    auto row = row_.lock();
    // Without a row both arrows hide.
    previous_->setVisible(row && row->moreBefore());
    next_->setVisible(row && row->moreAfter());
}

}  // namespace dugout
