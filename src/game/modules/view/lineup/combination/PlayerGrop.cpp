/*
 * Fills the drawer's combinations tab with a pager whose pages are made from the configured
 * combination records. Each page asks GropOwnership once which members the club owns, and draws
 * the cards, their veils and the owned count from that one answer. A card pulled out of a page
 * goes from the pager's move function to drawItem(), which may pass it to the handler given to
 * create().
 */
#include "game/modules/view/lineup/combination/PlayerGrop.h"

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerGropCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/PlayerGropData.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/lineup/LineupArt.h"
#include "game/modules/view/lineup/LineupCard.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "game/uiComponent/pageSprint/PageSprint.h"

namespace dugout {

namespace {
constexpr TextId kOwnedLabel{102901};
constexpr TextId kEffectLabel{102902};
constexpr double kCardStep = 125;
constexpr double kCardScale = 0.4;
}  // namespace

GropOwnership GropOwnership::of(const PlayerGropData& grop) {
    GropOwnership o;
    auto& pm = *GameManager::getInstance().playerManager;
    for (std::size_t i = 0; i < grop.players.size(); ++i) {
        auto card = pm.getTeamPlayerByPlayerId(grop.players[i]);
        // A null is pushed as well, so that an index into owned names the same member as that
        // index into players; update() relies on this.
        o.owned.push_back(card);
        if (card && i < kShown) ++o.ownedCount;
    }
    return o;
}

void PlayerGropItem::update(const std::any& value) {
    const auto* record = std::any_cast<std::shared_ptr<PlayerGropData>>(&value);
    // The pointer form of any_cast gives null for another type instead of throwing. Such a value,
    // a null record or one without members leaves the page blank and gropIndexs empty.
    if (!record || !*record || (*record)->players.empty()) return;
    const PlayerGropData& grop = **record;
    const auto ownership = GropOwnership::of(grop);
    const std::size_t n = std::min(grop.players.size(), GropOwnership::kShown);
    for (std::size_t i = 0; i < n; ++i) {
        auto card = LineupCard::create(kCardScale);
        const auto& owned = ownership.owned[i];
        // An owned member is handed over as the owned card itself, salary and all, so the cap applies.
        card->update(owned ? owned : DataModules::TeamPlayer::getTeamPlayerByPlayerId(grop.players[i]));
        card->setVeil(0xFFFFFF, !owned);
        // The row is aligned to the page's right edge: four cards stand at 380, 505, 630 and 755,
        // two at 630 and 755. With four cards at most, the row starts right of the texts, which
        // end at 350.
        card->setPosition(PlayerGrop::kPageW - static_cast<double>(n) * kCardStep + static_cast<double>(i) * kCardStep,
                          40);
        card->setName("grop." + std::to_string(grop.id) + "." + std::to_string(i));
        addChild(card);
        cards_.push_back(card);
    }
    gropIndexs = {grop.id, ownership.ownedCount};
    UiFactory::creatTextField(this, 10, 20, 340, 36, grop.name, 28, 0xFFE27A, true);
    auto desc = UiFactory::creatTextField(this, 10, 62, 330, 80, grop.desc, 20, 0xCFE0FF);
    desc->setWordWrap(true);
    // A formation's effect ("使用进攻阵型时实力提升3%") runs longer than the line: it shrinks to stay whole.
    auto effect = UiFactory::creatTextField(
        this, 10, 150, 340, 30,
        LanguageBag::getWords(kEffectLabel) + LanguageBag::getPlayerGropInfo(grop.type, grop.value), 20, 0x8EF58E);
    effect->setAutoScale(true);
    UiFactory::creatTextField(this, 10, 186, 340, 30,
                              LanguageBag::getWords(kOwnedLabel) + std::to_string(ownership.ownedCount) + " / " +
                                  std::to_string(grop.needPlayerCount),
                              20, 0xFFFFFF);
}

void PlayerGropItem::onDispose() {
    for (auto& c : cards_) c->dispose();
    cards_.clear();
    PageBaseItem::onDispose();
}

std::shared_ptr<PlayerGrop> PlayerGrop::create(Callback<const CardPtr&, const Touch&> drewHandler) {
    auto g = std::make_shared<PlayerGrop>();
    g->drewHandler_ = std::move(drewHandler);
    g->setName("drawer.gropTab");
    return g;
}

void PlayerGrop::init() {
    // The pager doubles as the mark that the tab is built; clear() resets it, so a later init()
    // builds the tab anew.
    if (pager_) return;
    pager_ = PageSprint::make(
        kPageW, kPageH, [] { return std::make_shared<PlayerGropItem>(); }, static_cast<int>(kPageW), {}, true, 0);
    // A card pulled up out of a page goes to the pitch instead of turning the page.
    pager_->addMoveFunction(Callback<NewPlayerCardPanel&, const Touch&>::bind(
        this, [this](NewPlayerCardPanel& card, const Touch& touch) { drawItem(card.teamPlayer(), touch); }));
    addChild(pager_);
    PageSprint::Data data;
    // update() unpacks a shared pointer to the record by its exact type, so an entry of another
    // type would give a blank page.
    for (const auto& grop : PlayerGropCofObj::dataList()) data.emplace_back(grop);
    pager_->updateDatas(std::move(data));
    pager_->setCurrentPage(1);
}

void PlayerGrop::drawItem(const CardPtr& card, const Touch& touch) {
    auto& pm = *GameManager::getInstance().playerManager;
    // Judged by the footballer: a member the club does not own carries his catalogue id, which may well be
    // the id of some other card of the squad.
    if (!drewHandler_ || !card || !pm.getTeamPlayerByPlayerId(card->playerId)) return;
    drewHandler_(card, touch);
}

void PlayerGrop::clear() {
    if (pager_) pager_->removeFromParent(true);
    pager_.reset();
}

}  // namespace dugout
