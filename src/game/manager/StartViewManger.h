// The pop-ups that may follow one another over the main face after entering the game: the award of the
// clubs that signed up before the launch, the first-week login pack, the summary of what the club earned
// and lost while away, the share offer of a newly gained top card and the friends overtaken in strength.
// Each pop-up runs the sequencer again when it is dismissed, so they come one at a time until none applies;
// the last step resumes the tutorial on the main face. The face runs it each time it is built.
// A pop-up's own gains (the day pack's reward fly-in) are tapped through before the next link opens.
#pragma once

#include <memory>

#include "game/core/BaseManager.h"
#include "game/events/EventDrive.h"

namespace dugout {

namespace DataModules {
class TeamPlayer;
}

class StartViewManger : public BaseManager {
public:
    // The newly gained card that waits for its share offer: the one of the highest strength among the cards
    // of quality 5 or more added since it was last offered.
    std::shared_ptr<DataModules::TeamPlayer> theNewBestCard;

    // A card just added to the squad.
    void noteNewCard(const std::shared_ptr<DataModules::TeamPlayer>& card);
    // Shows the first pop-up that applies, or ends the chain.
    void open();
    // A new login starts with nothing waiting: no card of the last club, and the week pack offered again.
    void destroy() override;

private:
    // The reward fly-in came down: the chain goes on.
    void onGainsShown(const EventPayload&);
    bool waitingForGains_ = false;
};

}  // namespace dugout
