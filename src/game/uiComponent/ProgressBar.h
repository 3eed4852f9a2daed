// A percentage bar that reveals its fill through a clip and can run past full several times, once for
// each level gained, calling the level-up callback at each wrap.
#pragma once

#include <memory>

#include "platform/core/Callback.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class ProgressBar : public Sprite {
public:
    static std::shared_ptr<ProgressBar> create(std::shared_ptr<DisplayObject> background,
                                               std::shared_ptr<DisplayObject> fill, double backgroundWidth = -1);

    void setCurrentValue(double percent, double duration = 0.5, int levelUps = 0);
    int getCurrentValue() const { return static_cast<int>(value_); }
    void setPadding(double p) { setPaddingLeft(p), setPaddingTop(p); }
    void setPaddingLeft(double p) { clip_->setX(p); }
    void setPaddingTop(double p) { clip_->setY(p); }
    void setLevelUpCallBack(const Callback<>& cb) { levelUp_ = cb; }
    // The width of the fill that shows.
    double clipWidth() const { return clip_->clipRect()->width; }

private:
    void run(double final, double pace, int levelUps, bool first, double old);
    void setClipWidth(double w);
    std::shared_ptr<DisplayObject> fill_;
    std::shared_ptr<Sprite> clip_;
    double width_ = 0;
    double value_ = 0;
    int runLevelUps_ = 0;
    Callback<> levelUp_;
};

}  // namespace dugout
