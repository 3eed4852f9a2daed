// The names of the pictures the pack draws one for each row of a table: a club's crest ("t_" + logo id, for
// the crests a club may choose, the footballers' clubs and the world cup's teams), a coach's head and full
// figure ("c_head_" and "c_qs_" + coach id), a footballer's small portrait ("p_" + the logo id of his row in
// the footballers' catalogue) and a prop's icon ("item_p_" + prop id).
//
// An id that comes from a reply may be one that no table holds (0, negative, made up by the server or
// spoiled on the way). The pack has no picture for it, so the name is empty: an image given an empty name
// (or the empty address url() makes of it) shows its placeholder instead of asking for a file that cannot be
// there.
#pragma once

#include <string>

#include "platform/data/Value.h"

namespace dugout {

class PictureName {
public:
    // The crest shown while a rival's own has not come; the pack holds it beside the tables' crests.
    static constexpr int UNKNOWN_RIVAL_CREST = 113;

    static std::string crest(int logoId);
    // A crest id as a reply gives it: a whole number, or a text of its digits.
    static std::string crest(const Value& logoId);
    // 0 names the head of "no coach" on the main face.
    static std::string coachHead(int coachId);
    static std::string coachFigure(int coachId);
    static std::string prop(int propId);
    static std::string portrait(int logoId);
    // A piece as a reply gives it; empty unless some row of the equipment catalogue has that picture.
    static std::string equipment(int equipmentId, int type, int quality, int exclusivePlayerId = 0);

    // The address of a picture of the image folder; empty for an empty name.
    static std::string url(const std::string& name);

    // Whether a table holds the id (any positive id while the table has not been read).
    static bool isCrest(int logoId);
    static bool isCoach(int coachId);
    static bool isProp(int propId);
    static bool isPortrait(int logoId);
};

}  // namespace dugout
