// One page of the activity centre: the activity's picture as one big button, with its date line and its
// text drawn on it as its kind of page asks.
#pragma once

#include <any>
#include <memory>

#include "game/modules/view/Activity/ActivityView.h"
#include "game/uiComponent/pageList/PageBaseItem.h"

namespace dugout {

class ActiveItem : public PageBaseItem {
public:
    static constexpr double kWidth = 900, kHeight = 380;

    void update(const std::any& value) override;
    const ActivityView::Page& page() const { return page_; }

private:
    ActivityView::Page page_;
};

}  // namespace dugout
