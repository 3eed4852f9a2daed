/*
 * Shows one copy's stages and keeps the panel below in step with the strip. The constructor
 * settles the copy, initView builds the widgets and picks a starting stage, and from then on each
 * scroll step goes through onStep to showIndex, which refreshes reward, fights, stars and start
 * button. Progress is read from the legend manager, whose chosen copy must match copy_ for the
 * records to fit the stages. The stamina texts are released on the way out, whether by start,
 * bottom button or close.
 */
#include "game/modules/view/legend/LegendFBListView.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/legend/LegendManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Filter.h"
#include "platform/display/Quad.h"

namespace dugout {

namespace {
constexpr int kReward = 80000049, kFights = 80000048, kStart = 50000210, kPlayerSuffix = 106001;
constexpr double kStripY = 170, kStripH = 290;

// The copy chosen on the legend map; opened by its id alone, before any choice, the first copy.
int copyShown() {
    // Falling back to copy 1 goes through chooseCopy and not a plain return, because that call
    // also fills the records that recordOf searches later.
    auto& legend = GameManager::getInstance().legendManager;
    if (!legend) return 1;
    if (legend->curEcytpeType < 1) legend->chooseCopy(1);
    return legend->curEcytpeType;
}
const TeamStat* teamStat() {
    auto& p = GameManager::getInstance().playerManager;
    return p ? p->teamStat.get() : nullptr;
}
}  // namespace

LegendFBListView::LegendFBListView() : BaseView(UIType::ECTYPE) {
    // Opened before a copy was chosen (by a link, say), the list shows the first copy.
    copy_ = std::max(1, copyShown());
    // The atlas name carries the copy number, so copy_ has to be settled before this line.
    addAtlas("legend_" + std::to_string(copy_));
    addAtlas("legendbase");
    isDestroyAts = true;
}

void LegendFBListView::initView() {
    auto& legend = *gm.legendManager;
    const TeamStat* s = teamStat();
    // Without stats the frontier is 0, so a stage with a positive id is drawn grey and none is
    // selected.
    const int frontier = s ? s->circuitFBSchedule : 0;
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("legendBaseBg"));
    UiFactory::creatQuad(this, 0, 72, 1136, 88, 0.6, 0x081326);
    UiFactory::creatQuad(this, 0, 576, 1136, 64, 0.55, 0x081326);
    UiFactory::creatTextField(this, 16, 78, 150, 36, LanguageBag::getWords(102410), 28, 0xFFFFFF, true);
    const int labels[3] = {102411, 102412, 102413};
    for (std::size_t i = 0; i < 3; ++i) {
        totals_[i] = CareerFrame::addPair(*this, 170 + 120 * static_cast<double>(i), 80,
                                          LanguageBag::getWords(labels[i]), 56, 50);
    }
    totals_[3] = CareerFrame::addPair(*this, 530, 80, LanguageBag::getWords(102204), 56, 110);
    cap_ = CareerFrame::addPair(*this, 700, 80, LanguageBag::getWords(102415), 56, 110);
    if (auto& p = gm.playerManager; p && p->team) cap_->setText(std::to_string(p->team->cap));
    name_ = UiFactory::creatTextField(this, 16, 120, 400, 36, "", 26, 0xFFE27A, true);
    progress_ = CareerFrame::addPair(*this, 430, 122, LanguageBag::getWords(102203), 70, 120);

    stages_ = Circuit::getCircuitFb(copy_);
    strip_ = ScrollSprint::create(1136, static_cast<int>(kStripH), true, 0, 0, -1, -1, false);
    strip_->setPosition(0, kStripY);
    strip_->setRotation(-0.035);
    // One scroll step equals the distance between two pictures, which lets onStep use the step
    // count as a stage index.
    strip_->setScrollSize(static_cast<int>(STAGE_GAP), Callback<int>(this, &LegendFBListView::onStep));
    addChild(strip_);
    // This invisible quad gives the strip its length, so that even the last stage can be dragged
    // to the resting place. With 8 stages it is 350 + 770 * 7 + 1136 = 6876 wide; scrolled by 5390
    // to the last picture, 1486 remain, still more than the 1136 of the window. The max with 1
    // keeps the unsigned subtraction from wrapping when there are no stages.
    auto pad = std::make_shared<Quad>(
        LEAD_IN + STAGE_GAP * static_cast<double>(std::max<std::size_t>(stages_.size(), 1) - 1) + 1136, kStripH,
        0x000000);
    pad->setAlpha(0);
    strip_->addItem(pad);
    // Ends as the last open stage, since later matches overwrite earlier ones; -1 means none is
    // open. A non-zero stopFbIndex limits the choice to stages before it: with stages 0 to 4 open
    // and a stop of 3, stage 2 is selected.
    int selected = -1;
    const int stopAt = legend.stopFbIndex;
    for (std::size_t i = 0; i < stages_.size(); ++i) {
        auto picture = UiFactory::creatImage(nullptr, LEAD_IN + STAGE_GAP * static_cast<double>(i), 0,
                                             UiFactory::texture("legendfbitem_" + std::to_string(i + 1)));
        if (stages_[i]->circuitId > frontier) {
            auto grey = std::make_shared<ColorMatrixFilter>();
            grey->adjustSaturation(-1);
            picture->setFilter(grey);
        } else if (stopAt == 0 || static_cast<int>(i) < stopAt) {
            selected = static_cast<int>(i);
        }
        strip_->addItem(picture);
    }

    UiFactory::creatImage(this, 258, 512, UiFactory::texture("legendRewardBg"));
    reward_ = UiFactory::creatTextField(this, 270, 524, 600, 32, "", 24, 0xFFFFFF, true, "center");
    fights_ = UiFactory::creatTextField(this, 900, 470, 220, 30, "", 22, 0x9FE6FF, true, "center");
    for (std::size_t i = 0; i < 3; ++i) {
        slots_[i] =
            UiFactory::creatImage(this, 500 + 64 * static_cast<double>(i), 452, UiFactory::texture("legendStarSlot"));
        stars_[i] =
            UiFactory::creatImage(this, 500 + 64 * static_cast<double>(i), 452, UiFactory::texture("legendStar"));
    }
    start_ = UiFactory::creatScale3Button(this, 900, 560, "buttonImg2", Callback<int>(this, &LegendFBListView::onStart),
                                          220, LanguageBag::getWords(kStart), 1, 0xFFFFFF, -10, 28);
    start_->setName("legend_start");
    CareerFrame::addBottomButtons(*this, UIType::LEGEND_VIEW,
                                  Callback<const Value&>(this, &LegendFBListView::onBottom));
    addChild(TeamInfoFace::getInstance());
    stamina_ = CareerFrame::addStamina(*this, 896, 118);

    // Counts stages that have a record, whatever their stars, so a record with 0 stars still adds
    // one.
    std::size_t cleared = 0;
    if (legend.fbTongguanData) {
        if (auto it = legend.fbTongguanData->find(copy_); it != legend.fbTongguanData->end())
            cleared = it->second.size();
    }
    progress_->setText(std::to_string(cleared) + "/" + std::to_string(stages_.size()));
    std::string player;
    // The catalogue is asked with the copy's base id, its number times LEGEND_BLOCK. An id of 0 or
    // less, or a player missing from the base data, leaves the name empty.
    if (const int id = ConfigCofObj::getCircuitEctypePlayer(copy_ * Circuit::LEGEND_BLOCK); id > 0) {
        if (auto& p = gm.playerManager; p && p->playerBaseData) {
            if (auto it = p->playerBaseData->find(id); it != p->playerBaseData->end() && it->second)
                player = it->second->name;
        }
    }
    // The copy is named after the legend player it wins; without one it takes the copy's number.
    name_->setText(player.empty() ? LanguageBag::getWords(102410) + " " + std::to_string(copy_)
                                  : player + LanguageBag::getWords(kPlayerSuffix));
    // With no open stage nothing is chosen and the start button does nothing.
    for (auto& slot : slots_) slot->setVisible(false);
    // These defaults stand only when nothing is selected; otherwise showIndex sets all three right
    // after, so they must come before it.
    for (auto& star : stars_) star->setVisible(false);
    start_->setEnabled(false);
    if (selected >= 0) {
        // Content moves left as the index grows: stage 2 puts it at -1540. showIndex is called as
        // well, so the panel is filled without relying on the strip to report a step.
        strip_->setContentXY(-STAGE_GAP * selected);
        showIndex(selected);
    }
    if (legend.shareType > 0 && showShare) showShare(legend.shareType);
    fillTotals();
}

// Returns null for a stage not yet played. The pointer leads into the manager's map, so it must
// not be kept across a chooseCopy or destroy, which clear that map.
const TeamCircuit* LegendFBListView::recordOf(const Circuit& stage) const {
    auto& records = gm.legendManager->curEctypeCircuitData;
    auto it = records.find(stage.circuitId);
    return it == records.end() ? nullptr : &it->second;
}

// An index past the end falls back to the last stage, so 9 among 8 stages shows 7, while a
// negative one changes nothing. index_ is stored only after these checks and therefore stays
// usable for onStart.
void LegendFBListView::showIndex(int index) {
    if (stages_.empty()) return;
    index = std::min(index, static_cast<int>(stages_.size()) - 1);
    if (index < 0) return;
    index_ = index;
    const Circuit& stage = *stages_[static_cast<std::size_t>(index)];
    // A stage whose catalogue row names no reward shows no reward line, not a bare label.
    reward_->setText(stage.circuitInfo.empty() ? std::string() : LanguageBag::getWords(kReward) + stage.circuitInfo);
    const TeamCircuit* record = recordOf(stage);
    // The record holds fights used, the text shows fights left: a daily limit of 3 with 1 used
    // reads "2/3". A stage without a record or a positive limit shows no text.
    fights_->setText(record && stage.pkCountDay > 0
                         ? LanguageBag::getWords(kFights) + std::to_string(stage.pkCountDay - record->pkCount) + "/" +
                               std::to_string(stage.pkCountDay)
                         : std::string());
    const TeamStat* s = teamStat();
    const bool frontier = s && stage.circuitId == s->circuitFBSchedule;
    // Empty slots appear for a played stage and for the one the club has just reached; a stage
    // beyond that shows none.
    const bool slots = record || frontier;
    // Only three star images exist, so the count is held between 0 and 3.
    const int held = record ? std::clamp(record->star, 0, 3) : 0;
    for (std::size_t i = 0; i < 3; ++i) {
        slots_[i]->setVisible(slots);
        stars_[i]->setVisible(static_cast<int>(i) < held);
    }
    // A played stage can be started again unless its record closes it for today. An unplayed one
    // can be started only when it is exactly the club's frontier.
    if (record) {
        start_->setEnabled(!record->closedToday(stage));
    } else {
        start_->setEnabled(frontier);
    }
}

// The images are null until initView has run, hence the test before visible().
int LegendFBListView::starsShown() const {
    return static_cast<int>(std::count_if(stars_.begin(), stars_.end(), [](auto& s) { return s && s->visible(); }));
}

bool LegendFBListView::slotsShown() const {
    return slots_[0] && slots_[0]->visible();
}

void LegendFBListView::onStep(int step) {
    // Only the size of the step matters, because content moves toward negative offsets: -2 and 2
    // both mean stage 2.
    showIndex(std::abs(step));
}

// Sums over all copies in baseData. Each stage adds 3 to the maximum, so a copy of 8 stages adds
// 24, played or not.
void LegendFBListView::fillTotals() {
    auto& legend = *gm.legendManager;
    int counts[4] = {0, 0, 0, 0};
    int held = 0, most = 0;
    for (const auto& [copy, stages] : legend.baseData) {
        most += static_cast<int>(stages.size()) * 3;
        const int sum = legend.starSum(copy);
        held += sum;
        // Unlike the hub, the first crown here does not ask for every stage played.
        const bool hasRecords = legend.fbTongguanData && legend.fbTongguanData->count(copy);
        if (!hasRecords) continue;
        // A copy counts once, under its highest crown: a sum of 17 adds to the second and not to
        // the first. counts[0] collects copies below the first crown and is not displayed.
        counts[sum >= LegendManager::CROWN_3   ? 3
               : sum >= LegendManager::CROWN_2 ? 2
               : sum >= LegendManager::CROWN_1 ? 1
                                               : 0] += 1;
    }
    totals_[0]->setText(std::to_string(counts[3]));
    totals_[1]->setText(std::to_string(counts[2]));
    totals_[2]->setText(std::to_string(counts[1]));
    totals_[3]->setText(std::to_string(held) + "/" + std::to_string(most));
}

void LegendFBListView::onStart(int) {
    if (stages_.empty() || index_ < 0) return;
    const auto& stage = stages_[static_cast<std::size_t>(std::min(index_, static_cast<int>(stages_.size()) - 1))];
    auto& players = gm.playerManager;
    // The power check comes before the release, so a refused start leaves the view and its stamina
    // texts as they were.
    if (!players || !players->judgePower(stage->costPower)) return;
    CareerFrame::releaseStamina(stamina_);
    gm.legendManager->dareEctype(stage);
}

void LegendFBListView::onBottom(const Value& id) {
    CareerFrame::releaseStamina(stamina_);
    // The button's value is the id of the view to open; stamina is released first, while this view
    // still stands.
    if (gm.viewManager) gm.viewManager->openView(id.asInt());
}

void LegendFBListView::close() {
    CareerFrame::releaseStamina(stamina_);
    if (strip_) strip_->clear(true, true);
    // The stop index serves one opening only. Left set, it would hold back the selected stage the
    // next time a list opens.
    if (gm.legendManager) gm.legendManager->stopFbIndex = 0;
    BaseView::close();
}

}  // namespace dugout
