#include "game/uiComponent/CheckBoxes.h"

#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<CheckBoxes> CheckBoxes::create(std::shared_ptr<Texture> unticked, std::shared_ptr<Texture> ticked,
                                               const std::vector<std::string>& labels, int defaultIndex) {
    auto group = std::make_shared<CheckBoxes>();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto box = CheckBoxL::create(unticked, ticked);
        double h = box->background().height();
        double y = (h + 10) * static_cast<double>(i);
        box->setPosition(0, y);
        group->addChild(box);
        UiFactory::creatTextField(group.get(), box->background().width() + 15, y, 300, h, labels[i], 20, 0x000000, true,
                                  "left", "微软雅黑");
        if (static_cast<int>(i) == defaultIndex) box->select();
        group->boxes_.push_back(box);
    }
    group->selected_ = defaultIndex;
    group->addEventListener(Event::kChange, EventListener(group, &CheckBoxes::onChange));
    return group;
}

void CheckBoxes::onChange(Event& event) {
    selected_ = -1;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i].get() == event.target()) {
            if (boxes_[i]->isSelected()) selected_ = static_cast<int>(i);
        } else {
            boxes_[i]->unSelect();
        }
    }
}

}  // namespace dugout
