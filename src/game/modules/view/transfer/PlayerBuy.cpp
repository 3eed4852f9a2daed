/*
 * Fills two horizontal lists from the club's records, squad cards on one panel and fragment stacks
 * on the other, and lets an entry buy copies of itself for coupons. Opening a panel empties it
 * first, then makes one item per eligible record along a ScrollSprint. A tap passes the coupon
 * check in PlayerManager before it goes to teamPlayerService, and the item's count moves only when
 * the reply arrives. Those reply handlers change the item's own count and text, not the records
 * the list was built from.
 */
#include "game/modules/view/transfer/PlayerBuy.h"

#include <algorithm>
#include <map>

#include "game/core/GameManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/FragmentPanel.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "services/TeamPlayerService.h"

namespace dugout {

namespace {
// Lowest quality that gets into either list.
constexpr int kMinQuality = 4;
constexpr int kBabyType = 2;
constexpr int kCoinCardType = 3;
// Free places required on both benches before a card is copied.
constexpr int kMinFreePlaces = 5;
constexpr double kItemStep = 137;

PlayerManager& players() {
    return *GameManager::getInstance().playerManager;
}

void header(Sprite& panel, const std::string& title, const std::string& note) {
    UiFactory::creatImage(&panel, 90, 72, UiFactory::texture("copyHead"));
    UiFactory::creatTextField(&panel, 110, 82, 300, 36, title, 30, 0xFFE27A, true);
    if (!note.empty()) UiFactory::creatTextField(&panel, 400, 88, 630, 30, note, 22, 0xFFFFFF, false, "right");
}

// A price button: the figure beside the coupon icon.
std::shared_ptr<ButtonL> priceButton(Sprite* parent, double x, double y, int price, ButtonL::Click click, int id) {
    auto b = UiFactory::creatButton(parent, x, y, UiFactory::texture("copyBtn"), std::move(click),
                                    std::to_string(price), Value(id), 0xFFFFFF, 24);
    UiFactory::creatImage(&b->contents(), 8, 10, UiFactory::texture("mainmoneyicon"), false, 28, 28);
    b->setFontX(18);
    return b;
}
}  // namespace

// ---- copy a player ----

std::shared_ptr<PlayerBuyItem> PlayerBuyItem::create(std::shared_ptr<DataModules::TeamPlayer> card, int owned) {
    auto item = std::make_shared<PlayerBuyItem>();
    item->card_ = std::move(card);
    item->owned_ = owned;
    // The card has to be set first, because build() reads it for the face and the price.
    item->build();
    return item;
}

int PlayerBuyItem::price() const {
    return ConfigCofObj::copyPlayerexpend(card_->playerId, card_->quality());
}

void PlayerBuyItem::build() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("copyBg"));
    count_ = UiFactory::creatTextField(this, 0, 8, 130, 26, "", 20, 0xFFFFFF, true, "center");
    showCount();
    face_ = NewPlayerCardPanel::borrow();
    // Copies are made before break-through: the card is drawn that way and the record left as it was.
    const int breaks = card_->breakCount;
    // The record is shared with the squad list, so the zero may last only for the setTeamPlayer()
    // call. A return added between here and the restore would leave the club's own card without
    // its break-through.
    card_->breakCount = 0;
    face_->setTeamPlayer(card_);
    card_->breakCount = breaks;
    face_->setScale(0.32);
    face_->setTouchable(false);
    face_->setPosition(16, 38);
    addChild(face_);
    auto buy = priceButton(this, 5, 196, price(), ButtonL::Click(this, &PlayerBuyItem::onBuy), 1);
    buy->setName("copy.buy");
}

void PlayerBuyItem::showCount() {
    count_->setText("当前拥有 " + std::to_string(owned_));
}

void PlayerBuyItem::onBuy(const Value&) {
    auto& pm = players();
    const auto free = pm.getNullSubstituteArr();
    if (free.size() >= 2) {
        // Both benches need five free places, players at index 0 and 宝贝 at index 1, and the toast
        // names just one, players first. With 3 and 2 free it speaks of players, with 7 and 2 of
        // 宝贝. An answer of fewer than two entries skips this test.
        if (free[0] < kMinFreePlaces || free[1] < kMinFreePlaces) {
            UpClew::addClew(std::string(free[0] < kMinFreePlaces ? "球员" : "宝贝") + "替补席位不足！");
            return;
        }
    }
    if (!pm.judgeFK(price())) return;
    // Kind 1 goes with the id of this very card, while a fragment copy sends kind 2 with the
    // footballer's playerId. Without a service nothing is sent and the count stays.
    if (auto s = NetManager::teamPlayerService)
        s->copyTeamPlayer(1, card_->id, ServiceManager::Reply(this, &PlayerBuyItem::onBought));
}

void PlayerBuyItem::onBought(const Value&) {
    ++owned_;
    UpClew::addClew("恭喜您成功购买了【" + card_->name() + "】球员卡一张");
    showCount();
}

void PlayerBuyItem::onDispose() {
    if (face_) face_->dispose();
    Sprite::onDispose();
}

std::shared_ptr<PlayerBuy> PlayerBuy::create() {
    auto panel = std::make_shared<PlayerBuy>();
    panel->build();
    return panel;
}

void PlayerBuy::build() {
    header(*this, "复制球员卡", "复制即送红色史诗足球宝贝，立刻进入您的背包");
    list_ = ScrollSprint::create(955, 270, true, 0, 0, -1, -1, false);
    list_->setPosition(90, 150);
    addChild(list_);
    UiFactory::creatTextField(this, 90, 500, 955, 30, "可复制红色大牌以上升阶前1级状态的球员卡", 22, 0xB8C6E0, false,
                              "center");
}

// Counts and filters in one pass. Every non-null card raises its footballer's count, but the
// quality and type tests see just the first: with a card of quality 3 followed by one of quality 5
// for the same playerId, he is left out. A card without a catalogue player gets type 0 and so
// passes the type test.
std::vector<std::pair<std::shared_ptr<DataModules::TeamPlayer>, int>> PlayerBuy::copyable(
    const std::vector<std::shared_ptr<DataModules::TeamPlayer>>& squad) {
    std::map<int, int> owned;
    std::vector<std::shared_ptr<DataModules::TeamPlayer>> listed;
    for (const auto& card : squad) {
        if (!card) continue;
        // Only the first card met of a footballer decides whether he is listed.
        if (owned[card->playerId]++ > 0) continue;
        auto player = card->player();
        const int type = player ? player->type : 0;
        if (card->quality() >= kMinQuality && type != kBabyType && type != kCoinCardType) listed.push_back(card);
    }
    // Stable, so cards of equal quality keep their squad order.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto& a, const auto& b) { return a->quality() > b->quality(); });
    std::vector<std::pair<std::shared_ptr<DataModules::TeamPlayer>, int>> out;
    // The counts are read only now, since later duplicates go on raising them after a card is
    // listed: three cards of one footballer give one entry with 3.
    for (auto& card : listed) out.emplace_back(card, owned[card->playerId]);
    return out;
}

void PlayerBuy::open() {
    close();
    double x = 0;
    for (auto& [card, count] : copyable(players().teamPlayerList)) {
        auto item = PlayerBuyItem::create(card, count);
        item->setX(x);
        item->setName("copy.player" + std::to_string(items_.size()));
        x += kItemStep;
        list_->addItem(item);
        items_.push_back(item);
    }
}

void PlayerBuy::close() {
    for (auto& item : items_) item->removeFromParent(true);
    items_.clear();
    list_->content().removeChildren(0, -1, true);
    // Brings the strip back to its start, so the next opening begins at the first item.
    list_->setContentXY(0);
    BaseDrawCard::close();
}

// ---- copy fragments ----

std::shared_ptr<ChipBuyItem> ChipBuyItem::create(std::shared_ptr<Player> player, int count, int need) {
    auto item = std::make_shared<ChipBuyItem>();
    item->player_ = std::move(player);
    item->count_ = count;
    item->need_ = need;
    item->build();
    return item;
}

int ChipBuyItem::price() const {
    return ConfigCofObj::copyChipexpend(player_->playerId, player_->quality);
}

// Tops up in two stages, to half the need and then to the whole. With need 30, a count of 10 buys
// 15 - 10 = 5, while a count of 15 has reached the half and buys 30 - 15 = 15. A count above the
// need gives a negative number, which the clamp turns into 0.
int ChipBuyItem::fillCount(int count, int need) {
    // An odd need has a half that is not whole: the half fill rounds toward zero.
    const int n = fillsAll(count, need) ? need - count : need / 2 - count;
    return std::max(n, 0);
}

void ChipBuyItem::build() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("copyBg"));
    countText_ = UiFactory::creatTextField(this, 0, 8, 130, 26, "", 22, 0xFFFFFF, true, "center");
    face_ = FragmentPanel::create(*player_, 1);
    face_->setScale(0.7);
    face_->setPosition(20, 38);
    face_->setTouchable(false);
    addChild(face_);
    one_ = priceButton(this, 5, 196, price(), ButtonL::Click(this, &ChipBuyItem::onCopyOne), 1);
    one_->setName("copy.one");
    fill_ = UiFactory::creatButton(this, 5, 248, UiFactory::texture("copyBtn"),
                                   ButtonL::Click(this, &ChipBuyItem::onFill), "", Value(2), 0xFFFFFF, 22);
    fill_->setName("copy.fill");
    refresh();
}

void ChipBuyItem::refresh() {
    countText_->setText(std::to_string(count_) + " / " + std::to_string(need_));
    fill_->setText(fillsAll(count_, need_) ? "复制全部" : "复制一半");
    // A stack at its need is complete; a fill that would buy nothing is not offered either.
    fill_->setEnabled(count_ < need_ && fillCount(count_, need_) > 0);
}

void ChipBuyItem::onCopyOne(const Value&) {
    if (!players().judgeFK(price())) return;
    if (auto s = NetManager::teamPlayerService)
        s->copyTeamPlayer(2, player_->playerId, ServiceManager::Reply(this, &ChipBuyItem::onCopiedOne));
}

void ChipBuyItem::onCopiedOne(const Value&) {
    UpClew::addClew("恭喜您成功购买了【" + player_->name + "】球员碎片一张");
    ++count_;
    refresh();
}

void ChipBuyItem::onFill(const Value&) {
    const int n = fillCount(count_, need_);
    if (n <= 0) return;
    const int cost = price() * n;
    if (!players().judgeFK(cost)) return;
    // Kept in a field because the confirm callback takes no argument: sendFill() sends this number
    // and onFilled() adds it. A cancelled box leaves it set until the next onFill() overwrites it.
    pendingFill_ = n;
    Alert::show("是否确定花费" + std::to_string(cost) + "点券补充" + std::to_string(n) + "个球员碎片？",
                Callback<>(this, &ChipBuyItem::sendFill));
}

void ChipBuyItem::sendFill() {
    if (auto s = NetManager::teamPlayerService)
        s->copyTeamPlayerChips(player_->playerId, pendingFill_, ServiceManager::Reply(this, &ChipBuyItem::onFilled));
}

void ChipBuyItem::onFilled(const Value&) {
    UpClew::addClew("恭喜您成功购买了【" + player_->name + "】球员碎片*" + std::to_string(pendingFill_));
    count_ += pendingFill_;
    pendingFill_ = 0;
    refresh();
}

void ChipBuyItem::onDispose() {
    // Built from the same object and method as the callback onFill() gave to the box, so it names
    // that pending confirmation, which must not reach an item that is going away.
    Alert::clearFunc(Callback<>(this, &ChipBuyItem::sendFill));
    if (face_) face_->dispose();
    Sprite::onDispose();
}

std::shared_ptr<ChipBuy> ChipBuy::create() {
    auto panel = std::make_shared<ChipBuy>();
    panel->build();
    return panel;
}

void ChipBuy::build() {
    header(*this, "复制球员碎片", "");
    list_ = ScrollSprint::create(955, 320, true, 0, 0, -1, -1, false);
    list_->setPosition(90, 150);
    addChild(list_);
}

void ChipBuy::open() {
    close();
    double x = 0;
    // Stacks keep the order of the record list, unsorted. Count and need are copied into the item
    // here, and its fills are worked out from those figures until the panel is opened again.
    for (const auto& chip : players().playerChipList) {
        if (!chip) continue;
        auto player = chip->player();
        // The wildcard stack has no catalogue player and is never listed.
        if (!player || player->quality < kMinQuality) continue;
        auto item = ChipBuyItem::create(player, chip->count, chip->getNeedChipCount());
        item->setX(x);
        item->setName("copy.chip" + std::to_string(items_.size()));
        x += kItemStep;
        list_->addItem(item);
        items_.push_back(item);
    }
}

void ChipBuy::close() {
    for (auto& item : items_) item->removeFromParent(true);
    items_.clear();
    list_->content().removeChildren(0, -1, true);
    list_->setContentXY(0);
    BaseDrawCard::close();
}

}  // namespace dugout
