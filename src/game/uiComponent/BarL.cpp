#include "game/uiComponent/BarL.h"

#include <algorithm>

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {
namespace {
std::shared_ptr<Texture> orBlank(std::shared_ptr<Texture> t) {
    return t ? t : Texture::fromColor(1, 1, 0x00000000);
}

// A bar piece's ends are rounded by half its height: they stay fixed and the middle between them stretches.
std::shared_ptr<Scale3Image> piece(std::shared_ptr<Texture> t) {
    t = orBlank(std::move(t));
    const double cap = std::min(t->height(), t->width()) / 2;
    return std::make_shared<Scale3Image>(t, cap, t->width() - 2 * cap);
}
}  // namespace

BarL::BarL(std::shared_ptr<Texture> background, std::shared_ptr<Texture> fill, double width, double barX, double barY)
    : background_(piece(std::move(background))),
      fill_(piece(std::move(fill))),
      full_(static_cast<int>(width - 2 * barX)) {
    setTouchable(false);
    background_->setWidth(width);
    addChild(background_);
    fill_->setPosition(barX, barY);
    fill_->setSize(0, fill_->sliceHeight());
    fill_->setVisible(false);
    addChild(fill_);
}

void BarL::update(double current, double maximum, bool animate) {
    currValue_ = current;
    current = std::min(current, maximum);
    int target = maximum > 0 ? static_cast<int>(full_ / maximum * current) : 0;
    target = std::max(target, 0);
    Juggler::main().removeTweens(fill_.get());
    if (animate) {
        Juggler::main()
            .tween(fill_, 0.1)
            ->animate([](Object& o) { return static_cast<Scale3Image&>(o).sliceWidth(); },
                      [](Object& o, double w) {
                          auto& img = static_cast<Scale3Image&>(o);
                          img.setSize(w, img.sliceHeight());
                      },
                      target);
    } else {
        fill_->setSize(target, fill_->sliceHeight());
    }
    fill_->setVisible(target > 0);
}

}  // namespace dugout
