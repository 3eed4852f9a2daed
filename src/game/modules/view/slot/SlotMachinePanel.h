// The slot machine's draw panel: the game's crests, names and kick-off over two reels, the home score on
// the left. A pull of the lever checks for a gold ball, spins both reels and asks the server for a draw;
// the reels stop on the drawn score, and once both have stopped the entry list is drawn again.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ImageL;
class Slot;
class TextField;

class SlotMachinePanel : public Sprite {
public:
    static constexpr double kW = 520, kH = 360;
    static std::shared_ptr<SlotMachinePanel> create();

    void enter(const Value& schedule);
    // The draw, on a pull of the lever.
    void onTrigger();
    void stopTo(int homeScore, int awayScore);
    // One reel has stopped.
    void stoped();
    void close();

    int turning() const { return turning_; }
    Slot& reel(int index) { return index == 0 ? *home_ : *away_; }
    TextField& beginTime() { return *time_; }

protected:
    void onDispose() override;

private:
    void onDrawn(const Value& reply);
    void onRefused(const Value& message);
    void onTriggered(const std::any&) { onTrigger(); }
    void onReelStop(const std::any&) { stoped(); }

    std::shared_ptr<ImageL> homeLogo_, awayLogo_;
    std::shared_ptr<TextField> homeName_, awayName_, time_;
    std::shared_ptr<Slot> home_, away_;
    int turning_ = 0;
};

}  // namespace dugout
