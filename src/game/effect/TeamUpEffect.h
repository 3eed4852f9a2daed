// The overlay that celebrates a club level-up: the title bursts open with stars, rows show the old and
// new level, the old and new salary cap and, where there is one, the level gift. Once the rows are up,
// the first touch anywhere closes it and hands on to the finish callback.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/anim/Transitions.h"
#include "platform/core/Callback.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"

namespace dugout {

// What the overlay shows, read from the club record when the level-up arrives.
struct TeamLevelUp {
    int grade = 1;
    int oldSalaryCap = 0;
    int salaryCap = 0;
    bool hasLevelGift = false;
};

class TeamUpEffect : public BaseSprint {
public:
    // Makes the overlay and puts its dark layer on the root; the caller places the overlay at the stage
    // centre on the root and runs it.
    static std::shared_ptr<TeamUpEffect> create(const TeamLevelUp& info, const Callback<>& finshFun = {});

    void playMC();
    bool rowsShown() const { return rowsShown_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<std::shared_ptr<Sprite>>& rows() const { return rows_; }
    // The title's lettering: the team-up words, "UP" and "LEVEL".
    const Image& word(int i) const { return *words_[i]; }
    const Image& arrow() const { return *arrow_; }

private:
    // Grows a part from `from` to twice its size; `unit` is the scale at which its picture shows its
    // nominal size.
    void grow(const std::shared_ptr<Image>& part, double delay, double from, double seconds, Transition curve, int star,
              double unit);
    void playStar(int index);
    void showRows();
    std::shared_ptr<Sprite> addRow(double y, double delay);
    void onStageTouch(Event& event);
    void closeOverlay();

    TeamLevelUp info_;
    Callback<> finish_;
    std::shared_ptr<Quad> dark_;
    std::shared_ptr<Image> light_, bg_, arrow_, words_[3];
    std::vector<std::shared_ptr<MovieClip>> stars_;
    std::vector<std::shared_ptr<Sprite>> rows_;
    Stage* stageListened_ = nullptr;
    bool rowsShown_ = false;
    bool closed_ = false;
};

}  // namespace dugout
