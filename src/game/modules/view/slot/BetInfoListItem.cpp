/*
 * Keeps a row's state in its text fields: a zero count hides the score and count, filled() reads
 * that visibility back, and hint() lays its line over such a hidden row.
 */
#include "game/modules/view/slot/BetInfoListItem.h"

#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<BetInfoListItem> BetInfoListItem::create(int homeScore, int awayScore, int betNum) {
    auto row = std::make_shared<BetInfoListItem>();
    // An empty row is a faint slot, so that the drawn scores stand out from the places left.
    UiFactory::creatQuad(row.get(), 0, 0, kW, kH, betNum != 0 ? 0.2 : 0.07, 0xFFFFFF);
    row->score_ = UiFactory::creatTextField(
        row.get(), 12, 2, 100, 28, std::to_string(homeScore) + ":" + std::to_string(awayScore), 22, 0xFFFFFF, true);
    row->count_ =
        UiFactory::creatTextField(row.get(), kW - 92, 2, 80, 28, std::to_string(betNum), 22, 0xFFD34D, true, "right");
    // Empty rows hide these two fields instead of going without them, because filled(),
    // scoreText() and countText() use the pointers with no null test.
    row->score_->setVisible(betNum != 0);
    row->count_->setVisible(betNum != 0);
    return row;
}

std::shared_ptr<BetInfoListItem> BetInfoListItem::hint(const std::string& line) {
    auto row = create(0, 0, 0);
    row->hint_ = UiFactory::creatTextField(row.get(), 6, 4, kW - 12, 24, line, 18, 0xB8C4DA, false, "center");
    row->hint_->setAutoScale(true);
    return row;
}

std::string BetInfoListItem::hintText() const {
    // Rows made by create() alone have no hint field, hence the test.
    return hint_ ? hint_->text() : std::string();
}

bool BetInfoListItem::filled() const {
    return score_->visible();
}

}  // namespace dugout
