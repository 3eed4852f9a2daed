// The lucky board: ten prize cells in a ring and a lit frame that runs laps around it and stops on the
// last cell the server drew. The draw's gains, granted by the server at once, are held back by the fly-in
// layer while the frame runs and let go when it stops.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/PlayerChip.h"
#include "platform/data/Value.h"

namespace dugout {

namespace DataModules {
class TeamPlayer;
}
struct UserEquipment;
class ButtonL;
class Image;
class TextField;

// The board's reading of the prizes the server lists for its cells.
struct DataAnylaze {
    // The icon name of a cell's prize; empty for a prize of no part.
    static std::string analyzeData(const Value& reward);

    // The records the entries of a prize's lists stand for. A player entry is the footballer's id itself or an
    // object holding it as `id`; a fragment entry holds the footballer's `id` (0 for the wildcard) and `count`;
    // an equipment entry its catalogue `id` and `quality`, and is always taken as a piece of type 1.
    static std::shared_ptr<DataModules::TeamPlayer> obj2Player(const Value& entry);
    static PlayerChip obj2PlayerChips(const Value& entry);
    static std::shared_ptr<UserEquipment> obj2UserEquipment(const Value& entry);
};

class CrazyTurningView : public BaseView {
public:
    static constexpr int kCells = 10;
    struct Offset {
        double x, y;
    };
    // The cells' offsets from the first, clockwise from the top-left corner.
    static const std::array<Offset, kCells>& cellOffsets();
    static constexpr double kFrameX = 442, kFrameY = 142, kIconX = 468, kIconY = 165;

    struct Pace {
        int baseCircle;
        double baseV;
    };
    static Pace paceFor(int draws);
    // The cell the frame rests on: the one within 60 pixels both ways of its position, else cell 0.
    static int restingCell(double frameX, double frameY);
    // The cell numbers (1 to 10) of a result that have a cell with a prize; others are ignored.
    static std::vector<int> drawnCells(const Value& result, const Value& rewards);
    // The cell the frame stops on: the last drawn number less one; cell 0 when nothing was drawn.
    static int stopCell(const std::vector<int>& drawn);
    // The coupons of every drawn cell, a cell counting each time it was drawn.
    static int couponsWon(const std::vector<int>& drawn, const Value& rewards);
    // The steps of a whole run from a resting cell: to cell 0, the laps, then to the stop cell.
    static std::vector<int> route(int fromCell, int laps, int toCell);

    CrazyTurningView();
    void close() override;

    int turntableTimes() const { return turntableTimes_; }
    // Laps the frame has run in the current draw, or in the last one once it has stopped.
    int currCircle() const { return currCircle_; }
    int frameCell() const;
    const std::vector<std::shared_ptr<ButtonL>>& drawButtons() const { return drawButtons_; }
    const std::vector<std::string>& cellIcons() const { return icons_; }

protected:
    void initView() override;

private:
    void onDraw(int draws);
    void onResult(const Value& reply);
    void onRefused(const Value& reply);
    void step();
    void nextLeg();
    void endDraw();
    void setDrawing(bool drawing);

    Value config_;
    std::string rules_;
    std::shared_ptr<Image> frame_;
    std::vector<std::shared_ptr<ButtonL>> drawButtons_;
    std::vector<std::string> icons_;
    int turntableTimes_ = 0;
    std::vector<int> endPos_;
    // The run goes in legs: the lead-in to cell 0, one leg a lap, then the way to the stop cell.
    enum class Leg { LeadIn, Lap, Stop };
    Leg legKind_ = Leg::LeadIn;
    std::vector<int> leg_;
    std::size_t legAt_ = 0;
    int stopAt_ = 0;
    int baseCircle_ = 0;
    int currCircle_ = 0;
    double baseV_ = 0.2;
    bool running_ = false;
};

}  // namespace dugout
