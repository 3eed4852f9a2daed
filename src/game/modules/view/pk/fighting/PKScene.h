// The pitch behind the live match: the stadium's grass in perspective, both clubs' crests and big scores
// painted on it at kick-off, the ring under the user's ball holder, the layer of figures and ball, and the
// goal-net effect. Its camera follows the ball, clamped so that the pitch always fills the screen, at a
// wide (0.5) or close (1) zoom.
#pragma once

#include <memory>
#include <optional>

#include "game/events/EventDrive.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class PKScene : public Sprite {
public:
    static constexpr int bgW = 3804;
    static constexpr int bgH = 1536;

    // Builds the scene and starts following the driver's events.
    void init();
    void setScale(double value);
    // Wide zoom at once, the pitch centred.
    void center();
    void setLogoShowStatus(bool show);
    // Where the camera puts the scene for a ball at `point`.
    Point cameraFor(Point point) const;
    double zoom() const { return scale_; }

    std::shared_ptr<Image> giangQuan;
    std::shared_ptr<Sprite> charLayer;

protected:
    void onDispose() override;

private:
    void updatePostion(const EventPayload& payload);
    void onControlChar(const EventPayload& payload);
    void onIndoor(const EventPayload& payload);
    void onSceneScale(const EventPayload& payload);
    void onInGoal(const EventPayload& payload);
    double scale_ = 0.5;
    int w_ = 1902;
    int h_ = 768;
    std::optional<Point> ballPostion;
    std::shared_ptr<Sprite> map_;
    std::shared_ptr<DisplayObject> homeLogo_;
    std::shared_ptr<DisplayObject> awayLogo_;
    std::shared_ptr<TextField> homeScore_;
    std::shared_ptr<TextField> awayScore_;
};

}  // namespace dugout
