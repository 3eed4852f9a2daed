/*
 * Shows the event's period, its reward tiers and the top three clubs, and claims a tier's reward.
 * The tiers and rules come from the activity's local setting when the page is built, while the
 * union's points and the ranking come from the server's reply. Tier buttons are therefore made
 * only in onInfo, once both are known. A tap checks the conditions again with refusal before it
 * sends a claim, and a successful reply dims that tier. Closing the page resets the fly type that
 * a claim sets.
 */
#include "game/modules/view/union/recharge/AllianceRechargView.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/activities/OperatingActivitiesManger.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/StringUtil.h"
#include "platform/data/Json.h"
#include "services/UnionService.h"

namespace dugout {

namespace {

// The id under which the operating activities manager keeps this event's period, description and
// tiers.
constexpr int kActivity = 20;
constexpr TextId kOk{100451};
// Tier i stands at kScaleBottom - kScaleStep * (i + 1): the first at 520 - 96 = 424, the fourth at
// 520 - 384 = 136. The labels and the buttons both use this sum, so they move together.
constexpr double kScaleX = 150, kScaleBottom = 520, kScaleStep = 96;

}  // namespace

AllianceRechargView::AllianceRechargView() : BaseView(UIType::UNION_RECHARGE) {
    setName("allianceRecharge");
    addAtlas("allianceRecharge");
    isDestroyAts = true;
}

// A setting that does not parse gives no tiers, and the page then shows neither labels nor buttons
// for them.
std::vector<AllianceRechargView::Tier> AllianceRechargView::tiersOf(const std::string& activityConfig) {
    std::vector<Tier> tiers;
    auto parsed = json::parse(activityConfig);
    if (!parsed.ok()) return tiers;
    for (const auto& e : parsed.value["activityCenterUnionChargeConfigEnty"].elements()) {
        // The scale picture has room for four steps, so further entries are dropped.
        if (tiers.size() == 4) break;
        tiers.push_back({e["unionPoint"].asInt(), e["teamPoint"].asInt()});
    }
    return tiers;
}

// The order decides which message wins: union points, then the club's own points, then the claim.
// For a tier of 1000 and 100, a union at 900 gets the first message whatever the club has, while
// exactly 1000 and 100 pass both tests.
std::string AllianceRechargView::refusal(const Tier& t, int unionPoints, int teamPoints, bool isClaimed) {
    if (unionPoints < t.unionPoint)
        return "您的联盟积分未达到" + std::to_string(t.unionPoint) + "积分, 赶紧充值为联盟贡献吧！";
    if (teamPoints < t.teamPoint) return "您的个人积分未达到" + std::to_string(t.teamPoint) + "积分, 赶紧充值吧！";
    if (isClaimed) return "您已经领取该奖励!";
    return {};
}

void AllianceRechargView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("allianceBg"), false, 1136, 640);
    UiFactory::creatImage(this, 480, 92, UiFactory::texture("allianceTitle"));
    auto vo =
        gm.operatingActivitiesManger ? gm.operatingActivitiesManger->getOperatingActivitiesVOByID(kActivity) : nullptr;
    std::string period;
    // Without the activity the page is still built, with an empty period, no rules text and no
    // tiers.
    if (vo) {
        description_ = vo->description;
        tiers_ = tiersOf(vo->activityConfig);
        period = StringUtil::dateFormat("yyyy年MM月dd日  HH:mm", vo->openStartTime) + " - " +
                 StringUtil::dateFormat("yyyy年MM月dd日  HH:mm", vo->openEndTime);
    }
    period_ = UiFactory::creatTextField(this, 440, 170, 600, 30, period, 22, 0xFFE27A, false, "center");

    // The scale of the tiers, the first at the bottom.
    UiFactory::creatImage(this, kScaleX - 20, kScaleBottom - kScaleStep * 4 - 10, UiFactory::texture("allianceScale"));
    // Only the union's threshold is written beside the scale; a club learns of its own threshold
    // from the refusal message.
    for (std::size_t i = 0; i < tiers_.size(); ++i)
        UiFactory::creatTextField(this, kScaleX - 100, kScaleBottom - kScaleStep * static_cast<double>(i + 1) + 20, 90,
                                  30, std::to_string(tiers_[i].unionPoint), 22, 0xFFFFFF, true, "right");

    UiFactory::creatImage(this, 440, 212, UiFactory::texture("alliancePanel"), false, 600, 150);
    UiFactory::creatTextField(this, 460, 222, 110, 30, "个人积分", 22, 0x9FB6D9);
    teamPoints_ = UiFactory::creatTextField(this, 570, 222, 160, 30, "", 24, 0xFFE27A, true);
    UiFactory::creatTextField(this, 750, 222, 110, 30, "联盟积分", 22, 0x9FB6D9);
    unionPointsText_ = UiFactory::creatTextField(this, 860, 222, 170, 30, "", 24, 0xFFE27A, true);
    for (std::size_t i = 0; i < 3; ++i) {
        const double y = 260 + static_cast<double>(i) * 32;
        ranks_[i] = UiFactory::creatTextField(this, 460, y, 400, 30, "", 22, 0xFFFFFF);
        rankPoints_[i] = UiFactory::creatTextField(this, 860, y, 160, 30, "", 22, 0xFFD34D, false, "right");
    }

    auto rules = UiFactory::creatButton(this, 500, 420, UiFactory::texture("allianceBtn"),
                                        ButtonL::Click(this, &AllianceRechargView::onRules), "活动规则",
                                        UiFactory::noId(), 0xFFFFFF, 26);
    rules->setName("rules");
    auto pay = UiFactory::creatButton(this, 780, 420, UiFactory::texture("allianceBtnPay"),
                                      ButtonL::Click::bind(this,
                                                           [this](const Value&) {
                                                               if (gm.sdkManger) gm.sdkManger->recharge();
                                                           }),
                                      "马上充值", UiFactory::noId(), 0xFFFFFF, 26);
    pay->setName("pay");
    auto back = UiFactory::creatButton(this, Core::leftEdge(30), 556, UiFactory::texture("funBtn_back"),
                                       ButtonL::Click::bind(this, [this](const Value&) {
                                           if (gm.viewManager) gm.viewManager->openView(UIType::UNION_INFO);
                                       }));
    back->setName("back");
    addChild(TeamInfoFace::getInstance());
    // Asked last, because onInfo writes into the text fields created above.
    if (NetManager::unionService)
        NetManager::unionService->getAlliancePageData(ServiceManager::Reply(this, &AllianceRechargView::onInfo));
}

// Combines two sources: the union's points and the ranking come from the reply, the club's points
// and claim bits from the player's own team. The union's points are kept in unionPoints_ because
// onTier needs them later.
void AllianceRechargView::onInfo(const Value& reply) {
    const Value& rsp = reply["rsp"];
    const auto& team = *gm.playerManager->team;
    unionPoints_ = rsp["union"]["chargePoint"].asInt();
    teamPoints_->setText(std::to_string(team.unionChargePoint));
    unionPointsText_->setText(std::to_string(unionPoints_));
    // Old buttons leave the display before the list is refilled, so a repeated reply replaces them
    // instead of stacking a second set on top.
    for (auto& b : buttons_) b->removeFromParent(true);
    buttons_.clear();
    for (std::size_t i = 0; i < tiers_.size(); ++i) {
        auto b = UiFactory::creatButton(
            this, kScaleX + 40, kScaleBottom - kScaleStep * static_cast<double>(i + 1),
            UiFactory::texture("allianceTier"), ButtonL::Click(this, &AllianceRechargView::onTier),
            "第" + std::to_string(i + 1) + "档奖励", Value(static_cast<int>(i)), 0xFFFFFF, 24);
        b->setName("tier" + std::to_string(i + 1));
        // Stored before showTier is called, because showTier finds the button by its index in this
        // list.
        buttons_.push_back(b);
        const auto& t = tiers_[i];
        // A tier is lit only when it can be claimed now. With claim bits 5 (binary 101), tiers 0
        // and 2 are taken and stay dim, while tiers 1 and 3 light up if both kinds of points reach
        // them.
        showTier(static_cast<int>(i), !claimed(team.unionChargeAwardStatus, static_cast<int>(i)) &&
                                          unionPoints_ >= t.unionPoint && team.unionChargePoint >= t.teamPoint);
    }
    const auto& ranks = rsp["ranks"].elements();
    // With fewer than three ranked clubs the remaining rows are left as they are, empty on the
    // first reply.
    for (std::size_t i = 0; i < 3 && i < ranks.size(); ++i) {
        ranks_[i]->setText("第" + std::to_string(i + 1) + "名 : " + ranks[i]["teamName"].asString() + "  (豪)");
        rankPoints_[i]->setText(std::to_string(ranks[i]["unionChargePoint"].asInt()) + "积分");
    }
}

// Changes the look and the button's data but does not disable it. Needs an index that is already
// in buttons_.
void AllianceRechargView::showTier(int i, bool active) {
    auto& b = buttons_[static_cast<std::size_t>(i)];
    b->changTexture(UiFactory::texture(active ? "allianceTier" : "allianceTierDim"));
    b->data = Value(active);
}

// Works out the conditions afresh instead of relying on how the button looks, so a tap on a tier
// that is not ready explains why.
void AllianceRechargView::onTier(const Value& id) {
    const int i = id.asInt();
    // An id outside the tiers is ignored, which also protects the indexing below.
    if (i < 0 || i >= static_cast<int>(tiers_.size())) return;
    const auto& team = *gm.playerManager->team;
    const auto& t = tiers_[static_cast<std::size_t>(i)];
    const auto why = refusal(t, unionPoints_, team.unionChargePoint, claimed(team.unionChargeAwardStatus, i));
    if (!why.empty()) return Alert::show(why, {}, LanguageBag::getWords(kOk), "");
    claiming_ = i;
    // Set before the request goes out, so that it is in place when the reply arrives; close puts
    // it back to 0.
    if (gm.flyManager) gm.flyManager->flyType = 2;
    if (!NetManager::unionService) return;
    // The server is told the tier by its union threshold, not by its index, so the number sent
    // must be the one from the activity's setting.
    NetManager::unionService->getAllianceAwards(Value(t.unionPoint),
                                                ServiceManager::Reply::bind(this, [this](const Value&) {
                                                    if (claiming_ >= 0) showTier(claiming_, false);
                                                }));
}

void AllianceRechargView::onRules(const Value&) {
    // The text is the activity's description saved in initView, empty if the activity was not
    // found.
    Alert::PopContent(nullptr, description_, "活动规则", {}, "确定", "", {}, "left");
}

void AllianceRechargView::close() {
    if (gm.flyManager) gm.flyManager->flyType = 0;
    auto bar = TeamInfoFace::getInstance();
    // The team bar is a single shared object that another view may have taken over by now, so it
    // is removed only while it still belongs to this page.
    if (bar->parent().get() == this) bar->removeFromParent();
    BaseView::close();
}

}  // namespace dugout
