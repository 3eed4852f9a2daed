#include "game/uiComponent/BarL.h"

#include <algorithm>

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {
namespace {
std::shared_ptr<Texture> orBlank(std::shared_ptr<Texture> t) {
    return t ? t : Texture::fromColor(1, 1, 0x00000000);
}
}  // namespace

BarL::BarL(std::shared_ptr<Texture> background, std::shared_ptr<Texture> fill, double width, double barX, double barY)
    : background_(std::make_shared<Image>(orBlank(std::move(background)))),
      fill_(std::make_shared<Image>(orBlank(std::move(fill)))),
      full_(static_cast<int>(width - 2 * barX)) {
    setTouchable(false);
    background_->setWidth(width);
    addChild(background_);
    fill_->setPosition(barX, barY);
    fill_->setSize(0, fill_->quadHeight());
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
            ->animate([](Object& o) { return static_cast<Image&>(o).quadWidth(); },
                      [](Object& o, double w) {
                          auto& img = static_cast<Image&>(o);
                          img.setSize(w, img.quadHeight());
                      },
                      target);
    } else {
        fill_->setSize(target, fill_->quadHeight());
    }
    fill_->setVisible(target > 0);
}

}  // namespace dugout
