/*
 * Keeps a fixed set of log rows that are built once and then reused. An update only changes the
 * texts and their visibility and adds no children.
 */
#include "game/modules/view/slot/BetInfoGroup.h"

#include "game/uiComponent/UiFactory.h"

namespace dugout {

// The text fields are made here and not in a constructor, and the other methods use them
// unchecked, so an item has to come from create.
std::shared_ptr<BetInfoItem> BetInfoItem::create() {
    auto item = std::make_shared<BetInfoItem>();
    UiFactory::creatImage(item.get(), 0, 0, UiFactory::texture("betInfoBg"), false, kW, kH);
    item->name_ = UiFactory::creatTextField(item.get(), 16, 4, 280, 28, "", 20, 0xFFFFFF);
    item->name_->setAutoScale(true);
    item->score_ = UiFactory::creatTextField(item.get(), kW - 116, 4, 100, 28, "", 22, 0xFFD34D, true, "right");
    item->clear();
    return item;
}

// Only the texts are hidden; the row's background stays.
void BetInfoItem::clear() {
    name_->setVisible(false);
    score_->setVisible(false);
}

void BetInfoItem::setValue(const std::string& teamName, int homeScore, int awayScore) {
    name_->setText(teamName);
    score_->setText(std::to_string(homeScore) + ":" + std::to_string(awayScore));
    name_->setVisible(true);
    score_->setVisible(true);
}

std::shared_ptr<BetInfoGroup> BetInfoGroup::create() {
    auto group = std::make_shared<BetInfoGroup>();
    for (int i = 0; i < kRows; ++i) {
        auto row = BetInfoItem::create();
        row->setName("logRow" + std::to_string(i));
        // The pitch is 36 + 3 = 39, so the rows stand at 0, 39 and so on to 195.
        row->setY(i * (BetInfoItem::kH + kGap));
        group->addChild(row);
        group->rows_[static_cast<std::size_t>(i)] = row;
    }
    return group;
}

void BetInfoGroup::update(const Value& list) {
    // Clearing first keeps old entries from surviving a shorter list: with two entries, rows 2 to
    // 5 stay blank.
    for (auto& row : rows_) row->clear();
    const std::size_t n = std::min<std::size_t>(list.size(), kRows);
    for (std::size_t i = 0; i < n; ++i) {
        const Value& e = list[i];
        rows_[i]->setValue(e["teamName"].asString(), e["homeScore"].asInt(), e["awayScore"].asInt());
    }
}

}  // namespace dugout
