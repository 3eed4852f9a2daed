/*
 * Draws the pitch in its own coordinates, 3804 by 1536, and plays the camera by moving and scaling
 * the whole scene under a fixed 1136 by 640 screen. Events bring in ball positions, zooms, scores
 * and goals; ball positions and zooms both end in cameraFor, which needs w_ and h_ to match
 * scale_. scale_ is the zoom aimed at, while scaleX() is the one drawn; they differ while a zoom
 * runs, and ball updates then leave the position alone.
 */
#include "game/modules/view/pk/fighting/PKScene.h"

#include <array>

#include "game/core/GameManager.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/core/Num.h"
#include "platform/display/MovieClip.h"

namespace dugout {

namespace {
constexpr double kScreenW = 1136;
constexpr double kScreenH = 640;
// In pitch units: at zoom 0.5 after center(), where the scene's y is -64, it falls at 700 * 0.5 -
// 64 = 286 on the screen.
constexpr double kLogoY = 700;

std::shared_ptr<DisplayObject> crest(int logo) {
    // The crests come as dynamic images; until one is loaded the scene shows a quiet disc in its place.
    auto img = pkdraw::image(nullptr, PictureName::crest(logo));
    return img;
}
}  // namespace

void PKScene::init() {
    setTouchable(false);
    map_ = std::make_shared<Sprite>();
    map_->setScale(2);
    addChild(map_);
    auto left = pkdraw::image(map_.get(), "pkBgImg");
    auto right = pkdraw::image(map_.get(), "pkBgImg");
    right->setScaleX(-1);
    // Flipped, this half runs leftwards from 1900, which the map's scale of 2 puts at 3800, close
    // to bgW.
    right->setX(1900);
    auto* pm = GameManager::getInstance().pkManager.get();
    const PKMain* m = pm && pm->pkMain ? &*pm->pkMain : nullptr;
    homeLogo_ = crest(m ? m->homeClub.clubLogo : 0);
    awayLogo_ = crest(m ? m->awayClub.clubLogo : 0);
    for (auto& logo : {homeLogo_, awayLogo_}) {
        logo->setY(kLogoY);
        logo->setAlpha(0.5);
        logo->setScaleX(2 * 1.7);
        logo->setScaleY(2 * 1.7);
        addChild(logo);
    }
    homeScore_ = pkdraw::text(this, 0, kLogoY, 200, 180, "0", 150, 0xFFFFFF, true, HAlign::Center);
    awayScore_ = pkdraw::text(this, 0, kLogoY, 200, 180, "0", 150, 0xFFFFFF, true, HAlign::Center);
    homeScore_->setAlpha(0.6);
    awayScore_->setAlpha(0.6);
    // Needs both crests and both scores to exist, as it uses them unchecked.
    setLogoShowStatus(true);
    giangQuan = pkdraw::image(this, "gq_01");
    giangQuan->setVisible(false);
    // Added after the crests, scores and ring, so that the figures are drawn over them.
    charLayer = std::make_shared<Sprite>();
    charLayer->setTouchable(false);
    addChild(charLayer);
    EventDrive::registerEvent(PKCenter::UPDATE_FOOTBALL_P, EventHandler(this, &PKScene::updatePostion));
    EventDrive::registerEvent(PKCenter::UPDATE_CONTROL_CHAR, EventHandler(this, &PKScene::onControlChar));
    EventDrive::registerEvent(PKCenter::FOOTBALL_INDOOR, EventHandler(this, &PKScene::onIndoor));
    EventDrive::registerEvent(PKCenter::SET_SCENE_SCALE, EventHandler(this, &PKScene::onSceneScale));
    EventDrive::registerEvent(PKCenter::UPDATE_INGOAL, EventHandler(this, &PKScene::onInGoal));
}

Point PKScene::cameraFor(Point p) const {
    int cx = toInt(p.x * scale_ - kScreenW / 2);
    int cy = toInt(p.y * scale_ - kScreenH / 2);
    double x = cx > 0 ? -cx : 0;
    double y = cy > 0 ? -cy : 0;
    // At zoom 0.5 x stays within -766 and 0: a ball at 3700 gives -1282, held at -766, and one at
    // 500 gives 0.
    x = std::min(0.0, std::max(x, -(w_ - kScreenW)));
    y = std::min(0.0, std::max(y, -(h_ - kScreenH)));
    return {x, y};
}

void PKScene::updatePostion(const EventPayload& payload) {
    const Point* p = std::any_cast<Point>(&payload);
    if (!p) return;
    // Stored even during a zoom, so that the next setScale aims at the latest ball.
    ballPostion = *p;
    if (scaleX() != scale_) return;  // a zoom is under way and takes the camera there itself
    Point at = cameraFor(*p);
    setPosition(at.x, at.y);
}

void PKScene::setScale(double value) {
    // Both must match: a zoom just begun may still be drawn at the old scale, and a request for
    // that scale has to cancel it.
    if (value == scaleX() && value == scale_) return;
    scale_ = value;
    w_ = toInt(bgW * scale_);
    h_ = toInt(bgH * scale_);
    Juggler::main().removeTweens(this);
    if (!ballPostion) {
        // Before the ball has moved (a kick-off) the camera keeps what stands in the middle of the screen.
        const double old = scaleX() > 0 ? scaleX() : 0.5;
        // Turns the screen's middle back into pitch units: after center() it is (1902, 768), and
        // zoom 1 then places the scene at (-1334, -448).
        const Point mid{(kScreenW / 2.0 - x()) / old, (kScreenH / 2.0 - y()) / old};
        // The base class's version, since the plain name would call this method again.
        DisplayObject::setScale(scale_);
        const Point at = cameraFor(mid);
        setPosition(at.x, at.y);
        return;
    }
    Point at = cameraFor(*ballPostion);
    Juggler::main()
        .tween(sharedFrom(this), 0.3)
        ->moveTo(at.x, at.y)
        .animate(TweenProperty::ScaleX, scale_)
        .animate(TweenProperty::ScaleY, scale_);
}

void PKScene::center() {
    Juggler::main().removeTweens(this);
    scale_ = 0.5;
    w_ = toInt(bgW * scale_);
    h_ = toInt(bgH * scale_);
    DisplayObject::setScale(scale_);
    setPosition(-(w_ - kScreenW) / 2, -(h_ - kScreenH) / 2);
}

void PKScene::setLogoShowStatus(bool show) {
    for (auto* d : {homeLogo_.get(), awayLogo_.get(), static_cast<DisplayObject*>(homeScore_.get()),
                    static_cast<DisplayObject*>(awayScore_.get())}) {
        d->setVisible(show);
    }
    if (!show) return;
    auto* pm = GameManager::getInstance().pkManager.get();
    bool secondHalf = pm && pm->pkCenter && pm->pkCenter->pkSoccerData && pm->pkCenter->pkSoccerData->round > 1000;
    // The sides swap once the round passes 1000; places are set only when showing, so a call with
    // false leaves them as they were.
    auto& leftLogo = secondHalf ? awayLogo_ : homeLogo_;
    auto& rightLogo = secondHalf ? homeLogo_ : awayLogo_;
    leftLogo->setX(1302);
    rightLogo->setX(2232);
    auto& leftScore = secondHalf ? awayScore_ : homeScore_;
    auto& rightScore = secondHalf ? homeScore_ : awayScore_;
    // The last 100 is half the width of the score's box, which centres the number on 1712; the
    // other centres on 2002.
    leftScore->setX(1302 + 410 - 100);
    rightScore->setX(2232 - 230 - 100);
}

void PKScene::onControlChar(const EventPayload& payload) {
    const Point* p = std::any_cast<Point>(&payload);
    // A payload that holds no Point hides the ring.
    giangQuan->setVisible(p != nullptr);
    if (p) giangQuan->setPosition(p->x - 50, p->y - 10);
}

void PKScene::onIndoor(const EventPayload& payload) {
    bool left = payloadAs<bool>(payload);
    auto net = pkdraw::clip(this, "inGoalEffect_", 12);
    if (!net) return;
    net->setLoop(false);
    net->setY(605);
    net->setScaleY(2);
    net->setX(left ? 70 : 3728);
    net->setScaleX(left ? 2 : -2);
    // The clip keeps this callback, so a shared pointer in it would make the clip hold itself
    // alive.
    std::weak_ptr<MovieClip> weak = net;
    net->onComplete.add(Callback<>::bind(net, [weak] {
        if (auto n = weak.lock()) n->removeFromParent(true);
    }));
    net->play();
}

void PKScene::onSceneScale(const EventPayload& payload) {
    setScale(payloadAs<double>(payload, scale_));
}

void PKScene::onInGoal(const EventPayload& payload) {
    auto goals = payloadAs<std::array<int, 2>>(payload);
    // Goals go by club, not by side; setLogoShowStatus alone decides which score stands left.
    homeScore_->setText(std::to_string(goals[0]));
    awayScore_->setText(std::to_string(goals[1]));
}

void PKScene::onDispose() {
    Juggler::main().removeTweens(this);
    // These pairs mirror the ones in init; an event added there needs its removal here, or it
    // could still reach a disposed scene.
    EventDrive::removeEvent(PKCenter::UPDATE_FOOTBALL_P, EventHandler(this, &PKScene::updatePostion));
    EventDrive::removeEvent(PKCenter::UPDATE_CONTROL_CHAR, EventHandler(this, &PKScene::onControlChar));
    EventDrive::removeEvent(PKCenter::FOOTBALL_INDOOR, EventHandler(this, &PKScene::onIndoor));
    EventDrive::removeEvent(PKCenter::SET_SCENE_SCALE, EventHandler(this, &PKScene::onSceneScale));
    EventDrive::removeEvent(PKCenter::UPDATE_INGOAL, EventHandler(this, &PKScene::onInGoal));
    Sprite::onDispose();
}

}  // namespace dugout
