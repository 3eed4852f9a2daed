/*
 * Lays out a row of numbered icon buttons, each over a hidden backdrop. addItem places the next
 * icon by the count so far, and select shows one backdrop and hides the others. A tap only calls
 * back with the number; lighting the icon is left to the caller, through select.
 */
#include "game/modules/view/Activity/SelectPanel.h"

#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Image.h"

namespace dugout {

namespace {
constexpr double kIcon = 62;
}

std::shared_ptr<SelectPanel> SelectPanel::create() {
    auto panel = std::make_shared<SelectPanel>();
    panel->setName("activityIcons");
    return panel;
}

void SelectPanel::addItem(std::shared_ptr<Texture> picture, int number, Callback<int> onTap) {
    const double x = static_cast<double>(icons_.size()) * kPitch;
    // Added before the button so that it lies behind it, reaching 4 units past the icon on each
    // side.
    auto bg = UiFactory::creatImage(this, x - 4, -4, UiFactory::texture("activeIconBg"), false, kIcon + 8, kIcon + 8);
    bg->setVisible(false);
    auto button = UiFactory::creatButton(this, x, 0, std::move(picture),
                                         ButtonL::Click::bind(this, [onTap, number](const Value&) {
                                             // Captures are const inside the lambda, so the
                                             // callback is copied before it is called.
                                             auto tap = onTap;
                                             tap(number);
                                         }));
    button->setName("activityIcon" + std::to_string(number));
    button->setWidth(kIcon);
    button->setHeight(kIcon);
    icons_.push_back({number, bg, button});
}

void SelectPanel::select(int number) {
    selected_ = number;
    for (auto& icon : icons_) icon.bg->setVisible(icon.number == number);
}

double SelectPanel::stripWidth() const {
    // The last icon adds its width, not a full pitch: three icons take 2 * 70 + 62 = 202.
    return icons_.empty() ? 0 : (static_cast<double>(icons_.size()) - 1) * kPitch + kIcon;
}

}  // namespace dugout
