// A footballer on the pitch: his animated figure in his kit, facing one of eight ways, his shadow, the
// name plate over the ball holder, and the boost icon after a press. The driver places him once a step.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/modules/DataModules/pk/PKPlayer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace dugout {

// The plate over a figure: quality frame, position and name.
class CharName : public Sprite {
public:
    void update(const PKPlayer& player);

private:
    std::shared_ptr<Image> bg_;
    std::shared_ptr<Image> quality_;
    std::shared_ptr<TextField> name_;
    std::shared_ptr<TextField> position_;
};

class Char : public Sprite {
public:
    // The frame lists of every role, action and drawn direction, from the figures' atlas.
    static void initResource();
    static void destroyTexture();
    static const std::vector<std::shared_ptr<Texture>>* framesOf(const std::string& key);

    Char();
    void initChar(const PKPlayer& player, int roleType);
    void initXY(int x, int y, int dir, bool showName, int behavior);
    void updateStatus(int value);
    // Plays a one-off effect over the figure, replacing the previous one.
    void playEffect(const std::string& prefix, double x, double y);
    void stop();

    const std::string& curAction() const { return curAction_; }
    void setCurAction(const std::string& action);
    int curDir() const { return curDir_; }
    void setCurDir(int dir);
    int roleType() const { return roleType_; }
    const std::string& avatarShow() const { return avatarShow_; }
    bool nameShown() const { return charName && charName->visible(); }
    bool mirrored() const;
    // The figure's animation: paused while play is paused, restarted when it resumes.
    void pauseAvatar();
    void restartAvatar();

    std::optional<PKPlayer> player;
    int teamId = 0;
    int curStatus = 0;

protected:
    void onDispose() override;

private:
    void changAvatar(bool force = false);
    void onLoopEnd();
    // Moves the name plate sideways so that, with the figure standing at (x, y), it stays whole inside the
    // match screen rather than run off its edge.
    void keepNameOnScreen(double x, double y);
    std::shared_ptr<MovieClip> avatar;
    std::shared_ptr<Image> shadow;
    std::shared_ptr<Image> statusImg;
    std::shared_ptr<CharName> charName;
    std::shared_ptr<MovieClip> effectMc;
    std::string avatarShow_;
    std::string curAction_ = "stand";
    int curDir_ = 2;
    int roleType_ = 1;
};

// The ball and its shadow; the ball rises above the shadow with its height.
class FootBall : public Sprite {
public:
    void initChar();
    void initXY(int x, int y, int z);
    void stop();
    // The spin: stopped when the players all stand.
    void stopSpin();
    double ballLift() const;

protected:
    void onDispose() override;

private:
    std::shared_ptr<MovieClip> avatar;
    std::shared_ptr<Image> shadow;
    double targetX_ = 0;
    double targetY_ = 0;
};

}  // namespace dugout
