// The base of a virtualised list's rows: the list fills a row once, right after making it.
#pragma once

#include <any>

#include "game/core/BaseView.h"

namespace dugout {

class ListPoolItem : public BaseSprint {
public:
    // Fills the row from one element; the element may be empty where a screen padded its data.
    virtual void update(const std::any& value) {}
    virtual void clear() {}
};

}  // namespace dugout
