// The knockout stage of the running world cup as a bracket: the last sixteen in two halves, the
// quarter-finals, semi-finals and final towards the middle and the champion in the centre, each slot with a
// team's flag and its goals, the winners highlighted and led on by a connector. The stages fill in two
// seconds apart. Under the champion stands the prize this cup would bring the player.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class WCTreePanel : public BaseSprint {
public:
    static constexpr double REVEAL_STEP = 2.0;
    static constexpr int SLOTS = 30, CHAMPION = 31;
    static constexpr double SLOT_W = 72, SLOT_H = 34;

    WCTreePanel();
    // `number`: the prize step this cup would be with the chosen team.
    void show(const Value& reply, int number, int teamId);
    void showItem(const Value& reply);

    // The candidates in display order, slot 1 first: sorted by rank, empty ones last, then exchanged.
    static std::vector<Value> bracketOrder(const Value& info);
    // Where a slot (1 to 31) stands in the panel.
    struct Place {
        double x, y;
        bool left;
    };
    static Place place(int slot);

    // What a showing drew, slot by slot (index 0 is slot 1; 30 is the champion).
    struct Drawn {
        int teamId = 0;
        bool winner = false, open = false, connector = false;
        int stage = 0;  // the reveal stage it shows at
    };
    const std::vector<Drawn>& drawn() const { return drawn_; }

protected:
    void onDispose() override;

private:
    static int goals(const Value& entry);
    void drawSlot(int slot, const Value* entry, bool winner, bool withScore, int stage);
    void connect(int slot, int stage);
    void later(const std::shared_ptr<DisplayObject>& object, double seconds);
    std::shared_ptr<Sprite> layer_;
    std::vector<Drawn> drawn_;
};

}  // namespace dugout
