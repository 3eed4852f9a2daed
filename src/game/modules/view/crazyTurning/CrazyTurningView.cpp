/*
 * Shows a ring of ten prize cells and runs a frame round it to the cell the server drew. initView
 * builds the ring and the draw buttons from the activity's config; onDraw locks the buttons and
 * sends the request, and onResult sets up the run. From there step moves the frame one cell per
 * tween and is called again as each tween completes, while nextLeg strings together a lead-in,
 * full laps and the stop. endDraw unlocks the buttons and releases the parked gains.
 * turntableTimes_ is non-zero from request to endDraw, running_ only while the frame moves.
 */
#include "game/modules/view/crazyTurning/CrazyTurningView.h"

#include <algorithm>
#include <cmath>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/FlyManager.h"
#include "game/modules/DataModules/Equipment.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/DataModules/UserEquipment.h"
#include "game/modules/view/activities/OperatingActivitiesManger.h"
#include "game/modules/view/activities/OperatingActivitiesVO.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/breakEggActivity/LotteryRecord.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/utils/StringUtil.h"
#include "net/ServiceManager.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/data/Json.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "services/ActivityService.h"

namespace dugout {

namespace {
constexpr double kBarY = 556;

// The gains the layer parked while the frame ran, let go once it has stopped. Bound to nothing that
// closes: a run cut short by a closed screen still lets them go.
void releaseParked(int coupons) {
    // Fetched from the manager and not through the screen, so this works with no view at hand;
    // without a fly layer there is nothing to release.
    auto& fly = GameManager::getInstance().flyManager;
    if (!fly) return;
    fly->currPage.clear();
    auto& q = fly->waitQueue;
    // Each amount is zeroed before its event goes out, so a listener that looks at the queue no
    // longer finds it there.
    if (q.moneyNum) {
        q.moneyNum = 0;
        EventDrive::doEvent(FlyManager::UPDATE_TEAM);
    }
    if (q.expNum) {
        q.expNum = 0;
        EventDrive::doEvent(FlyManager::UPDATE_TEAM);
    }
    // Coupons are not read from the queue: the caller adds them up from the drawn cells, and they
    // are put in cashNum before the event that announces them.
    if (coupons > 0) {
        fly->cashNum = coupons;
        EventDrive::doEvent(FlyManager::UPDATE_TEAM);
    }
    // Each gain is copied and taken off the list before its event, so the list is consistent while
    // listeners run. Taking from the back sends the gain parked last first; equipment and players
    // below go the same way.
    while (!q.playerChips.empty()) {
        FlyGain g = q.playerChips.back();
        q.playerChips.pop_back();
        EventDrive::doEvent(FlyManager::FLAY_CHIPS, g);
    }
    while (!q.equips.empty()) {
        FlyGain g = q.equips.back();
        q.equips.pop_back();
        EventDrive::doEvent(FlyManager::FLAY_EQUIP_ITEM, g);
    }
    // Props differ from the other lists: they go out together in a single event. The swap empties
    // the queue before that event is sent.
    std::vector<FlyGain> props;
    props.swap(q.props);
    if (!props.empty()) EventDrive::doEvent(FlyManager::FLAY_PROP_ITEM, props);
    while (!q.players.empty()) {
        FlyGain g = q.players.back();
        q.players.pop_back();
        EventDrive::doEvent(FlyManager::UPDATE_PLAYER, g);
    }
}

// Counts the single prizes in a reward: an array counts its elements, a positive whole number
// counts one, anything else none. A reward of fk 500 and a propList of two gives 3. key receives
// the last field that counted, so it names the prize reliably only when the result is 1.
int partsOf(const Value& reward, std::string* key) {
    int parts = 0;
    for (const auto& [k, v] : reward.members()) {
        int n = 0;
        if (v.isArray())
            n = static_cast<int>(v.size());
        else if (v.isNumber() && v.asNumber() > 0 && std::floor(v.asNumber()) == v.asNumber())
            n = 1;
        if (n > 0 && key) *key = k;
        parts += n;
    }
    return parts;
}

// How much of its one prize a cell holds, written under its icon ("x5000"); a cell of a bundle, or of a card
// or a piece of equipment, which come one at a time, shows its icon alone.
std::string cellAmount(const Value& reward) {
    // A count of exactly one part means that key names either a number or an array with one
    // element, so taking the front element below is valid.
    std::string key;
    if (partsOf(reward, &key) != 1) return {};
    const Value& part = reward[key];
    if (part.isNumber()) return LanguageBag::countText(part.asInt64());
    if (!part.isArray() || key == "equipmentList" || key == "playerIdsList") return {};
    // An amount is written only from 2 up; a single prop or chip shows its icon alone.
    const Value& first = part.elements().front();
    return first.isObject() && first["count"].asInt64() > 1 ? LanguageBag::countText(first["count"].asInt64())
                                                            : std::string();
}
}  // namespace

// Lists the cells clockwise from the top left: four along the top, one on the right, four back
// along the bottom, one on the left. The index is at once the frame's path, the position in the
// config's rewards and the server's number less one, so the order must not change on its own.
const std::array<CrazyTurningView::Offset, CrazyTurningView::kCells>& CrazyTurningView::cellOffsets() {
    // The right side's middle cell stands on its corners' column (363): at 360 its picture and the frame
    // passing over it jogged 3 px in from the ring's edge.
    static const std::array<Offset, kCells> cells = {
        {{0, 0}, {121, 0}, {242, 0}, {363, 0}, {363, 122}, {363, 244}, {242, 244}, {121, 244}, {0, 244}, {0, 122}}};
    return cells;
}

// Gives the number of full laps and the tween time per cell. More draws mean more laps at a
// quicker step, so the laps take about as long: 2 laps of 10 cells at 0.2 make 4, while 5 laps at
// 0.06 make 3.
CrazyTurningView::Pace CrazyTurningView::paceFor(int draws) {
    switch (draws) {
        case 1: return {2, 0.2};
        case 3: return {3, 0.14};
        case 5: return {4, 0.1};
        case 10: return {5, 0.06};
        default: return {1, 0.2};
    }
}

// Finds the cell from the frame's position, allowing 60 px either way. Neighbours stand at least
// 121 px apart, so no position matches two cells; one that matches none counts as the top left
// cell.
int CrazyTurningView::restingCell(double frameX, double frameY) {
    const auto& cells = cellOffsets();
    for (int i = 0; i < kCells; ++i) {
        if (std::abs(kFrameX + cells[static_cast<std::size_t>(i)].x - frameX) <= 60 &&
            std::abs(kFrameY + cells[static_cast<std::size_t>(i)].y - frameY) <= 60)
            return i;
    }
    return 0;
}

std::vector<int> CrazyTurningView::drawnCells(const Value& result, const Value& rewards) {
    // A number outside 1 to 10 names no cell and is left out; a cell without a configured prize is still where
    // the frame stops, and wins nothing.
    std::vector<int> drawn;
    // Order and repeats are kept, and the numbers still count from 1: stopCell needs the last one
    // and couponsWon has to count a cell as often as it was drawn.
    for (const auto& n : result.elements()) {
        const int cell = n.asInt();
        if (n.isNumber() && cell >= 1 && cell <= kCells) drawn.push_back(cell);
    }
    return drawn;
}

// With several draws the frame runs once and stops on the last of them: drawn 3 and 7 gives index
// 6. An empty result stops at the top left cell.
int CrazyTurningView::stopCell(const std::vector<int>& drawn) {
    return drawn.empty() ? 0 : drawn.back() - 1;
}

// A cell drawn twice pays twice: 4 and 4 with 50 coupons on that cell give 100. The step from
// number to index is the same as in stopCell.
int CrazyTurningView::couponsWon(const std::vector<int>& drawn, const Value& rewards) {
    int sum = 0;
    for (int n : drawn) sum += rewards[static_cast<std::size_t>(n - 1)]["reward"]["fk"].asInt();
    return sum;
}

// Accepts both forms of an entry, an object with an id or the bare id itself.
std::shared_ptr<DataModules::TeamPlayer> DataAnylaze::obj2Player(const Value& entry) {
    auto player = std::make_shared<DataModules::TeamPlayer>();
    player->playerId = entry.isObject() ? entry["id"].asInt() : entry.asInt();
    return player;
}

PlayerChip DataAnylaze::obj2PlayerChips(const Value& entry) {
    PlayerChip chip;
    chip.playerId = entry["id"].asInt();
    chip.count = entry["count"].asInt();
    return chip;
}

std::shared_ptr<UserEquipment> DataAnylaze::obj2UserEquipment(const Value& entry) {
    // A general piece of the board is drawn as a piece of type 1 of its quality, whatever its own type: the
    // board's prizes name their pictures so.
    auto piece = std::make_shared<UserEquipment>();
    piece->equipmentId = entry["id"].asInt();
    piece->quality = entry["quality"].asInt();
    piece->type = 1;
    return piece;
}

// Names the picture for a reward. Two or more prizes share a bundle picture chosen by their
// number, so fk together with fp gives "item_p_202"; a single prize is pictured by its kind. An
// empty name means that the cell has no prize, and initView then draws no icon.
std::string DataAnylaze::analyzeData(const Value& reward) {
    std::string key;
    const int parts = partsOf(reward, &key);
    if (parts == 0) return {};
    if (parts == 2) return "item_p_202";
    if (parts == 3) return "item_p_203";
    if (parts == 4) return "item_p_204";
    if (parts >= 5) return "item_p_205";
    // Just one part is left at this point, so an array here has exactly one element. A plain
    // number is taken as it stands.
    const Value& first = reward[key].isArray() ? reward[key].elements().front() : reward[key];
    if (key == "fk") return "item_fk";
    if (key == "fp") return "item_fp";
    if (key == "equipmentList") {
        const auto piece = obj2UserEquipment(first);
        auto it = EquipCofObj::dataHash.find(piece->equipmentId);
        // A piece that the catalogue lacks is drawn as one without an exclusive player.
        const int exclusive = it != EquipCofObj::dataHash.end() && it->second ? it->second->exclusivePlayerId : 0;
        return PictureName::equipment(piece->equipmentId, piece->type, piece->quality, exclusive);
    }
    if (key == "playerChipList") {
        const PlayerChip chip = obj2PlayerChips(first);
        // Chips that fit any player have a picture of their own; the others show the portrait of
        // their player.
        return chip.playerId == PlayerChip::ALL_MATCH_CHIP_ID ? "item_fragment" : PictureName::portrait(chip.playerId);
    }
    if (key == "playerIdsList") return PictureName::portrait(obj2Player(first)->playerId);
    if (key == "propList")
        return PictureName::prop(first.has("propId") ? first["propId"].asInt() : first["id"].asInt());
    // A single prize of an unknown kind still gets a picture, the same one as the largest bundles.
    return "item_p_205";
}

// Lists the cells the frame visits, without the one it starts from. First it goes on to cell 0,
// then come the laps, each ending on 0, then the cells up to toCell. From 7 with no lap to 2 that
// is 8, 9, 0, 1, 2; from 0 with no lap to 0 the list is empty.
std::vector<int> CrazyTurningView::route(int fromCell, int laps, int toCell) {
    std::vector<int> steps;
    for (int c = fromCell; c % kCells != 0;) {
        c = (c + 1) % kCells;
        steps.push_back(c);
    }
    for (int lap = 0; lap < laps; ++lap)
        for (int k = 1; k <= kCells; ++k) steps.push_back(k % kCells);
    for (int c = 1; c <= toCell; ++c) steps.push_back(c);
    return steps;
}

CrazyTurningView::CrazyTurningView() : BaseView(UIType::CRAZY_TURN_PANEL_VIEW) {
    setName("crazyTurn");
    addAtlas("crazy_turn_rs");
    addAtlas("break_egg_all");
}

void CrazyTurningView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("viewBg"), false, 1136, 640);
    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();

    auto activity =
        gm.operatingActivitiesManger
            ? gm.operatingActivitiesManger->getOperatingActivitiesVOByID(OperatingActivitiesVO::ACTIVITY_LUCKY_BOARD)
            : nullptr;
    std::string window;
    if (activity) {
        // A config that does not parse leaves config_ as it was, while the rules and the dates are
        // still taken from the activity.
        if (auto parsed = json::parse(activity->activityConfig)) config_ = parsed.value;
        rules_ = activity->description;
        const char* format = "yyyy年MM月dd日  HH:mm";
        window = StringUtil::dateFormat(format, activity->openStartTime) + " - " +
                 StringUtil::dateFormat(format, activity->openEndTime);
    }
    const int price = config_["fkPerTime"].asInt();

    // The title, the activity's dates and the draw buttons stand in a column left of the ring.
    auto column = std::make_shared<Sprite>();
    column->setName("wheelColumn");
    addChild(column);
    auto title = UiFactory::creatTextField(column.get(), 0, 96, 380, 56, "幸运转盘", 44, 0xFFE27A, true);
    UiFactory::creatImage(column.get(), 0, 156, UiFactory::texture("line1"), false, 360, 4);
    UiFactory::creatTextField(column.get(), 0, 166, 380, 30, "活动时间：", 22, 0xB8C4DA, false);
    auto dates = UiFactory::creatTextField(column.get(), 0, 194, 380, 30, window, 20, 0xFFFFFF, false);
    dates->setName("wheelWindow");
    UiFactory::creatImage(column.get(), 0, 232, UiFactory::texture("line2"), false, 360, 4);
    UiFactory::creatImage(column.get(), 0, 512, UiFactory::texture("line2"), false, 360, 4);

    // The ring's cells and their prizes; the frame above them.
    const auto& cells = cellOffsets();
    const Value& rewards = config_["rewards"];
    // Runs over the ring's cells and not over the rewards: a cell without a configured reward
    // still gets its background, and rewards past the tenth are not shown.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        UiFactory::creatImage(this, kFrameX + cells[i].x + 6, kFrameY + cells[i].y + 6, UiFactory::texture("cellBg"),
                              false, 108, 108);
        std::string icon = i < rewards.size() ? DataAnylaze::analyzeData(rewards[i]["reward"]) : std::string();
        // Stored for empty cells too, so that an index in icons_ stays the index of the cell.
        icons_.push_back(icon);
        if (icon.empty()) continue;
        auto img = ImageL::getInstance();
        img->updateTextureByUrl(Config::getLoadResourceUrl(icon));
        img->setShownSize(80, 80);
        img->setPosition(kIconX + cells[i].x, kIconY + cells[i].y);
        img->setName("cell" + std::to_string(i));
        addChild(img);
        if (const std::string amount = cellAmount(rewards[i]["reward"]); !amount.empty()) {
            // The dark band is added after the icon and before the text, so the amount stays
            // readable over the picture.
            UiFactory::creatQuad(this, kFrameX + cells[i].x + 10, kFrameY + cells[i].y + 86, 100, 24, 0.55, 0x000000);
            UiFactory::creatTextField(this, kFrameX + cells[i].x + 10, kFrameY + cells[i].y + 86, 100, 24, amount, 18,
                                      0xFFFFFF, true, "center")
                ->setName("cellAmount" + std::to_string(i));
        }
    }
    // Added after the cells so that it passes over their icons, and closed to touch so that it
    // takes no tap from what lies under it.
    frame_ = UiFactory::creatImage(this, kFrameX, kFrameY, UiFactory::texture("winFrame"));
    frame_->setTouchable(false);
    frame_->setName("winFrame");

    struct DrawButton {
        int id, draws;
        const char* image;
        double x, y;
    };
    // The positions count from each button's own parent: the single draw sits on the screen inside
    // the ring, the other three in the column to its left. The draw counts have to match the cases
    // of paceFor, or the run falls back to its default pace.
    const DrawButton buttons[] = {{1, 1, "startTurnBtn", kFrameX + 150, kFrameY + 130},
                                  {2, 3, "oneTurnBtn", 0, 250},
                                  {3, 5, "tenTurnBtn", 0, 334},
                                  {4, 10, "fiftyTurnBtn", 0, 418}};
    // Starts from the 360 px of the divider lines and grows with the longest text or button, so
    // the fitting below works with what is really drawn.
    double columnWidth = std::max({360.0, title->textWidth(), dates->textWidth()});
    for (const auto& b : buttons) {
        // The label shows the price of the whole set: at 20 coupons a draw, the button for ten
        // draws reads 200. The single draw carries no label.
        std::string label = b.draws == 1
                                ? std::string()
                                : "抽奖" + std::to_string(b.draws) + "次" + std::to_string(b.draws * price) + "点卷";
        const int draws = b.draws;
        DisplayObjectContainer* parent = b.draws == 1 ? static_cast<DisplayObjectContainer*>(this) : column.get();
        auto button = UiFactory::creatButton(parent, b.x, b.y, UiFactory::texture(b.image),
                                             ButtonL::Click::bind(this, [this, draws](const Value&) { onDraw(draws); }),
                                             label, Value(b.id), 0xFFFFFF, 26);
        button->setName("draw" + std::to_string(b.draws));
        drawButtons_.push_back(button);
        if (b.draws != 1) columnWidth = std::max(columnWidth, button->width());
    }
    // Where the window cuts the stage's sides the column moves in to the window's edge and, if it still would
    // reach under the ring's left cells, is drawn smaller about its middle, so that no button lies on a prize.
    const double room = kFrameX + 6 - 14;
    double left = Core::leftEdge(50);
    if (left + columnWidth > room) left = std::min(left, Core::leftEdge(20));
    // The scale never exceeds 1, so the column only shrinks: with 324 px of room for a width of
    // 360 it becomes 0.9.
    const double scale = std::min(1.0, (room - left) / columnWidth);
    constexpr double kColumnTop = 96, kColumnBottom = 516;
    column->setScale(scale);
    // Scaling works from the column's top, so it is moved down to keep its middle at 306: at scale
    // 0.9 by 30.6 px, since 306 * 0.9 + 30.6 is 306 again.
    column->setPosition(left, (kColumnTop + kColumnBottom) / 2 * (1 - scale));

    UiFactory::creatButton(
        this, Core::leftEdge(20), kBarY, UiFactory::texture("backfdsBtn"),
        ButtonL::Click::bind(this, [this](const Value&) { closeBtnHandler(UIType::ACTIVITY_CENTER); }))
        ->setName("back");
    UiFactory::creatButton(this, Core::rightEdge(1136 - 20) - 390, kBarY, UiFactory::texture("recordBtn"),
                           ButtonL::Click::bind(this,
                                                [](const Value&) {
                                                    // The record list gets a loader that it calls with a
                                                    // page and a reply callback. The loader captures
                                                    // nothing of this screen, so it does not depend on
                                                    // the screen staying open.
                                                    LotteryRecord::open(
                                                        [](int page, const Callback<const Value&>& reply) {
                                                            if (NetManager::activityService)
                                                                NetManager::activityService->getWheelLogs(Value(page),
                                                                                                          reply);
                                                        },
                                                        LotteryRecord::CRAZY_TURN_PAGE);
                                                }),
                           {}, Value(6))
        ->setName("records");
    UiFactory::creatButton(this, Core::rightEdge(1136 - 20) - 260, kBarY, UiFactory::texture("activityRuleBtn"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    // The alignment is shared by all alerts, so it is
                                                    // set right before the popup that needs it.
                                                    Alert::hAlign = HAlign::Left;
                                                    Alert::PopContent(nullptr, rules_, "活动规则", {}, "确定", "");
                                                }),
                           {}, Value(7))
        ->setName("rules");
    UiFactory::creatButton(this, Core::rightEdge(1136 - 20) - 130, kBarY, UiFactory::texture("rechageBtn"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    if (gm.sdkManger) gm.sdkManger->recharge();
                                                }),
                           {}, Value(8))
        ->setName("recharge");
}

// The frame's position is the only record of where the last run ended; before the frame exists the
// answer is cell 0.
int CrazyTurningView::frameCell() const {
    return frame_ ? restingCell(frame_->x(), frame_->y()) : 0;
}

void CrazyTurningView::setDrawing(bool drawing) {
    for (auto& b : drawButtons_) b->setTouchable(!drawing);
}

void CrazyTurningView::onDraw(int draws) {
    // One draw at a time: turntableTimes_ stays set until endDraw, so a second tap is dropped even
    // if it gets past the locked buttons.
    if (turntableTimes_ != 0 || !NetManager::activityService) return;
    turntableTimes_ = draws;
    // Forgets the previous result, so that closing the screen before the reply does not count the
    // last run's coupons again.
    endPos_.clear();
    setDrawing(true);
    // Set before the request is sent, so the page is already marked when the gains of this draw
    // come in.
    if (gm.flyManager) {
        gm.flyManager->currPage = FlyManager::LUCKY_BOARD_PAGE;
        gm.flyManager->flyType = 2;
    }
    // No coupon check: the server charges the draws.
    NetManager::activityService->revolveWheel(Value(draws), ServiceManager::Reply(this, &CrazyTurningView::onResult),
                                              ServiceManager::Reply(this, &CrazyTurningView::onRefused));
}

// Prepares the run and makes its first move. For one draw with the frame on cell 7 and the result
// 3, the lead-in takes 3 steps, the two laps 20 and the stop 2: 25 steps at 0.2 each.
void CrazyTurningView::onResult(const Value& reply) {
    endPos_ = drawnCells(reply["rsp"]["result"], config_["rewards"]);
    const Pace pace = paceFor(turntableTimes_);
    baseCircle_ = pace.baseCircle;
    baseV_ = pace.baseV;
    currCircle_ = 0;
    stopAt_ = stopCell(endPos_);
    legKind_ = Leg::LeadIn;
    leg_ = route(frameCell(), 0, 0);
    legAt_ = 0;
    // Has to be set before step, which otherwise would end the draw at once.
    running_ = true;
    step();
}

// Reports the error and ends the draw without a run. With endPos_ empty no coupons are announced,
// but the buttons are unlocked and the page mark is cleared as after a run.
void CrazyTurningView::onRefused(const Value& reply) {
    NetManager::globalExceptionHandler(reply);
    endPos_.clear();
    endDraw();
}

// Chooses what follows a finished leg. A lap is counted when it ends, before the comparison: with
// baseCircle_ 2 the order is lead-in, lap, lap, stop. After the stop it clears running_, which
// step reads as the end.
void CrazyTurningView::nextLeg() {
    legAt_ = 0;
    if (legKind_ == Leg::Lap) ++currCircle_;
    if (legKind_ == Leg::Stop) {
        leg_.clear();
        running_ = false;
        return;
    }
    if (currCircle_ < baseCircle_) {
        legKind_ = Leg::Lap;
        leg_ = route(0, 1, 0);
    } else {
        legKind_ = Leg::Stop;
        leg_ = route(0, 0, stopAt_);
    }
}

// Makes one move, or ends the draw when no leg is left. Legs are skipped in a loop because they
// can be empty: the lead-in when the frame already rests on cell 0, the stop when the drawn cell
// is 0.
void CrazyTurningView::step() {
    while (running_ && legAt_ >= leg_.size()) nextLeg();
    if (!running_) {
        endDraw();
        return;
    }
    // The index moves on before the tween starts, so the call made on its completion takes the
    // next cell.
    const auto& cell = cellOffsets()[static_cast<std::size_t>(leg_[legAt_++])];
    Juggler::main()
        .tween(frame_, baseV_)
        ->moveTo(kFrameX + cell.x, kFrameY + cell.y)
        .onComplete(Callback<>(this, &CrazyTurningView::step));
}

// Common end of a finished run and a refused request. The state is reset and the buttons unlocked
// before the gains are released, so listeners of those events meet a screen that is ready for the
// next draw.
void CrazyTurningView::endDraw() {
    turntableTimes_ = 0;
    setDrawing(false);
    releaseParked(couponsWon(endPos_, config_["rewards"]));
}

void CrazyTurningView::close() {
    // Also covers a request still waiting for its reply; endPos_ is empty then, so the release
    // counts no coupons.
    if (running_ || turntableTimes_ != 0) {
        // The run ends with the screen; what it held back is let go all the same.
        running_ = false;
        turntableTimes_ = 0;
        releaseParked(couponsWon(endPos_, config_["rewards"]));
    }
    // Done without a draw under way as well, so the fly layer does not keep this screen's page
    // mark.
    if (gm.flyManager) gm.flyManager->currPage.clear();
    if (auto bar = TeamInfoFace::getInstance(); bar->parent().get() == this) removeChild(bar.get());
    // Drops the frame's tween before the base class closes, so no completion calls step on a
    // closed screen.
    Juggler::main().removeTweens(frame_.get());
    BaseView::close();
}

}  // namespace dugout
