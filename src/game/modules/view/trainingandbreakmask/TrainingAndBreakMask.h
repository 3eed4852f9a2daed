// The first-use overlay of the growth screens: it shades everything but the card list, frames the list with
// blinking edges, points at it and says in three lines what to do. It takes no touches of its own.
#pragma once

#include <array>
#include <memory>

#include "game/core/BaseView.h"

namespace dugout {

class Image;
class TextField;

class TrainingAndBreakMask : public BaseView {
public:
    TrainingAndBreakMask();
    void close() override;
    TextField& line(int i) { return *lines_[static_cast<std::size_t>(i)]; }

protected:
    void initView() override;

private:
    std::array<std::shared_ptr<TextField>, 3> lines_;
    std::array<std::shared_ptr<Image>, 4> edges_;
};

}  // namespace dugout
