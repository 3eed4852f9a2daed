// The short film that closes team creation: three still scenes of the chosen starter, panned and zoomed
// over about eight seconds under credits at the top right and captions at the bottom, after which the
// login goes on to load the new team. It takes no touches and cannot be skipped.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/core/BaseView.h"

namespace dugout {

class Image;
class TextField;

class RexFilm : public BaseSprint {
public:
    // The whole film, to the call of its completion: 235 thirtieths of a second.
    static constexpr double kLength = 235.0 / 30;

    // Makes the film and starts it: the completion runs once, when it ends.
    static std::shared_ptr<RexFilm> create(int type, std::function<void()> completion);
    RexFilm(int type, std::function<void()> completion);

    // The texts on show now, for the screen's checks.
    std::vector<std::string> shownTexts() const;
    bool finished() const { return finished_; }

private:
    void play();
    void playSubtitle();
    void at(double seconds, std::function<void()> what);
    void setCredit(const std::shared_ptr<TextField>& field, int textId);
    void alignCredits();

    std::array<std::shared_ptr<Image>, 3> scenes_;
    std::shared_ptr<Sprite> foreground_;
    std::shared_ptr<TextField> tips1_, starringName1_, starringNameCounty_, starringNames_;
    std::shared_ptr<TextField> bottomCaption_, bottomCaption2_, bottomCaption3_;
    std::function<void()> completion_;
    bool finished_ = false;
};

}  // namespace dugout
