// The tutorial's text panel: a band along the bottom with the coach figure and one line of text, paged
// by taps. While it shows, its backdrop covers the stage and takes every touch, so the screen below
// waits until the last page is tapped away. Team creation shows its welcome line with it too.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"

namespace dugout {

class Image;
class Quad;
class TextField;

class InfoLayer : public BaseSprint {
public:
    InfoLayer();

    // Shows the pages of `info` from the first, dimming the screen when `isMask` (the step has no hole);
    // with no pages the panel hides.
    void update(std::vector<std::string> info, bool isMask);

    bool showing() const { return visible(); }
    const std::string& currentText() const;
    std::size_t pagesLeft() const { return info_.size() - index_; }

private:
    static constexpr double kLineX = 360, kLineWidth = 600;
    void showText();
    void onTouch(Event& event);
    void listen(bool on);

    std::shared_ptr<Quad> backdrop_;
    std::shared_ptr<TextField> line_;
    std::vector<std::string> info_;
    std::size_t index_ = 0;
    bool listening_ = false;
};

}  // namespace dugout
