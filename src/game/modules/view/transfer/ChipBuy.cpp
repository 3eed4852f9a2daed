/*
 * Opening the panel walks the club's fragment records and lays out one item for each stack whose
 * player reaches the copy quality. From then on an item works on its own count: a purchase passes
 * the coupon check, goes to the team player service, and only the reply raises the count and
 * redraws the item. A fill also asks for confirmation between the check and the request.
 */
#include "game/modules/view/transfer/ChipBuy.h"

#include <algorithm>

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
#include "services/TeamPlayerService.h"

namespace dugout {

namespace {
PlayerManager& players() {
    return *GameManager::getInstance().playerManager;
}
}  // namespace

// The fields are set before build, which already reads the player for the price and both counts
// for the label.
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

// With 10 of 30, twice the count is below the need, so the fill buys 15 - 10 = 5; with 15 of 30 it
// buys the other 15. A count of 40 would give -10, which becomes 0.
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
    one_ = BaseDrawCard::priceButton(this, 5, 196, price(), ButtonL::Click(this, &ChipBuyItem::onCopyOne), 1);
    one_->setName("copy.one");
    fill_ = UiFactory::creatButton(this, 5, 248, UiFactory::texture("copyBtn"),
                                   ButtonL::Click(this, &ChipBuyItem::onFill), "", Value(2), 0xFFFFFF, 22);
    fill_->setName("copy.fill");
    refresh();
}

// The label uses the same test as fillCount, so it agrees with what a tap buys. At 14 of 30 the
// half fill buys 1, and at 15 the label changes to all.
void ChipBuyItem::refresh() {
    countText_->setText(std::to_string(count_) + " / " + std::to_string(need_));
    fill_->setText(fillsAll(count_, need_) ? "复制全部" : "复制一半");
    // A stack at its need is complete; a fill that would buy nothing is not offered either.
    fill_->setEnabled(count_ < need_ && fillCount(count_, need_) > 0);
}

// The count stays as it is until the reply arrives.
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
    // The confirmation and the reply carry no amount, so it is kept here until onFilled adds it.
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

// The confirmation may still be open and hold this callback, so it is withdrawn before the item
// goes.
void ChipBuyItem::onDispose() {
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
    copyHeader(*this, "复制球员碎片", "");
    list_ = ScrollSprint::create(955, 320, true, 0, 0, -1, -1, false);
    list_->setPosition(90, 150);
    addChild(list_);
}

// Closing first empties the list, so opening twice in a row doesn't show the stacks double.
void ChipBuy::open() {
    close();
    double x = 0;
    for (const auto& chip : players().playerChipList) {
        if (!chip) continue;
        auto player = chip->player();
        // The wildcard stack has no catalogue player and is never listed.
        if (!player || player->quality < kCopyMinQuality) continue;
        auto item = ChipBuyItem::create(player, chip->count, chip->getNeedChipCount());
        // The offset grows only for listed stacks, so skipped records leave no gap.
        item->setX(x);
        item->setName("copy.chip" + std::to_string(items_.size()));
        x += kCopyItemStep;
        list_->addItem(item);
        items_.push_back(item);
    }
}

// This needs the list that build makes, and open calls it too. Clearing items_ also restarts the
// numbering in the item names.
void ChipBuy::close() {
    for (auto& item : items_) item->removeFromParent(true);
    items_.clear();
    list_->content().removeChildren(0, -1, true);
    list_->setContentXY(0);
    BaseDrawCard::close();
}

}  // namespace dugout
