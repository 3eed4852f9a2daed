// What keeps the player from an empty stage once the last thing on show goes.
#pragma once

namespace dugout {

// At the next frame, unless a screen or the message box is up by then, brings back the screen the player
// goes on from: the main face in the game, the login screen once a session has ended. The message box
// calls it as it closes, since its answer may have been the last way on.
void keepAWayOn();

}  // namespace dugout
