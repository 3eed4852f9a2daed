/*
 * Draws a card's stars as a row of images rebuilt from scratch on each setCount. Each image is
 * named "gold" or "gray", and the counts are read back from those names.
 */
#include "game/uiComponent/newPlayerPanel/StarStarBar.h"

#include <algorithm>

#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<StarStarBar> StarStarBar::create(std::string grayStarName, std::string goldStarName) {
    auto bar = std::make_shared<StarStarBar>();
    bar->gray_ = std::move(grayStarName);
    bar->gold_ = std::move(goldStarName);
    bar->setTouchable(false);
    return bar;
}

void StarStarBar::clearStars() {
    for (auto& s : stars_) s->removeFromParent(true);
    stars_.clear();
}

// At least SLOTS images are made: 3 gives three gold and two grey, 7 gives seven gold, a negative
// count five grey.
void StarStarBar::setCount(int count) {
    clearStars();
    count_ = std::max(0, count);
    int slots = std::max(count_, SLOTS);
    for (int i = 0; i < slots; ++i) {
        auto star = UiFactory::creatImage(this, STAR_PITCH * i, 0, UiFactory::texture(i < count_ ? gold_ : gray_));
        star->setName(i < count_ ? "gold" : "gray");
        stars_.push_back(star);
    }
}

// Counts by name, so renaming a star would change both this and grayStars.
int StarStarBar::goldStars() const {
    return static_cast<int>(std::count_if(stars_.begin(), stars_.end(), [](auto& s) { return s->name() == "gold"; }));
}

int StarStarBar::grayStars() const {
    return static_cast<int>(stars_.size()) - goldStars();
}

void StarStarBar::onDispose() {
    clearStars();
    BaseSprint::onDispose();
}

}  // namespace dugout
