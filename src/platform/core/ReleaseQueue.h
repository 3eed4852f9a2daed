// Objects let go of during a frame, kept until the frame ends.
//
// A handler may remove the very button it runs in, or a screen may close itself from a reply; the
// object's memory must outlive that dispatch. Whoever drops the last owner mid-frame hands the pointer
// here instead, and the loop calls releaseDeferred() once per frame, after every event and tween.
#pragma once

#include <cstddef>
#include <memory>

namespace dugout {

// Any shared object: a display object, a tween, a screen.
void deferRelease(std::shared_ptr<const void> object);
void releaseDeferred();
std::size_t deferredCount();

}  // namespace dugout
