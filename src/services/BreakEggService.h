// The golden-eggs activity, the binding of a guest account, and the mission push.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class BreakEggService : public BaseService {
public:
    using BaseService::BaseService;

    void getInfoOnBrokenEggsView(Reply callback = {});
    void breakOneEggInterface(Reply callback = {}, Reply error = {});
    void breakAllEggInterface(Reply callback = {}, Reply error = {});
    void getLotteryRecordInfo(const Value& pageIndex, Reply callback = {});
    void openBoxInterface(const Value& boxId, Reply callback = {});
    void selectBoxAwardInterface(const Value& playerId, const Value& boxId, Reply callback = {});
    void setNoticeAfterBreaken(Reply callback = {});
    void guestBingFunc(const Value& data, Reply callFunc = {}, Reply errorBack = {});
};

}  // namespace dugout
