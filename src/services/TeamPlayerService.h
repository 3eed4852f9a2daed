// Player cards: upgrading, breaking through, skills, fragments, draws, sales and renaming the club.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// The proxy for player cards. It adds no fields to BaseService and overrides nothing, so it
// handles no pushes of its own. Replies are optional throughout: a call without one sends the same
// request and passes an empty callback on.
class TeamPlayerService : public BaseService {
public:
    using BaseService::BaseService;

    void queryPlayerConfig(Reply success = {});
    void upgradePlayer(const Value& id, const Value& ids, Reply success = {}, Reply errorFun = {});
    void breakTeamPlayer(const Value& id, const Value& idStr, Reply success = {});
    void queryBreakFp(Reply success = {});
    void upgradeSkill(const Value& playerId, const Value& skillType, Reply success = {});
    void synthesizePlayerChip(const Value& playerId, const Value& useAllMatch, Reply success = {});
    void disintegrationPlayer(const Value& id, Reply success = {});
    void saleTeamPlayer(const Value& playerIds, Reply success = {});
    // Give errorFun when the screen has to react to a refusal; an empty one is passed on
    // otherwise.
    void replaceTeamPlayer(const Value& id, const Value& babyIds, Reply success = {}, Reply errorFun = {});
    void queryPlayerTrend(const Value& playerId, Reply success = {});
    void copyTeamPlayer(const Value& type, const Value& id, Reply success = {});
    void copyTeamPlayerChips(const Value& id, const Value& count, Reply success = {});
    // The callback stands before isNew, so a caller that wants another value than 0 must fill both
    // places, if need be with an empty callback: drawChipCard({}, 1). The same holds for
    // newNormalCard.
    void drawChipCard(Reply success = {}, const Value& isNew = 0);
    void newNormalCard(Reply success = {}, const Value& isNew = 0);
    void newSutraCard(Reply success = {});
    void newExtremeCard(Reply success = {});
    void changeTeamName(const Value& name, Reply success = {});
    void upgrade(const Value& id, Reply success = {});
    void updateTeamPlayer(const Value& player, Reply success = {});
    void dismiss(const Value& playerId, const Value& charge, Reply success = {});
    void getFBTeamPlayer(const Value& playerId, Reply success = {});
};

}  // namespace dugout
