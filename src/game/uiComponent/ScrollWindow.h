// What a scrolled list tells a layout rule that keeps part of the stage clear (the lower right corner,
// where the chat button stands over every screen): the axis it scrolls along, and a way to end its window
// sooner on that axis. Its rows stay whole, and the last still scrolls fully into the shorter window.
#pragma once

namespace dugout {

class ScrollWindow {
public:
    virtual ~ScrollWindow() = default;
    // True for a row that scrolls sideways, false for a column that scrolls up and down.
    virtual bool scrollsAcross() const = 0;
    // Ends the window `by` design pixels (of the list) sooner along its axis.
    virtual void shortenWindow(double by) = 0;
    // The window's length along its axis.
    virtual double windowLength() const = 0;
};

}  // namespace dugout
