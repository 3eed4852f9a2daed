/*
 * Runs a chain of tweens: play() scrolls the row, fly() moves a copy of the team's logo, fadeIn()
 * brings up the given object and finish() cleans up and calls back. Each step starts when the one
 * before has ended. finish() also gives the row back its alpha, its touch and its hidden logo for
 * a further play().
 */
#include "game/modules/view/worldCup/WCPlayAnimation.h"

#include <algorithm>
#include <cmath>

#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/WCTeamCofObj.h"
#include "game/manager/WorldCupManager.h"
#include "game/modules/view/worldCup/WCCommon.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

namespace {
constexpr TextId kGroup{103580};
constexpr double kRowX = 68, kRowY = 40, kLogoY = 250;
}  // namespace

// i / 4 is a whole-number division that adds one gap per full group of four: logo 5 stands at
// 562.5 + 30, cut to 592.
double WCPlayAnimation::logoX(int i) {
    return std::trunc(i * PITCH + (i / 4) * GROUP_GAP);
}

// An offset of 500 or a negative one takes 1.5 s, 2400 takes 2.4 s and 5000 takes 3 s.
double WCPlayAnimation::scrollSeconds(double offset) {
    return std::clamp(offset / 1000, 1.5, 3.0);
}

WCPlayAnimation::WCPlayAnimation(int winNum, int myId) : winNum_(winNum), myId_(myId) {
    row_ = ScrollSprint::create(1000, 580, true, 0, 0, -1, -1, false);
    row_->setPosition(kRowX, kRowY);
    addChild(row_);
    // A copy, so sorting and erasing leave the shared table as it is.
    auto rows = WCTeamCofObj::datas;
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const int ga = Value(a->group).asInt(), gb = Value(b->group).asInt();
        return ga != gb ? ga < gb : a->teamId < b->teamId;
    });
    // After a title the unlocked team plays in the place of the one it stands in for.
    const int left = winNum > 0 ? WCTeamCofObj::glbyId : WCTeamCofObj::chinaId;
    // Headings and gaps count in fours, so each group must have four teams once this one is out.
    std::erase_if(rows, [left](const auto& t) { return t->teamId == left; });
    int i = 0;
    for (const auto& team : rows) {
        const double x = logoX(i);
        if (i % 4 == 0) {
            const std::string letter = WCTeamInfo::getGroupStr(Value(team->group).asInt() - 1).value_or("");
            UiFactory::creatTextField(&row_->content(), x, kLogoY - 70, 4 * PITCH, 50,
                                      letter + LanguageBag::getWords(kGroup), 40, 0xFFE27A, true, "center");
        }
        auto logo = worldcup::teamImage(nullptr, team->teamId, 3, x, kLogoY, LOGO, LOGO);
        logo->setName(std::to_string(team->teamId));
        row_->addItem(logo);
        if (team->teamId == myId) my_ = logo;
        teams_.push_back(team->teamId);
        ++i;
    }
    row_->setScrollSize(i);
}

void WCPlayAnimation::play(Callback<> cb, std::shared_ptr<DisplayObject> sp, int xx, int yy) {
    cb_ = std::move(cb);
    sp_ = std::move(sp);
    playing_ = true;
    if (sp_) sp_->setAlpha(0);
    // The run's team has no logo in the draw (the team that the unlocked one replaces): nothing flies.
    if (!my_) {
        row_->setVisible(false);
        fadeIn();
        return;
    }
    row_->setVisible(true);
    // A logo at x 2400 moves the content 1950 to the left and comes to stand at 450. The first
    // logos give a negative offset, which moves the row to the right.
    const double offset = my_->x() - STAND;
    Juggler::main()
        .tween(row_->content().shared_from_this(), scrollSeconds(offset), Transition::EaseOutBack)
        ->animate(TweenProperty::X, -offset)
        .setDelay(0.5)
        .onComplete(Callback<>::bind(this, [this, xx, yy] { fly(xx, yy); }));
}

void WCPlayAnimation::fly(int xx, int yy) {
    row_->setTouchable(false);
    // The copy is a child of the panel, not of the scrolled row, so the logo's place is converted,
    // and read after the scroll has ended.
    const Point at = globalToLocal(my_->localToGlobal({0, 0}));
    copy_ = worldcup::teamImage(this, myId_, 3, at.x, at.y, LOGO, LOGO);
    my_->setVisible(false);
    Juggler::main().tween(row_, 2.0)->fadeTo(0);
    // 120 px times the two scales is 37.5 by 28.125, the size of the flag in the calendar's
    // header.
    Juggler::main()
        .tween(copy_, 2.0)
        ->moveTo(xx, yy)
        .animate(TweenProperty::ScaleX, FLIGHT_SCALE_X)
        .animate(TweenProperty::ScaleY, FLIGHT_SCALE_Y)
        .onComplete(Callback<>::bind(this, [this] { fadeIn(); }));
}

void WCPlayAnimation::fadeIn() {
    if (!sp_) return finish();
    Juggler::main().tween(sp_, 1.5)->fadeTo(1).onComplete(Callback<>::bind(this, [this] { finish(); }));
}

void WCPlayAnimation::finish() {
    if (my_) my_->setVisible(true);
    row_->setAlpha(1);
    row_->setTouchable(true);
    if (copy_) copy_->removeFromParent(true);
    copy_.reset();
    sp_.reset();
    playing_ = false;
    removeFromParent();
    // The callback is moved out and called last, so it may start another play() without its new
    // callback being cleared here.
    auto cb = std::move(cb_);
    cb_ = {};
    if (cb) cb();
}

void WCPlayAnimation::onDispose() {
    Juggler::main().removeTweens(this);
    // The scroll tween runs on the row's content, not on the panel, so it has to be removed
    // separately.
    if (row_) Juggler::main().removeTweens(&row_->content());
    playing_ = false;
    sp_.reset();
    BaseSprint::onDispose();
}

}  // namespace dugout
