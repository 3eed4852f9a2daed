/*
 * Fills a shop slot from an offer and reports a tap on its buy button. The slot is built once and
 * refilled through setProp, which picks a single part of the reward to show and finishes with
 * setBuyState. The offer is shared with whoever passed it in, and its bought flag is the state
 * that both the button and onBuy go by. The purchase itself is left to the owner behind
 * onBuyTouchFunction.
 */
#include "game/modules/view/secretShop/SecretPropItem.h"

#include "game/core/Config.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/modules/DataModules/Equipment.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/com/BaseItem.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/newPlayerPanel/FragmentPanel.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <string>

namespace dugout {

namespace {
constexpr TextId kWildcard{50001003};
constexpr TextId kTactical{101532};
constexpr double kPictureX = 14, kPictureY = 54, kPicture = 100;

// Cuts a code point, not a byte: a full-width colon takes three bytes in UTF-8, and removing one
// of them would leave broken text. Empty text stays empty.
std::string withoutLastCharacter(const std::string& text) {
    std::u32string chars = utf8::decode(text);
    if (!chars.empty()) chars.pop_back();
    return utf8::encode(chars);
}
}  // namespace

std::shared_ptr<SecretPropItem> SecretPropItem::create() {
    auto item = std::make_shared<SecretPropItem>();
    item->build();
    return item;
}

void SecretPropItem::build() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("secretShopSlot"), false, kWidth, 236);
    name_ = UiFactory::creatTextField(this, 4, 10, kWidth - 8, 34, "", 22, 0xFFFFFF, true, "center");
    name_->setAutoScale(true);
    picture_ = std::make_shared<Sprite>();
    picture_->setPosition(kPictureX, kPictureY);
    addChild(picture_);
    count_ = UiFactory::creatTextField(this, 4, 158, kWidth - 8, 30, "", 22, 0xFFE27A, true, "center");
    money_ = UiFactory::creatImage(this, 18, 196, UiFactory::texture("mainmoneyicon"), false, 30, 30);
    price_ = UiFactory::creatTextField(this, 52, 194, 72, 34, "", 24, 0xFFFFFF, true);
    buy_ =
        UiFactory::creatScale3Button(this, 4, 244, "secretShopBuyButton", Callback<int>(this, &SecretPropItem::onBuy),
                                     kWidth - 8, "购买", -1, 0xFFFFFF, -8, 26, 56);
    buy_->setName("buy");
    // There is no offer yet, so this just disables the button.
    setBuyState(true);
}

// Also clears the kind, so an offer that matches none of the branches in setProp does not report
// the previous picture's kind.
void SecretPropItem::clearPicture() {
    picture_->removeChildren(0, -1, true);
    kind_.clear();
}

// Everything from the previous offer is wiped first, as not all branches below write every text.
// The branches run in order of precedence and the first match wins: a reward with both a prop and
// coins shows the prop and does not mention the coins.
void SecretPropItem::setProp(const std::shared_ptr<ActivityMysteryShopTeam>& entry) {
    amst = entry;
    clearPicture();
    name_->setText("");
    count_->setText("");
    price_->setText("");
    if (!entry || !entry->reward) {
        // An offer without a reward ends here too, and setBuyState then marks that offer itself as
        // bought, so onBuy refuses it.
        money_->setVisible(false);
        setBuyState(true);
        return;
    }
    const Reward& r = *entry->reward;
    // The secret shop writes its counts "X5", in capitals, as the fragment panels do.
    auto count = [this](int n) { count_->setText("X" + std::to_string(n)); };
    // The icon's own count is set to 0, as the number belongs in the slot's count text.
    auto icon = [this](const ItemData& data) {
        auto item = BaseItem::create(false);
        item->setItemData(data);
        item->setItemCount(0);
        picture_->addChild(item);
    };
    // Finds the first item that is not equipment, since equipment is shown from its own list. The
    // pointer refers into the reward, which the entry keeps alive during this call.
    const ItemData* firstProp = nullptr;
    for (const auto& i : r.item) {
        if (i.category != ItemData::CATEGORY_EQUIP) {
            firstProp = &i;
            break;
        }
    }
    if (!r.equipment.elements().empty()) {
        // The reward's first equipment: its picture follows the catalogue's type of its id and the quality it
        // comes in, and its count is its own.
        const Value& first = r.equipment[std::size_t{0}];
        ItemData data;
        data.category = ItemData::CATEGORY_EQUIP;
        data.equipmentId = first["id"].asInt();
        data.count = first["count"].asInt();
        data.quality = first["quality"].asInt();
        // An id the catalogue lacks leaves the name blank and the type at its default; the icon
        // and the count are still set.
        auto it = EquipCofObj::dataHash.find(data.equipmentId);
        if (it != EquipCofObj::dataHash.end() && it->second) {
            data.type = it->second->type;
            data.name = it->second->name;
            name_->setText(it->second->name);
        }
        icon(data);
        count(data.count);
        kind_ = "equipment";
    } else if (firstProp) {
        icon(*firstProp);
        name_->setText(firstProp->name);
        count(firstProp->count);
        kind_ = "prop";
    } else if (!r.playerChip.empty()) {
        const auto& chip = r.playerChip.front();
        // Id 0 stands for the wildcard fragment, which belongs to no player and so is not looked
        // up.
        if (chip.id == 0) {
            auto wild = RewardItem::create();
            wild->fragment(0);
            picture_->addChild(wild);
            // The wildcard's name is its label without the closing colon.
            name_->setText(withoutLastCharacter(LanguageBag::getWords(kWildcard)));
            kind_ = "wildcard";
        } else if (auto player = PlayerCofObj::get(chip.id)) {
            // The longer side decides the scale: a panel of 200 by 160 is scaled by 0.5 to 100 by
            // 80. For an unknown player the picture and name stay empty, while the count below is
            // still written.
            auto panel = FragmentPanel::create(*player);
            // The fragment icon is drawn at its own size; the slot shows it in the picture's square.
            if (panel->width() > 0) panel->setScale(kPicture / std::max(panel->width(), panel->height()));
            picture_->addChild(panel);
            name_->setText(player->name);
            kind_ = "fragment";
        }
        count(chip.count);
    } else if (!r.playerIds.empty()) {
        // The first id supplies the card and the name, the list's length the count: three ids show
        // the first player's card with "X3".
        if (auto card = DataModules::TeamPlayer::getTeamPlayerByPlayerId(r.playerIds.front())) {
            auto panel = NewPlayerCardPanel::borrow();
            panel->setTeamPlayer(card);
            panel->setScale(0.24);
            picture_->addChild(panel);
            name_->setText(card->name());
            kind_ = "card";
        }
        count(static_cast<int>(r.playerIds.size()));
    } else if (r.tacticalIntegral > 0) {
        UiFactory::creatImage(picture_.get(), 0, 0, UiFactory::texture("secretShopTacticalPoints"), false, kPicture,
                              kPicture);
        name_->setText(LanguageBag::getWords(kTactical));
        count(r.tacticalIntegral);
        kind_ = "tactical";
    } else if (r.fp > 0) {
        // The coins' item picture.
        auto coins = ImageL::getInstance(Config::getLoadResourceUrl("item_p_2"));
        coins->setShownSize(kPicture, kPicture);
        picture_->addChild(coins);
        // Unlike the other parts, coins carry their amount in the name and count as one: 5000
        // coins read "5000金钱" with "X1".
        name_->setText(std::to_string(r.fp) + "金钱");
        count_->setText("X1");
        kind_ = "coins";
    }
    // Needed because an earlier empty offer may have hidden the icon in this same slot.
    money_->setVisible(true);
    money_->setTexture(
        UiFactory::texture(entry->moneyType == ActivityMysteryShopTeam::MONEY_FP ? "maingoldicon" : "mainmoneyicon"));
    price_->setText(std::to_string(entry->moneyNum));
    // Comes last and writes the offer's own flag back unchanged; its effect here is to set the
    // button.
    setBuyState(entry->buyState);
}

// Writes through to the shared offer, so the owner's list sees the change as well. This is why
// setProp has to store amst before calling it.
void SecretPropItem::setBuyState(bool bought) {
    if (amst) amst->buyState = bought;
    // A slot without an offer has nothing to buy.
    buy_->setEnabled(amst && !bought);
}

void SecretPropItem::onBuy(int) {
    // Repeats the button's condition, so a call that arrives for an empty or bought slot does
    // nothing.
    if (!amst || amst->buyState) return;
    // The callback is copied before it runs, so the handler may replace it. The slot does not mark
    // itself bought; its owner does that through setBuyState.
    auto call = onBuyTouchFunction;
    call(*this);
}

}  // namespace dugout
