// The strip of icons above the activity centre's pages: one icon a page, 70 units apart, the current
// page's icon on its lit background.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"

namespace dugout {

class Image;

class SelectPanel : public Sprite {
public:
    static constexpr double kPitch = 70;

    static std::shared_ptr<SelectPanel> create();
    // Appends the icon of a page with its number; a tap on it calls back with the number.
    void addItem(std::shared_ptr<Texture> picture, int number, Callback<int> onTap);
    // Lights the icon of that number and no other.
    void select(int number);
    int selected() const { return selected_; }
    int count() const { return static_cast<int>(icons_.size()); }
    double stripWidth() const;

private:
    struct Icon {
        int number;
        std::shared_ptr<Image> bg;
        std::shared_ptr<DisplayObject> button;
    };
    std::vector<Icon> icons_;
    int selected_ = 0;
};

}  // namespace dugout
