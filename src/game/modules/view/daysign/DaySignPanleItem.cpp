/*
 * Lays out the card of one sign-in day in its constructor. Gifts with an amount become cells in a
 * row, which is then scaled to the card's width, and the day's state decides the finish: grey when
 * ahead, a stamp when done, plain when it is today's.
 */
#include "game/modules/view/daysign/DaySignPanleItem.h"

#include <algorithm>

#include "game/modules/view/daysign/DaySignItem.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Filter.h"

namespace dugout {

namespace {
constexpr double kCellPitch = 83;
constexpr double kCellX = 22, kCellY = 74;
}  // namespace

DaySignPanleItem::DaySignPanleItem(const DayRewardVo& reward, DayRewardManager::DayState state)
    : reward_(reward), state_(state) {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("day_sign_bg1"));
    // The day and the streak's label share the top line, so that the gifts fit beneath them.
    UiFactory::creatTextField(this, 22, 8, 140, 56, "第" + std::to_string(reward.day) + "天", 45, 0xFFE27A, true);
    UiFactory::creatTextField(this, 170, 26, 150, 30, "连续签到7天", 22, 0x9FB8D8);

    auto row = std::make_shared<Sprite>();
    row->setTouchable(false);
    auto add = [&](DaySignItem::Kind kind, int amount, bool member) {
        // A gift without an amount takes no place: x comes from the cells made so far, so the row
        // has no holes.
        if (amount <= 0) return;
        auto cell = std::make_shared<DaySignItem>(kind, amount, member);
        cell->setX(static_cast<double>(cells_.size()) * kCellPitch);
        row->addChild(cell);
        cells_.push_back(cell);
    };
    using K = DaySignItem::Kind;
    add(K::Fragments, reward.playerChipCount, false);
    add(K::Coupons, reward.fk, false);
    add(K::Coins, reward.fp, false);
    add(K::Fragments, reward.brioVipPlayerChipCount, true);
    add(K::Coupons, reward.brioVipFk, true);
    add(K::Coins, reward.brioVipFp, true);
    // Six gifts are wider than the card: the row shrinks to stay inside it.
    const double rowWidth =
        cells_.empty() ? 0 : (static_cast<double>(cells_.size()) - 1) * kCellPitch + DaySignItem::kWidth;
    // Room is 477 - 44 = 433. Five cells take 4 * 83 + 78 = 410 and fit; six take 493 and shrink
    // to about 0.88.
    const double room = kWidth - 2 * kCellX;
    if (rowWidth > room) row->setScale(room / rowWidth);
    // Moves a shrunken row down by the height it lost, so its foot stays at 74 + 128 = 202.
    row->setPosition(kCellX, kCellY + (1 - row->scaleY()) * DaySignItem::kHeight);
    addChild(row);

    // The filter is set on the card itself, so it greys the texts and gifts together.
    if (state == DayRewardManager::DayState::Ahead) {
        auto grey = std::make_shared<ColorMatrixFilter>();
        grey->adjustSaturation(-1);
        setFilter(grey);
    } else if (state == DayRewardManager::DayState::Done) {
        UiFactory::creatImage(this, kWidth - 166, 8, UiFactory::texture("day_signfinsh"));
    }
}

}  // namespace dugout
