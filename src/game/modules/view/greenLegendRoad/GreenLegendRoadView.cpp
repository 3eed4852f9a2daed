/*
 * Runs a dice board on which the server decides the moves and the view plays them out. initView
 * asks for the player's state and then for the board; the replies fill data_ and enable the die. A
 * throw tumbles through rollTick, which sends the request part-way; the reply puts the final place
 * in now_position, and hop walks the ball the thrown distance grid by grid. If ball_ then differs
 * from now_position, checkGrid reads the event under the ball to settle the difference, otherwise
 * the throw is over. A separate panel trades score for rewards.
 */
#include "game/modules/view/greenLegendRoad/GreenLegendRoadView.h"

#include <cstdlib>
#include <ctime>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Equipment.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/UserProp.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/ConsumeAlert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/pdparticle/ParticleEffect.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "net/ServiceManager.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/core/Chance.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "services/ActivityCenterService.h"

namespace dugout {

namespace {
// The steps leave 10 pixels between grids. Six columns need 5 * 114 + 104 = 674 and four rows 3 *
// 100 + 90 = 390, which with the road's offset of 20 and 6 still fits the 700 by 400 board.
constexpr double kBoardX = 396, kBoardY = 168, kBoardW = 700, kBoardH = 400, kStepX = 114, kStepY = 100;
constexpr double kGridW = 104, kGridH = 90, kDiceX = 120, kDiceY = 330, kBarY = 556;
const TextId kOk{100451}, kCancel{100355}, kErrorCode{100323};

std::string ymd(std::int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return std::to_string(tm.tm_year + 1900) + "/" + std::to_string(tm.tm_mon + 1) + "/" + std::to_string(tm.tm_mday);
}

// A key for comparing days, not for counting them. The factor 400 exceeds the longest year, so two
// years never share a key: the last day of a 365-day year adds 364, and the next day's key is 36
// higher, not 1.
std::int64_t dayOf(std::int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return (tm.tm_year + 1900) * 400 + tm.tm_yday;
}

int randomFace() {
    return static_cast<int>(Chance::main().between(1, 6));
}
}  // namespace

namespace legend {

RoadGridData RoadGridData::from(const Value& entry) {
    RoadGridData d;
    d.id = entry["id"].asInt();
    d.type = entry["type"].asInt();
    d.count = entry["count"].asInt();
    d.reward = entry["reward"];
    return d;
}

// One icon stands for the whole reward, so the first kind present wins. An empty result means that
// there is nothing to draw, and callers skip the load.
std::string RoadGridData::rewardIcon() const {
    if (reward["fk"].asInt() > 0) return "item_p_1";
    if (reward["fp"].asInt() > 0) return "item_p_2";
    auto& gm = GameManager::getInstance();
    if (!reward["propList"].empty()) return PictureName::prop(reward["propList"].elements().front()["id"].asInt());
    if (!reward["equipmentList"].empty()) {
        const Value& e = reward["equipmentList"].elements().front();
        const auto* all = gm.equipManager ? gm.equipManager->allEquipmentList : nullptr;
        // The value-initialised iterator only gives the conditional its type when there is no
        // table; the test of all comes first below, so it is never compared.
        auto it = all ? all->find(e["id"].asInt()) : decltype(all->end()){};
        if (all && it != all->end() && it->second)
            return PictureName::equipment(it->second->equipmentId, it->second->type, e["quality"].asInt(),
                                          it->second->exclusivePlayerId);
        // Equipment missing from the table ends the search without an icon instead of falling on
        // to the next kind, so rewardCount, which also stops at equipment, never describes a
        // different reward.
        return {};
    }
    if (!reward["playerChipList"].empty()) {
        const int id = reward["playerChipList"].elements().front()["id"].asInt();
        // Id 0 is the wildcard chip, which belongs to no player and so has no portrait.
        return id == 0 ? "item_fragment" : PictureName::portrait(id);
    }
    if (!reward["playerIdsList"].empty())
        return PictureName::portrait(reward["playerIdsList"].elements().front().asInt());
    return {};
}

// Tests the kinds in the same order as rewardIcon, so that the number belongs to the icon shown
// beside it.
std::string RoadGridData::rewardCount() const {
    const auto amount = [](long long n) {
        // Only whole ten-thousands are shortened here: 20000 gives x2万, while 15000 goes to
        // countText.
        if (n >= 10000 && n % 10000 == 0) return "x" + std::to_string(n / 10000) + "万";
        return LanguageBag::countText(n);
    };
    if (reward["fk"].asInt() > 0) return amount(reward["fk"].asInt());
    if (reward["fp"].asInt() > 0) return amount(reward["fp"].asInt());
    for (const char* list : {"propList", "equipmentList", "playerChipList"})
        if (!reward[list].empty()) {
            const Value& first = reward[list].elements().front();
            // A first entry without a count stands for one piece.
            return amount(first.has("count") ? first["count"].asInt() : 1);
        }
    if (!reward["playerIdsList"].empty()) return amount(1);
    return {};
}

// Lists everything in the reward, unlike the icon and count, which show one kind. A prop or piece
// of equipment that cannot be looked up keeps its line with an empty name, whereas an unknown
// player's line is left out.
std::string RoadGridData::rewardLines() const {
    auto& gm = GameManager::getInstance();
    std::string text = "领取可获得:\n";
    if (reward["fk"].asInt() != 0) text += "点券:" + reward["fk"].asString() + "\n";
    if (reward["fp"].asInt() != 0) text += "金币:" + reward["fp"].asString() + "\n";
    for (const auto& p : reward["propList"].elements()) {
        std::string name;
        if (gm.itemManager && gm.itemManager->propList) {
            auto it = gm.itemManager->propList->find(p["id"].asInt());
            if (it != gm.itemManager->propList->end() && it->second) name = it->second->name;
        }
        text += name + " x " + p["count"].asString() + "\n";
    }
    for (const auto& e : reward["equipmentList"].elements()) {
        std::string name;
        const auto* all = gm.equipManager ? gm.equipManager->allEquipmentList : nullptr;
        if (all) {
            auto it = all->find(e["id"].asInt());
            if (it != all->end() && it->second) name = it->second->name;
        }
        text += name + " x " + e["count"].asString() + "\n";
    }
    for (const auto& c : reward["playerChipList"].elements()) {
        const int id = c["id"].asInt();
        if (id == 0) {
            text += "百搭碎片 x " + c["count"].asString() + "\n";
        } else if (auto p = PlayerCofObj::get(id)) {
            text += p->name + " x " + c["count"].asString() + "\n";
        }
    }
    for (const auto& id : reward["playerIdsList"].elements())
        if (auto p = PlayerCofObj::get(id.asInt())) text += p->name + "\n";
    return text;
}

void GreenLegendData::init(const Value& settings, int vip) {
    gridNum = settings["boxNum"].asInt();
    level1 = settings["leveal"].asInt();
    level2 = settings["leveal2"].asInt();
    level3 = settings["leveal3"].asInt();
    const Value& free = settings["freeTimes"];
    // The settings hold one allowance per level under n0 to n3. The clamp keeps the key inside
    // that range: vip 5 reads n3, a negative one n0.
    maxFreeTimes = free["n" + std::to_string(std::clamp(vip, 0, 3))].asInt();
}

// Used for the opening query and again for the reply to a throw, so position, score and the count
// of throws are replaced by the server's values, not added up here.
void GreenLegendData::initBaseData(const Value& acl) {
    now_position = acl["now_position"].asInt();
    point = acl["point"].asInt();
    score = acl["score"].asInt();
    hadPlayTimes = acl["today_times"].asInt();
    // Zero marks a missing time, which today takes as not played today.
    updateTime = acl.has("updateTime") ? acl["updateTime"].asInt64() : 0;
    hasState = true;
}

// Splits the entries in two: exchange offers keep their order in a list, event grids are keyed by
// board index, where a later entry with the same id replaces the earlier one. Other types are
// dropped, and a grid without an entry is drawn as a plain numbered one. Clearing first lets a
// second call replace the board.
void GreenLegendData::initBoard(const Value& entries) {
    gridMap.clear();
    scoreRewardArr.clear();
    for (const auto& e : entries.elements()) {
        auto d = RoadGridData::from(e);
        if (d.type == RoadGridData::EXCHANGE)
            scoreRewardArr.push_back(std::move(d));
        else if (d.type >= RoadGridData::FORWARD && d.type <= RoadGridData::SCORE)
            gridMap[d.id] = std::move(d);
    }
    hasBoard = true;
}

bool GreenLegendData::today(std::int64_t now) const {
    return updateTime != 0 && dayOf(updateTime) == dayOf(now);
}

// The throw count matters only if it was updated today; otherwise the full allowance is back. The
// min keeps the result from going negative: 5 throws today with 2 free ones leave 2 - 2 = 0.
int GreenLegendData::freeLeft(std::int64_t now) const {
    const int used = today(now) ? std::min(hadPlayTimes, maxFreeTimes) : 0;
    return maxFreeTimes - used;
}

// Tells whether the next throw costs money. A pending winPoint makes it free even when the
// allowance is used up, because that throw was granted by an again grid.
bool GreenLegendData::isBought(std::int64_t now) const {
    return hadPlayTimes >= maxFreeTimes && winPoint == 0 && today(now);
}

// The finish look takes precedence over any entry at that index, and kind_ is set only for event
// grids. data may be null and is read only during construction.
RoadGridItem::RoadGridItem(int index, const RoadGridData* data, int finish) : index_(index) {
    // Each pair holds the texture at rest and the one shown while the ball is on the grid.
    static const std::map<int, std::pair<const char*, const char*>> looks = {
        {RoadGridData::FORWARD, {"glr_img5", "glr_img6"}},
        {RoadGridData::BACK, {"glr_img14", "glr_img15"}},
        {RoadGridData::AGAIN, {"glr_img24", "glr_img25"}},
        {RoadGridData::REWARD, {"glr_img3", "glr_img4"}},
        {RoadGridData::SCORE, {"glr_img7", "glr_img8"}}};
    std::string label = std::to_string(index);
    if (index == finish) {
        idle_ = "glr_img22", ball_ = "glr_img23", label.clear();
    } else if (data && looks.count(data->type)) {
        kind_ = data->type;
        idle_ = looks.at(kind_).first, ball_ = looks.at(kind_).second;
    } else {
        idle_ = "glr_img1", ball_ = "glr_img2";
        if (index == 0) label = "开始";
    }
    face_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture(idle_), false, kGridW, kGridH);
    content_ = std::make_shared<Sprite>();
    addChild(content_);
    // A reward grid shows its number in the corner all the time, since the icon fills the middle.
    // Other labelled grids show it large in content_ and have a hidden corner copy that appears
    // when the ball covers the middle.
    if (kind_ == RoadGridData::REWARD) {
        const std::string icon = data->rewardIcon();
        if (!icon.empty()) {
            auto img = ImageL::getInstance();
            img->updateTextureByUrl(Config::getLoadResourceUrl(icon));
            img->setShownSize(70, 70);
            img->setPosition((kGridW - 70) / 2, 6);
            content_->addChild(img);
        }
        UiFactory::creatTextField(this, kGridW - 40, kGridH - 26, 34, 22, label, 16, 0xFFFFFF, true, "right");
    } else if (!label.empty()) {
        UiFactory::creatTextField(content_.get(), 0, (kGridH - 40) / 2, kGridW, 40, label, 30, 0xFFFFFF, true,
                                  "center");
        corner_ = UiFactory::creatTextField(this, kGridW - 70, kGridH - 26, 64, 22, label, 16, 0xFFFFFF, true, "right");
        corner_->setVisible(false);
    }
    constexpr double kBall = 54;
    // This is the resting ball, one per grid; the ball in flight is the view's soccer_, so a hop
    // hides one and shows the other.
    ballMark_ = UiFactory::creatImage(this, (kGridW - kBall) / 2, (kGridH - kBall) / 2 - 4,
                                      UiFactory::texture("glr_img9"), false, kBall, kBall);
    ballMark_->setName("ball");
    ballMark_->setVisible(false);
    setName("grid" + std::to_string(index));
}

// Sets the complete look for either state, so repeated calls do no harm and callers can run it
// over all grids. corner_ is null on reward and finish grids.
void RoadGridItem::showBall(bool on) {
    face_->setTexture(UiFactory::texture(on ? ball_ : idle_));
    ballMark_->setVisible(on);
    content_->setVisible(!on);
    if (corner_) corner_->setVisible(on);
}

void ScoreExchangeItem::build() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("glr_img21"), true, kWidth, kHeight);
    icon_ = ImageL::getInstance();
    icon_->setShownSize(80, 80);
    icon_->setPosition((kWidth - 80) / 2, 16);
    icon_->setTouchable(false);
    addChild(icon_);
    count_ = UiFactory::creatTextField(this, 0, 100, kWidth, 28, "", 22, 0xFFFFFF, true, "center");
    count_->setTouchable(false);
    price_ = UiFactory::creatTextField(this, 0, 132, kWidth, 30, "", 22, 0xFFE27A, true, "center");
    price_->setTouchable(false);
    UiFactory::creatScale3Button(this, (kWidth - 120) / 2, 172, "buttonImg2",
                                 Callback<int>::bind(this,
                                                     [this](int) {
                                                         // The entry is read at the tap and not captured when
                                                         // the button is built, because setData can give the
                                                         // same cell another entry later. onExchange is
                                                         // static, one callback for all cells.
                                                         if (entry() && onExchange) onExchange(*entry());
                                                     }),
                                 120, "兑换", 1, 0xFFFFFF, -6, 24)
        ->setName("exchange");
}

void ScoreExchangeItem::setData(const std::any& value) {
    // The children are built on the first data only; price_ being null tells that this has not
    // happened yet.
    if (!price_) build();
    PageListBaseItem::setData(value);
    if (!entry()) return;
    setName("exchange" + std::to_string(entry()->id));
    price_->setText("积分：" + std::to_string(entry()->count));
    count_->setText(entry()->rewardCount());
    const auto icon = entry()->rewardIcon();
    if (!icon.empty()) icon_->updateTextureByUrl(Config::getLoadResourceUrl(icon));
}

}  // namespace legend

using legend::RoadGridData;
using legend::RoadGridItem;
using legend::ScoreExchangeItem;

// The road winds down the page: places 0 to 5 run right along the top, 6 drops down the right
// side, 7 to 12 run back left, and 13 drops down the left side. Place 9 gives x = (12 - 9) * 114 =
// 342 and y = 200.
GreenLegendRoadView::Slot GreenLegendRoadView::slotOf(int index) {
    const int k = index % kPageSize;
    if (k <= 5) return {k * kStepX, 0};
    if (k == 6) return {5 * kStepX, kStepY};
    if (k <= 12) return {(12 - k) * kStepX, 2 * kStepY};
    return {0, 3 * kStepY};
}

std::string GreenLegendRoadView::rulesText() {
    const char* lines[] = {"每天的免费次数不累计，第二天0点更新。",
                           "每天可以免费投两次筛子，VIP贵族增加一次免费机会",
                           "100步通关，终点可获得随机礼包一份。",
                           "前进过程中会触发各种事件，有前进、奖励、惩罚等。红色=奖励、粉色=积分、橙色=再来一次、蓝色="
                           "前进、黑色=惩罚、绿色=无。",
                           "单次筛子里，只能触发两次事件。",
                           "奖励价值随格子的点数增加而增加"};
    std::string text;
    // The bound must match the number of entries in lines. The numbers named in these texts are
    // fixed, while free throws and board size are read from the settings, so the two have to be
    // kept in step by hand.
    for (int i = 0; i < 6; ++i) text += std::to_string(i + 1) + ".\t" + lines[i] + "\n";
    text +=
        "\n购买规则:\n第1次~10次     每次消耗19点券\n第11次~20次    每次消耗29点券\n第21次以上     每次消耗49点券\n";
    return text;
}

GreenLegendRoadView::GreenLegendRoadView() : BaseView(UIType::GREEN_LEGEND_ROAD) {
    setName("legendRoad");
    addAtlas("greenLegendRoad");
    addAtlas("equipBaseSource");
    isDestroyAts = true;
}

void GreenLegendRoadView::initView() {
    const int vip = gm.playerManager && gm.playerManager->team ? gm.playerManager->team->vip : 0;
    // The settings come first, because the free throws and the finish index used by the replies
    // depend on them. Without a team the allowance of vip 0 applies.
    data_.init(ConfigCofObj::getGreenLegendData(), vip);

    UiFactory::creatImage(this, 0, 0, UiFactory::texture("glr_bg"), false, 1136, 640);
    UiFactory::creatQuad(this, 0, 82, 1136, 80, 0.55, 0x050B18);
    UiFactory::creatImage(this, Core::leftEdge(30), 88, UiFactory::texture("glr_img11"), false, 64, 64);
    UiFactory::creatTextField(this, Core::leftEdge(100), 90, 260, 44, "绿茵传奇路", 34, 0x7CFC8A, true);
    timeLine_ = UiFactory::creatTextField(this, Core::leftEdge(100), 130, 360, 28, "活动时间：", 20, 0xFFFFFF, false);
    timeLine_->setName("legendTime");
    freeLine_ =
        UiFactory::creatTextField(this, Core::leftEdge(470), 92, 400, 30, "今日剩余免费挑战次数", 22, 0xFFE27A, true);
    freeLine_->setName("legendFree");
    UiFactory::creatTextField(this, Core::leftEdge(470), 124, 640, 30,
                              "活动简介：活动期间，每人每天可免费投两次筛子，贵族用户每天可增加一次免费机会。", 18,
                              0xB8C4DA, false)
        ->setAutoScale(true);
    scoreLine_ = UiFactory::creatTextField(this, Core::leftEdge(30), 520, 300, 30, "", 22, 0xFFE27A, true);

    // The die on the left.
    UiFactory::creatImage(this, Core::leftEdge(kDiceX - 50), kDiceY + 40, UiFactory::texture("glr_img10"), false, 220,
                          60);
    diceButton_ = UiFactory::creatButton(this, Core::leftEdge(kDiceX), kDiceY, UiFactory::texture("glr_dice1"),
                                         ButtonL::Click::bind(this, [this](const Value&) { throwDice(); }));
    diceButton_->setName("dice");
    // diceRest_ is the line on which the die lands and diceY_ its moving height, so both start at
    // the same place.
    diceRest_ = diceY_ = kDiceY;
    UiFactory::creatTextField(this, Core::leftEdge(kDiceX - 60), kDiceY + 110, 240, 30, "点击骰子掷出", 20, 0xFFFFFF,
                              false, "center");

    board_ = std::make_shared<Sprite>();
    board_->setName("legendBoard");
    // Anchors the board by its right edge, 396 + 700 = 1096 in design pixels, then steps back by
    // its width.
    board_->setPosition(Core::rightEdge(kBoardX + kBoardW) - kBoardW, kBoardY);
    // The clip hides the ball while it is still outside the board, as when it comes in from beside
    // a new page.
    board_->setClipRect(Rectangle{0, 0, kBoardW, kBoardH});
    addChild(board_);

    UiFactory::creatButton(
        this, Core::leftEdge(20), kBarY, UiFactory::texture("funBtn_back"),
        ButtonL::Click::bind(this, [this](const Value&) { closeBtnHandler(UIType::ACTIVITY_CENTER); }))
        ->setName("back");
    UiFactory::creatButton(this, Core::rightEdge(1136 - 20) - 280, kBarY + 10, UiFactory::texture("glr_img13"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    auto rules = std::make_shared<ConsumeAlert>();
                                                    addChild(rules);
                                                    rules->show(rulesText(), "游戏规则");
                                                }))
        ->setName("rules");
    UiFactory::creatButton(this, Core::rightEdge(1136 - 20) - 140, kBarY + 10, UiFactory::texture("glr_img12"),
                           ButtonL::Click(this, &GreenLegendRoadView::openExchange))
        ->setName("exchange");
    // The team bar is a shared instance that this view only borrows; close gives it back.
    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();

    ScoreExchangeItem::onExchange = Callback<const RoadGridData&>(this, &GreenLegendRoadView::onExchange);
    // The query goes out last, since its reply writes into the text fields created above.
    if (NetManager::activityCenterService)
        NetManager::activityCenterService->queryActivityCenterLegendary(
            ServiceManager::Reply(this, &GreenLegendRoadView::onState));
}

// The board is asked for only after the state has arrived, because onBoard places the ball by
// now_position.
void GreenLegendRoadView::onState(const Value& reply) {
    data_.initBaseData(reply["rsp"]["acl"]);
    refreshFreeLine();
    NetManager::activityCenterService->getLegendaryConfig(ServiceManager::Reply(this, &GreenLegendRoadView::onBoard));
}

void GreenLegendRoadView::onBoard(const Value& reply) {
    const Value& lc = reply["rsp"]["lc"];
    timeLine_->setText("活动时间：" + ymd(lc["open_time"].asInt64()) + "-" + ymd(lc["end_time"].asInt64()));
    data_.initBoard(lc["activityCenterLegendaryConfigEnties"]);
    // A player whose last walk ended at the finish starts again from grid 0; any other position is
    // kept within the board.
    ball_ = data_.now_position >= data_.finishIndex() ? 0 : std::clamp(data_.now_position, 0, data_.finishIndex());
    showGridItem();
    diceEnabled_ = true;
}

void GreenLegendRoadView::refreshFreeLine() {
    // The server's clock decides whether the count is today's, so the device's own clock setting
    // does not matter here.
    freeLine_->setText("今日剩余免费挑战次数：" + std::to_string(data_.freeLeft(Core::getServerTime())) + "/" +
                       std::to_string(data_.maxFreeTimes));
    scoreLine_->setText("当前积分：" + std::to_string(data_.score));
}

// Draws the page that holds ball_. Grids are rebuilt only when the page changes; otherwise just
// the looks are updated. Setting page_ to -1 beforehand forces a rebuild.
void GreenLegendRoadView::showGridItem() {
    const int page = pageOf(ball_);
    if (page != page_) {
        road_ = nullptr;
        board_->removeChildren(0, -1, true);
        grids_.clear();
        road_ = std::make_shared<Sprite>();
        road_->setPosition(20, 6);
        board_->addChild(road_);
        // The last page may be short, so it stops at the finish instead of filling all its places.
        const int first = page * kPageSize, last = std::min(first + kPageSize - 1, data_.finishIndex());
        for (int i = first; i <= last; ++i) {
            auto it = data_.gridMap.find(i);
            auto grid = std::make_shared<RoadGridItem>(i, it == data_.gridMap.end() ? nullptr : &it->second,
                                                       data_.finishIndex());
            const auto slot = slotOf(i);
            grid->setPosition(slot.x, slot.y);
            road_->addChild(grid);
            grids_.push_back(grid);
        }
        // The flying ball is added after the grids so that it passes over them. It is a child of
        // road_, so each rebuild makes a new one. With the pivot at 28, the middle of 56, its
        // position means its centre and it grows evenly.
        soccer_ = UiFactory::creatImage(road_.get(), 0, 0, UiFactory::texture("glr_img9"), false, 56, 56);
        soccer_->setPivot(28, 28);
        soccer_->setVisible(false);
        page_ = page;
    }
    for (auto& g : grids_) g->showBall(g->index() == ball_);
}

// Decides whether a throw is free or paid and starts it. Nothing happens while the die rolls,
// while it is disabled, or before both state and board have arrived.
void GreenLegendRoadView::throwDice() {
    if (rolling() || !diceEnabled_ || !data_.hasState || !data_.hasBoard) return;
    // With a granted throw pending, the open alert offers the same throw on its button; closing it
    // keeps that offer from lying over the roll.
    if (Alert::instance() && Alert::instance()->openStaus() && data_.winPoint != 0) Alert::close();
    const auto now = Core::getServerTime();
    if (data_.isBought(now)) {
        const int n = data_.boughtNumber();
        const int price = data_.priceOf(n);
        const int fk = gm.playerManager && gm.playerManager->team ? gm.playerManager->team->fk : 0;
        // Only a check against the local balance: the price is taken off later, when rollTick
        // sends the request.
        if (fk < price) {
            Alert::show("需要" + std::to_string(price) + "点券，点券不足",
                        Callback<>::bind(this,
                                         [this] {
                                             if (gm.sdkManger) gm.sdkManger->recharge();
                                         }),
                        "充值", LanguageBag::getWords(kCancel));
            return;
        }
        Alert::show(
            "当前第" + std::to_string(n) + "次购买\n\n是否愿意花费" + std::to_string(price) + "点券购买一次机会",
            Callback<>::bind(this, [this, price] { startRoll(price); }), LanguageBag::getWords(kOk),
            LanguageBag::getWords(kCancel));
        return;
    }
    startRoll(0);
}

// The test for a running roll is repeated here because the purchase alert may be answered some
// time after throwDice made it. price is 0 for a free throw, and price_ keeps it until the reply,
// in case it must be given back.
void GreenLegendRoadView::startRoll(int price) {
    if (rolling()) return;
    price_ = price;
    rollTicks_ = 1;
    // Negative is upwards, as y grows downwards.
    diceSpeed_ = -10;
    bouncing_ = true;
    diceY_ = diceRest_;
    rollTimer_ = Juggler::main().delayCall(Callback<>(this, &GreenLegendRoadView::rollTick), 0.005, 0);
}

// One step of the roll. Besides moving the die it sends the request at kRequestTick and keeps the
// die turning until restDice sets rollTicks_ to 0.
void GreenLegendRoadView::rollTick() {
    if (rollTicks_ <= 0) return;
    const int tick = rollTicks_++;
    // The die jumps and bounces on its rest line until its bounce dies away.
    if (bouncing_) {
        // The speed grows by 1 a tick, so from -10 the die climbs 6 * (10 + 9 + ... + 1) = 330
        // pixels. It passes its line on tick 22 with the speed at 12 and leaves again at about -8,
        // each bounce lower than the last.
        diceY_ += 6 * diceSpeed_;
        diceSpeed_ += 1;
        if (diceY_ > diceRest_) {
            diceY_ = diceRest_;
            if (diceSpeed_ < 1)
                bouncing_ = false;
            else
                diceSpeed_ *= -0.7;
        }
    }
    diceButton_->setY(diceY_);
    // The first 49 ticks cycle through the tumbling pictures 7 to 10, tick 13 giving 7 + 1 = 8;
    // after that real faces are drawn at random. None of them is the result, which restDice shows.
    const std::string face =
        tick < 50 ? "glr_dice" + std::to_string(7 + tick % 4) : "glr_dice" + std::to_string(randomFace());
    diceButton_->changTexture(UiFactory::texture(face));
    if (tick == kRequestTick) {
        // A granted throw needs no request: the server already fixed its distance, which checkGrid
        // stored in winPoint. The face is held to 1 to 6, while the walk keeps the true length and
        // sign, so -8 shows a 6 and goes back 8.
        if (data_.winPoint != 0) {
            const int steps = data_.winPoint;
            restDice(std::clamp(std::abs(steps), 1, 6));
            jumpSoccer(steps);
            // Used up now, so the next throw counts as an ordinary one again.
            data_.winPoint = 0;
            return;
        }
        // The price is taken off before the answer so that the balance is right at once;
        // onMoveRefused adds the same price_ back.
        if (gm.playerManager && gm.playerManager->team) gm.playerManager->team->fk -= price_;
        if (gm.flyManager) {
            gm.flyManager->flyType = 2;
            gm.flyManager->delyCall = true;
            // Remembers that the fly manager was told to wait, so that releaseHold lets it show
            // what it holds once the ball has arrived.
            holding_ = true;
        }
        NetManager::activityCenterService->moveOfLegendary(
            ServiceManager::Reply(this, &GreenLegendRoadView::onMoved),
            ServiceManager::Reply(this, &GreenLegendRoadView::onMoveRefused));
    }
    if (tick >= kRollTicks && rolling()) {
        // No answer yet: the die keeps tumbling on its line until it comes.
        rollTicks_ = kRequestTick + 1;
    }
}

// Ends the roll from whatever height the die has and frees throwDice for the next one. face must
// be 1 to 6, the faces with a picture of their own.
void GreenLegendRoadView::restDice(int face) {
    rollTicks_ = 0;
    if (rollTimer_) Juggler::main().remove(rollTimer_.get());
    rollTimer_.reset();
    diceY_ = diceRest_;
    diceButton_->setY(diceRest_);
    diceButton_->changTexture(UiFactory::texture("glr_dice" + std::to_string(face)));
}

// The state is stored before the walk, since walkEnded compares the ball with now_position. From
// grid 10 with point 4 and now_position 17, the ball walks to 14, and checkGrid then finds 3 more
// grids to go.
void GreenLegendRoadView::onMoved(const Value& reply) {
    data_.initBaseData(reply["rsp"]["acl"]);
    // A face off the die is shown as the nearest real one; the walk goes the true distance.
    restDice(std::clamp(data_.point, 1, 6));
    jumpSoccer(data_.point);
}

void GreenLegendRoadView::onMoveRefused(const Value& reply) {
    const std::int64_t code = reply["rsp"]["code"].asInt64();
    auto text = LanguageBag::getExceptionDesc(code);
    // A code without a text of its own falls back on the general message, with the code filled in.
    UpClew::addClew(text ? *text : LanguageBag::getWords(kErrorCode, {Value(code)}));
    restDice(1);
    if (gm.playerManager && gm.playerManager->team) gm.playerManager->team->fk += price_;
    // The refused throw brings nothing: the hold lets go.
    releaseHold();
}

// Can be called from every way a throw may end: only the first call after a hold shows anything.
void GreenLegendRoadView::releaseHold() {
    if (holding_ && gm.flyManager) gm.flyManager->show();
    holding_ = false;
}

// Walks the ball n grids, backwards when n is negative. For 0 the first hop finds no steps left
// and goes straight to walkEnded.
void GreenLegendRoadView::jumpSoccer(int n) {
    diceEnabled_ = false;
    walking_ = true;
    refreshFreeLine();
    steps_ = std::abs(n);
    direction_ = n < 0 ? -1 : 1;
    hop();
}

// Moves the ball one grid and calls itself again when the flight is over, so the walk is a chain
// of tweens and not a loop.
void GreenLegendRoadView::hop() {
    if (steps_ <= 0) {
        walkEnded();
        return;
    }
    for (auto& g : grids_)
        if (g->index() == ball_) g->showBall(false);
    // Steps left over at the finish are dropped: a throw of 6 from two grids before it hops twice
    // and opens the bonus.
    if (ball_ == data_.finishIndex()) {
        walking_ = false;
        steps_ = 0;
        showFinishBonus();
        return;
    }
    const int from = ball_;
    const auto start = slotOf(from);
    // Going back stops at grid 0; the remaining steps are still counted off there.
    ball_ = std::clamp(ball_ + direction_, 0, data_.finishIndex());
    --steps_;
    // Must be worked out before showGridItem, which sets page_ to the new page.
    const bool turned = pageOf(ball_) != page_;
    showGridItem();
    auto target = slotOf(ball_);
    Slot origin = start;
    if (turned) {
        // The ball comes in from beside the new page's first grid.
        origin = {target.x - direction_ * 115.0, target.y - direction_ * 100.0};
    }
    // soccer_ is used only from here on, because showGridItem may just have replaced it with the
    // new page's ball.
    soccer_->setVisible(true);
    soccer_->setPosition(origin.x + kGridW / 2, origin.y + kGridH / 2);
    auto& juggler = Juggler::main();
    // The flight has two halves of 0.1 seconds: the first grows the ball to 1.5 at the midpoint,
    // the second shrinks it back on landing, which looks like a jump. A walk of 6 takes 1.2
    // seconds.
    auto second = std::make_shared<Tween>(soccer_, 0.1);
    second->moveTo(target.x + kGridW / 2, target.y + kGridH / 2).scaleTo(1).onComplete(Callback<>::bind(this, [this] {
        soccer_->setVisible(false);
        for (auto& g : grids_) g->showBall(g->index() == ball_);
        hop();
    }));
    juggler.tween(soccer_, 0.1)
        ->moveTo((origin.x + target.x) / 2 + kGridW / 2, (origin.y + target.y) / 2 + kGridH / 2)
        .scaleTo(1.5)
        .setNextTween(second);
}

// A walk that stops on now_position closes the throw and releases the hold. One that stops
// elsewhere has an event to play first, so the hold stays on through the second walk.
void GreenLegendRoadView::walkEnded() {
    walking_ = false;
    diceEnabled_ = true;
    if (ball_ == data_.finishIndex()) {
        showFinishBonus();
        return;
    }
    if (ball_ != data_.now_position) {
        Juggler::main().delayCall(Callback<>(this, &GreenLegendRoadView::checkGrid), 0.3);
    } else {
        Juggler::main().delayCall(Callback<>::bind(this,
                                                   [this] {
                                                       checkNowPosionGrid();
                                                       releaseHold();
                                                   }),
                                  0.3);
    }
}

void GreenLegendRoadView::checkGrid() {
    const int i = ball_;
    auto it = data_.gridMap.find(i);
    const int kind = it == data_.gridMap.end() ? 0 : it->second.type;
    // Signed, so that one subtraction serves both directions: from 14 to 11 gives -3, shown as 3
    // and walked backwards.
    const int distance = data_.now_position - i;
    const std::string ok = LanguageBag::getWords(kOk);
    if (kind == RoadGridData::FORWARD) {
        Alert::show("前进" + std::to_string(std::abs(distance)) + "步",
                    Callback<>::bind(this, [this, distance] { jumpSoccer(distance); }), ok, "");
    } else if (kind == RoadGridData::BACK) {
        Alert::show("后退" + std::to_string(std::abs(distance)) + "步",
                    Callback<>::bind(this, [this, distance] { jumpSoccer(distance); }), ok, "");
    } else if (kind == RoadGridData::AGAIN) {
        // The distance is kept for the granted throw. It makes throwDice skip the price and
        // rollTick skip the request.
        data_.winPoint = distance;
        Alert::show("再来1次", Callback<>(this, &GreenLegendRoadView::throwDice), ok, "");
    } else {
        // A walk that ends off the server's place on a grid without event: the ball goes there.
        for (auto& g : grids_) g->showBall(false);
        ball_ = std::clamp(data_.now_position, 0, data_.finishIndex());
        showGridItem();
        if (ball_ == data_.finishIndex()) {
            showFinishBonus();
            return;
        }
        checkNowPosionGrid();
        releaseHold();
    }
}

// Only announces the score of the grid. The total already came with the reply in initBaseData, so
// adding count here would count it twice.
void GreenLegendRoadView::checkNowPosionGrid() {
    auto it = data_.gridMap.find(ball_);
    if (it != data_.gridMap.end() && it->second.type == RoadGridData::SCORE)
        Alert::show("获得积分：" + std::to_string(it->second.count), {}, LanguageBag::getWords(kOk), "");
    refreshFreeLine();
}

void GreenLegendRoadView::showFinishBonus() {
    diceEnabled_ = true;
    for (auto& g : grids_) g->showBall(g->index() == ball_);
    // The view is locked until the chest is opened. bonus_ hangs on gm.word and not on this view,
    // so the chest can still be tapped.
    setTouchable(false);
    bonus_ = std::make_shared<Sprite>();
    bonus_->setName("legendBonus");
    if (gm.word) {
        gm.word->addChild(bonus_);
        ParticleEffect::create(sharedFrom(gm.word), "explosion", "glr_img26", 568, 320, 0.5);
    }
    // The half second lets the explosion play before the chest appears.
    Juggler::main().delayCall(Callback<>(this, &GreenLegendRoadView::openBonusChest), 0.5);
}

void GreenLegendRoadView::openBonusChest() {
    // close may have taken the bonus away during the delay.
    if (!bonus_) return;
    UiFactory::creatQuad(bonus_.get(), 0, 0, 1136, 640, 0.4, 0x000000, true);
    auto chest = UiFactory::creatButton(bonus_.get(), 568 - 100, 320 - 90, UiFactory::texture("glr_img19"),
                                        ButtonL::Click(this, &GreenLegendRoadView::onChest));
    chest->setName("chest");
    chest->setScale(0.8);
    UiFactory::creatTextField(bonus_.get(), 0, 420, 1136, 40, "恭喜到达终点！点击宝箱领取礼包", 28, 0xFFE27A, true,
                              "center");
}

// Opening the chest ends the round: the bonus goes, the view takes touches again, the held rewards
// are shown and the ball returns to the start.
void GreenLegendRoadView::onChest(const Value&) {
    if (bonus_) {
        bonus_->removeFromParent();
        bonus_->dispose();
        bonus_.reset();
    }
    setTouchable(true);
    releaseHold();
    ball_ = 0;
    // Forces the rebuild, even when the finish lies on the first page.
    page_ = -1;
    showGridItem();
}

void GreenLegendRoadView::openExchange(const Value&) {
    // exchange_ also tells whether the panel is open, so a second tap adds no second one.
    if (exchange_) return;
    exchange_ = std::make_shared<Sprite>();
    exchange_->setName("scoreExchange");
    addChild(exchange_);
    UiFactory::creatQuad(exchange_.get(), 0, 0, 1136, 640, 0.6, 0x000000, true);
    const double x = (1136 - 820) / 2.0, y = 90;
    UiFactory::creatImage(exchange_.get(), x, y, UiFactory::texture("glr_img17"), false, 820, 470);
    UiFactory::creatImage(exchange_.get(), x + 20, y + 20, UiFactory::texture("glr_img20"), false, 60, 60);
    auto mirrored =
        UiFactory::creatImage(exchange_.get(), x + 800, y + 20, UiFactory::texture("glr_img20"), false, 60, 60);
    // A negative scale draws leftwards from x + 800, covering x + 740 to x + 800, the mirror of
    // the ornament at x + 20 in a panel 820 wide.
    mirrored->setScaleX(-1);
    auto score = UiFactory::creatTextField(exchange_.get(), x + 90, y + 30, 640, 40,
                                           "当前积分：" + std::to_string(data_.score), 30, 0xFFE27A, true, "center");
    score->setName("exchangeScore");
    UiFactory::creatTextField(exchange_.get(), x + 40, y + 90, 200, 30, "奖励介绍：", 24, 0xFFFFFF, true);
    UiFactory::creatTextField(exchange_.get(), x + 40, y + 122, 740, 30,
                              "积分可兑换奖励，兑换奖励后积分扣除，每个奖励可多次兑换", 22, 0xB8C4DA, false);
    // Four cells of 185 pixels make a page 740 wide, which leaves 40 on either side of the panel.
    auto list = PageListSprint::create<ScoreExchangeItem>(4 * 185.0, static_cast<int>(ScoreExchangeItem::kHeight), 185,
                                                          0, 4, 1, 1);
    list->setPosition(x + 40, y + 170);
    list->setName("exchangeList");
    list->addClickFunction<ScoreExchangeItem>(Callback<DisplayObject&>(this, &GreenLegendRoadView::onExchangeTap));
    exchange_->addChild(list);
    PageListSprint::Data data;
    for (const auto& e : data_.scoreRewardArr) data.emplace_back(e);
    // Asked before the entries are moved into the list, as data no longer has a reliable size
    // afterwards.
    const bool pages = data.size() > 4;
    list->updateDatas(std::move(data), 1, true);
    if (pages)
        UiFactory::creatTextField(exchange_.get(), x + 40, y + 420, 740, 30, "左右滑动查看更多奖励", 20, 0xB8C4DA,
                                  false, "center");
    UiFactory::creatButton(exchange_.get(), x + 760, y - 10, UiFactory::texture("containerclosebtn"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    if (exchange_) exchange_->removeFromParent();
                                                    exchange_.reset();
                                                }))
        ->setName("exchangeClose");
}

void GreenLegendRoadView::onExchangeTap(DisplayObject& item) {
    auto* cell = dynamic_cast<ScoreExchangeItem*>(&item);
    if (cell && cell->entry()) Alert::show(cell->entry()->rewardLines(), {}, LanguageBag::getWords(kOk), "");
}

// Spends score on one offer. A score that is too low is refused here without a request; otherwise
// the score is taken off only when the reply arrives, unlike the price of a throw.
void GreenLegendRoadView::onExchange(const RoadGridData& entry) {
    if (data_.score < entry.count) {
        Alert::show("积分不足", {}, LanguageBag::getWords(kOk), "");
        return;
    }
    if (gm.flyManager) gm.flyManager->flyType = 2;
    // Copied, because entry refers to data of a cell that may be gone or show another offer when
    // the reply comes.
    const int price = entry.count;
    NetManager::activityCenterService->costScore(
        Value(entry.id), Callback<const Value&>::bind(this, [this, price](const Value&) {
            data_.score -= price;
            refreshFreeLine();
            // The panel may have been closed in the meantime; then only the line on the main view
            // is updated.
            if (exchange_)
                if (auto* line = dynamic_cast<TextField*>(exchange_->childByName("exchangeScore").get()))
                    line->setText("当前积分：" + std::to_string(data_.score));
            UpClew::addClew("领取完成");
        }));
}

// Undoes what reaches beyond this view before the base class closes it: the hold on the fly
// manager, the roll timer, the bonus on gm.word, the static callback and the shared bar.
void GreenLegendRoadView::close() {
    releaseHold();
    if (rollTimer_) Juggler::main().remove(rollTimer_.get());
    rollTimer_.reset();
    if (bonus_) {
        bonus_->removeFromParent();
        bonus_->dispose();
        bonus_.reset();
    }
    // The callback is static and bound to this view, so it would outlive it otherwise.
    ScoreExchangeItem::onExchange = {};
    if (gm.flyManager) gm.flyManager->flyType = 0;
    grids_.clear();
    // The bar is removed only if it is still a child here, since another view may have taken the
    // shared instance over by now.
    if (auto bar = TeamInfoFace::getInstance(); bar->parent().get() == this) removeChild(bar.get());
    BaseView::close();
}

}  // namespace dugout
