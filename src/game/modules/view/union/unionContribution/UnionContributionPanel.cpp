/*
 * Lays out a pair of buttons for each contribution tier, one paid in badges and one in coins, and
 * sends the chosen payment to the union service. build works out the prices and stores them in
 * buttons_, and the position in that vector is the id a button hands to onTier. onTier checks that
 * the club can pay and calls offer, or proposes buying badges when they run short. The service's
 * reply is passed on as an UPDATE_REPUTATION event, so this panel does not keep the union's
 * reputation itself.
 */
#include "game/modules/view/union/unionContribution/UnionContributionPanel.h"

#include "game/core/GameManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/PropConfig.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/modules/view/union/UnionManager.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "services/UnionService.h"

namespace dugout {

namespace {

constexpr TextId kPoints{600000054}, kThanks{600000053}, kShortBadges{600000049}, kBuy{105600}, kNotNow{50000196};
constexpr double kColumn = 232;

}  // namespace

std::shared_ptr<UnionContributionPanel> UnionContributionPanel::create() {
    auto p = std::make_shared<UnionContributionPanel>();
    p->build();
    return p;
}

// The rate is the cost of one contribution point, so a rate of 2 makes the 5000 tier cost 10000. A
// kind other than KIND_BADGE gets the coin rate.
int UnionContributionPanel::priceOf(int kind, int tier) {
    return (kind == KIND_BADGE ? ConfigCofObj::contributionPropExchangeRate()
                               : ConfigCofObj::contributionFpExchangeRate()) *
           tier;
}

void UnionContributionPanel::build() {
    // The rates are read once, at creation. The labels and the stored prices both derive from
    // these two fields, so what a button shows is what it charges.
    needProp_ = ConfigCofObj::contributionPropExchangeRate();
    needFp_ = ConfigCofObj::contributionFpExchangeRate();
    for (std::size_t i = 0; i < conNums.size(); ++i) {
        const double x = 10 + static_cast<double>(i) * kColumn;
        UiFactory::creatImage(this, x, 0, UiFactory::texture("unionTierBg"), false, 216, 226);
        UiFactory::creatTextField(this, x, 14, 216, 36, std::to_string(conNums[i]) + LanguageBag::getWords(kPoints), 26,
                                  0xFFD34D, true, "center");
        for (int kind : {KIND_BADGE, KIND_COIN}) {
            const int price = (kind == KIND_BADGE ? needProp_ : needFp_) * conNums[i];
            // The id is the size of buttons_ before this button is added, which is the index it is
            // about to get: the first tier takes 0 and 1, the second 2 and 3. The push below must
            // therefore happen once per button and in this order.
            auto b = UiFactory::creatButton(
                this, x + 18, kind == KIND_BADGE ? 66 : 144, UiFactory::texture("unionConBtn"),
                ButtonL::Click(this, &UnionContributionPanel::onTier), {}, Value(static_cast<int>(buttons_.size())));
            b->setName((kind == KIND_BADGE ? "badge" : "coin") + std::to_string(i + 1));
            UiFactory::creatImage(b.get(), 14, 14,
                                  UiFactory::texture(kind == KIND_BADGE ? "unionBadgeIcon" : "maingoldicon"));
            UiFactory::creatTextField(b.get(), 56, 18, 120, 30, std::to_string(price), 22, 0xFFFFFF, true, "center");
            buttons_.push_back({kind, price, b});
        }
    }
    UiFactory::creatImage(this, 10, 236, UiFactory::texture("unionBadgeIcon"));
    badges_ = UiFactory::creatTextField(this, 60, 240, 160, 34, "", 26, 0xFFFFFF, true);
    auto plus = UiFactory::creatButton(this, 220, 234, UiFactory::texture("mainaddBtn"),
                                       ButtonL::Click(this, &UnionContributionPanel::buyBadges));
    plus->setName("buyBadges");
    // This has to come after badges_ is made, because update writes into it.
    update();
}

void UnionContributionPanel::update(const EventPayload&) {
    auto& items = GameManager::getInstance().itemManager;
    badges_->setText(LanguageBag::countText(items ? items->getUserPropNum(PropConfig::PROP_UNION_BADGE) : 0));
}

// A negative id turns into a huge std::size_t, so the single upper bound check rejects it too.
void UnionContributionPanel::onTier(const Value& id) {
    const auto index = static_cast<std::size_t>(id.asInt());
    if (index >= buttons_.size()) return;
    const ConBtn& b = buttons_[index];
    auto& g = GameManager::getInstance();
    if (b.kind == KIND_COIN) {
        // judgeFP decides whether the coins suffice. When it refuses, nothing is sent and this
        // method shows no message.
        if (!g.playerManager || !g.playerManager->judgeFP(b.conPoint)) return;
        offer(b.conPoint, 0);
        return;
    }
    if (g.itemManager && g.itemManager->judgePropNum(PropConfig::PROP_UNION_BADGE, b.conPoint)) {
        offer(0, b.conPoint);
        return;
    }
    // Reached only for a badge tier the club cannot pay for. Agreeing opens the purchase and does
    // not repeat the contribution, so the tier has to be tapped again.
    Alert::show(LanguageBag::getWords(kShortBadges), Callback<>::bind(this, [this] { buyBadges(); }),
                LanguageBag::getWords(kBuy), LanguageBag::getWords(kNotNow), 0, true, "SimHei", {}, true);
}

// onTier fills one of the two amounts and passes zero for the other. Both are prices to pay, not
// the contribution points of the tier.
void UnionContributionPanel::offer(int fp, int badges) {
    if (!NetManager::unionService) return;
    NetManager::unionService->offerReputation(
        Value(fp), Value(badges), ServiceManager::Reply::bind(this, [](const Value& reply) {
            // The event carries the union part of the reply, so listeners can refresh without
            // asking the server again.
            EventDrive::doEvent(UnionManager::UPDATE_REPUTATION, reply["rsp"]["union"]);
            UpClew::addClew(LanguageBag::getWords(kThanks));
        }));
}

void UnionContributionPanel::buyBadges(const Value&) {
    if (auto& store = GameManager::getInstance().storeManager) store->buyPropById(PropConfig::PROP_UNION_BADGE_100);
}

}  // namespace dugout
