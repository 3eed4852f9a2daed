/*
 * Shows twelve attribute rows for one card, each with a title, a value and an optional green gain.
 * A static table ties every row to its title, its card field and a possible equipment bonus, and
 * one loop fills them all. Callers set the card first and the gains second, because a gain is
 * placed by the measured width of the value already on show. Setting a card leaves the old gains
 * standing, so a change of card also needs new gains, all zeros to hide them.
 */
#include "game/modules/view/playerTraining/PlayerPropertysInfo.h"

#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr std::int64_t kTextPlaceholder = 104913;
constexpr double kRowHeight = 26;
constexpr float kSize = 20;
constexpr std::uint32_t kGainGreen = 0x4CE87A;

// The member pointer lets setTeamPlayer read a different field of the card for each row in a
// single loop.
struct RowSpec {
    std::int64_t title;
    int DataModules::TeamPlayer::*field;
    // Handed to getEquipPropertyByOrder when above 0; the table gives 1 to 4 to breakThrough,
    // velocity, interception and save.
    int equipOrder;  // 0: no equipment bonus
};

// Top to bottom; each group's lead value first, then its two details.
constexpr RowSpec kRowSpecs[PlayerPropertysInfo::kRows] = {
    {101300, &DataModules::TeamPlayer::attack, 0},      {104202, &DataModules::TeamPlayer::breakThrough, 1},
    {100606, &DataModules::TeamPlayer::shoot, 0},       {101301, &DataModules::TeamPlayer::organize, 0},
    {104905, &DataModules::TeamPlayer::velocity, 2},    {104018, &DataModules::TeamPlayer::pass, 0},
    {101302, &DataModules::TeamPlayer::defense, 0},     {104908, &DataModules::TeamPlayer::interception, 3},
    {104909, &DataModules::TeamPlayer::slideTackle, 0}, {101303, &DataModules::TeamPlayer::goalkeep, 0},
    {100628, &DataModules::TeamPlayer::hitOut, 0},      {100627, &DataModules::TeamPlayer::save, 4},
};
// The gains list the save before the hit-out, the rows the other way round.
constexpr int kGainOfRow[PlayerPropertysInfo::kRows] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10};
}  // namespace

std::shared_ptr<InfoBar> InfoBar::create() {
    auto bar = std::make_shared<InfoBar>();
    const std::string placeholder = LanguageBag::getWords(kTextPlaceholder) + ":";
    bar->title_ = UiFactory::creatTextField(bar.get(), 0, 0, 140, kRowHeight, placeholder, kSize, 0xB8C6E0);
    // Every row's value starts after the placeholder title, so the values line up in one column.
    const double valueX = bar->title_->textWidth() + 10;
    bar->value_ = UiFactory::creatTextField(bar.get(), valueX, 0, 90, kRowHeight, "", kSize, 0xFFFFFF, true);
    bar->gain_ = UiFactory::creatTextField(bar.get(), valueX, 0, 90, kRowHeight, "", kSize, kGainGreen, true);
    bar->gain_->setVisible(false);
    return bar;
}

void InfoBar::reflesh(const std::string& title, const std::string& value) {
    title_->setText(title);
    value_->setText(value);
}

// Zero hides the gain. Call it after reflesh, since the position comes from the value's present
// text: a value at x 80 that measures 30 puts the gain at 120.
void InfoBar::refleshAddvalue(int n) {
    if (n == 0) {
        gain_->setVisible(false);
        return;
    }
    gain_->setText("+" + std::to_string(n));
    gain_->setX(value_->x() + value_->textWidth() + 10);
    gain_->setVisible(true);
}

std::shared_ptr<PlayerPropertysInfo> PlayerPropertysInfo::create() {
    auto panel = std::make_shared<PlayerPropertysInfo>();
    for (int i = 0; i < kRows; ++i) {
        auto row = InfoBar::create();
        row->setY(i * kRowGap);
        row->setName("property" + std::to_string(i));
        panel->addChild(row);
        panel->rows_[static_cast<std::size_t>(i)] = row;
    }
    return panel;
}

// A null card keeps the titles and blanks the values, so the rows hold their places.
void PlayerPropertysInfo::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) {
    card_ = std::move(card);
    for (int i = 0; i < kRows; ++i) {
        const auto& spec = kRowSpecs[i];
        const std::string title = LanguageBag::getWords(spec.title);
        if (!card_) {
            rows_[static_cast<std::size_t>(i)]->reflesh(title, "");
            continue;
        }
        int value = (*card_).*spec.field;
        // The bonus is added into the figure, not shown apart: velocity 70 with 5 from equipment
        // reads "75".
        if (spec.equipOrder > 0) value += card_->getEquipPropertyByOrder(spec.equipOrder);
        rows_[static_cast<std::size_t>(i)]->reflesh(title, std::to_string(value));
    }
}

// Row 10, the hit-out, takes gains[11] and row 11, the save, takes gains[10]; the other rows use
// their own index.
void PlayerPropertysInfo::refleshAddValue(const std::array<int, kRows>& gains) {
    for (int i = 0; i < kRows; ++i) rows_[static_cast<std::size_t>(i)]->refleshAddvalue(gains[kGainOfRow[i]]);
}

}  // namespace dugout
