// Props: loading, buying, using, opening and exchanging them, and the push of the club's prop list.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class PropService : public BaseService {
public:
    using BaseService::BaseService;

    // What a new prop list gained over the previous one, in the new list's order: a prop that grew, as
    // its previous entry with the increase as its count, and a new prop whole.
    static Value propGains(const Value& previous, const Value& pushed);

    void showMyProp(Reply success = {});
    void buyProp(const Value& propId, const Value& count, const Value& buyType, Reply success = {});
    void buyAndUseProp(const Value& propId, const Value& count, const Value& buyType, const Value& playerId,
                       const Value& coachId, Reply success = {});
    void buyAndOpenPackageProp(const Value& propId, const Value& count, const Value& buyType, Reply success = {});
    void useProp(const Value& propId, const Value& playerId, const Value& coachId, Reply success = {},
                 const Value& count = 1);
    void openSpree(const Value& propId, Reply success = {});
    void exchangeProp(const Value& propId, const Value& type, const Value& number, Reply success = {});

    void registerPushes() override;

private:
    void onUserPropUpdated(const Value& message);
};

}  // namespace dugout
