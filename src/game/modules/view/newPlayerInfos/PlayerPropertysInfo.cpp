/*
 * Turns a fixed table of twelve attributes into rows, in four groups of three, and fills them from
 * a card. The table drives both steps: create takes the labels from it, setTeamPlayer the fields
 * and bonus names, so an index means the same attribute in both. Each fill measures the texts
 * again, since value and bonus stand after the text to their left.
 */
#include "game/modules/view/newPlayerInfos/PlayerPropertysInfo.h"

#include <cstdlib>

#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout::newPlayerInfos {
namespace {

// Label, field and the equipment attribute that adds to it (empty: none), top to bottom. Each group's
// lead value has no bonus.
struct AttributeRow {
    int label;
    // A pointer to member, so that one loop can read a different number from the card for each
    // row.
    int DataModules::TeamPlayerFields::*field;
    const char* bonus;
};
using F = DataModules::TeamPlayerFields;
// Keep the entries in threes: create widens the gap after every third one, whatever it holds.
constexpr AttributeRow kAttributes[PlayerPropertysInfo::kRows] = {
    {103100, &F::attack, ""},
    {103101, &F::breakThrough, "breakThrough"},
    {103102, &F::shoot, "shoot"},
    {103103, &F::organize, ""},
    {103104, &F::velocity, "velocity"},
    {103105, &F::pass, "pass"},
    {103106, &F::defense, ""},
    {103108, &F::interception, "interception"},
    {103107, &F::slideTackle, "slideTackle"},
    {103109, &F::goalkeep, ""},
    {103111, &F::hitOut, "hitOut"},
    {103110, &F::save, "save"},
};
constexpr double kRowH = 30;

}  // namespace

std::shared_ptr<PlayerPropertysInfo::InfoBar> PlayerPropertysInfo::InfoBar::create(const std::string& label) {
    auto bar = std::make_shared<InfoBar>();
    bar->label_ = UiFactory::creatTextField(bar.get(), 0, 0, 110, kRowH, label, SIZE, 0xC9D8EE);
    bar->value_ =
        UiFactory::creatTextField(bar.get(), bar->label_->textWidth() + GAP, 0, 80, kRowH, "", SIZE, 0xFFFFFF, true);
    bar->bonus_ = UiFactory::creatTextField(bar.get(), 0, 0, 80, kRowH, "", SIZE, 0x5FE07F, true);
    bar->bonus_->setVisible(false);
    return bar;
}

void PlayerPropertysInfo::InfoBar::reflesh(const std::string& value, int bonus) {
    // The text goes in before the bonus is placed, because its width decides where the bonus
    // stands: a value at 110 and 30 wide puts it at 150.
    value_->setText(value);
    value_->setX(label_->x() + label_->textWidth() + GAP);
    bonus_->setVisible(bonus != 0);
    // Zero gives "-0" here, which stays unseen because the field is hidden.
    bonus_->setText((bonus > 0 ? "+" : "-") + std::to_string(std::abs(bonus)));
    bonus_->setX(value_->x() + value_->textWidth() + GAP);
}

std::shared_ptr<PlayerPropertysInfo> PlayerPropertysInfo::create() {
    auto block = std::make_shared<PlayerPropertysInfo>();
    for (int i = 0; i < kRows; ++i) {
        auto row = InfoBar::create(LanguageBag::getWords(kAttributes[i].label));
        // Integer division counts the groups above: row 4 stands at 4 * 30 + 1 * 10 = 130.
        row->setY(i * kRowGap + (i / 3) * kGroupGap);
        block->addChild(row);
        block->rows_[static_cast<std::size_t>(i)] = row;
    }
    return block;
}

void PlayerPropertysInfo::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) {
    card_ = std::move(card);
    for (int i = 0; i < kRows; ++i) {
        const auto& spec = kAttributes[i];
        // Without a card the rows are emptied, so that nothing of the previous player stays.
        if (!card_) {
            row(i).reflesh("", 0);
            continue;
        }
        const int bonus = spec.bonus[0] ? card_->getEquipPropertyByName(spec.bonus) : 0;
        row(i).reflesh(std::to_string((*card_).*spec.field), bonus);
    }
}

}  // namespace dugout::newPlayerInfos
