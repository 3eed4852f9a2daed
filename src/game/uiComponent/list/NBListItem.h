// The base of a carousel's cards. The carousel moves, scales, fades and orders them; a card only has to
// be tappable through its own pictures (a direct child or a grandchild) and dispose itself.
#pragma once

#include "game/core/BaseView.h"

namespace dugout {

class NBListItem : public BaseSprint {
public:
    // Told after each move where the card now stands: its distance from the centre slot (negative to its
    // left), the carousel's gap, and the span the carousel draws, from and to, measured from the card's x.
    // A card that lies partly under its neighbours or past the carousel's ends may lay out what it shows in
    // the part that stays in sight.
    virtual void placed(double offset, int gap, double drawnFrom, double drawnTo) {
        (void)offset;
        (void)gap;
        (void)drawnFrom;
        (void)drawnTo;
    }
};

}  // namespace dugout
