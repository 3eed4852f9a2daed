/*
 * Shows the store's offers as a row of cards and sends a purchase when a card's button is pressed.
 * The panel's update asks the service for the list only when needsFetch says so; onOffers keeps
 * the reply, replaces the cards and notes the day. Each card draws itself from its own copy of the
 * offer, and reads the club's statistics to tell whether it was already exchanged. A card is never
 * turned back to unsold: a new list brings new cards.
 */
#include "game/modules/view/union/unionStore/UnionStorePanel.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Equipment.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "services/UnionService.h"

namespace dugout {

namespace {

constexpr TextId kPoints{600000054}, kDone{600000050}, kShort{600000051}, kBought{600000052};
// Indexed by position - 1, as kNames is: position 1 is the first entry, position 4 the last. The
// order of both tables must follow the positions.
constexpr const char* kLooks[] = {"unionStoreBall", "unionStoreBadge", "unionStoreTactic", "unionStoreEquip"};
// What each place sells, named on its card: an equipment offer takes its piece's own name when the table
// has it.
constexpr TextId kNames[] = {TextId{600000060}, TextId{600000061}, TextId{101532}, TextId{103250}};

// The local calendar time, so the day in needsFetch changes at the device's own midnight.
// localtime_r fills the caller's struct rather than a shared one.
std::tm localNow() {
    const std::time_t t = std::time(nullptr);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

}  // namespace

// ---- an offer

std::shared_ptr<UnionItem> UnionItem::create(const UnionMallBoon& boon) {
    // The offer is stored before build, which reads its position, amount and price. The position
    // must be from 1 to 4, as build uses it to pick the picture; shownOffers lets no other
    // through.
    auto item = std::make_shared<UnionItem>();
    item->boon_ = boon;
    item->build();
    return item;
}

// The boon's id is the key into the equipment table, which gives the type; the quality comes from
// the offer itself. An id the table lacks gives an empty string, and build then leaves the general
// picture alone.
std::string UnionItem::equipmentImage(const UnionMallBoon& boon) {
    const auto it = EquipCofObj::dataHash.find(boon.boonId);
    if (it == EquipCofObj::dataHash.end() || !it->second) return {};
    return PictureName::equipment(boon.boonId, it->second->type, boon.quality);
}

std::string UnionItem::itemName(const UnionMallBoon& boon) {
    if (boon.position == UnionMallBoon::POSITION_FOUR) {
        const auto it = EquipCofObj::dataHash.find(boon.boonId);
        if (it != EquipCofObj::dataHash.end() && it->second && !it->second->name.empty()) return it->second->name;
    }
    // The clamp comes before the subtraction, so the index stays from 0 to 3: position 0 reads the
    // first name and position 9 the last.
    const std::size_t at = static_cast<std::size_t>(std::clamp(boon.position, 1, 4) - 1);
    return LanguageBag::getWords(kNames[at]);
}

void UnionItem::build() {
    setName("offer" + std::to_string(boon_.position));
    // The card's ground is 270 - 64 = 206 high; the buy button stands below it at 212.
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("unionTierBg"), false, kWidth, kHeight - 64);
    auto name = UiFactory::creatTextField(this, 8, 8, kWidth - 16, 32, itemName(boon_), 24, 0xFFFFFF, true, "center");
    name->setName("name");
    name->setWordWrap(false);
    auto look = UiFactory::creatImage(this, 56, 42, UiFactory::texture(kLooks[boon_.position - 1]));
    look->setScale(0.9);
    if (boon_.position == UnionMallBoon::POSITION_FOUR) {
        const auto picture = equipmentImage(boon_);
        if (!picture.empty()) {
            // Laid over the general equipment picture: 90 wide from x 65, its middle is at 110,
            // half the card's 220.
            auto img = ImageL::getInstance();
            img->updateTextureByUrl(Config::getLoadResourceUrl(picture));
            img->setShownSize(90, 90);
            img->setPosition(65, 48);
            addChild(img);
        }
    }
    UiFactory::creatTextField(this, 14, 150, 90, 32, LanguageBag::levelText(boon_.grade), 24, 0xFFD34D, true);
    UiFactory::creatTextField(this, 116, 150, 90, 32, LanguageBag::countText(boon_.number), 24, 0xFFFFFF, true,
                              "right");
    buy_ = UiFactory::creatButton(this, 10, kHeight - 58, UiFactory::texture("unionBuyBtn"),
                                  ButtonL::Click(this, &UnionItem::onBuy));
    buy_->setName("buy");
    // A child of the button, so its place counts from the button's corner. It shows the price
    // until refreshExchanged replaces it.
    label_ = UiFactory::creatTextField(buy_.get(), 0, 10, 200, 34,
                                       std::to_string(boon_.price()) + LanguageBag::getWords(kPoints), 24, 0xFFFFFF,
                                       true, "center");
    // Must follow the making of the button and its label, both of which it changes for an offer
    // already exchanged.
    refreshExchanged();
}

void UnionItem::refreshExchanged() {
    auto& pm = GameManager::getInstance().playerManager;
    if (!pm || !pm->teamStat->unionExchangedBy(boon_.id)) return;
    buy_->setEnabled(false);
    buy_->setAlpha(0.8);
    label_->setText(LanguageBag::getWords(kDone));
}

// The two refusals are decided from local data before anything is sent. A contribution equal to
// the price is enough: at a price of 50, 50 goes through and 49 gets the message.
void UnionItem::onBuy(const Value&) {
    auto& pm = GameManager::getInstance().playerManager;
    if (!pm) return;
    if (pm->teamStat->unionExchangedBy(boon_.id)) return (void)UpClew::addClew(LanguageBag::getWords(kDone));
    if (pm->team->unionContribution < boon_.price()) return (void)UpClew::addClew(LanguageBag::getWords(kShort));
    if (!NetManager::unionService) return;
    NetManager::unionService->mallExchange(Value(boon_.id), ServiceManager::Reply::bind(this, [this](const Value&) {
                                               UpClew::addClew(LanguageBag::getWords(kBought));
                                               refreshExchanged();
                                           }));
}

// ---- the panel

std::shared_ptr<UnionStorePanel> UnionStorePanel::create() {
    auto p = std::make_shared<UnionStorePanel>();
    p->lastFetch_ = localNow();
    return p;
}

// True until a first reply has come, for an empty list, and when the day of the month differs from
// the last reply's: a list from 23:59 on the 14th is due again at 00:01 on the 15th.
bool UnionStorePanel::needsFetch(const std::tm& now) const {
    return !offers_ || offers_->empty() || now.tm_mday != lastFetch_.tm_mday;
}

// The day is noted in onOffers and not here, so a request that gets no reply leaves the next
// update free to ask again.
void UnionStorePanel::update() {
    if (!needsFetch(localNow()) || !NetManager::unionService) return;
    NetManager::unionService->queryUnionMall(ServiceManager::Reply(this, &UnionStorePanel::onOffers));
}

std::vector<UnionMallBoon> UnionStorePanel::shownOffers(const Value& list) {
    std::vector<UnionMallBoon> offers;
    for (const auto& o : list.elements()) {
        auto boon = UnionMallBoon::creatModel(o);
        // An offer for a position the store does not have cannot be drawn.
        if (boon.position >= UnionMallBoon::POSITION_ONE && boon.position <= UnionMallBoon::POSITION_FOUR)
            offers.push_back(boon);
    }
    // The stable sort keeps the server's order among offers for one position: 3, 1, 7, 1 becomes
    // 1, 1, 3, with the 7 already dropped.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const auto& a, const auto& b) { return a.position < b.position; });
    // Cut after sorting, so what falls away are the highest positions. Four is what the row has
    // room for: cards at 10, 242, 474 and 706.
    if (offers.size() > 4) offers.resize(4);
    return offers;
}

void UnionStorePanel::onOffers(const Value& reply) {
    for (auto& item : items_) item->removeFromParent(true);
    items_.clear();
    const Value& list = reply["rsp"]["unionMallBoons"];
    // A reply without a list is kept as an empty array, which shows no cards and leaves needsFetch
    // true.
    offers_ = list.isArray() ? list : Value::array();
    double x = kFirstX;
    for (const auto& boon : shownOffers(*offers_)) {
        auto item = UnionItem::create(boon);
        item->setPosition(x, 0);
        addChild(item);
        items_.push_back(item);
        // Moves on per card drawn, not per position, so a missing position leaves no gap: with 1,
        // 3 and 4 offered, 3 stands at 242.
        x += kPitch;
    }
    lastFetch_ = localNow();
}

// The cards are taken out and released before the base class ends its own part.
void UnionStorePanel::onDispose() {
    for (auto& item : items_) item->removeFromParent(true);
    items_.clear();
    Sprite::onDispose();
}

}  // namespace dugout
