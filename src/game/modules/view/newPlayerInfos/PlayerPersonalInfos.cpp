/*
 * Builds six label-and-value rows and a flag once, then rewrites them for whichever card is set.
 * The value array in setTeamPlayer must keep the row order of the label array in create, because
 * the two are matched by index only. Each row places its value from the measured width of its
 * label, and the country row also keeps clear of the flag.
 */
#include "game/modules/view/newPlayerInfos/PlayerPersonalInfos.h"

#include <algorithm>

#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/assets/AssetManager.h"

namespace dugout::newPlayerInfos {
namespace {

constexpr int kCountry = 50000037, kClub = 50000038, kPosition = 103014, kHeight = 103015, kWeight = 103016,
              kAge = 50000039;
constexpr std::uint32_t kLabelColor = 0xC9D8EE;
constexpr double kFlagW = 34, kFlagH = 24;

}  // namespace

std::shared_ptr<PlayerPersonalInfos::InfoBar> PlayerPersonalInfos::InfoBar::create(const std::string& label) {
    auto bar = std::make_shared<InfoBar>();
    bar->label_ = UiFactory::creatTextField(bar.get(), 0, 0, LABEL_W, HEIGHT, label, SIZE, kLabelColor);
    bar->label_->setAutoScale(true);
    bar->value_ = UiFactory::creatTextField(bar.get(), 0, 0, VALUE_END, HEIGHT, "", SIZE, 0xFFFFFF, true);
    bar->value_->setAutoScale(true);
    return bar;
}

void PlayerPersonalInfos::InfoBar::setValue(const std::string& text) {
    value_->setText(text);
    // The value follows the label's text or the reserved mark, whichever reaches further. With
    // label text 60 wide and no mark, x is 65 and the box is 108 wide, ending at 173.
    const double x = std::max(label_->x() + label_->textWidth(), valueFrom_) + GAP;
    value_->setX(x);
    // A start at or past the end would give a zero or negative width, so the box keeps at least 1.
    value_->setWidth(std::max(1.0, VALUE_END - x));
}

std::shared_ptr<PlayerPersonalInfos> PlayerPersonalInfos::create() {
    auto block = std::make_shared<PlayerPersonalInfos>();
    // The country's label leaves a gap of spaces in which the flag stands.
    const std::string labels[kRows] = {
        LanguageBag::getWords(kCountry) + ":        ",
        LanguageBag::getWords(kClub) + ": ",
        LanguageBag::getWords(kPosition),
        LanguageBag::getWords(kHeight),
        LanguageBag::getWords(kWeight),
        LanguageBag::getWords(kAge) + ": ",
    };
    for (int i = 0; i < kRows; ++i) {
        auto row = InfoBar::create(labels[i]);
        row->setY(i * kRowGap);
        block->addChild(row);
        block->rows_[static_cast<std::size_t>(i)] = row;
    }
    // The flag stands just after the country's written label, in its gap of spaces.
    auto& country = block->row(0).label();
    // Measured without the trailing spaces, so that the flag's place depends on the written name
    // alone; the spaced text is put back afterwards.
    country.setText(LanguageBag::getWords(kCountry) + ":");
    const double flagX = country.textWidth() + 4;
    country.setText(labels[0]);
    block->flag_ = UiFactory::creatImage(block.get(), flagX, (InfoBar::HEIGHT - kFlagH) / 2,
                                         UiFactory::texture("nationality_0"), false, kFlagW, kFlagH);
    // For a name 70 wide the flag covers 74 to 108, so the value starts no earlier than 113.
    block->row(0).setValueFrom(flagX + kFlagW);
    return block;
}

// A null card blanks the rows. A card without a player record still fills position, height, weight
// and age; only country and club stay empty.
void PlayerPersonalInfos::setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card) {
    card_ = std::move(card);
    const DataModules::TeamPlayer* c = card_.get();
    auto p = c ? c->player() : nullptr;
    const std::string values[kRows] = {
        p ? p->nationality : "",
        p ? p->teamName : "",
        c ? LanguageBag::getPostionStr(c->position, false) : "",
        c ? std::to_string(c->height) + "cm" : "",
        c ? std::to_string(c->weight) + "kg" : "",
        c ? std::to_string(c->age) : "",
    };
    for (int i = 0; i < kRows; ++i) row(i).setValue(values[i]);
    // A country without a flag of its own is no fault: it shows the plain one.
    auto flag = p ? AssetManager::main().findTexture("nationality_" + p->nationId) : nullptr;
    if (!flag) flag = UiFactory::texture("nationality_0");
    // If the plain flag is not found either, the picture keeps the texture it has.
    if (flag) flag_->setTexture(flag);
}

}  // namespace dugout::newPlayerInfos
