// The shot-timing bar: a ball runs along a bar, fastest at its centre, and the player stops it; the
// distance from the centre is the grade of the shot, 3 "perfect", 2 "great" or 1 "good".
#pragma once

#include <functional>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"

namespace dugout {

class PKBtnShootCD : public Sprite {
public:
    static constexpr double startX = 160;
    static constexpr double centerX = 460;
    static constexpr double endX = 760;

    // The grade of a ball stopped at x.
    static int gradeAt(double ballX);
    // The seconds of one leg for a shooter of that quality: better players get a slower ball.
    static double moveTimeFor(int quality);

    void build();
    // Slides the bar in and starts the ball; `ready` runs once the bar is in place.
    void init(std::function<void()> ready);
    // Stops the ball where it is and decides the grade.
    int stop();
    // Closes the bar if it runs.
    void clear();

    bool openStatus = false;
    int type = 1;
    double moveTime = 0.75;
    int playTime = 0;
    double ballX() const;
    // The grade's picture, hidden until half a second after a stop.
    const std::shared_ptr<Image>& gradeImage() const { return gradeImg_; }

protected:
    void onDispose() override;

private:
    void nextLeg();
    void showGrade();
    std::shared_ptr<Image> ball_;
    std::shared_ptr<Image> marker_;
    std::shared_ptr<Image> gradeImg_;
    bool toRight_ = true;
};

}  // namespace dugout
