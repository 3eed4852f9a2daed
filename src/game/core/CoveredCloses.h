// A screen under a dialog that shades the whole stage cannot be touched, so its close buttons are put away
// until the dialog goes: a stack of dialogs shows one close button, the top one's. The view registry runs it
// when a screen is ready and when one closes.
#pragma once

namespace dugout {

void hideCoveredCloses();

}  // namespace dugout
