// The live match's top bar: both clubs with crest, name and goals, the clock and the half, and the zoom,
// speed and skip buttons.
#pragma once

#include <memory>

#include "game/modules/view/pk/PKSoccerVideoFrame.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class PkInfoFace : public Sprite {
public:
    void init();
    void update(const PKSoccerVideoFrame& frame);

    const std::shared_ptr<Button>& speedButton() const { return addSpeedGameBtn; }
    const std::shared_ptr<Button>& skipButton() const { return jumpBtn_; }
    const std::shared_ptr<Button>& zoomButton() const { return zoomBtn_; }
    std::string clockText() const { return time_->text(); }
    // The goals shown, home first: "2:1".
    std::string scoreText() const { return homeGoals_->text() + ":" + awayGoals_->text(); }

    void onSpeed();
    void onZoom();
    void onSkip();

private:
    void refreshSpeed();
    bool speedAllowed() const;
    std::shared_ptr<Image> half_;
    std::shared_ptr<TextField> homeName_;
    std::shared_ptr<TextField> awayName_;
    std::shared_ptr<TextField> homeGoals_;
    std::shared_ptr<TextField> awayGoals_;
    std::shared_ptr<TextField> time_;
    std::shared_ptr<Button> zoomBtn_;
    std::shared_ptr<Button> addSpeedGameBtn;
    std::shared_ptr<Button> jumpBtn_;
};

}  // namespace dugout
