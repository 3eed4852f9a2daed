/*
 * Runs the circuit map: fifteen buttons in three tabs of five, with totals, a hint and the stamina
 * display. initView builds every button hidden, then selectTab picks the tab, slides the old
 * buttons out and schedules reveal, which brings in the circuits reached. updateStars fills the
 * buttons and the totals from the career data. Moves go through slideTo, and revealSerial_ makes a
 * delayed reveal void once another tab is chosen or the map closes. onBottom plays the exit before
 * it opens the next view.
 */
#include "game/modules/view/wordCircuit/WordCircuitView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/wordCircuit/FiveCircuitItem.h"
#include "game/modules/view/wordCircuit/NewWordCircuitItem.h"
#include "game/modules/view/wordCircuit/SuperCircuitItem.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

namespace {
// Indexed by type - 1: each row of five is one tab, in the order of the types.
constexpr int kPlaces[15][2] = {{840, 170}, {670, 100}, {600, 310}, {505, 80},  {340, 200},
                                {824, 421}, {866, 227}, {624, 302}, {378, 256}, {694, 140},
                                {355, 168}, {567, 168}, {787, 168}, {466, 352}, {675, 352}};
constexpr const char* kTabTextures[3][2] = {{"wordCircuitImg4", "wordCircuitImg5"},
                                            {"wordCircuitImg6", "wordCircuitImg7"},
                                            {"wordCircuitImg12", "wordCircuitImg13"}};
constexpr const char* kBackdrops[3] = {"supercircuit_10", "supercircuit_15", "supercircuit_1"};
constexpr int kTabY[3] = {170, 252, 334};
// The stage's right edge, where buttons wait before they slide in and where they go when they
// leave.
constexpr double kRight = 1136;
// The buttons stand this much lower than their places, below the header under the team bar.
constexpr double kMapDown = 36;
// The map lies between the header band under the team bar and the bottom bar.
constexpr double kHeaderBottom = 118;
constexpr double kBottomBarTop = 576;

// Where a circuit stands on the map: its place, moved in where the item would touch the header band or the
// bottom bar (a locked item's lock and a reward's badge stand out above its tile).
double mapY(const DisplayObject& item, int type) {
    constexpr double kGap = 6;
    // Bounds in the item's own space, so parts above its origin give a negative r.y. With r.y =
    // -12 the upper limit is 118 + 6 + 12 = 136, and a place at 80 + 36 = 116 is moved down to
    // 136.
    const Rectangle r = item.bounds(&item);
    const double top = kHeaderBottom + kGap - r.y;
    const double bottom = kBottomBarTop - kGap - (r.y + r.height);
    // std::clamp needs its low bound not above its high one. For an item taller than the free
    // strip the max makes both equal, and the header's limit wins.
    return std::clamp(kPlaces[type - 1][1] + kMapDown, top, std::max(top, bottom));
}
constexpr double kTabsOut = -320;

const TeamStat* teamStat() {
    auto& p = GameManager::getInstance().playerManager;
    return p ? p->teamStat.get() : nullptr;
}
const DataModules::Team* team() {
    auto& p = GameManager::getInstance().playerManager;
    return p ? p->team.get() : nullptr;
}
// The schedule of the group that a circuit type belongs to.
int scheduleOf(const TeamStat& s, int type) {
    return type <= 5 ? s.circuitSchedule : type <= 10 ? s.circuitWorldSchedule : s.circuitSuperSchedule;
}
// Types 1-5 give tab 1, 6-10 tab 2 and 11-15 tab 3: type 10 gives 9 / 5 + 1 = 2.
int tabOf(int type) {
    return (type - 1) / 5 + 1;
}
std::string tabTitle(int tab) {
    if (tab == 1) return LanguageBag::getWords(50000166);
    if (tab == 2) return LanguageBag::getWords(50000167);
    return "超级巡回赛";
}
}  // namespace

WordCircuitView::WordCircuitView() : BaseView(UIType::NEW_WORD_CIRCUIT) {
    addAtlas("wordCircuitResource");
    isDestroyAts = true;
}

const std::vector<std::string>& WordCircuitView::nameArr() {
    static std::vector<std::string> names;
    static constexpr int kIds[10] = {107800,   107801,   107802,   107803,   107804,
                                     50000160, 50000159, 50000161, 50000162, 50000163};
    // Filled once the texts are there; until then the list stays empty.
    if (names.empty() && LanguageBag::hasWords("107800")) {
        for (int id : kIds) names.push_back(LanguageBag::getWords(id));
        names.emplace_back("**");
    }
    return names;
}

// The first goal still open decides the hint: status 0 or 2 gives the first text, status 1 the
// second. With both bits set, as in 3, the sweep hint shows from grade 20 on, and below that the
// hint is empty.
std::string WordCircuitView::rewardHint(int status, int grade) {
    if (!(status & 1)) return "通关法甲可以获得【5星橙色球员卡】";
    if (!(status & 2)) return "称霸（获得满星）法甲可以获得神秘大奖";
    if (grade >= 20) return "可对达到三星的巡回赛进行快速扫荡";
    return {};
}

void WordCircuitView::initView() {
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture(kBackdrops[0]));
    for (int type = 1; type <= 15; ++type) {
        std::shared_ptr<CircuitMapItem> item;
        if (type <= 5) {
            item = std::make_shared<NewWordCircuitItem>(type);
        } else if (type <= 10) {
            item = std::make_shared<FiveCircuitItem>(type);
        } else {
            item = std::make_shared<SuperCircuitItem>(type);
        }
        // build comes before mapY, which measures the parts that build creates.
        item->build();
        item->setPosition(kPlaces[type - 1][0], mapY(*item, type));
        // Hidden until reveal: selectTab slides out only visible buttons, so the first selection
        // has none to move.
        item->setVisible(false);
        addChild(item);
        items_[static_cast<std::size_t>(type - 1)] = item;
    }
    // The bottom bar and the header band under the team bar.
    UiFactory::creatQuad(this, 0, kBottomBarTop, 1136, 640 - kBottomBarTop, 0.55, 0x081326);
    CareerFrame::addBottomButtons(*this, UIType::SUPER_FIGHT_VIEW,
                                  Callback<const Value&>(this, &WordCircuitView::onBottom));
    UiFactory::creatQuad(this, 0, 72, 1136, kHeaderBottom - 72, 0.6, 0x081326);
    // Where the window cuts the stage's sides the header has no room for the title: it stands under the band
    // at the left edge, above the tabs, and the totals move in from the left edge.
    const bool cut = Core::leftEdge(0) > 0;
    title_ =
        cut ? UiFactory::creatTextField(this, Core::leftEdge(14), kHeaderBottom + 8, 170, 38, "", 28, 0xFFFFFF, true)
            : UiFactory::creatTextField(this, 14, 77, 170, 38, "", 28, 0xFFFFFF, true);
    title_->setName("map_title");
    const int labels[5] = {107903, 107904, 107905, 107906, 107907};
    const double xs[5] = {186, 318, 450, 582, 734};
    // On a cut stage the first pair lands at leftEdge(14) and the other four move by the same
    // amount, keeping their spacing.
    const double shift = cut ? Core::leftEdge(14) - xs[0] : 0;
    const double valueWidth[5] = {32, 32, 32, 96, 90};
    for (std::size_t i = 0; i < 5; ++i) {
        totals_[i] = CareerFrame::addPair(*this, xs[i] + shift, 80, LanguageBag::getWords(labels[i]), i < 3 ? 100 : 50,
                                          valueWidth[i]);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        tabs_[i] = UiFactory::creatButton(this, kTabsOut, kTabY[i], UiFactory::texture(kTabTextures[i][0]),
                                          Callback<const Value&>(this, &WordCircuitView::onTab),
                                          tabTitle(static_cast<int>(i) + 1), static_cast<int>(i) + 1, 0xFFFFFF, 26);
        tabs_[i]->setName("map_tab" + std::to_string(i + 1));
    }
    hint_ = UiFactory::creatTextField(this, Core::rightEdge(420), 594, 700, 32, "", 24, 0xFFE27A, true, "right");
    hint_->setName("map_hint");

    const DataModules::Team* club = team();
    // Clubs up to grade 6 start on the first tab; higher grades, or no club yet, return to the tab
    // opened last. selectTab writes to the backdrop, title and tabs, so it must follow their
    // creation.
    selectTab(club && club->grade <= 6 ? 1 : lastOpenTag);
    addChild(TeamInfoFace::getInstance());
    updateStars();
    stamina_ = CareerFrame::addStamina(*this, Core::rightEdge(890), 73);
    // The tabs come in one after another, with delays of 0, 0.1 and 0.2 seconds.
    for (std::size_t i = 0; i < 3; ++i)
        slideTo(tabs_[i], Core::leftEdge(0), kTabY[i], 0.4, true, 0.1 * static_cast<double>(i));
    if (gm.circuitManager) gm.circuitManager->openNewCircuit();
    const TeamStat* s = teamStat();
    hint_->setText(rewardHint(s ? s->circuitRewardStatus : 0, club ? club->grade : 0));
    if (gm.circuitManager) gm.circuitManager->receiveReward();
}

// A circuit without an entry in circuitInfos still has its button set to 0 stars, but adds nothing
// to the totals. So the sum of possible stars covers just the circuits with an entry.
void WordCircuitView::updateStars() {
    auto& career = gm.circuitManager;
    const TeamStat* s = teamStat();
    int crowns[4] = {0, 0, 0, 0};
    int held = 0, possible = 0;
    for (int type = 1; type <= 15; ++type) {
        const int most = Circuit::getCircuitStar(type);
        int stars = 0, crown = 0;
        const CircuitInfo* info = nullptr;
        if (career && career->circuitInfos) {
            auto it = career->circuitInfos->find(type);
            if (it != career->circuitInfos->end()) info = &it->second;
        }
        if (info) {
            stars = info->star;
            crown = Circuit::getCircuitCrown(type, stars);
            // A circuit wears its crowns only once every one of its stages has been won.
            const int schedule = s ? scheduleOf(*s, type) : 0;
            for (const auto& stage : Circuit::getCircuitInfos(Circuit::GAME_CIRCUIT_MODE_NORMAL, type)) {
                // One normal stage at or past the group's schedule is enough to take the crown
                // away. With a schedule of 10, a circuit whose highest stage id is 9 keeps it and
                // one that includes stage 10 does not; the stars stay either way.
                if (stage->circuitId >= schedule) crown = 0;
            }
            // Slot 0 gathers the circuits without a crown and is not displayed; the min keeps the
            // index inside the array.
            crowns[std::min(crown, 3)] += 1;
            held += stars;
            possible += most;
        }
        auto* item = items_[static_cast<std::size_t>(type - 1)].get();
        // The buttons are stored as CircuitMapItem, so each is cast back to its own class to reach
        // that class's updateStarInfo.
        if (auto* league = dynamic_cast<NewWordCircuitItem*>(item)) league->updateStarInfo(stars, crown, most);
        if (auto* top = dynamic_cast<FiveCircuitItem*>(item)) top->updateStarInfo(stars, crown, most);
        if (auto* super = dynamic_cast<SuperCircuitItem*>(item)) super->updateStarInfo(stars, crown, most);
    }
    // The totals run from three crowns down to one, the reverse of the slots.
    totals_[0]->setText(std::to_string(crowns[3]));
    totals_[1]->setText(std::to_string(crowns[2]));
    totals_[2]->setText(std::to_string(crowns[1]));
    totals_[3]->setText(std::to_string(held) + "/" + std::to_string(possible));
    const DataModules::Team* club = team();
    totals_[4]->setText(std::to_string(club ? club->cap : 0));
}

// Choosing the tab already shown does nothing, so its buttons do not slide in again. A tab outside
// 1 to 3 is turned away before it can index the texture tables.
void WordCircuitView::selectTab(int tab) {
    if (tab < 1 || tab > 3 || tab == tab_) return;
    tab_ = tab;
    for (std::size_t i = 0; i < 3; ++i) {
        const bool on = static_cast<int>(i) + 1 == tab;
        tabs_[i]->changTexture(UiFactory::texture(kTabTextures[i][on ? 1 : 0]));
    }
    const TeamStat* s = teamStat();
    const int schedule = !s         ? 0
                         : tab == 1 ? s->circuitSchedule
                         : tab == 2 ? s->circuitWorldSchedule
                                    : s->circuitSuperSchedule;
    // Null without a manager; reveal then shows the tab's first circuit alone.
    current_ = gm.circuitManager ? gm.circuitManager->getCurrentCircuit(schedule) : nullptr;
    title_->setText(tabTitle(tab));
    bg_->setTexture(UiFactory::texture(kBackdrops[tab - 1]));
    for (int type = 1; type <= 15; ++type) {
        auto& item = items_[static_cast<std::size_t>(type - 1)];
        if (tabOf(type) != tab && item->visible()) slideTo(item, kRight, item->y(), 0.3, false);
    }
    // Each selection takes a new serial and its callback remembers it. If tab 2 and then tab 3 are
    // chosen within 0.2 seconds, the callback for tab 2 finds a newer serial and does nothing, so
    // only tab 3 is revealed. openState also stops it when the view is not open.
    const int serial = ++revealSerial_;
    Juggler::main().delayCall(Callback<>::bind(this,
                                               [this, serial, tab] {
                                                   if (serial == revealSerial_ && openState) reveal(tab);
                                               }),
                              0.2);
    lastOpenTag = tab;
}

void WordCircuitView::reveal(int tab) {
    // The circuits reached and the next one, which shows locked; with no stage reached, the first.
    const int first = (tab - 1) * 5 + 1;
    // first - 1 stands for nothing reached in this tab. On tab 2 a current circuit of type 7 shows
    // 6, 7 and 8; with none in the tab, reached is 5 and only type 6 shows. A current type of 10
    // shows all five, as type 11 belongs to another tab.
    const int reached = current_ && tabOf(current_->circuitType) == tab ? current_->circuitType : first - 1;
    for (int type = 1; type <= 15; ++type) {
        auto& item = items_[static_cast<std::size_t>(type - 1)];
        if (tabOf(type) != tab) {
            item->setVisible(false);
            continue;
        }
        item->setVisible(type <= reached + 1);
        // Set to the right edge at once, so that the slide starts there wherever the button stood
        // before.
        item->setX(kRight);
        slideTo(item, kPlaces[type - 1][0], mapY(*item, type), tab == 1 ? 0.4 : 0.3, true);
    }
}

void WordCircuitView::slideTo(const std::shared_ptr<DisplayObject>& target, double x, double y, double seconds, bool in,
                              double delay) {
    // Drops a slide still running on the target, which would otherwise compete with the new one
    // for its position.
    Juggler::main().removeTweens(target.get());
    // EaseOutBack runs slightly past the goal and settles back on arrival; EaseInBack draws back a
    // little before it leaves.
    auto t = Juggler::main().tween(target, seconds, in ? Transition::EaseOutBack : Transition::EaseInBack);
    t->moveTo(x, y);
    if (delay > 0) t->setDelay(delay);
}

CircuitMapItem* WordCircuitView::item(int type) const {
    if (type < 1 || type > 15) return nullptr;
    return items_[static_cast<std::size_t>(type - 1)].get();
}

void WordCircuitView::onTab(const Value& id) {
    // While the exit plays a tab must not start bringing buttons in again.
    if (!closing_) selectTab(id.asInt());
}

void WordCircuitView::onBottom(const Value& id) {
    if (closing_) return;
    // Set before anything moves, so a second press cannot schedule another view to open.
    closing_ = true;
    setTouchable(false);
    for (int type = 1; type <= 5; ++type) {
        auto& item = items_[static_cast<std::size_t>(type - 1)];
        slideTo(item, kRight, item->y(), 0.4, false);
    }
    // The tabs leave in reverse: the third at once, the first after 0.2 seconds.
    for (std::size_t i = 0; i < 3; ++i)
        slideTo(tabs_[i], kTabsOut, kTabY[i], 0.4, false, 0.1 * static_cast<double>(2 - i));
    const int target = id.asInt();
    // The next view opens after half a second, to give the exit time to play. Touch is switched
    // back on and the stamina texts released before it opens.
    Juggler::main().delayCall(Callback<>::bind(this,
                                               [this, target] {
                                                   setTouchable(true);
                                                   CareerFrame::releaseStamina(stamina_);
                                                   if (gm.viewManager) gm.viewManager->openView(target);
                                               }),
                              0.5);
}

void WordCircuitView::close() {
    // Whatever replaces the map, its stamina texts stop being written to.
    CareerFrame::releaseStamina(stamina_);
    // Makes a reveal that is still waiting out its delay find a newer serial, so it does not move
    // buttons of a closed map.
    ++revealSerial_;
    BaseView::close();
}

}  // namespace dugout
