/*
 * Shows the player-collecting activity: groups of footballers to own, one group at a time, with a
 * reward to claim. The groups are parsed from the activity's JSON configuration, and showPage
 * builds a fresh CollectionGrropInfoItem for the chosen one, whose count of owned footballers
 * feeds the text on the right. The server's flag and the activities manager's isFinsh together
 * decide whether the claim button or the claimed text shows. A claim is followed by a new request
 * for the flag, so the buttons follow the server's state.
 */
#include "game/modules/view/activities/ActivitiesCollectionView.h"

#include <ctime>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/effect/MovieClipL.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/activities/ActivityCenterRewardVO.h"
#include "game/modules/view/activities/OperatingActivitiesManger.h"
#include "game/modules/view/activities/OperatingActivitiesVO.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/GuideSourceAlert.h"
#include "game/modules/view/lineup/LineupArt.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "net/ServiceManager.h"
#include "platform/data/Json.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"
#include "services/ActivityCenterService.h"

namespace dugout {

namespace {
constexpr double kCardScale = 0.45, kPageScale = 0.7, kPageX = 150, kPageY = 200, kBarY = 556;
// The card's size in the group's own units. The group is drawn at kPageScale on top of that, so on
// the stage a card appears at 0.45 * 0.7 = 0.315 of its full size.
constexpr double kCardW = NewPlayerCardPanel::CARD_W * kCardScale, kCardH = NewPlayerCardPanel::CARD_H * kCardScale;

// Takes milliseconds, while time_t is used in seconds. localtime_r gives the date in the device's
// time zone, with years counted from 1900 and months from 0, hence the two additions. Nothing is
// padded: the fifth of June 2018 reads 2018/6/5.
std::string ymd(std::int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return std::to_string(tm.tm_year + 1900) + "/" + std::to_string(tm.tm_mon + 1) + "/" + std::to_string(tm.tm_mday);
}
}  // namespace

namespace collection {

namespace {
// Holds a scaled card and calls back when a touch on it ends.
class CollectTap : public Sprite {
public:
    void listen() { addEventListener(Event::kTouch, EventListener(this, &CollectTap::onTouch)); }
    Callback<> tapped;

private:
    void onTouch(Event& event) {
        auto* touch = event.as<TouchEvent>();
        // Acts on the end of a touch, not its start, and does nothing while no callback has been
        // set.
        if (touch && touch->getTouch(*this, TouchPhase::Ended) && tapped) tapped();
    }
};
}  // namespace

// One card stands at 450, the middle of the three-card row 350, 500, 650. update subtracts 300, so
// a lone card sits at 150 and a row of three at 50, 200 and 350. Longer rows grow to the right by
// 150 a card and are not centred.
std::vector<double> CollectionGrropInfoItem::cardPositions(std::size_t n) {
    if (n == 1) return {450};
    std::vector<double> xs;
    for (std::size_t i = 0; i < n; ++i) xs.push_back(350 + 150.0 * static_cast<double>(i));
    return xs;
}

// Lays out the cards, marks each as owned or dimmed and joins the owned ones. The counters start
// again from 0, but the cards go on top of whatever the item already holds, so it is meant for a
// fresh item, as showPage makes one for each group. currentHave is valid only after this has run.
void CollectionGrropInfoItem::update(const Group& group) {
    auto& gm = GameManager::getInstance();
    currentHave = 0;
    links_ = 0;
    std::vector<Point> owned;
    // Places are worked out for every id, known or not, so a footballer without a card leaves a
    // gap and the others keep their positions.
    const auto xs = cardPositions(group.playerIds.size());
    for (std::size_t i = 0; i < group.playerIds.size(); ++i) {
        auto player = DataModules::TeamPlayer::getTeamPlayerByPlayerId(group.playerIds[i]);
        // A footballer the catalogue does not know gets no card.
        if (!player || !player->player()) continue;
        auto card = NewPlayerCardPanel::borrow();
        card->setTeamPlayer(player);
        card->setScale(kCardScale);
        auto holder = std::make_shared<CollectTap>();
        holder->setPosition(xs[i] - 300, 0);
        holder->setName("collect" + std::to_string(group.playerIds[i]));
        holder->addChild(card);
        holder->listen();
        auto catalogue = player->player();
        // Holds the catalogue entry by value, so the tap needs neither the group nor the loop's
        // variables, which are gone by then.
        holder->tapped = Callback<>::bind(holder, [catalogue] { GuidePlayerAlert::show("", catalogue); });
        addChild(holder);
        cards_.push_back(card);
        const bool have = gm.playerManager && gm.playerManager->getTeamPlayerByPlayerId(group.playerIds[i]);
        if (have) {
            auto glow = LineupArt::loop("player_grop1_");
            // With the pivot in its middle, the glow can be placed on the card's centre and scaled
            // without drifting off it.
            glow->setPivot(glow->width() / 2, glow->height() / 2);
            glow->setPosition(xs[i] - 300 + kCardW / 2, kCardH / 2);
            glow->setScale(kCardW / 100);
            glow->setName("owned");
            addChild(glow);
            owned.push_back({xs[i] - 300 + kCardW / 2, kCardH / 2});
            ++currentHave;
        } else {
            UiFactory::creatQuad(this, xs[i] - 300, 0, kCardW, kCardH, 0.7, 0x000000)->setName("dimmed");
        }
    }
    // Each beam joins an owned card to the previous owned one in list order, passing over dimmed
    // cards between them: with the first and third owned, one beam runs from first to third.
    // Several owned cards give one beam fewer than cards; none or one gives no beam, as the loop
    // starts at 1.
    for (std::size_t i = 1; i < owned.size(); ++i) {
        auto beam = LineupArt::loop("player_grop2_");
        LineupArt::stretch(*beam, owned[i - 1], owned[i]);
        addChild(beam);
        ++links_;
    }
}

}  // namespace collection

using collection::CollectionGrropInfoItem;
using collection::Group;

std::vector<Group> ActivitiesCollectionView::groupsOf(const std::string& activityConfig) {
    std::vector<Group> groups;
    auto parsed = json::parse(activityConfig);
    // A configuration that does not parse gives no groups; the screen still opens, but without
    // cards or group texts.
    if (!parsed) return groups;
    for (const auto& g : parsed.value["activityCenterSearchPlayersConfigEnty"].elements()) {
        Group group;
        for (const auto& id : g["playerIds"].elements()) group.playerIds.push_back(id.asInt());
        group.title = g["title"].asString();
        group.desc = g["desc"].asString();
        // Kept as raw data; it is turned into a reward text only when onShowReward asks for it.
        group.reward = g["reward"];
        groups.push_back(std::move(group));
    }
    return groups;
}

ActivitiesCollectionView::ActivitiesCollectionView() : BaseView(UIType::ACTIVATE_TYPE_Collection) {
    setName("collection");
    addAtlas("lineupResource");
    addAtlas("collectionview");
    addAtlas("newCard");
    isDestroyAts = true;
}

void ActivitiesCollectionView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("collection_1"), false, 1136, 640);
    auto activity = gm.operatingActivitiesManger ? gm.operatingActivitiesManger->getOperatingActivitiesVOByID(
                                                       OperatingActivitiesVO::ACTIVITY_COLLECT_PLAYERS)
                                                 : nullptr;
    if (activity) groups_ = groupsOf(activity->activityConfig);

    UiFactory::creatImage(this, Core::leftEdge(60), 88, UiFactory::texture("collection_4"), false, 300, 64);
    UiFactory::creatTextField(this, Core::leftEdge(60), 96, 300, 48, "收集送礼", 36, 0xFFFFFF, true, "center");
    UiFactory::creatTextField(
        this, Core::leftEdge(380), 106, 560, 32,
        "活动时间:" + (activity ? ymd(activity->openStartTime) + "-" + ymd(activity->openEndTime) : std::string()), 22,
        0xFFFFFF, true)
        ->setName("collectionWindow");

    // The group's texts on the right.
    const double infoX = Core::rightEdge(1136 - 40) - 270;
    UiFactory::creatQuad(this, infoX - 10, 176, 280, 230, 0.55, 0x101d36);
    UiFactory::creatTextField(this, infoX, 184, 260, 32, "综合描述", 24, 0xFFE27A, true);
    title_ = UiFactory::creatTextField(this, infoX, 222, 260, 32, "", 24, 0xFFFFFF, true);
    desc_ = UiFactory::creatTextField(this, infoX, 258, 260, 100, "", 20, 0xB8C4DA, false);
    desc_->setWordWrap(true);
    have_ = UiFactory::creatTextField(this, infoX, 364, 260, 32, "", 24, 0x7CFC8A, true);
    have_->setName("collectionHave");

    // Both arrows pass page_ - 1 or page_ + 1 unchecked and rely on showPage to refuse a page that
    // does not exist, so the first and last group are dead ends, not a loop.
    auto left = UiFactory::creatButton(this, Core::leftEdge(40), 280, UiFactory::texture("collection_6"),
                                       ButtonL::Click::bind(this, [this](const Value&) { showPage(page_ - 1); }));
    left->setName("prevGroup");
    auto right = UiFactory::creatButton(this, infoX - 90, 280, UiFactory::texture("collection_6"),
                                        ButtonL::Click::bind(this, [this](const Value&) { showPage(page_ + 1); }));
    right->setScaleX(-1);
    // At a horizontal scale of -1 the picture extends to the left of its origin, so the origin
    // moves right by the width to keep the arrow where it was.
    right->setX(infoX - 90 + right->width());
    right->setName("nextGroup");

    UiFactory::creatImage(this, Core::leftEdge(120), 432, UiFactory::texture("collection_3"), false, 560, 96);
    UiFactory::creatTextField(this, Core::leftEdge(140), 446, 520, 70, activity ? activity->description : "", 22,
                              0xFFFFFF, false)
        ->setWordWrap(true);
    UiFactory::creatButton(this, infoX, 432, UiFactory::texture("collection_5"),
                           ButtonL::Click(this, &ActivitiesCollectionView::onShowReward), {}, Value(2))
        ->setName("showReward");
    claim_ = UiFactory::creatButton(this, infoX + 136, 432, UiFactory::texture("collection_2"),
                                    ButtonL::Click(this, &ActivitiesCollectionView::onClaim), {}, Value(1));
    claim_->setName("claim");
    claimed_ = UiFactory::creatTextField(this, infoX + 130, 446, 140, 40, "奖励已领取", 26, 0xFFE27A, true, "center");
    claimed_->setName("claimedText");
    claimed_->setVisible(false);

    UiFactory::creatButton(
        this, Core::leftEdge(20), kBarY, UiFactory::texture("funBtn_back"),
        ButtonL::Click::bind(this, [this](const Value&) { closeBtnHandler(UIType::ACTIVITY_CENTER); }))
        ->setName("back");
    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();

    // The first group is drawn before the server is asked, so the cards do not wait for the reply.
    // The request comes last because onData uses claim_ and claimed_, which must exist by then.
    if (!groups_.empty()) showPage(1);
    if (NetManager::activityCenterService)
        NetManager::activityCenterService->getSearchPlayersData(
            ServiceManager::Reply(this, &ActivitiesCollectionView::onData));
}

void ActivitiesCollectionView::showPage(int page) {
    // The only range check for paging; it also covers an empty group list, where no page number is
    // valid.
    if (page < 1 || page > static_cast<int>(groups_.size())) return;
    page_ = page;
    if (shown_) {
        // The old group is taken off the stage and disposed before shown_ is replaced, as nothing
        // refers to it afterwards.
        shown_->removeFromParent();
        shown_->dispose();
    }
    const Group& group = groups_[static_cast<std::size_t>(page - 1)];
    shown_ = std::make_shared<CollectionGrropInfoItem>();
    shown_->setName("group" + std::to_string(page));
    shown_->setScale(kPageScale);
    shown_->setPosition(Core::leftEdge(kPageX), kPageY);
    // Index 1 puts the group just above the background picture, which was added first, so the
    // panel, arrows and texts stay in front of it however often the page changes.
    addChildAt(shown_, 1);
    shown_->update(group);
    title_->setText(group.title);
    desc_->setText(group.desc);
    // Must follow update, which counts currentHave. The total is the number of ids in the group,
    // including any that got no card, so two owned out of three reads 2/3.
    have_->setText(std::to_string(shown_->currentHave) + "/" + std::to_string(group.playerIds.size()));
}

// The flag says whether the reward is still to be had. Set, with the collection complete, it shows
// the claim button; set but incomplete, it shows neither button nor text; cleared, it shows the
// claimed text.
void ActivitiesCollectionView::onData(const Value& reply) {
    const bool due = reply["rsp"]["flag"].asBool();
    const bool finished = gm.operatingActivitiesManger && gm.operatingActivitiesManger->isFinsh();
    claim_->setVisible(due && finished);
    claimed_->setVisible(!due);
}

void ActivitiesCollectionView::onClaim(const Value&) {
    // An incomplete collection, or a missing manager, ends in a message and sends nothing.
    if (!gm.operatingActivitiesManger || !gm.operatingActivitiesManger->isFinsh()) {
        Alert::show("还没有收集全需要的球员，请继续努力啊！", {}, "确定", "");
        return;
    }
    if (gm.flyManager) gm.flyManager->flyType = 2;
    NetManager::activityCenterService->getSearchPlayersReward(Callback<const Value&>::bind(this, [this](const Value&) {
        // The flag is asked for again only once the claim has been answered, so it reflects the
        // claim. Completeness was tested before the claim was sent, so here the flag alone decides
        // between button and text.
        NetManager::activityCenterService->getSearchPlayersData(
            Callback<const Value&>::bind(this, [this](const Value& r) {
                const bool due = r["rsp"]["flag"].asBool();
                claim_->setVisible(due);
                claimed_->setVisible(!due);
            }));
    }));
}

void ActivitiesCollectionView::onShowReward(const Value&) {
    // The page number is used as page_ - 1 into groups_, so without a group on show there is
    // nothing to look up.
    if (page_ < 1) return;
    const auto& group = groups_[static_cast<std::size_t>(page_ - 1)];
    Alert::show("收集后可获得：" + ActivityCenterRewardVO::getData(group.reward)->getRewardString(), {}, "确定", "");
}

void ActivitiesCollectionView::close() {
    if (shown_) shown_->dispose();
    shown_.reset();
    // The bar is one instance shared through getInstance, and another view may have taken it over
    // by now. It is removed only while this view is still its parent, and before the base class
    // closes.
    if (auto bar = TeamInfoFace::getInstance(); bar->parent().get() == this) removeChild(bar.get());
    BaseView::close();
}

}  // namespace dugout
