// The floating toast: one line of text that rises from the middle of the screen and vanishes by itself.
// It never takes a touch, and there is no queue: toasts started together rise together.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"

namespace dugout {

class TextField;

class UpClew : public Sprite {
public:
    // In the interface layer at (0, 300), rising 100 px over `speend` seconds. `startY` is not used. Over a
    // screen that stands on another (a dialog, a pop-up), the toast keeps off that screen's words and buttons.
    static std::shared_ptr<UpClew> addClew(const std::string& text, std::uint32_t color = 0xFFFFFF, bool bold = true,
                                           int startY = -1, int speend = 1, float size = 32, bool hasBg = true);
    // Above everything at the given place, larger and without background, rising over 1.3 s.
    static std::shared_ptr<UpClew> clew(const std::string& text, double startX, double startY, double w = 1136,
                                        std::uint32_t color = 0xFFFFFF);

    // Where a toast starts and how far it rises so that its band covers none of `words` (in the interface
    // layer's coordinates) on its way: the usual (300, 100) when it covers none; else the nearest start from which the
    // whole rise is clear; else the nearest place for the longest rise that is, down to standing still; where
    // nothing is clear, the usual place.
    struct Place {
        double y, rise;
    };
    static Place placeOff(const std::vector<Rectangle>& words);
    static constexpr double kStartY = 300, kRise = 100, kBandH = 95;

    TextField& line() { return *line_; }
    bool hasBackground() const { return hasBg_; }

private:
    void build(const std::string& text, double height, float size, std::uint32_t color, bool bold, bool hasBg);
    void rise(double seconds, double distance);
    void finish();
    std::shared_ptr<TextField> line_;
    bool hasBg_ = false;
};

}  // namespace dugout
