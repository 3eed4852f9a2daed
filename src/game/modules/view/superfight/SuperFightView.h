// The competition hub: the menu of the match modes. Two large tiles (the world circuit and the legend
// copies) and a scrolling row of five smaller ones slide in; each tile carries the view it opens. Modes
// the club's level has not unlocked wear a lock badge with their level, the world boss is dimmed while
// the server says it is closed, and a running star event marks its tile. A chosen mode slides the tiles
// out before it opens, and no second tile can be pressed meanwhile.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class DelayedCall;
class DisplayObject;
class ScrollSprint;
class Sprite;
class ViewLockIcon;

class SuperFightView : public BaseView {
public:
    // The target views of the tiles.
    static constexpr int WORLD_CIRCUIT = 702, LEGEND = 162, GAME_STAR = 1041, FRIENDLY = 610, ARENA = 129,
                         EUROPEAN_CLUB = 4008, WORLD_BOSS = 3003;
    // Where the three groups rest, and where they wait off screen.
    static constexpr double CIRCUIT_X = 116, LEGEND_X = 632, ROW_X = 110;
    static constexpr double CIRCUIT_OUT_X = -1252, LEGEND_OUT_X = -1768, ROW_OUT_X = 1221;

    SuperFightView();

    // Presses the tile that opens `viewId`, as a tap on it does.
    void press(int viewId);
    // The server's word on the world boss, asked at every opening.
    void worldBossAnswered(bool open);

    bool worldBossOpen() const { return worldBossOpen_; }
    bool acceptsTouches() const { return touchOpen_; }
    ButtonL* tile(int viewId) const;
    ScrollSprint* row() const { return row_.get(); }
    // The marks at the row's ends; each shows while the row holds more tiles beyond it.
    const DisplayObject* leftArrow() const { return leftArrow_.get(); }
    const DisplayObject* rightArrow() const { return rightArrow_.get(); }
    void updateArrows();
    // The lock badge on a tile, or null.
    ViewLockIcon* lockOf(int viewId) const;
    bool hasStarMark() const { return starMark_ != nullptr; }

    void close() override;

protected:
    void initView() override;

private:
    std::shared_ptr<ButtonL> makeTile(DisplayObjectContainer& parent, const char* texture, int viewId, double x,
                                      double y);
    void addLocks();
    void slideIn();
    void askWorldBoss();
    void leaveFor(int viewId);

    std::shared_ptr<ButtonL> circuitBtn_, legendBtn_;
    std::shared_ptr<ScrollSprint> row_;
    std::shared_ptr<DisplayObject> leftArrow_, rightArrow_;
    // The arrows' touch areas, shown with them.
    std::shared_ptr<DisplayObject> leftTap_, rightTap_;
    std::shared_ptr<DelayedCall> arrowWatch_;
    std::vector<std::shared_ptr<ButtonL>> tiles_;
    std::vector<std::shared_ptr<ViewLockIcon>> locks_;
    std::shared_ptr<DisplayObject> starMark_;
    bool worldBossOpen_ = false;
    bool touchOpen_ = true;
};

}  // namespace dugout
