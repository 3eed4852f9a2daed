// The frame that the ladder's full screens share: the header strip with the ladder's icon and title, and
// the back button of the bottom bar.
#pragma once

#include "platform/core/Callback.h"
#include "platform/data/Value.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class KuaFuFrame {
public:
    static constexpr int TITLE = 80000021;
    static void addHeader(DisplayObjectContainer& parent);
    // The back button stands at x 20 of the full stage, 80 wide, held to the window's left edge.
    static constexpr double kBackX = 20, kBackRight = kBackX + 80;
    static void addBack(DisplayObjectContainer& parent, const Callback<const Value&>& back);
    // The backdrop, header and back of a side screen.
    static void addSideFrame(DisplayObjectContainer& parent, const Callback<const Value&>& back);
};

}  // namespace dugout
