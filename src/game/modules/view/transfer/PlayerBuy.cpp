#include "game/modules/view/transfer/PlayerBuy.h"

#include <algorithm>
#include <map>

#include "game/core/GameManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "services/TeamPlayerService.h"

namespace dugout {

namespace {
constexpr int kBabyType = 2;
constexpr int kCoinCardType = 3;
constexpr int kMinFreePlaces = 5;

PlayerManager& players() {
    return *GameManager::getInstance().playerManager;
}
}  // namespace

// ---- copy a player ----

std::shared_ptr<PlayerBuyItem> PlayerBuyItem::create(std::shared_ptr<DataModules::TeamPlayer> card, int owned) {
    auto item = std::make_shared<PlayerBuyItem>();
    item->card_ = std::move(card);
    item->owned_ = owned;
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
    card_->breakCount = 0;
    face_->setTeamPlayer(card_);
    card_->breakCount = breaks;
    face_->setScale(0.32);
    face_->setTouchable(false);
    face_->setPosition(16, 38);
    addChild(face_);
    auto buy = BaseDrawCard::priceButton(this, 5, 196, price(), ButtonL::Click(this, &PlayerBuyItem::onBuy), 1);
    buy->setName("copy.buy");
}

void PlayerBuyItem::showCount() {
    count_->setText("当前拥有 " + std::to_string(owned_));
}

void PlayerBuyItem::onBuy(const Value&) {
    auto& pm = players();
    const auto free = pm.getNullSubstituteArr();
    if (free.size() >= 2) {
        if (free[0] < kMinFreePlaces || free[1] < kMinFreePlaces) {
            UpClew::addClew(std::string(free[0] < kMinFreePlaces ? "球员" : "宝贝") + "替补席位不足！");
            return;
        }
    }
    if (!pm.judgeFK(price())) return;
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
    copyHeader(*this, "复制球员卡", "复制即送红色史诗足球宝贝，立刻进入您的背包");
    list_ = ScrollSprint::create(955, 270, true, 0, 0, -1, -1, false);
    list_->setPosition(90, 150);
    addChild(list_);
    UiFactory::creatTextField(this, 90, 500, 955, 30, "可复制红色大牌以上升阶前1级状态的球员卡", 22, 0xB8C6E0, false,
                              "center");
}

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
        if (card->quality() >= kCopyMinQuality && type != kBabyType && type != kCoinCardType) listed.push_back(card);
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto& a, const auto& b) { return a->quality() > b->quality(); });
    std::vector<std::pair<std::shared_ptr<DataModules::TeamPlayer>, int>> out;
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
        x += kCopyItemStep;
        list_->addItem(item);
        items_.push_back(item);
    }
}

void PlayerBuy::close() {
    for (auto& item : items_) item->removeFromParent(true);
    items_.clear();
    list_->content().removeChildren(0, -1, true);
    list_->setContentXY(0);
    BaseDrawCard::close();
}

}  // namespace dugout
