// A small count badge: thousands shown as "1K", nothing at all for 0. The chat panel counts its
// loudspeakers with it, the friends screen the stamina gifts waiting.
#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class Scale3Image;
class TextField;

class CountShow : public Sprite {
public:
    static std::shared_ptr<CountShow> create();
    // What the badge writes for a count: thousands as "1K", the count itself below a thousand.
    static std::string label(int value);

    void update(int value);
    const TextField* text() const { return text_.get(); }

private:
    void build();
    std::shared_ptr<Scale3Image> bg_;
    std::shared_ptr<TextField> text_;
};

}  // namespace dugout
