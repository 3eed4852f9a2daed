/*
 * Builds the cumulative-recharge screen and keeps its row of tier cards in step with the server's
 * figures. initView reads the tiers from the activity's configuration, lays out the row and the
 * buttons, and asks for the recharge data. onData stores the amount and the claimed thresholds,
 * and showCards then rebuilds the row from them. Both the cards and the claim button judge a tier
 * through stateOf, so they cannot disagree.
 */
#include "game/modules/view/activities/ActivitiesRechargeView.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/manager/FlyManager.h"
#include "game/modules/view/activities/ActivityCenterRewardVO.h"
#include "game/modules/view/activities/OperatingActivitiesManger.h"
#include "game/modules/view/activities/OperatingActivitiesVO.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/consumeReward/ConsumeRewardView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/PagerArrows.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "net/ServiceManager.h"
#include "platform/data/Json.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "services/ActivityCenterService.h"

namespace dugout {

namespace {
// The row's window shows three whole tier cards; the arrows beside it tell that more lie beyond.
constexpr double kPitch = 287, kScrollW = 2 * kPitch + RechargeItem::kWidth, kScrollY = 186, kBarY = 556;
// The width of a side pillar and the gap kept beside it; the texts on the right and the room left
// for the cards are both measured from them.
constexpr double kPillarW = 60, kMargin = 10;
// The row settles a card at a time, by the cards' own pitch: a step of 288 would cut one more pixel off
// the first card in view at every step.
constexpr int kSettle = static_cast<int>(kPitch);
}  // namespace

// Builds the whole card anew, so one card can be updated repeatedly. The state is passed in
// ready-made by showCards; of the tier itself only the reward is used here.
void RechargeItem::update(const std::string& icon, const std::string& title, const std::string& desc, int state,
                          const RechargeTier& tier) {
    state_ = state;
    // Without this a second update would stack a new face, texts and stamp on the old ones.
    removeChildren(0, -1, true);
    // The card's background is itself the button. The handler holds its own reward instead of the
    // tier, which is only a reference and may be gone when the player taps.
    auto face = UiFactory::creatButton(
        this, 0, 0, UiFactory::texture("rechargeview_3"),
        ButtonL::Click::bind(this, [reward = tier.reward](const Value&) {
            // The flag is true because the players of these tiers come as {id, count} objects and
            // not as plain ids.
            Alert::show("累计充值达到该额度可获得：" + ActivityCenterRewardVO::getData(reward)->getRewardString(true),
                        {}, "确定", "");
        }));
    face->setName("face");
    // The texts and the picture lie over the face and take no touches, so a tap on them still
    // reaches the button.
    UiFactory::creatTextField(this, 10, 18, kWidth - 20, 40, title, 28, 0xFFE27A, true, "center")->setTouchable(false);
    auto picture = ImageL::getInstance();
    picture->updateTextureByUrl(Config::getLoadResourceUrl(icon));
    picture->setShownSize(120, 120);
    // Centred across the card: (270 - 120) / 2 leaves 75 on either side.
    picture->setPosition((kWidth - 120) / 2, 80);
    picture->setTouchable(false);
    addChild(picture);
    auto d = UiFactory::creatTextField(this, 10, 232, kWidth - 20, 64, desc, 22, 0xFFFFFF, false, "center");
    d->setTouchable(false);
    // Only a locked card is dimmed; claimable and claimed cards are both fully opaque, and the
    // stamp below tells them apart.
    setAlpha(state == LOCKED ? 0.7 : 1);
    if (state == CLAIMED) {
        auto stamp =
            UiFactory::creatImage(this, kWidth - 140, 130, UiFactory::texture("rechargeview_4"), false, 130, 90);
        stamp->setName("stamp");
    }
}

// The tiers keep the order of the configuration's list, which is also the order of the cards;
// nothing sorts them by threshold.
std::vector<RechargeTier> ActivitiesRechargeView::tiersOf(const std::string& activityConfig) {
    std::vector<RechargeTier> tiers;
    auto parsed = json::parse(activityConfig);
    if (!parsed) return tiers;
    for (const auto& t : parsed.value["activityCenterChargeMoneyConfigEnty"].elements())
        tiers.push_back(
            {t["fk"].asInt(), t["icon"].asString(), t["title"].asString(), t["desc"].asString(), t["reward"]});
    return tiers;
}

// The amount is tested first, so a tier not yet reached is locked even if its threshold is listed
// as claimed. For a threshold of 100, an amount of 99 gives LOCKED; 100 gives CLAIMABLE, or
// CLAIMED once the list holds "100".
int ActivitiesRechargeView::stateOf(const RechargeTier& tier, int amount, const std::vector<std::string>& claimed) {
    if (amount < tier.fk) return RechargeItem::LOCKED;
    // The claimed list holds text, so the threshold is compared as its decimal digits, and as a
    // whole: 100 does not match "1000".
    const std::string key = std::to_string(tier.fk);
    for (const auto& c : claimed)
        if (c == key) return RechargeItem::CLAIMED;
    return RechargeItem::CLAIMABLE;
}

// Empty pieces are dropped, so doubled or trailing bars do no harm: "100||500|" gives "100" and
// "500".
std::vector<std::string> ActivitiesRechargeView::claimedOf(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto bar = text.find('|', start);
        std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!part.empty()) out.push_back(part);
        // The last piece has no bar after it. Going on would add 1 to npos, which wraps to 0 and
        // would start the text over without end.
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

ActivitiesRechargeView::ActivitiesRechargeView() : BaseView(UIType::ACTIVATE_TYPE_RECHARGE) {
    setName("rechargeActivity");
    addAtlas("rechargeview");
    isDestroyAts = true;
}

// Without the manager or the activity the screen still opens, with no tiers and a time left of 0.
void ActivitiesRechargeView::initView() {
    auto activity = gm.operatingActivitiesManger ? gm.operatingActivitiesManger->getOperatingActivitiesVOByID(
                                                       OperatingActivitiesVO::ACTIVITY_CUMULATIVE_RECHARGE)
                                                 : nullptr;
    if (activity) tiers_ = tiersOf(activity->activityConfig);
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("rechargeview_1"), false, 1136, 640);
    auto side =
        UiFactory::creatImage(this, Core::leftEdge(0), 150, UiFactory::texture("rechargeview_5"), false, kPillarW, 380);
    auto other = UiFactory::creatImage(this, Core::rightEdge(1136), 150, UiFactory::texture("rechargeview_5"), false,
                                       kPillarW, 380);
    // The negative scale mirrors the shared pillar texture, so this one reaches inward from the
    // right edge.
    other->setScaleX(-1);
    (void)side;
    UiFactory::creatTextField(this, Core::leftEdge(60), 92, 400, 56, "累计充值返利", 42, 0xFFE27A, true);
    const std::int64_t left = activity ? activity->openEndTime - Core::getServerTime() : 0;
    // The two lines on the right end clear of the pillar beneath them.
    const double linesEnd = Core::rightEdge(1136 - kPillarW - kMargin);
    UiFactory::creatTextField(this, linesEnd - 480, 96, 480, 32, "活动剩余时间：" + ConsumeRewardView::timeLeft(left),
                              24, 0xFFFFFF, true, "right")
        ->setName("rechargeTimeLeft");
    // The label stands without a figure until onData writes the amount behind it.
    amount_ =
        UiFactory::creatTextField(this, linesEnd - 480, 134, 480, 40, "您已累计充值：", 28, 0x7CFC8A, true, "right");
    amount_->setName("rechargeAmount");
    UiFactory::creatTextField(this, 0, 521, 1136, 32, "累计充值达到指定额度可获得超级大奖！", 24, 0xFFE27A, true,
                              "center");

    // Between the pillars; where a squarer window cuts the stage's sides the cards shrink to fit there with
    // their arrows.
    const double room = Core::rightEdge(1136) - Core::leftEdge(0) - 2 * (kPillarW + kMargin) - PagerArrows::kRoom;
    // The row needs 2 * 287 + 270 = 844 units. The cap of 1 keeps it from growing on a wide
    // window; with a room of 633 the scale is 0.75.
    const double scale = std::min(1.0, room / kScrollW);
    scroll_ = ScrollSprint::create(kScrollW, static_cast<int>(RechargeItem::kHeight), true, 0, 0, -1, -1, false);
    scroll_->setScale(scale);
    // Keeps the scaled row centred on the place it has at full size. At 0.75 it is 633 wide, so x
    // is 251.5, and y moves down by 330 * 0.25 / 2 = 41.25.
    scroll_->setPosition((1136 - kScrollW * scale) / 2, kScrollY + RechargeItem::kHeight * (1 - scale) / 2);
    scroll_->setScrollSize(kSettle);
    scroll_->setName("tiers");
    addChild(scroll_);
    arrows_ = PagerArrows::add(*this, scroll_, kSettle);

    UiFactory::creatButton(
        this, Core::leftEdge(20), kBarY, UiFactory::texture("funBtn_back"),
        ButtonL::Click::bind(this, [this](const Value&) { closeBtnHandler(UIType::ACTIVITY_CENTER); }))
        ->setName("back");
    UiFactory::creatButton(this, Core::rightEdge(1136 - 20) - 460, kBarY, UiFactory::texture("rechargeview_2"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    if (gm.sdkManger) gm.sdkManger->recharge();
                                                }),
                           {}, Value(1))
        ->setName("recharge");
    UiFactory::creatButton(this, Core::rightEdge(1136 - 20) - 220, kBarY, UiFactory::texture("rechargeview_6"),
                           ButtonL::Click(this, &ActivitiesRechargeView::onClaim), {}, Value(2))
        ->setName("claim");
    // The team bar is one shared object that screens borrow, so close has to give it back.
    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();
    // Asked for last, because onData writes to the amount text and the card row, which must exist
    // by then. Until the reply comes the row stays empty.
    if (NetManager::activityCenterService)
        NetManager::activityCenterService->getChargeMoneyData(
            ServiceManager::Reply(this, &ActivitiesRechargeView::onData));
}

// Runs for the first request and again after each claim. Both figures must be stored before
// showCards, which derives every card's state from them.
void ActivitiesRechargeView::onData(const Value& reply) {
    currentCost_ = reply["rsp"]["data"]["rmb"].asInt();
    rewardStatus_ = claimedOf(reply["rsp"]["data"]["rewardStatus"].asString());
    amount_->setText("您已累计充值：" + std::to_string(currentCost_));
    showCards();
}

// Throws the old cards away and makes one for each tier. The cards start at 0, 287, 574 and so on;
// being 270 wide, they leave gaps of 17.
void ActivitiesRechargeView::showCards() {
    scroll_->clear(false, true);
    cards_.clear();
    double x = 0;
    for (const auto& tier : tiers_) {
        auto card = std::make_shared<RechargeItem>();
        card->setName("tier" + std::to_string(tier.fk));
        card->update(tier.icon, tier.title, tier.desc, stateOf(tier, currentCost_, rewardStatus_), tier);
        card->setPosition(x, 0);
        scroll_->addItem(card);
        cards_.push_back(card);
        x += kPitch;
    }
}

// Asks the server only when at least one tier is claimable; otherwise a message box says there is
// nothing to claim. The request names no tier.
void ActivitiesRechargeView::onClaim(const Value&) {
    bool due = false;
    for (const auto& t : tiers_) due = due || stateOf(t, currentCost_, rewardStatus_) == RechargeItem::CLAIMABLE;
    if (!due) {
        Alert::show("没有可以领取的礼包！", {}, "ok", "");
        return;
    }
    if (gm.flyManager) gm.flyManager->flyType = 2;
    // The claim's own reply is not read. The recharge data is fetched again instead, so the cards
    // change only to what the server then reports as claimed.
    NetManager::activityCenterService->getChargeMoneyReward(Callback<const Value&>::bind(this, [this](const Value&) {
        NetManager::activityCenterService->getChargeMoneyData(
            ServiceManager::Reply(this, &ActivitiesRechargeView::onData));
    }));
}

void ActivitiesRechargeView::close() {
    cards_.clear();
    // The shared bar is taken off before the base class closes the view, and only while this view
    // is still its parent, since another screen may have taken it over.
    if (auto bar = TeamInfoFace::getInstance(); bar->parent().get() == this) removeChild(bar.get());
    BaseView::close();
}

}  // namespace dugout
