// The player combinations screen: one combination a page with its members marked by whether the club owns
// them, the detail block, the page dots and the two filters; its bottom bar leads back to the main face or on
// to the lineup editor.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class LineGrropPanle;

class LineGrropView : public BaseView {
public:
    LineGrropView();

    void close() override;
    LineGrropPanle* panel() { return panel_.get(); }

protected:
    void initView() override;

private:
    void onButton(const Value& id);
    std::shared_ptr<LineGrropPanle> panel_;
};

}  // namespace dugout
