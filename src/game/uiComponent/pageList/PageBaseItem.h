// The item base of the pagers and paged lists: it shows one element, and leaves its parent when cleared.
#pragma once

#include <any>

#include "game/core/BaseView.h"

namespace dugout {

class PageBaseItem : public BaseSprint {
public:
    int currentPage = 1;
    virtual void update(const std::any& value) {}
    virtual void clear() { removeFromParent(); }
};

// The cell base of the paged grid: it keeps the element it was last given.
class PageListBaseItem : public BaseSprint {
public:
    const std::any& data() const { return data_; }
    virtual void setData(const std::any& value) { data_ = value; }
    virtual void clear() {}

private:
    std::any data_;
};

}  // namespace dugout
