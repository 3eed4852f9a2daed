// A stage card of the stage list: the opponent's name, crest and strength, the win badge and stars of a
// stage the club has won, the lock of a stage not yet open, and the rest notice once the day's plays of a
// limited stage are used up.
#pragma once

#include <memory>
#include <optional>

#include "game/modules/DataModules/Circuit.h"
#include "game/uiComponent/list/NBListItem.h"
#include "platform/display/Quad.h"

namespace dugout {

class Image;
class ImageL;
class TextField;

class CircuitItem : public NBListItem {
public:
    CircuitItem();

    std::shared_ptr<Circuit> data;
    std::optional<TeamCircuit> teamdata;
    bool isOpen = false;
    int starCount() const { return teamdata ? teamdata->star : 0; }
    // Whether the day's plays of a limited stage are used up.
    bool isResting() const { return data && teamdata && teamdata->closedToday(*data); }

    void update(const std::shared_ptr<Circuit>& stage, const std::optional<TeamCircuit>& record, bool open);
    void placed(double offset, int gap, double drawnFrom, double drawnTo) override;
    static constexpr double kWidth = 300;
    // The part of the card left in sight by the card in front of it, in the card's own units.
    double shownFrom() const { return shownLo_; }
    double shownTo() const { return shownHi_; }
    TextField* nameText() const { return name_.get(); }
    TextField* capText() const { return cap_.get(); }
    TextField* restText() const { return rest_.get(); }
    TextField* limitText() const { return limit_.get(); }
    Image* star(int i) const { return stars_[i].get(); }
    Image* starSlot(int i) const { return starSlots_[i].get(); }
    // Lies just above the card's background, so the highlight goes there.
    static constexpr int HIGHLIGHT_INDEX = 1;

protected:
    void onDispose() override;

private:
    void layOut();
    double offset_ = 0, drawnFrom_ = -1e9, drawnTo_ = 1e9;
    int gap_ = 0;
    double shownLo_ = 0, shownHi_ = kWidth;
    std::shared_ptr<TextField> name_, cap_, rest_, limit_;
    std::shared_ptr<Image> win_, lock_;
    std::shared_ptr<ImageL> logo_;
    std::shared_ptr<Quad> restBand_;
    std::shared_ptr<Image> stars_[3], starSlots_[3];
};

}  // namespace dugout
