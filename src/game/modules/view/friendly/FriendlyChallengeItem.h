// A row of the challenge log: who challenged the club, the score and when, the coins a win brought, and
// the way back: befriending the challenger, challenging back (or waiting out his protection), or, after a
// goalless match, only the score.
#pragma once

#include "game/modules/view/friendly/FriendlyRow.h"

namespace dugout {

class FriendlyChallengeItem : public FriendlyRow {
public:
    void update(const std::any& value) override;
    // What the first line says of the score: won, lost or drawn.
    const std::string& verdict() const { return verdict_; }

protected:
    void onRowTap() override;
    void onHeadTap() override;
    void onButton() override;

private:
    std::string verdict_;
};

}  // namespace dugout
