// A window of another shape than the design stage shows the game area with bars beside it (a wide
// phone) or above and below it (a tablet). Nothing of a screen is drawn there but what it spreads over the
// whole stage: its backdrop picture, its dim, its solid colour. Each such is reflected across the stage's
// edges into the bars, following the original frame by frame (its place, alpha, picture and visibility),
// so that the backdrop fills the window while the controls, the light bursts and the panels waiting
// off the stage keep to the stage as it is designed. A band that runs across the whole stage (the top bar's
// white band, a bottom strip) runs on into the bars at its ends in the same way, in its own rows only.
// A band's picture with ends of its own (a rim, rounded corners) has its middle run on instead, with its
// ends standing at the window's edges; one whose ends fade out over a see-through middle ends on the stage.
// Above and below the stage a band with a light face there (the top bar) is not carried: as an empty pale
// strip over the window's edge it would read as something missing, and the backdrop runs on there instead.
// A plain colour lying along an edge (a shade beside a lesson's hole, a caption's backing) runs on past that
// edge, whatever its length. A scrolled list whose window runs to the stage's edge with a bar beyond ends
// its window before the row that edge would cut, so that it shows whole rows and no row cut in mid-window.
#pragma once

namespace dugout {

class DisplayObjectContainer;

namespace windowfill {

// Gives each picture or quad of `layer` that spans the whole stage's width or height, to five levels down (the game's
// layers and what lies on it, their screens and three levels inside them), its reflection in the bars, once; nothing
// while the window has the stage's shape. Safe to call again: the game calls it on itself before every frame it draws,
// for the screens and dialogs that come, the content they build later and a window that changes its size.
void extend(DisplayObjectContainer& layer);

// How many reflections `layer` holds, as deep; for the tests.
int reflections(const DisplayObjectContainer& layer);

}  // namespace windowfill
}  // namespace dugout
