// The share target picker: over the lower part of the screen, the game's icon and the player's name, and
// one button per place the screenshot can go (the messaging service and its social space, the chat app's
// friends and its feed, as the login and the system allow). A touch above the panel closes it unshared.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"

namespace dugout {

class ShareSelectView : public BaseView {
public:
    // Each target's share type, in the order the buttons stand.
    static constexpr int kBrioFriend = 2, kBrioSpace = 1, kTalloFriend = 3, kTalloFeed = 4;

    ShareSelectView();

    // The targets offered to this player, in their order: `notGuest` from the SDK bridge, `talloLogin` the
    // login came through the chat app, `android` the system.
    static std::vector<int> targets(bool notGuest, bool talloLogin, bool android);

    // The frame choice handed on to the share (the opener sets it).
    bool isShowModle = false;

protected:
    void initView() override;

private:
    void pick(int type);
};

}  // namespace dugout
