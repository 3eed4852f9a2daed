// Opens a player's detail pages: the paged view over the whole squad, starting at a chosen card and going
// back to the screen it came from, and the single view of one card over the screen that is open.
#pragma once

#include <memory>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/TeamPlayer.h"

namespace dugout {

class NewPlayerInfoManager : public BaseManager {
public:
    static constexpr int NO_RETURN = -1;

    const std::shared_ptr<DataModules::TeamPlayer>& teamPlayer() const { return teamPlayer_; }
    const std::shared_ptr<DataModules::TeamPlayer>& singleTeamPlayer() const { return singleTeamPlayer_; }
    // The view the paged view's back button opens; -1 is the squad list.
    int lastViewId = NO_RETURN;
    // The card whose shooting skill the skill dialog raises.
    std::shared_ptr<DataModules::TeamPlayer> skillCard;

    void showNewPlayerDetailsView(std::shared_ptr<DataModules::TeamPlayer> card, int lastView = NO_RETURN);
    void showSinglePlayerDetailsView(std::shared_ptr<DataModules::TeamPlayer> card);

private:
    std::shared_ptr<DataModules::TeamPlayer> teamPlayer_, singleTeamPlayer_;
};

}  // namespace dugout
