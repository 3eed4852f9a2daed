#include "game/modules/view/pk/fighting/char/Char.h"

#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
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
constexpr double kStepSeconds = 0.06;

std::map<std::string, std::vector<std::shared_ptr<Texture>>>& charResource() {
    static std::map<std::string, std::vector<std::shared_ptr<Texture>>> table;
    return table;
}
}  // namespace

void CharName::update(const PKPlayer& player) {
    if (!bg_) {
        bg_ = pkdraw::image(this, "pkImg6");
        quality_ = pkdraw::image(this, "", 0, -5);
        position_ = pkdraw::text(this, 4, 0, 30, 30, "", 20, 0xFFFFFF, true, HAlign::Center);
        name_ = pkdraw::text(this, 0, 0, 200, 28, "", 20, 0xFFFFFF, true, HAlign::Center);
    }
    bg_->setTexture(pkdraw::texture("pkImg6"));
    bg_->readjustSize();
    int colour = player.breakCount > 0 ? player.quality + player.breakCount : player.quality;
    quality_->setTexture(pkdraw::texture("pkImgq_" + std::to_string(colour)));
    quality_->readjustSize();
    name_->setText(player.name());
    position_->setText(LanguageBag::getPostionStr(player.position));
}

void Char::initResource() {
    auto& table = charResource();
    table.clear();
    for (int t = 1; t <= 3; ++t) {
        for (const char* a : kActions) {
            for (int d : kDrawnDirs) {
                std::string key = "role" + std::to_string(t) + "_" + a + "_" + std::to_string(d);
                auto list = pkdraw::frames(key + "_");
                if (!list.empty()) table[key] = std::move(list);
            }
        }
    }
}

void Char::destroyTexture() {
    charResource().clear();
}

const std::vector<std::shared_ptr<Texture>>* Char::framesOf(const std::string& key) {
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
    if (!shadow_) {
        shadow_ = pkdraw::image(this, "roleShadow", -35, -11);
        charName_ = std::make_shared<CharName>();
        charName_->setPosition(-95, -110);
        statusImg_ = pkdraw::image(this, "pkImg32", -35, -155);
        statusImg_->setScale(1.5);
        statusImg_->setVisible(false);
    }
    changAvatar(true);
    if (!charName_->parent()) addChild(charName_);
    charName_->update(p);
    charName_->setVisible(false);
    statusImg_->setTexture(pkdraw::texture("pkImg32"));
    if (avatar_) avatar_->play();
}

void Char::initXY(int x, int y, int dir, bool showName, int behavior) {
    if (!CharType::isOneShot(curAction_)) {
        std::string action = CharType::getActionStr(behavior);
        curDir_ = dir;
        bool moves = this->x() != x || this->y() != y;
        if (moves && (action.empty() || action == CharType::ACTION_STAND)) action = CharType::ACTION_RUN;
        if (!moves && action.empty()) action = CharType::ACTION_STAND;
        curAction_ = action;
    }
    auto& juggler = Juggler::main();
    juggler.removeTweens(this);
    juggler.tween(sharedFrom(this), kStepSeconds)->moveTo(x, y);
    changAvatar();
    if (charName_) charName_->setVisible(showName);
    if (statusImg_) statusImg_->setVisible(!showName && curStatus != 0);
}

void Char::updateStatus(int value) {
    if (value != 0 && value == curStatus) return;
    curStatus = value;
    if (statusImg_) statusImg_->setVisible(!nameShown() && value != 0);
    if (value == 99) playEffect("pk_effect3_", -140, -180);
}

void Char::playEffect(const std::string& prefix, double x, double y) {
    if (effectMc_) effectMc_->removeFromParent(true);
    effectMc_ = pkdraw::clip(this, prefix, 12);
    if (!effectMc_) return;
    effectMc_->setPosition(x, y);
    effectMc_->setScale(2);
    effectMc_->setLoop(false);
    std::weak_ptr<MovieClip> weak = effectMc_;
    effectMc_->onComplete.add(Callback<>::bind(effectMc_, [weak] {
        if (auto mc = weak.lock()) mc->removeFromParent(true);
    }));
    effectMc_->play();
}

void Char::stop() {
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
    if (avatar_) avatar_->pause();
}

void Char::restartAvatar() {
    if (!avatar_) return;
    avatar_->setCurrentFrame(0);
    avatar_->play();
}

void Char::changAvatar(bool force) {
    std::string key =
        "role" + std::to_string(roleType_) + "_" + curAction_ + "_" + std::to_string(CharType::getImgDir(curDir_));
    if (key == avatarShow_ && !force) return;
    avatarShow_ = key;
    double fps = 24;
    if (curAction_ == CharType::ACTION_RUN) fps = 15 + toInt(PKLinks::get().random() * 5);
    if (curAction_ == CharType::ACTION_STAND) fps = 8;
    const auto* list = framesOf(key);
    if (!avatar_ && list && !list->empty()) {
        avatar_ = std::make_shared<MovieClip>(*list, fps);
        avatar_->setTouchable(false);
        addChildAt(avatar_, shadow_ ? 1 : 0);
        avatar_->onComplete.add(Callback<>(this, &Char::onLoopEnd));
        avatar_->play();
    } else if (avatar_ && list && !list->empty()) {
        while (avatar_->numFrames() > 0) avatar_->removeFrameAt(avatar_->numFrames() - 1);
        for (const auto& t : *list) avatar_->addFrame(t);
        avatar_->setCurrentFrame(0);
        avatar_->readjustSize();
    }
    if (!avatar_) return;
    avatar_->setFps(fps);
    // Right-facing figures are the left-facing frames turned over about the feet.
    bool flip = mirrored();
    avatar_->setScaleX(flip ? -1 : 1);
    avatar_->setX(flip ? kFootX : -kFootX);
    avatar_->setY(-kFootY);
}

void Char::onLoopEnd() {
    if (CharType::isOneShot(curAction_)) {
        curAction_ = CharType::ACTION_STAND;
        changAvatar();
    }
}

void Char::onDispose() {
    Juggler::main().removeTweens(this);
    player.reset();
    if (effectMc_) effectMc_->dispose();
    removeFromParent();
    Sprite::onDispose();
}

void FootBall::initChar() {
    setTouchable(false);
    if (!shadow_) {
        shadow_ = pkdraw::image(this, "footballShadow", -9, 10);
        avatar_ = pkdraw::clip(this, "football_", 15);
    }
    if (avatar_) {
        avatar_->setPosition(-7, -5);
        avatar_->play();
    }
    setPosition(0, 0);
}

void FootBall::initXY(int x, int y, int z) {
    if (avatar_) avatar_->setY(-z - 5);
    if (this->x() == x && this->y() == y) {
        stopSpin();
        return;
    }
    if (avatar_) avatar_->play();
    auto& juggler = Juggler::main();
    juggler.removeTweens(this);
    std::weak_ptr<FootBall> weak = sharedFrom(this);
    juggler.tween(sharedFrom(this), 0.06)->moveTo(x, y).onUpdate(Callback<>::bind(sharedFrom(this), [weak] {
        if (auto ball = weak.lock()) EventDrive::doEvent("update_football_postion", Point{ball->x(), ball->y()});
    }));
    targetX_ = x;
    targetY_ = y;
}

void FootBall::stop() {
    Juggler::main().removeTweens(this);
    if (avatar_) avatar_->setY(-5);
    setPosition(targetX_, targetY_);
    stopSpin();
}

void FootBall::stopSpin() {
    if (avatar_) avatar_->pause();
}

double FootBall::ballLift() const {
    return avatar_ ? -avatar_->y() - 5 : 0;
}

void FootBall::onDispose() {
    Juggler::main().removeTweens(this);
    removeFromParent();
    Sprite::onDispose();
}

}  // namespace dugout
