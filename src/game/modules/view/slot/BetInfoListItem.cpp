#include "game/modules/view/slot/BetInfoListItem.h"

#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<BetInfoListItem> BetInfoListItem::create(int homeScore, int awayScore, int betNum) {
    auto row = std::make_shared<BetInfoListItem>();
    UiFactory::creatQuad(row.get(), 0, 0, kW, kH, 0.2, 0xFFFFFF);
    row->score_ = UiFactory::creatTextField(
        row.get(), 12, 2, 100, 28, std::to_string(homeScore) + ":" + std::to_string(awayScore), 22, 0xFFFFFF, true);
    row->count_ =
        UiFactory::creatTextField(row.get(), kW - 92, 2, 80, 28, std::to_string(betNum), 22, 0xFFD34D, true, "right");
    row->score_->setVisible(betNum != 0);
    row->count_->setVisible(betNum != 0);
    return row;
}

bool BetInfoListItem::filled() const {
    return score_->visible();
}

}  // namespace dugout
