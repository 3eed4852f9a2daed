// Equipment: fitting, gathering, combining, selling, locking, and the push of the equipment list.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// The pushed list goes to RecordMerge and is not held here, so this class has no copy that could
// grow stale.
class EquipmentService : public BaseService {
public:
    using BaseService::BaseService;

    void getAllUserEquipments(Reply success = {});
    void addEquipment(const Value& playerId, const Value& equipmentId, Reply success = {});
    void removeEquipment(const Value& playerId, const Value& equipmentId, Reply success = {});
    // success comes before error, and both have the same type, so a swapped pair compiles without
    // a warning. To handle only a refusal, pass {} first.
    void attainEquipment(const Value& providerId, Reply success = {}, Reply error = {});
    void transnationalProvide(Reply success = {});
    void attainAll(Reply success = {}, Reply error = {});
    void saleAll(Reply success = {});
    // The optional reply is the error one, unlike most calls here: a lone callback after size runs
    // as the error handler, not on success.
    void extendStorage(const Value& size, Reply error = {});
    void combineBatch(const Value& activeId, const Value& inActiveIds, Reply success = {}, Reply errorBack = {});
    // id is the piece sent as activeId; no partner pieces are named by the caller.
    void composeExclusiveEquipment(const Value& id, Reply success = {}, Reply errorCallback = {});
    void combineEquipments(const Value& activeId, const Value& inActiveId, Reply success = {}, Reply error = {});
    void combineAll(Reply success = {});
    void getEquipments(const Value& teamId, const Value& playerId, Reply success = {});
    void getUnEquipments(Reply success = {});
    void getAllEquipments(Reply success = {});
    void exchangeEquipment(const Value& equipId, const Value& type, const Value& number, Reply success = {});
    void buyEquipment(const Value& equipId, Reply success = {});
    void saleSingleEquipment(const Value& id, Reply success = {});
    void attainSingleEquipment(const Value& id, Reply success = {});
    void equipmentLock(const Value& id, const Value& isLock, Reply success = {});

    void registerPushes() override;

private:
    // Runs through the binding made in registerPushes, so no push reaches it before that call.
    void onUserEquipmentUpdated(const Value& message);
};

}  // namespace dugout
