/*
 * Runs a board of nine cards flipped for points, beside a ranking of up to five clubs. initView
 * reads the activity's entries into entries_, lays out the screen and asks for the club's own
 * record; onMine shows the points and then asks for the ranking, which onFive draws. A tap on a
 * card goes through onFlip to the server, onFlipped opens that card with the prize the reply
 * names, and the fly layer's finish event makes onFlyFinished turn the board face down again.
 * Entries flagged 1 to 5 are ranking prizes by place, those from 6 up are card prizes.
 */
#include "game/modules/view/consumeReward/ConsumeRewardView.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/activities/ActivityCenterRewardVO.h"
#include "game/modules/view/activities/OperatingActivitiesManger.h"
#include "game/modules/view/activities/OperatingActivitiesVO.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/ConsumeAlert.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/utils/StringUtil.h"
#include "net/ServiceManager.h"
#include "platform/data/Json.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "services/ActivityCenterService.h"

namespace dugout {

namespace {
// With the gap, cards stand 122 px apart across and 138 px down, so the board of three by three
// covers 364 by 412 px.
constexpr double kCardW = 120, kCardH = 136, kGap = 2, kBarY = 556;
// The line of place n stands at kRankY + n * kRankPitch: the first at 270, the fifth at 406, which
// still ends inside the panel that runs from 212 to 448.
constexpr double kRankX = 560, kRankY = 236, kRankPitch = 34;
// The ranking prizes: two columns of three lines inside their panel (y 454 to 550).
constexpr double kPrizeY = 462, kPrizeLine = 27, kPrizeColumn = 265;

// Hands back a reference into the parsed config, so the caller has to take its copy while that
// config is still alive, as initView does.
const Value& configEntries(const Value& config) {
    return config["activityCenterCostMoneyConfigEnty"];
}
}  // namespace

// Reads the club's own record in onMine and each line of the ranking in onFive, so both replies
// have to keep the same field names.
void ConsumeData::init(const Value& obj) {
    teamId = obj["teamId"].asInt();
    teamName = obj["teamName"].asString();
    costMoney = obj["costMoney"].asInt();
    points = obj["points"].asInt();
    costPoints = obj["costPoints"].asInt();
    createTime = obj["createTime"].asInt64();
    updateTime = obj["updateTime"].asInt64();
}

namespace consume {

// Children are added from the bottom up: the back comes last and so covers the icon and the name
// until openClip hides it.
void ConsumeRewardItem::init() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("consume_img4"), false, kCardW, kCardH);
    icon_ = ImageL::getInstance();
    icon_->updateTextureByUrl(Config::getLoadResourceUrl("item_p_2"));
    icon_->setShownSize(72, 72);
    icon_->setPosition((kCardW - 72) / 2, 16);
    addChild(icon_);
    UiFactory::creatImage(this, 6, kCardH - 40, UiFactory::texture("consume_img10"), false, kCardW - 12, 32);
    name_ = UiFactory::creatTextField(this, 8, kCardH - 38, kCardW - 16, 28, "", 18, 0xFFFFFF, true, "center");
    name_->setAutoScale(true);
    back_ = UiFactory::creatButton(this, 0, 0, UiFactory::texture("consume_img3"),
                                   ButtonL::Click::bind(this, [this](const Value&) {
                                       if (onFlip) onFlip(*this);
                                   }));
    back_->setName("back");
}

// Turns the card face up by hiding its back, then takes name and icon from the first entry with
// this flag. If no entry matches, the card still opens, with the name and icon it had before.
void ConsumeRewardItem::openClip(int flag, const Value& entries) {
    back_->setVisible(false);
    for (const auto& e : entries.elements()) {
        if (e["flag"].asInt() != flag) continue;
        name_->setText(e["title"].asString());
        icon_->updateTextureByUrl(Config::getLoadResourceUrl(e["icon"].asString()));
        return;
    }
}

// Only covers the card again; the name and icon of the last prize stay underneath until the next
// openClip replaces them.
void ConsumeRewardItem::closeClip() {
    back_->setVisible(true);
}

// The back's visibility is the card's only record of being open, so whatever hides or shows the
// back also changes this answer.
bool ConsumeRewardItem::isOpen() const {
    return !back_->visible();
}

std::uint32_t ConsumeRankItem::colourOf(int place) {
    switch (place) {
        case 1: return 0x432400;
        case 2: return 0xF79797;
        case 3: return 0x81FCFE;
        default: return 0xFFFFFF;
    }
}

// The three columns start at 0, 100 and 330; setData places the club's name and its points at the
// same x and width, so the two methods have to change together.
void ConsumeRankItem::setTitle() {
    UiFactory::creatTextField(this, 0, 0, 90, 32, "排名", 22, 0xFFE27A, true, "center");
    UiFactory::creatTextField(this, 100, 0, 220, 32, "球队名", 22, 0xFFE27A, true, "center");
    UiFactory::creatTextField(this, 330, 0, 180, 32, "累计消耗积分", 22, 0xFFE27A, true, "center");
}

// Adds new children on each call and removes none, so a line is filled once; onFive builds fresh
// lines instead of refilling old ones. The strip behind the first three places is added first so
// that it lies under the icon and the texts.
void ConsumeRankItem::setData(int place, const ConsumeData& data) {
    const auto colour = colourOf(place);
    if (place <= 3) UiFactory::creatQuad(this, 0, -2, 510, 34, 0.8, place == 1 ? 0xFFD34D : 0x1b2f52);
    UiFactory::creatImage(this, 30, 0, UiFactory::texture("consume_icon" + std::to_string(place)), false, 30, 30);
    UiFactory::creatTextField(this, 100, 0, 220, 32, data.teamName, 22, colour, true, "center");
    UiFactory::creatTextField(this, 330, 0, 180, 32, std::to_string(data.costPoints), 22, colour, true, "center");
}

}  // namespace consume

using consume::ConsumeRankItem;
using consume::ConsumeRewardItem;

// Each remainder is taken before the next smaller unit is divided out. For 93,784,000 ms that
// gives 1 day, then 7,384,000 ms left for 2 hours, then 184,000 ms left for 3 minutes; the last 4
// seconds are dropped.
std::string ConsumeRewardView::timeLeft(std::int64_t ms) {
    const std::int64_t minute = 60000, hour = 60 * minute, day = 24 * hour;
    // After the end the time left reads 0.
    if (ms < 0) ms = 0;
    return std::to_string(ms / day) + "天" + std::to_string(ms % day / hour) + "小时" +
           std::to_string(ms % hour / minute) + "分";
}

// Skips the ranking prizes by their flag and the entries that carry no reward. The separator also
// follows the last prize, so the text ends with it.
std::string ConsumeRewardView::cardPrizeText(const Value& entries) {
    std::string text;
    for (const auto& e : entries.elements()) {
        if (e["flag"].asInt() < 6 || !e.has("reward")) continue;
        text += ActivityCenterRewardVO::getData(e["reward"])->getRewardString() + "，";
    }
    return text;
}

ConsumeRewardView::ConsumeRewardView() : BaseView(UIType::CONSUME_REWARD) {
    setName("consumeReward");
    addAtlas("consumeReward");
    isDestroyAts = true;
}

void ConsumeRewardView::initView() {
    disposed_ = false;
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("consume_bg"), false, 1136, 640);
    auto activity =
        gm.operatingActivitiesManger
            ? gm.operatingActivitiesManger->getOperatingActivitiesVOByID(OperatingActivitiesVO::ACTIVITY_SPEND_REWARD)
            : nullptr;
    // Without the activity, or when its config does not parse, entries_ is left as it was and the
    // screen is still laid out in full.
    if (activity)
        if (auto parsed = json::parse(activity->activityConfig)) entries_ = configEntries(parsed.value);

    // The board hangs on the window's left edge while the ranking keeps its fixed x; the panel
    // starts 20 px before the cards and ends 20 px after them.
    const double boardX = Core::leftEdge(70);
    UiFactory::creatImage(this, boardX - 20, 110, UiFactory::texture("consume_img5"), false, 3 * kCardW + 44,
                          3 * kCardH + 40);
    UiFactory::creatImage(this, kRankX - 20, 212, UiFactory::texture("consume_img6"), false, 550, 236);
    UiFactory::creatImage(this, kRankX - 20, 454, UiFactory::texture("consume_img7"), false, 550, 96);
    UiFactory::creatImage(this, kRankX - 10, 96, UiFactory::texture("consume_img8"), false, 56, 56);
    UiFactory::creatImage(this, Core::rightEdge(1136 - 30) - 56, 96, UiFactory::texture("consume_img9"), false, 56, 56);
    UiFactory::creatTextField(this, kRankX + 56, 96, 420, 56, "消费大回馈", 42, 0xFFE27A, true, "center");
    UiFactory::creatTextField(this, kRankX, 156, 140, 32, "剩余积分：", 24, 0xFFFFFF, true);
    points_ = UiFactory::creatTextField(this, kRankX + 130, 156, 120, 32, "0", 24, 0x7CFC8A, true);
    points_->setName("consumePoints");
    // Without an activity the end is 0, the difference to the server's time turns negative, and
    // timeLeft shows it as zero.
    const std::int64_t end = activity ? activity->openEndTime : 0;
    auto left = UiFactory::creatTextField(this, kRankX + 200, 156, 340, 32,
                                          "活动剩余时间：" + timeLeft(end - Core::getServerTime()), 22, 0xFFE27A, true,
                                          "right");
    left->setAutoScale(true);
    left->setName("consumeTimeLeft");

    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            auto card = std::make_shared<ConsumeRewardItem>();
            card->init();
            card->setName("card" + std::to_string(cards_.size()));
            card->setPosition(boardX + c * (kCardW + kGap), 130 + r * (kCardH + kGap));
            // The card hands itself over by reference; onFlip finds the owning pointer again by
            // comparing addresses in cards_.
            card->onFlip = Callback<ConsumeRewardItem&>(this, &ConsumeRewardView::onFlip);
            addChild(card);
            cards_.push_back(card);
        }
    }
    auto head = std::make_shared<ConsumeRankItem>();
    head->setTitle();
    head->setPosition(kRankX, kRankY - 10);
    addChild(head);

    for (const auto& e : entries_.elements()) {
        const int flag = e["flag"].asInt();
        // The flag of a ranking prize is its place. Place 5 gives column 1 and row 1, so it stands
        // at x 825 and y 489; flags below 1 are passed over.
        if (flag < 6) {
            if (flag < 1) continue;
            const std::string line =
                "第" + std::to_string(flag) + "名：" + ActivityCenterRewardVO::getData(e["reward"])->getRewardString();
            // Five places in two columns, first to third on the left: three lines fit the panel at a size
            // that reads, where five stacked lines would not. The right column ends before the loudspeaker.
            const int column = (flag - 1) / 3, row = (flag - 1) % 3;
            const double x = kRankX + column * kPrizeColumn;
            const double width =
                column == 0 ? kPrizeColumn - 10 : std::min(kPrizeColumn - 10, Game::leftOfSpeaker(0) - x);
            UiFactory::creatTextField(this, x, kPrizeY + row * kPrizeLine, width, kPrizeLine, StringUtil::trim(line),
                                      18, 0xFFFFFF, false)
                ->setAutoScale(true);
        }
    }
    // Built once here, since entries_ does not change while the screen is open, and shown by
    // showPrizes.
    prizeText_ = cardPrizeText(entries_);

    UiFactory::creatButton(
        this, Core::leftEdge(20), kBarY, UiFactory::texture("funBtn_back"),
        ButtonL::Click::bind(this, [this](const Value&) { closeBtnHandler(UIType::ACTIVITY_CENTER); }))
        ->setName("back");
    UiFactory::creatButton(this, Core::rightEdge(1136 - 20) - 260, kBarY, UiFactory::texture("consume_img1"),
                           ButtonL::Click(this, &ConsumeRewardView::showRules), {}, Value(0))
        ->setName("rules");
    UiFactory::creatButton(this, Core::rightEdge(1136 - 20) - 130, kBarY, UiFactory::texture("consume_img2"),
                           ButtonL::Click(this, &ConsumeRewardView::showPrizes), {}, Value(1))
        ->setName("prizes");

    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();
    // Falls back to 0 when no team is loaded; the request is sent with that value all the same.
    const int teamId = gm.playerManager && gm.playerManager->team ? gm.playerManager->team->teamId : 0;
    if (NetManager::activityCenterService)
        NetManager::activityCenterService->getCostMoneyMyData(Value(teamId),
                                                              ServiceManager::Reply(this, &ConsumeRewardView::onMine));
}

// The ranking is asked for only from here, so at opening the two requests run one after the other
// and the ranking appears after the points.
void ConsumeRewardView::onMine(const Value& reply) {
    mine_.init(reply["rsp"]["myData"]);
    points_->setText(std::to_string(mine_.points));
    if (NetManager::activityCenterService)
        NetManager::activityCenterService->getCostMoneyFiveData(
            ServiceManager::Reply(this, &ConsumeRewardView::onFive));
}

// Runs at opening and again after each flip, so the old lines are taken off the screen and
// disposed first; otherwise the new ones would be drawn over them.
void ConsumeRewardView::onFive(const Value& reply) {
    for (auto& line : rankLines_) {
        line->removeFromParent();
        line->dispose();
    }
    rankLines_.clear();
    int place = 0;
    for (const auto& e : reply["rsp"]["list"].elements()) {
        // The place is the entry's position in the server's list, which is not sorted here; a
        // sixth entry ends the loop.
        if (++place > 5) break;
        ConsumeData data;
        data.init(e);
        auto line = std::make_shared<ConsumeRankItem>();
        line->setName("rank" + std::to_string(place));
        line->setData(place, data);
        line->setPosition(kRankX, kRankY + place * kRankPitch);
        addChild(line);
        rankLines_.push_back(line);
    }
}

void ConsumeRewardView::onFlip(ConsumeRewardItem& card) {
    // Checked against the local balance before anything is sent: with 250 points two flips pass,
    // leaving 150 and then 50, and the third only shows the alert.
    if (mine_.points < kFlipPoints) {
        Alert::show("积分不够,每翻一次奖需要100积分!", {}, "ok", "");
        return;
    }
    // The reply carries a flag but no card, so the tapped card is remembered here for onFlipped.
    for (auto& c : cards_)
        if (c.get() == &card) flipping_ = c;
    if (gm.flyManager) gm.flyManager->flyType = 2;
    // Registered before the request goes out, so the listener is already in place when the gains
    // start to fly.
    EventDrive::registerEvent(FlyManager::FLY_FINSH, EventHandler(this, &ConsumeRewardView::onFlyFinished));
    if (NetManager::activityCenterService)
        NetManager::activityCenterService->getCostPointReward(
            Value(mine_.teamId ? mine_.teamId : gm.playerManager->team->teamId),
            ServiceManager::Reply(this, &ConsumeRewardView::onFlipped));
}

// Takes the price off the local balance instead of asking for the club's record again. The ranking
// is fetched anew because the flip has used points, which is what it ranks by.
void ConsumeRewardView::onFlipped(const Value& reply) {
    if (flipping_) flipping_->openClip(reply["rsp"]["flag"].asInt(), entries_);
    mine_.points -= kFlipPoints;
    points_->setText(std::to_string(mine_.points));
    if (NetManager::activityCenterService)
        NetManager::activityCenterService->getCostMoneyFiveData(
            ServiceManager::Reply(this, &ConsumeRewardView::onFive));
}

// Turns down all nine cards, not just the flipped one, and removes its own registration, which the
// next onFlip makes again.
void ConsumeRewardView::onFlyFinished(const EventPayload&) {
    for (auto& c : cards_) c->closeClip();
    flipping_.reset();
    EventDrive::removeEvent(FlyManager::FLY_FINSH, EventHandler(this, &ConsumeRewardView::onFlyFinished));
}

void ConsumeRewardView::showRules(const Value&) {
    const char* lines[] = {"在游戏中每消耗1点券可获得1积分",
                           "每消耗100积分可翻牌一次，翻牌后会扣取相应的积分",
                           "翻牌领取奖励后翻牌区会重置，玩家可继续翻牌",
                           "活动结束时，积分消耗最高的前五名可获得积分排行奖励",
                           "活动结束后，未使用完的积分，将会清空",
                           "活动结束后排行榜前五的奖励将会自动发放到礼包中心，可到礼包中心领取"};
    std::string text;
    // The bound 6 has to match the number of texts in lines. Each text gets its number and a tab,
    // and a line break goes before all but the first.
    for (int i = 0; i < 6; ++i) text += (i ? "\n" : "") + std::to_string(i + 1) + ".\t" + lines[i];
    alert_ = std::make_shared<ConsumeAlert>();
    addChild(alert_);
    alert_->show(text, "活动规则");
}

void ConsumeRewardView::showPrizes(const Value&) {
    alert_ = std::make_shared<ConsumeAlert>();
    addChild(alert_);
    alert_->show("每次翻牌可获得以下道具中的一种：\n" + prizeText_, "奖励明细");
}

void ConsumeRewardView::close() {
    // A repeated close skips this part; initView clears the mark, so a screen opened again is
    // cleaned up again.
    if (!disposed_) {
        disposed_ = true;
        EventDrive::removeEvent(FlyManager::FLY_FINSH, EventHandler(this, &ConsumeRewardView::onFlyFinished));
        cards_.clear();
        rankLines_.clear();
        flipping_.reset();
    }
    // The team bar is shared between screens, so it is detached only while it is still a child of
    // this one.
    if (auto bar = TeamInfoFace::getInstance(); bar->parent().get() == this) removeChild(bar.get());
    BaseView::close();
}

}  // namespace dugout
