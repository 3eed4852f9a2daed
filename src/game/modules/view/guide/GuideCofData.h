// One tutorial step: the screen it belongs to, the grade it applies at, its group, and what the overlay
// draws for it (pointer, captions, hole, drag glide, panel texts) and whether any tap moves it on.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dugout {

struct GuideArrow {
    // 0 the animated pointer, 1 the still arrow, 2 the still arrow mirrored, 3 the drag hand.
    int kind = 0;
    int x = 0;
    int y = 0;
    std::array<std::string, 3> captions;  // empty lines stay empty
};

struct GuideArea {
    int flag = 1;  // non-zero shows the glowing frame round the hole
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct GuideCofData {
    int id = 0;
    std::string name;
    int guideId = 0;  // 0: the step belongs to no group and nothing completes it
    int level = 0;    // below 1: any grade
    int step = 0;
    int viewId = 0;
    std::optional<GuideArrow> arrow;
    std::optional<GuideArea> guideArea;
    std::optional<std::pair<int, int>> moveArrow;  // where a drag hand glides to
    int frontGuid = 0;
    std::vector<std::string> info;  // the panel's pages, already worded
    int showFunBtn = 0;             // a main-face feature button to bring into view
    int click = 0;                  // 1: any tap on the stage moves the tutorial on

    bool anyGrade() const { return level < 1; }
};

}  // namespace dugout
