// Registers how each push and merged reply of the club's records is applied: the team, its statistics,
// squad, fragments, props, coaches, lineups, gift packages and notices. A proxy hands the payload to the
// merge under its service id and raises its event with what the merge returns.
#pragma once

#include "platform/data/Value.h"

namespace dugout {

class GameManager;

class PushMerges {
public:
    static void install(GameManager& gm);

    // The team update: works out the level-up and, with fly type 2, the gains against the record as it
    // was, then refreshes the record.
    static void updateTeam(GameManager& gm, const Value& pushed);
    // The statistics update; stamina it raises is a gain the reward layer names (with fly type 2).
    static void updateStat(GameManager& gm, const Value& pushed);
    // The squad rebuilt from a whole list: named cards keep their records, the others go.
    static void rebuildSquad(GameManager& gm, const Value& list);
    // The coach-list merge: known coaches are refreshed (a coach now in use becomes the current one),
    // new ones appended.
    static void mergeCoaches(GameManager& gm, const Value& list);
};

}  // namespace dugout
