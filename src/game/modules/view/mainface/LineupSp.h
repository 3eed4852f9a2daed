// The mini-pitch inside the main face's lineup button: a dot in each filled place of the formation in use,
// coloured by the player's quality, with the formation's name and level. The dots follow a change of
// formation answered while the face is open.
#pragma once

#include <array>
#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"

namespace dugout {

class Image;
class TextField;

class LineupSp : public BaseSprint {
public:
    struct Point {
        double x, y;
    };
    // Dot positions by formation (1 attack 4-3-3, 2 organise 4-4-2, 3 defence 5-4-1) and slot 1 to 11; the
    // goalkeeper stands at the bottom, the attack at the top.
    static const std::array<std::array<Point, 11>, 3> linePostion;
    static Point dotPosition(int formation, int slot);

    static std::shared_ptr<LineupSp> create();

    // Moves and recolours the dots for the formation in use.
    void update(const EventPayload& = {});

    // The dot of a slot 1 to 11, or null when none is drawn there.
    Image* dot(int slot) const;
    TextField& formationText() { return *lineupTxt_; }
    TextField& gradeText() { return *gradeTxt_; }

protected:
    void onDispose() override;

private:
    void build();
    void placeDots();

    std::array<std::shared_ptr<Image>, 12> imgList_;
    std::shared_ptr<TextField> titleTxt_, lineupTxt_, gradeTxt_;
};

}  // namespace dugout
