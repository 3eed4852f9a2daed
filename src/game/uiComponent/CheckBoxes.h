// A group of labelled tick boxes stacked in a column, of which at most one is ticked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/uiComponent/CheckBoxL.h"

namespace dugout {

class CheckBoxes : public BaseSprint {
public:
    static std::shared_ptr<CheckBoxes> create(std::shared_ptr<Texture> unticked, std::shared_ptr<Texture> ticked,
                                              const std::vector<std::string>& labels, int defaultIndex = -1);

    const std::vector<std::shared_ptr<CheckBoxL>>& items() const { return boxes_; }
    // The ticked box's index, or -1.
    int select() const { return selected_; }

private:
    void onChange(Event& event);
    std::vector<std::shared_ptr<CheckBoxL>> boxes_;
    int selected_ = -1;
};

}  // namespace dugout
