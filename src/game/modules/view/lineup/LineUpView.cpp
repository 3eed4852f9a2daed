/*
 * Builds the lineup editor's screen and joins its parts: pitch, bench drawer, formation column and
 * salary bar. initView constructs the children once, then prepares pitch and drawer on each call
 * and fills everything through refill. The column and the bar keep no lineup of their own; they
 * read the managers, whose events make them redraw. Registrations are paired with flags, so
 * unlisten and the bar's clear can run repeatedly. Edited positions are handed over by
 * updateLineUpPostions, which has to run before a formation switch and before leaving by the back
 * button.
 */
#include "game/modules/view/lineup/LineUpView.h"

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/lineup/CurLineUpPlayer.h"
#include "game/modules/view/lineup/LineupArt.h"
#include "game/modules/view/lineup/SubstituteList.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/TextfieldWithAnimation.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {
constexpr TextId kSalaryLabel{102921};
constexpr TextId kStrengthLabel{101544};
constexpr TextId kStrengthChange{102920};
// Ids 1 to 3 are the formation types themselves, so the other buttons of the column start at 4.
constexpr int kChooser = 4;
constexpr int kAutoFill = 5;
// The list's two buttons below the tabs end above the back button in the corner.
constexpr double kTabGap = 100;
// The formation column: where it stands when there is room, its width, and the pitch panel's right edge
// with a gap, left of which it never reaches.
constexpr double kColumnX = 806, kColumnWidth = 300, kPitchRight = 746;

// `name` is only a prefix: update appends the formation's level to it, while `shape` is shown as
// it stands.
struct FormationTab {
    const char* icon;
    const char* name;
    const char* shape;
};
// The order is fixed by the formation types: entry i describes type i + 1, the same order as the
// rows of CurLineUpPlayer::linePostion.
constexpr FormationTab kTabs[3] = {{"lineupImg35", "进攻 Lv.", "4-3-3 阵型"},
                                   {"lineupImg36", "组织 Lv.", "4-4-2 阵型"},
                                   {"lineupImg37", "防守 Lv.", "5-4-1 阵型"}};

// Calls `click` with `id` when a touch that began on `target` ends on it.
void onTap(const std::shared_ptr<DisplayObject>& target, const Callback<int>& click, int id) {
    target->setTouchable(true);
    // The lambda holds the target by raw pointer, because a shared pointer inside the target's own
    // listener would keep the target alive for good.
    target->addEventListener(Event::kTouch, EventListener::bind(target, [t = target.get(), click, id](Event& e) {
                                 auto* te = e.as<TouchEvent>();
                                 const Touch* touch = te ? te->getTouch(*t, TouchPhase::Ended) : nullptr;
                                 // The end point is tested in the target's own coordinates, so a
                                 // finger that slides off before lifting cancels the tap.
                                 if (touch && t->hitTest(touch->location(*t)) && click) click(id);
                             }));
}
}  // namespace

std::shared_ptr<LineUpCurrent> LineUpCurrent::create() {
    auto c = std::make_shared<LineUpCurrent>();
    for (int i = 0; i < 3; ++i) {
        auto& tab = c->tabs_[static_cast<std::size_t>(i)];
        const double y = i * kTabGap;
        tab.bg = UiFactory::creatImage(c.get(), 0, y, LineupArt::texture("lineupImg31"));
        tab.bg->setName("formation." + std::to_string(i + 1));
        onTap(tab.bg, Callback<int>(c, &LineUpCurrent::onButton), i + 1);
        tab.icon = UiFactory::creatImage(c.get(), 40, y + 16, LineupArt::texture(kTabs[i].icon));
        tab.name = UiFactory::creatTextField(c.get(), 118, y + 14, 180, 36, "", 28, 0x000000, true);
        tab.shape = UiFactory::creatTextField(c.get(), 118, y + 52, 180, 30, kTabs[i].shape, 22, 0x2A3B5A);
    }
    // The chooser and the fill button follow the three tabs, at 3 * 100 + 4 = 304 and 3 * 100 + 84
    // = 384.
    auto chooser = UiFactory::creatImage(c.get(), 0, 3 * kTabGap + 4, LineupArt::texture("lineupImg33"));
    chooser->setName("formation.chooser");
    onTap(chooser, Callback<int>(c, &LineUpCurrent::onButton), kChooser);
    auto fill = UiFactory::creatImage(c.get(), 0, 3 * kTabGap + 84, LineupArt::texture("lineupImg34"));
    fill->setName("formation.autofill");
    onTap(fill, Callback<int>(c, &LineUpCurrent::onButton), kAutoFill);
    return c;
}

void LineUpCurrent::update(int type) {
    selected_ = type;
    auto& lineup = *gm.lineupManager;
    for (int i = 0; i < 3; ++i) {
        auto& tab = tabs_[static_cast<std::size_t>(i)];
        const bool on = i + 1 == type;
        const double y = i * kTabGap;
        tab.bg->setTexture(LineupArt::texture(on ? "lineupImg32" : "lineupImg31"));
        tab.name->setText(kTabs[i].name + std::to_string(lineup.getLineGrade(i + 1)));
        tab.name->setColor(on ? 0xFFFFFF : 0x000000);
        tab.shape->setColor(on ? 0xCFE0FF : 0x2A3B5A);
        // The tab in use leans toward the left edge.
        const double shift = on ? -16 : 0;
        // Positions are set from the base values rather than moved by the shift, so repeated
        // updates do not drift: the icon stands at 24 when selected and at 40 otherwise.
        tab.icon->setPosition(40 + shift, y + 16);
        tab.name->setPosition(118 + shift, y + 14);
        tab.shape->setPosition(118 + shift, y + 52);
    }
}

void LineUpCurrent::onButton(int id) {
    auto& lineup = *gm.lineupManager;
    if (id >= 1 && id <= 3) {
        // The positions edited so far belong to the formation being left, so they are handed over
        // before the change. The highlight is not touched here; it moves when update is called
        // with the new type.
        lineup.updateLineUpPostions();
        lineup.changLineup(id);
    } else if (id == kChooser) {
        gm.viewManager->openView(UIType::CHANG_LINEUP);
    } else if (id == kAutoFill) {
        lineup.autoSetPostion();
    }
}

std::shared_ptr<LineUpCap> LineUpCap::create() {
    auto c = std::make_shared<LineUpCap>();
    auto* p = c.get();
    UiFactory::creatImage(p, 0, 0, LineupArt::texture("lineupCapBg"));
    UiFactory::creatTextField(p, 24, 9, 90, 34, LanguageBag::getWords(kSalaryLabel) + "：", 26, 0xCFE0FF, true);
    c->salary_ = UiFactory::creatTextField(p, 96, 7, 100, 36, "0", 28, 0xFFD34D, true, "right");
    c->salary_->setName("cap.salary");
    c->cap_ = UiFactory::creatTextField(p, 204, 7, 130, 36, "", 28, 0xFFFFFF, true);
    c->cap_->setName("cap.cap");
    UiFactory::creatTextField(p, 352, 9, 140, 34, LanguageBag::getWords(kStrengthLabel) + "：", 26, 0xCFE0FF, true);
    c->strength_ = std::make_shared<TextfieldWithAnimation>(134, 36, "0", "SimHei", 30, 0x8EF58E, true);
    c->strength_->setPosition(488, 7);
    c->strength_->setCommonColor(0x8EF58E);
    c->strength_->setName("cap.strength");
    p->addChild(c->strength_);
    // Marks the two registrations below as live, which is what lets clear remove them exactly
    // once.
    c->listening_ = true;
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(c, &LineUpCap::onEvent));
    EventDrive::registerEvent(PlayerManager::UPDATE_Player, EventHandler(c, &LineUpCap::onEvent));
    return c;
}

void LineUpCap::onEvent(const EventPayload&) {
    update();
}

// Despite its name, getTeamCap supplies the strength shown here; the salary cap comes from the
// team's totalSalaryCap.
void LineUpCap::update() {
    auto& team = *gm.playerManager->team;
    const int strength = gm.lineupManager->getTeamCap();
    strength_->setValue(strength);
    salary_->setText(std::to_string(gm.lineupManager->getCurrentSalary()));
    cap_->setText("/ " + std::to_string(team.totalSalaryCap));
    // A curCap of 0 means there is nothing to compare with, so the first fill floats no message.
    // Going from 500 to 520 floats "+20" in green, from 520 to 505 "-15" in red, the minus sign
    // coming from to_string.
    if (curCap != 0 && strength != curCap) {
        const int d = strength - curCap;
        UpClew::clew(LanguageBag::getWords(kStrengthChange) + (d > 0 ? "+" : "") + std::to_string(d), 0, 200, 1136,
                     d > 0 ? 0x00FF00 : 0xFF0000);
    }
    curCap = strength;
}

void LineUpCap::clear() {
    if (listening_) {
        listening_ = false;
        EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &LineUpCap::onEvent));
        EventDrive::removeEvent(PlayerManager::UPDATE_Player, EventHandler(this, &LineUpCap::onEvent));
    }
    // Forgetting the last strength keeps the next update from floating a difference against an old
    // value.
    curCap = 0;
}

// Disposal may follow an earlier clear; the flag then skips the removal.
void LineUpCap::onDispose() {
    clear();
    BaseSprint::onDispose();
}

LineUpView::LineUpView() : BaseView(UIType::LINEUP) {
    addAtlas("lineupResource");
    addAtlas("newCard");
    isDestroyAts = true;
}

void LineUpView::initView() {
    if (!built_) {
        built_ = true;
        UiFactory::creatImage(this, 0, 0, LineupArt::texture("circuitBg"));
        UiFactory::creatQuad(this, 0, 0, 1136, 64, 0.55, 0x081326);
        UiFactory::creatQuad(this, 776, 64, 360, 576, 0.45, 0x081326);
        addChild(TeamInfoFace::getInstance());
        pitch_ = CurLineUpPlayer::create();
        pitch_->setPosition(10, 56);
        addChild(pitch_);
        current_ = LineUpCurrent::create();
        // The formation column keeps to the right of the pitch and ends before the chat button, which
        // stands at the lower right of what the window shows; a squarer window narrows it to fit.
        const double columnRight = Game::leftOfSpeaker(0);
        // With columnRight at 986 the scale is (986 - 746) / 300 = 0.8, and the column, now 240
        // wide, starts at 746. From 1046 on the scale stays 1, and from 1106 on the column rests
        // at 806.
        const double columnScale = std::min(1.0, (columnRight - kPitchRight) / kColumnWidth);
        current_->setScale(columnScale);
        current_->setPosition(std::min(kColumnX, columnRight - kColumnWidth * columnScale), 84);
        addChild(current_);
        cap_ = LineUpCap::create();
        cap_->setPosition(70, 74);  // below the top bar's experience bar
        addChild(cap_);
        auto back = UiFactory::creatButton(this, Game::leftOfSpeaker(80), 550, LineupArt::texture("funBtn_back"),
                                           ButtonL::Click(this, &LineUpView::onBack), {}, Value(UIType::MAIN_FACE));
        back->setName("lineup.back");
        mask_ = UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.8, 0x000000, true);
        mask_->setName("lineup.mask");
        mask_->setVisible(false);
        // The pitch has to exist by now, since the drawer starts its drags through the pitch's
        // addCurMoveItem. The drawer is added after the mask and so lies above it.
        drawer_ = SubstituteList::create(SubstituteList::DragStart(pitch_, &CurLineUpPlayer::addCurMoveItem), mask_);
        addChild(drawer_);
        // The view owns the drawer, so a strong pointer here would form a cycle; the weak one
        // yields slot 0 once the view is gone.
        drawer_->lessonSlot = [weak = std::weak_ptr<LineUpView>(sharedFrom(this))] {
            auto view = weak.lock();
            return view ? view->lessonSlot() : 0;
        };
    }
    gm.lineupManager->openLineUpView();
    pitch_->init();
    drawer_->init();
    refill();
    // The flag keeps a second initView from registering the handler twice.
    if (!listening_) {
        listening_ = true;
        EventDrive::registerEvent(LineUpManager::UPDATE_CUR_LINEUP, EventHandler(this, &LineUpView::onCurLineup));
    }
    // Formations that have not come yet are asked for, and drawn when they come.
    if (!gm.lineupManager->hasLineups()) {
        // Set before the request goes out, because onLineups ignores the event while this is
        // false, and an answer could arrive during the call.
        waiting_ = true;
        EventDrive::registerEvent(LineUpManager::UPDATE_LINEUP, EventHandler(this, &LineUpView::onLineups));
        gm.lineupManager->getLineups();
    }
}

// The slot under the end of the tutorial's drag from the drawer, while that step is this screen's.
int LineUpView::lessonSlot() const {
    // Gives 0 when there is no guide, no step for this screen, no arrow or no pitch yet. The
    // arrow's pair is read as x and y in this view's coordinates, as slotUnder expects.
    const auto& step = gm.guideManager ? gm.guideManager->curGuideData : nullptr;
    if (!step || step->viewId != UIType::LINEUP || !step->moveArrow || !pitch_) return 0;
    return pitch_->slotUnder(
        {static_cast<double>(step->moveArrow->first), static_cast<double>(step->moveArrow->second)});
}

void LineUpView::refill() {
    pitch_->update();
    drawer_->update();
    cap_->update();
    current_->update(gm.playerManager->team->currLineup);
}

void LineUpView::onLineups(const EventPayload&) {
    // The event may come while the formations are still lacking; the view then goes on waiting.
    if (!waiting_ || !gm.lineupManager->hasLineups()) return;
    waiting_ = false;
    EventDrive::removeEvent(LineUpManager::UPDATE_LINEUP, EventHandler(this, &LineUpView::onLineups));
    // initView made this call before the formations were there, so it is repeated ahead of the
    // redraw.
    gm.lineupManager->openLineUpView();
    refill();
}

void LineUpView::onCurLineup(const EventPayload& type) {
    // Only the column is redrawn here. A payload without an int falls back to the team's current
    // formation.
    current_->update(payloadAs<int>(type, gm.playerManager->team->currLineup));
}

void LineUpView::onBack(const Value& id) {
    closeBtnHandler(id.asInt());
}

void LineUpView::unlisten() {
    // The two registrations have separate flags, and this one is handled first because the early
    // return below would skip it.
    if (waiting_) {
        waiting_ = false;
        EventDrive::removeEvent(LineUpManager::UPDATE_LINEUP, EventHandler(this, &LineUpView::onLineups));
    }
    if (!listening_) return;
    listening_ = false;
    EventDrive::removeEvent(LineUpManager::UPDATE_CUR_LINEUP, EventHandler(this, &LineUpView::onCurLineup));
}

void LineUpView::closeBtnHandler(int id) {
    // Listening stops first, so events raised by handing over the positions no longer reach this
    // view.
    unlisten();
    gm.lineupManager->updateLineUpPostions();
    BaseView::closeBtnHandler(id == UIType::MAIN_FACE ? id : UIType::MAIN_FACE);
}

void LineUpView::close() {
    unlisten();
    // The parts are missing if the view is closed before initView has built them, hence the
    // checks. Positions are not handed over here; closeBtnHandler does that.
    if (pitch_) pitch_->clear();
    if (drawer_) drawer_->clear();
    if (cap_) cap_->clear();
    BaseView::close();
}

}  // namespace dugout
