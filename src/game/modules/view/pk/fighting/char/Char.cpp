/*
 * Draws the footballers and the ball and moves them from step to step. initResource fills one
 * table of frame lists shared by all figures, and changAvatar picks from it by role, action and
 * direction, so the table has to be filled before initChar or the figure gets no animation. Each
 * initXY drops the running tween and starts one to the new point, while a one-shot action holds
 * off the step's action and direction until its clip completes. The ball follows the same steps
 * but shows its height by lifting its picture off the shadow.
 */
#include "game/modules/view/pk/fighting/char/Char.h"

#include "game/core/Core.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/fighting/char/CharType.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/core/Num.h"

namespace dugout {

namespace {
// The frame sets a figure is drawn with, and the directions drawn (the others are mirrored).
const char* const kActions[] = {"floor", "floor1", "floor2", "stand", "run",    "throw",
                                "save",  "kick",   "fall",   "shoot", "shoot1", "shoot2"};
constexpr int kDrawnDirs[] = {1, 2, 4, 7, 8};
// The figure's feet stand at (100, 125) of each frame.
constexpr double kFootX = 100;
constexpr double kFootY = 125;
// FootBall::initXY writes the same 0.06 itself; changing only one of them would put the ball and
// the figures out of step.
constexpr double kStepSeconds = 0.06;
// The name plate over the figure's head.
constexpr double kNameX = -95;
constexpr double kNameY = -110;
constexpr double kScreenWidth = 1136;
constexpr const char* kTickerName = "pk_ticker";  // the match screen's ticker, named so by itself
constexpr double kTickerGap = 2;

// Built on first use and shared by every figure, so clearing it affects them all.
std::map<std::string, std::vector<std::shared_ptr<Texture>>>& charResource() {
    static std::map<std::string, std::vector<std::shared_ptr<Texture>>> table;
    return table;
}
}  // namespace

void CharName::update(const PKPlayer& player) {
    // The parts are created on the first call only; later calls refill them, so a plate can be
    // handed another player.
    if (!bg_) {
        bg_ = pkdraw::image(this, "pkImg6");
        quality_ = pkdraw::image(this, "", 0, -5);
        position_ = pkdraw::text(this, 4, 0, 30, 30, "", 20, 0xFFFFFF, true, HAlign::Center);
        // The name keeps clear of the position letter at the plate's left, and a long one shrinks to fit
        // there rather than print over it.
        name_ = pkdraw::text(this, 36, 0, 160, 28, "", 20, 0xFFFFFF, true, HAlign::Center);
        name_->setWordWrap(false);
        name_->setAutoScale(true);
    }
    bg_->setTexture(pkdraw::texture("pkImg6"));
    bg_->readjustSize();
    // The quality and break count together give a colour number that names the frame picture:
    // colour 3 loads pkImgq_3.
    int colour = DataModules::TeamPlayer::getColorByBreakCount(player.quality, player.breakCount);
    quality_->setTexture(pkdraw::texture("pkImgq_" + std::to_string(colour)));
    quality_->readjustSize();
    name_->setText(player.name());
    position_->setText(LanguageBag::getPostionStr(player.position));
}

void Char::initResource() {
    auto& table = charResource();
    // Starting from an empty table lets this run again without keeping lists of an earlier load.
    table.clear();
    for (int t = 1; t <= 3; ++t) {
        for (const char* a : kActions) {
            for (int d : kDrawnDirs) {
                // Role 1 running in direction 4 has the key role1_run_4, and its frames are looked
                // up by the prefix role1_run_4_.
                std::string key = "role" + std::to_string(t) + "_" + a + "_" + std::to_string(d);
                auto list = pkdraw::frames(key + "_");
                // Combinations without pictures get no entry, so framesOf answers null for them
                // instead of an empty list.
                if (!list.empty()) table[key] = std::move(list);
            }
        }
    }
}

void Char::destroyTexture() {
    // Pointers given out by framesOf lead into this table and must not be used after this.
    charResource().clear();
}

const std::vector<std::shared_ptr<Texture>>* Char::framesOf(const std::string& key) {
    // Uses find because operator[] would add an empty list for each missing key.
    auto it = charResource().find(key);
    return it == charResource().end() ? nullptr : &it->second;
}

Char::Char() {
    setTouchable(false);
}

void Char::initChar(const PKPlayer& p, int role) {
    player = p;
    setPosition(0, 0);
    roleType_ = role;
    // The shadow marks a figure that already has its parts; setting one up again reuses them.
    if (!shadow) {
        shadow = pkdraw::image(this, "roleShadow", -35, -11);
        charName = std::make_shared<CharName>();
        charName->setPosition(kNameX, kNameY);
        statusImg = pkdraw::image(this, "pkImg32", -35, -155);
        statusImg->setScale(1.5);
        statusImg->setVisible(false);
    }
    // Forced, because the key may equal the last one although the table has been loaded anew.
    changAvatar(true);
    if (!charName->parent()) addChild(charName);
    charName->update(p);
    // The plate stays hidden until initXY says that this figure shows his name.
    charName->setVisible(false);
    statusImg->setTexture(pkdraw::texture("pkImg32"));
    if (avatar) avatar->play();
}

void Char::initXY(int x, int y, int dir, bool showName, int behavior) {
    // During a throw, save, shot or fall the figure is still moved below, but keeps his action and
    // direction.
    if (!CharType::isOneShot(curAction_)) {
        std::string action = CharType::getActionStr(behavior);
        curDir_ = dir;
        bool moves = this->x() != x || this->y() != y;
        // A figure who changes place must not glide while standing: behaviour 0 with a new point
        // becomes a run. The comparison uses where he is now, so a tween still on its way counts
        // as moving.
        if (moves && (action.empty() || action == CharType::ACTION_STAND)) action = CharType::ACTION_RUN;
        if (!moves && action.empty()) action = CharType::ACTION_STAND;
        curAction_ = action;
    }
    auto& juggler = Juggler::main();
    // Without this the old tween would go on pulling him towards the previous point alongside the
    // new one.
    juggler.removeTweens(this);
    juggler.tween(sharedFrom(this), kStepSeconds)->moveTo(x, y);
    changAvatar();
    if (charName) charName->setVisible(showName);
    // Has to come after the plate's visibility is set, since a hidden plate is not adjusted. It is
    // given the step's end point, not the place he is leaving.
    keepNameOnScreen(x, y);
    // The icon and the name plate share the space over the head, so the icon gives way.
    if (statusImg) statusImg->setVisible(!showName && curStatus != 0);
}

void Char::keepNameOnScreen(double x, double y) {
    if (!charName) return;
    // Back to the usual place first, so that shifts from earlier steps do not add up and the early
    // returns leave the plate there.
    charName->setX(kNameX);
    charName->setY(kNameY);
    // The figures stand in the scene's layer; the screen that holds the scene is in design pixels.
    auto layer = parent();
    auto scene = layer ? layer->parent() : nullptr;
    auto screen = scene ? scene->parent() : nullptr;
    const double w = charName->width();
    if (!charName->visible() || !screen || w <= 0) return;
    const double left = Core::leftEdge(0), right = Core::rightEdge(kScreenWidth);
    // A figure off the screen keeps his plate with him.
    const Point foot = screen->globalToLocal(layer->localToGlobal({x, y}));
    if (foot.x < left || foot.x > right) return;
    const Point a = screen->globalToLocal(layer->localToGlobal({x + kNameX, y + kNameY}));
    const Point b = screen->globalToLocal(layer->localToGlobal({x + kNameX + w, y + kNameY}));
    // Screen units per layer unit: a plate 200 wide that covers 100 on the screen gives 0.5.
    const double unit = (b.x - a.x) / w;
    if (unit <= 0) return;
    double shift = 0;
    // Only one side is corrected, the left one first, so a plate wider than the screen lines up
    // with the left edge.
    if (a.x < left) {
        shift = left - a.x;
    } else if (b.x > right) {
        shift = right - b.x;
    }
    // The shift is measured on the screen and turned back into layer units: 30 past the left edge
    // at a unit of 0.5 moves the plate by 60, from -95 to -35.
    charName->setX(kNameX + shift / unit);
    // The ticker at the foot of the screen stands over the pitch: a plate that would go under it stands on
    // its top instead, still over the holder's head as he runs beneath it.
    auto ticker = screen->childByName(kTickerName);
    if (!ticker || !ticker->visible()) return;
    const Rectangle t = ticker->bounds(screen.get());
    const double h = charName->height() * unit;
    const Rectangle plate{a.x + shift, a.y, w * unit, h};
    if (t.empty() || plate.intersection(t).empty()) return;
    // With the plate's top at 560, a height of 20, the ticker at 570 and a unit of 0.5, the move
    // is (570 - 2 - 20 - 560) / 0.5 = -24, so Y becomes -134. As the two overlap, the result is
    // always upwards.
    charName->setY(kNameY + (t.y - kTickerGap - h - a.y) / unit);
}

void Char::updateStatus(int value) {
    // A repeated status would restart its effect, so it is dropped; 0 passes every time and hides
    // the icon.
    if (value != 0 && value == curStatus) return;
    curStatus = value;
    if (statusImg) statusImg->setVisible(!nameShown() && value != 0);
    if (value == 99) playEffect("pk_effect3_", -140, -180);
}

void Char::playEffect(const std::string& prefix, double x, double y) {
    if (effectMc) effectMc->removeFromParent(true);
    effectMc = pkdraw::clip(this, prefix, 12);
    // There may be no clip for the prefix, in which case the previous effect is gone and none
    // replaces it.
    if (!effectMc) return;
    effectMc->setPosition(x, y);
    effectMc->setScale(2);
    effectMc->setLoop(false);
    // The callback is stored in the clip itself, so a shared pointer in it would keep the clip
    // alive for good.
    std::weak_ptr<MovieClip> weak = effectMc;
    effectMc->onComplete.add(Callback<>::bind(effectMc, [weak] {
        if (auto mc = weak.lock()) mc->removeFromParent(true);
    }));
    effectMc->play();
}

void Char::stop() {
    // He stays wherever the tween had brought him, unlike the ball, which is put at its target.
    Juggler::main().removeTweens(this);
    setCurAction(CharType::ACTION_STAND);
}

void Char::setCurAction(const std::string& action) {
    if (action == curAction_) return;
    curAction_ = action;
    changAvatar();
}

void Char::setCurDir(int dir) {
    if (dir == curDir_) return;
    curDir_ = dir;
    changAvatar();
}

bool Char::mirrored() const {
    return CharType::isMirrored(curDir_);
}

void Char::pauseAvatar() {
    if (avatar) avatar->pause();
}

void Char::restartAvatar() {
    if (!avatar) return;
    // Play resumes from the first frame, not from the one he was paused on.
    avatar->setCurrentFrame(0);
    avatar->play();
}

void Char::changAvatar(bool force) {
    std::string key =
        "role" + std::to_string(roleType_) + "_" + curAction_ + "_" + std::to_string(CharType::getImgDir(curDir_));
    if (key == avatarShow_ && !force) return;
    avatarShow_ = key;
    double fps = 24;
    // With a random number from 0 up to but not including 1 this gives 15 to 19 frames a second,
    // so that the runners do not stride in unison.
    if (curAction_ == CharType::ACTION_RUN) fps = 15 + toInt(PKLinks::get().random() * 5);
    if (curAction_ == CharType::ACTION_STAND) fps = 8;
    const auto* list = framesOf(key);
    // If the key has no frames, an existing clip keeps its old pictures and only its speed and
    // placing are updated.
    if (!avatar && list && !list->empty()) {
        avatar = std::make_shared<MovieClip>(*list, fps);
        avatar->setTouchable(false);
        // Index 1 puts the figure above his shadow but below the status icon and the name plate.
        addChildAt(avatar, shadow ? 1 : 0);
        avatar->onComplete.add(Callback<>(this, &Char::onLoopEnd));
        avatar->play();
    } else if (avatar && list && !list->empty()) {
        while (avatar->numFrames() > 0) avatar->removeFrameAt(avatar->numFrames() - 1);
        // The frames are swapped inside the same clip, which keeps its place among the children
        // and its onComplete handler.
        for (const auto& t : *list) avatar->addFrame(t);
        avatar->setCurrentFrame(0);
        avatar->readjustSize();
    }
    if (!avatar) return;
    avatar->setFps(fps);
    // Right-facing figures are the left-facing frames turned over about the feet.
    bool flip = mirrored();
    avatar->setScaleX(flip ? -1 : 1);
    // Both cases put the feet at x 0: unflipped, frame column 100 lies at -100 + 100; flipped, the
    // frame runs leftwards from 100, so it lies at 100 - 100.
    avatar->setX(flip ? kFootX : -kFootX);
    avatar->setY(-kFootY);
}

void Char::onLoopEnd() {
    // Ends the hold that a one-shot has in initXY; running and standing clips simply go on.
    if (CharType::isOneShot(curAction_)) {
        curAction_ = CharType::ACTION_STAND;
        changAvatar();
    }
}

void Char::onDispose() {
    // The tween was given a shared pointer to this figure, so it is removed before the figure is
    // taken apart.
    Juggler::main().removeTweens(this);
    player.reset();
    if (effectMc) effectMc->dispose();
    removeFromParent();
    Sprite::onDispose();
}

void FootBall::initChar() {
    setTouchable(false);
    if (!shadow) {
        shadow = pkdraw::image(this, "footballShadow", -9, 10);
        avatar = pkdraw::clip(this, "football_", 15);
    }
    if (avatar) {
        avatar->setPosition(-7, -5);
        avatar->play();
    }
    setPosition(0, 0);
}

void FootBall::initXY(int x, int y, int z) {
    // Only the picture is lifted, not the shadow: a height of 20 gives -25. It is set before the
    // return below, so a ball rising on the spot is still drawn at its height.
    if (avatar) avatar->setY(-z - 5);
    // A ball already at the point gets no tween and therefore sends no position event.
    if (this->x() == x && this->y() == y) {
        stopSpin();
        return;
    }
    if (avatar) avatar->play();
    auto& juggler = Juggler::main();
    juggler.removeTweens(this);
    std::weak_ptr<FootBall> weak = sharedFrom(this);
    juggler.tween(sharedFrom(this), 0.06)->moveTo(x, y).onUpdate(Callback<>::bind(sharedFrom(this), [weak] {
        // Sent on every update of the tween, not once a step, so that listeners can follow the
        // ball between two points.
        if (auto ball = weak.lock()) EventDrive::doEvent("update_football_postion", Point{ball->x(), ball->y()});
    }));
    // Kept for stop, which needs the end of a move that it cuts short.
    targetX_ = x;
    targetY_ = y;
}

void FootBall::stop() {
    Juggler::main().removeTweens(this);
    // -5 is the picture's place at height 0, so a stopped ball lies on the ground.
    if (avatar) avatar->setY(-5);
    setPosition(targetX_, targetY_);
    stopSpin();
}

void FootBall::stopSpin() {
    if (avatar) avatar->pause();
}

double FootBall::ballLift() const {
    // Undoes the offset of initXY: a picture at -25 gives back the height 20.
    return avatar ? -avatar->y() - 5 : 0;
}

void FootBall::onDispose() {
    Juggler::main().removeTweens(this);
    removeFromParent();
    Sprite::onDispose();
}

}  // namespace dugout
