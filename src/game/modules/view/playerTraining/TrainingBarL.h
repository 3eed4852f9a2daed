// The experience bar of training: a trough, the filled part and a lighter preview of the experience that
// the chosen cards would add. It only shows what it is given.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"

namespace dugout {

class TrainingBarL : public Sprite {
public:
    static std::shared_ptr<TrainingBarL> create(const std::string& bg, const std::string& bar,
                                                const std::string& preview, double width, double offX, double offY);

    double innerWidth() const { return inner_; }
    Image& bar() { return *bar_; }
    Image& preview() { return *preview_; }

    // cur of max, with addExp previewed beyond it; a max of 0 shows an empty bar.
    void update(double cur, double max, double addExp = 0, bool isTween = true);
    // The bar grows by addExp over 1.25 s while the preview fills the rest of the trough.
    void tweenTo(double cur, double max, double addExp, std::function<void()> complete = {});
    // The same growth, with the preview covering only the stretch still to go.
    void tweenToEnd(double cur, double max, double addExp);
    // The bar's width for cur of max: none for a max of 0.
    static double widthOf(double cur, double max, double inner);

private:
    void stop();
    std::shared_ptr<Image> bg_, bar_, preview_;
    double inner_ = 0, offX_ = 0, offY_ = 0;
};

}  // namespace dugout
