#include "game/modules/view/pk/fighting/PKBtnShootCD.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/core/Num.h"

namespace dugout {

int PKBtnShootCD::gradeAt(double x) {
    int d = std::abs(toInt(x - centerX));
    double value = (300.0 - d) * 10 / 300;
    if (value > 8.2) return 3;
    return value > 4.5 ? 2 : 1;
}

namespace {
constexpr double kGradeGap = 2;  // between the grade's foot and the bar's top
}  // namespace

double PKBtnShootCD::moveTimeFor(int quality) {
    static constexpr std::array<double, 9> kSlow{0, 0, 0.2, 0.4, 0.6, 0.8, 1, 1, 1};
    // A quality outside the table counts as the nearest one in it.
    auto q = static_cast<std::size_t>(std::clamp(quality, 0, 8));
    return 0.5 + kSlow[q] / 4;
}

void PKBtnShootCD::build() {
    setVisible(false);
    setTouchable(false);
    pkdraw::image(this, "pkbtnImg1", 0, 0);
    pkdraw::image(this, "pkbtnImg2", 512, 0);
    pkdraw::image(this, "pkbtnImg3", 1024, 0);
    pkdraw::image(this, "pkbtnImg4", 112, 0);
    ball_ = pkdraw::image(this, "pkbtnImg5", startX, 55);
    ball_->setPivot(ball_->quadWidth() / 2, ball_->quadHeight());
    marker_ = pkdraw::image(this, "pkbtnImg9", 0, 15);
    marker_->setVisible(false);
    gradeImg_ = pkdraw::image(this, "pkbtnImg8", 0, -35);
    gradeImg_->setVisible(false);
}

double PKBtnShootCD::ballX() const {
    return ball_ ? ball_->x() : startX;
}

void PKBtnShootCD::init(std::function<void()> ready) {
    auto* m = GameManager::getInstance().pkManager.get();
    if (m && m->pkCenter && m->pkCenter->pkSoccerData && m->pkCenter->pkSoccerData->homeControlPlayerOrder > 0) {
        if (const PKPlayer* p =
                m->pkCenter->getPkCharDataByOrder(m->pkCenter->pkSoccerData->homeControlPlayerOrder, true)) {
            moveTime = moveTimeFor(p->quality);
        }
    }
    gradeImg_->setVisible(false);
    marker_->setVisible(false);
    openStatus = true;
    setVisible(true);
    setX(1136);
    playTime = PKLinks::get().isPkGuideing(2) ? 200 : 5;
    ball_->setX(startX);
    toRight_ = true;
    auto& j = Juggler::main();
    j.removeTweens(this);
    std::weak_ptr<PKBtnShootCD> weak = sharedFrom(this);
    j.tween(sharedFrom(this), 0.3, Transition::EaseIn)
        ->moveTo(-Core::rightEdge(0), y())
        .onComplete(Callback<>::bind(sharedFrom(this), [weak, ready = std::move(ready)] {
            if (ready) ready();
            if (auto self = weak.lock()) self->nextLeg();
        }));
}

void PKBtnShootCD::nextLeg() {
    if (!openStatus) return;
    if (--playTime < 1) {
        clear();
        return;
    }
    double from = ball_->x();
    double to = centerX;
    Transition t = Transition::EaseIn;
    if (from == centerX) {
        to = toRight_ ? endX : startX;
        t = Transition::EaseOut;
    } else {
        toRight_ = from == startX;
    }
    Juggler::main()
        .tween(ball_, moveTime, t)
        ->moveTo(to, ball_->y())
        .onComplete(Callback<>(this, &PKBtnShootCD::nextLeg));
}

int PKBtnShootCD::stop() {
    auto& j = Juggler::main();
    j.removeTweens(ball_.get());
    double x = ball_->x();
    type = gradeAt(x);
    j.delayCall(Callback<>(this, &PKBtnShootCD::clear), 2.0);
    marker_->setX(x - 20);
    marker_->setVisible(true);
    static const char* const kGrades[] = {"pkbtnImg8", "pkbtnImg7", "pkbtnImg6"};
    gradeImg_->setTexture(pkdraw::texture(kGrades[type - 1]));
    gradeImg_->readjustSize();
    // The grade stands on the bar's top edge, wholly above it: our lettering fills its picture's height, and
    // at 35 px above the bar its lower half lay across the bar's rim.
    gradeImg_->setPosition(x - 20, -gradeImg_->height() - kGradeGap);
    if (auto burst = pkdraw::clip(this, "pkbtn_effect_red", 24)) {
        burst->setPosition(x - 90, ball_->y() - 100);
        burst->setLoop(false);
        // Played once, the burst goes: left on its last frame it would still sparkle on the next bar.
        std::weak_ptr<MovieClip> weakBurst = burst;
        burst->onComplete.add(Callback<>::bind(burst, [weakBurst] {
            if (auto b = weakBurst.lock()) b->removeFromParent(true);
        }));
        burst->play();
    }
    std::weak_ptr<PKBtnShootCD> weak = sharedFrom(this);
    j.delayCall(Callback<>::bind(sharedFrom(this),
                                 [weak] {
                                     if (auto self = weak.lock()) self->showGrade();
                                 }),
                0.5);
    return type;
}

void PKBtnShootCD::showGrade() {
    gradeImg_->setVisible(true);
    // A copy of the grade swells out of it and fades away. It grows about its own middle, laid on the
    // grade's middle: grown from a corner beside the grade, as the bare offsets would have it, the two read
    // as the grade written twice.
    auto pop = pkdraw::image(this, "", 0, 0);
    pop->setTexture(gradeImg_->texture());
    pop->readjustSize();
    pop->setPivot(pop->width() / 2, pop->height() / 2);
    pop->setPosition(gradeImg_->x() + gradeImg_->width() / 2, gradeImg_->y() + gradeImg_->height() / 2);
    std::weak_ptr<Image> weakPop = pop;
    Juggler::main().tween(pop, 0.3)->scaleTo(3 * 2).fadeTo(0).onComplete(Callback<>::bind(pop, [weakPop] {
        if (auto p = weakPop.lock()) p->removeFromParent(true);
    }));
}

void PKBtnShootCD::clear() {
    if (!openStatus) return;
    openStatus = false;
    auto& j = Juggler::main();
    j.removeTweens(ball_.get());
    std::weak_ptr<PKBtnShootCD> weak = sharedFrom(this);
    j.tween(sharedFrom(this), 0.3, Transition::EaseOut)
        ->moveTo(1136, y())
        .onComplete(Callback<>::bind(sharedFrom(this), [weak] {
            if (auto self = weak.lock()) self->setVisible(false);
        }));
}

void PKBtnShootCD::onDispose() {
    openStatus = false;
    Juggler::main().removeTweens(this);
    if (ball_) Juggler::main().removeTweens(ball_.get());
    Sprite::onDispose();
}

}  // namespace dugout
