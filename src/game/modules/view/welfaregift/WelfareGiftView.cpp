/*
 * Shows the welfare gifts as a paged list and lets the club claim them. Two requests run in order:
 * onConfig builds the gifts, and only then are the claimed ids asked for, because onClaimed has to
 * mark gifts that already exist before it fills the list. The gift objects are shared between
 * gifts_, the list data and the cells, so a flag set once is seen by all of them. A cell's claim
 * button reaches the view through the static WelkfareGiftItem::onClaim, which initView sets and
 * close empties.
 */
#include "game/modules/view/welfaregift/WelfareGiftView.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/activities/OperatingActivitiesManger.h"
#include "game/modules/view/activities/OperatingActivitiesVO.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "game/utils/StringUtil.h"
#include "net/ServiceManager.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "services/ActivityCenterService.h"

namespace dugout {

namespace {
// Four cells of 200 make the list 800 wide, and it starts at (1136 - 800) / 2 + 5 = 173.
constexpr double kPitch = 200, kListW = 4 * kPitch, kListX = (1136 - kListW) / 2 + 5, kListY = 176, kBarY = 556;
}

// Reads one entry of the config reply. The introduction may be absent and is then empty, which
// openingLine answers with the title. The claimed flag is not part of this entry; markClaimed sets
// it later.
void WelfareGiftData::init(const Value& obj) {
    id = obj["id"].asInt();
    title = obj["title"].asString();
    leveal = obj["leveal"].asInt();
    vipLeveal = obj["vipLeveal"].asInt();
    desc = obj["desc"].asString();
    introduce = obj.has("introduce") ? obj["introduce"].asString() : std::string();
}

// Makes the cell's parts once, without any gift. The claim and claimed buttons lie on the same
// spot, so setData must show exactly one of them.
void WelkfareGiftItem::build() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("welfare_img5"), true, kWidth, kHeight);
    UiFactory::creatImage(this, 10, 10, UiFactory::texture("welfare_img1"), true, kWidth - 20, 150);
    UiFactory::creatImage(this, (kWidth - 110) / 2, 30, UiFactory::texture("welfare_gift1"), false, 110, 110);
    title_ = UiFactory::creatTextField(this, 8, 168, kWidth - 16, 36, "", 24, 0xFFFFFF, true, "center");
    title_->setAutoScale(true);
    claim_ = UiFactory::creatButton(this, (kWidth - 150) / 2, 214, UiFactory::texture("welfare_img6"),
                                    ButtonL::Click::bind(this,
                                                         [this](const Value&) {
                                                             // The callback is shared by all cells and is empty
                                                             // once the view has closed, hence the test.
                                                             if (onClaim) onClaim(*this);
                                                         }),
                                    {}, Value(0));
    claim_->setName("claim");
    claimed_ = UiFactory::creatButton(this, (kWidth - 150) / 2, 214, UiFactory::texture("welfare_img7"),
                                      ButtonL::Click::bind(this, [](const Value&) {}), {}, Value(1));
    claimed_->setName("claimed");
    mark_ = UiFactory::creatImage(this, kWidth - 96, 6, UiFactory::texture("welfare_img4"), false, 90, 90);
}

// Puts a gift into the cell, and is also called again with the same gift to redraw it after a
// claim. The parts are built on the first call; a null claim_ tells that this has not happened
// yet.
void WelkfareGiftItem::setData(const std::any& value) {
    if (!claim_) build();
    PageListBaseItem::setData(value);
    // The value must hold exactly this shared_ptr type, as onClaimed and onClaim pass it. Any
    // other type leaves wgd null, and the title and buttons are not touched.
    const auto* gift = std::any_cast<std::shared_ptr<WelfareGiftData>>(&value);
    wgd = gift ? *gift : nullptr;
    if (!wgd) return;
    setName("gift" + std::to_string(wgd->id));
    title_->setText(wgd->title);
    claim_->setVisible(!wgd->flag);
    claimed_->setVisible(wgd->flag);
    mark_->setVisible(wgd->flag);
}

// Sets the flag of each gift whose id is in the comma-separated text. It never clears a flag, and
// a null value changes nothing. The gifts must not be null pointers.
void WelfareGiftView::markClaimed(std::vector<std::shared_ptr<WelfareGiftData>>& gifts, const Value& gifids) {
    if (gifids.isNull()) return;
    const std::string text = gifids.asString();
    std::size_t start = 0;
    // The test includes the end of the text, where substr is still valid and gives an empty part.
    // "3,12," is read as "3", "12" and "", and the empty one is skipped.
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        // Whole parts are compared as text, so "12" matches gift 12 but neither 1 nor 2. A part
        // with a space or a leading zero matches nothing.
        const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        for (auto& g : gifts)
            if (!part.empty() && std::to_string(g->id) == part) g->flag = true;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

// An empty result means the claim may go ahead. Both limits are inclusive and both must be met:
// for a gift asking grade 10 and VIP 2, a club with 10 and 2 passes, while one with 30 and 1 gets
// the text.
std::string WelfareGiftView::refusal(const WelfareGiftData& gift, int grade, int vip) {
    if (grade >= gift.leveal && vip >= gift.vipLeveal) return {};
    return "领取该福利需要球队等级" + std::to_string(gift.leveal) + " 贵族等级" + std::to_string(gift.vipLeveal);
}

WelfareGiftView::WelfareGiftView() : BaseView(UIType::WELFARE_GIFT) {
    setName("welfareGift");
    addAtlas("welfareGift");
    isDestroyAts = true;
}

void WelfareGiftView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("welfare_bg"), false, 1136, 640);
    UiFactory::creatImage(this, kListX - 30, 150, UiFactory::texture("welfare_img3"), false, kListW + 50, 360);
    UiFactory::creatImage(this, Core::leftEdge(70), 88, UiFactory::texture("welfare_img9"), false, 64, 64);
    UiFactory::creatImage(this, Core::leftEdge(140), 96, UiFactory::texture("welfare_img8"), false, 260, 48);
    UiFactory::creatTextField(this, Core::leftEdge(140), 96, 260, 48, "福利礼包", 36, 0xFFFFFF, true, "center");
    UiFactory::creatImage(this, kListX - 10, 516, UiFactory::texture("welfare_img2"), false, kListW + 10, 36);

    auto activity =
        gm.operatingActivitiesManger
            ? gm.operatingActivitiesManger->getOperatingActivitiesVOByID(OperatingActivitiesVO::ACTIVITY_WELFARE_GIFT)
            : nullptr;
    // Stays empty when the activity is not found, and the label then stands without dates.
    std::string window;
    if (activity)
        window = StringUtil::dateFormat("yyyy年MM月dd日", activity->openStartTime) + "-" +
                 StringUtil::dateFormat("yyyy年MM月dd日", activity->openEndTime);
    UiFactory::creatTextField(this, Core::rightEdge(1136 - 30) - 520, 108, 520, 32, "活动时间:" + window, 22, 0xFFFFFF,
                              true, "right")
        ->setName("welfareWindow");
    introduce_ = UiFactory::creatTextField(this, kListX, 518, kListW, 32, "", 22, 0xFFE27A, false, "center");
    introduce_->setName("welfareIntroduce");
    introduce_->setAutoScale(true);

    // Set before the list is made, so that every cell finds its handler from the start.
    WelkfareGiftItem::onClaim = Callback<WelkfareGiftItem&>(this, &WelfareGiftView::onClaim);
    list_ = PageListSprint::create<WelkfareGiftItem>(kListW, static_cast<int>(WelkfareGiftItem::kHeight),
                                                     static_cast<int>(kPitch), 0, kPerPage, 1, 1,
                                                     Callback<>(this, &WelfareGiftView::onPage));
    list_->setName("gifts");
    list_->setPosition(kListX, kListY);
    list_->addClickFunction<WelkfareGiftItem>(Callback<DisplayObject&>::bind(this, [this](DisplayObject& o) {
        if (auto* item = dynamic_cast<WelkfareGiftItem*>(&o)) onGift(*item);
    }));
    addChild(list_);
    dots_ = std::make_shared<Sprite>();
    dots_->setPosition(0, 490);
    addChild(dots_);

    UiFactory::creatButton(
        this, Core::leftEdge(20), kBarY, UiFactory::texture("funBtn_back"),
        ButtonL::Click::bind(this, [this](const Value&) { closeBtnHandler(UIType::ACTIVITY_CENTER); }))
        ->setName("back");
    UiFactory::creatButton(this, Core::rightEdge(1136 - 20) - 220, kBarY, UiFactory::texture("welfare_img11"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    if (gm.sdkManger) gm.sdkManger->recharge();
                                                }),
                           {}, Value(1))
        ->setName("recharge");
    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();
    // Draws the dots for the list as it is before any reply; onClaimed calls this again once the
    // gifts are in.
    onPage();

    if (NetManager::activityCenterService)
        NetManager::activityCenterService->getActivityFupackageConfig(
            ServiceManager::Reply(this, &WelfareGiftView::onConfig));
}

// Rebuilds the gifts from nothing, so a repeated reply does not double them. The list is left
// alone until the second reply tells which are claimed.
void WelfareGiftView::onConfig(const Value& reply) {
    gifts_.clear();
    for (const auto& e : reply["rsp"]["afc"]["activityCenterFupackageConfigEnties"].elements()) {
        auto gift = std::make_shared<WelfareGiftData>();
        gift->init(e);
        gifts_.push_back(gift);
    }
    if (NetManager::activityCenterService)
        NetManager::activityCenterService->getTeamFuPackage(ServiceManager::Reply(this, &WelfareGiftView::onClaimed));
}

void WelfareGiftView::onClaimed(const Value& reply) {
    markClaimed(gifts_, reply["rsp"]["tf"]["gifids"]);
    PageListSprint::Data data;
    for (const auto& g : gifts_) data.emplace_back(g);
    list_->updateDatas(std::move(data), 1, true);
    onPage();
    // The line under the list starts with what the club may claim next, not empty: the first gift not yet
    // claimed, or a word that there is nothing left. A tap on a gift then tells that gift, as before.
    introduce_->setText(openingLine(gifts_));
}

// Takes the first unclaimed gift in the order of the list. If the first is claimed and the second
// has no introduction, the result is the second one's title.
std::string WelfareGiftView::openingLine(const std::vector<std::shared_ptr<WelfareGiftData>>& gifts) {
    if (gifts.empty()) return "暂无福利礼包";
    for (const auto& g : gifts)
        if (g && !g->flag) return g->introduce.empty() ? g->title : g->introduce;
    return "福利礼包已全部领取";
}

// Redraws the page dots whenever the page or the data changes. The test covers a call that comes
// before list_ is assigned.
void WelfareGiftView::onPage() {
    if (!list_) return;
    const int pages = list_->maxPage();
    dots_->removeChildren(0, -1, true);
    for (int i = 1; i <= pages; ++i)
        UiFactory::creatImage(
            dots_.get(), (i - 1) * 30.0, 0,
            UiFactory::texture(i == list_->currentPage() ? "pageSelecterSelect" : "pageSelecterUnselect"));
    // Dots stand 30 apart and the last one's gap of 10 is left out of the width. Three pages take
    // 80, so the row starts at 528 with dots at 528, 558 and 588.
    dots_->setX((1136 - (pages * 30.0 - 10)) / 2);
}

void WelfareGiftView::onGift(WelkfareGiftItem& item) {
    if (!item.wgd) return;
    // From now on the line belongs to the gift the player tapped, and a finished claim no longer
    // replaces it with the opening line.
    told_ = true;
    introduce_->setText(item.wgd->introduce);
    Alert::show(item.wgd->desc, {}, LanguageBag::getWords(100451), LanguageBag::getWords(100355));
}

void WelfareGiftView::onClaim(WelkfareGiftItem& item) {
    // A copy of the pointer, not a reference to the cell's member: the cell may be given another
    // gift before the reply comes.
    auto gift = item.wgd;
    const auto& team = gm.playerManager ? gm.playerManager->team : nullptr;
    if (!gift || !team || gift->flag) return;
    // Checked before anything is sent, so a club below the limits gets the reason at once and no
    // request goes out.
    if (auto no = refusal(*gift, team->grade, team->vip); !no.empty()) {
        Alert::show(no, {}, LanguageBag::getWords(100451), "");
        return;
    }
    // Set ahead of the request so that it is in place when the reply arrives; close puts it back
    // to 0.
    if (gm.flyManager) gm.flyManager->flyType = 2;
    // The cell is held weakly because the list may drop it while the request is under way, and the
    // reply must not keep it alive.
    std::weak_ptr<WelkfareGiftItem> cell = sharedFrom(&item);
    NetManager::activityCenterService->getFuPackageReward(
        Value(gift->id), Callback<const Value&>::bind(this, [this, gift, cell](const Value&) {
            // The flag comes first, since both setData and openingLine read it. The cell is
            // redrawn only if it still exists and still shows this gift; otherwise the shared flag
            // is enough for the next time the gift is put into a cell.
            gift->flag = true;
            if (auto c = cell.lock(); c && c->wgd == gift) c->setData(gift);
            if (!told_) introduce_->setText(openingLine(gifts_));
            UpClew::addClew("领取完成");
        }));
}

void WelfareGiftView::close() {
    if (gm.flyManager) gm.flyManager->flyType = 0;
    // The static callback would otherwise go on referring to this view after it has closed.
    WelkfareGiftItem::onClaim = {};
    gifts_.clear();
    // The bar is one shared instance that other screens add to themselves too, so it is taken out
    // only while this view is still its parent.
    if (auto bar = TeamInfoFace::getInstance(); bar->parent().get() == this) removeChild(bar.get());
    BaseView::close();
}

}  // namespace dugout
