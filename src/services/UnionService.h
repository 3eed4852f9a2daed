// The union (guild): founding, joining, roles, services, donations and the union store.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// Declares the union's requests, each taking its arguments as Value and, apart from quit and
// dismissUnion, an optional Reply that defaults to empty. The join requests are keyed from two
// sides: apply names a union, while approveJoin and rejectJoin name the applying team. The role
// changes and kickOut also go by team id. The inherited BaseService constructors are the only ones
// declared here, and the class adds no fields of its own.
class UnionService : public BaseService {
public:
    using BaseService::BaseService;

    void addUnion(const Value& unionName, const Value& enounce, const Value& abbreviation, const Value& brio,
                  const Value& type, Reply success = {});
    void myUnion(Reply success = {});
    // The reply comes before the filters here, so a caller who wants to set a page or an order
    // must pass a reply first, even an empty one.
    void queryUnions(Reply success = {}, const Value& pageIndex = -1, const Value& pageSize = -1,
                     const Value& orderType = -1, const Value& name = "");
    void changeUnionName(const Value& name, Reply success = {});
    void getApplyTeamsByUnionId(const Value& unionId, Reply success = {});
    void queryTotal(Reply success = {});
    void getUnionById(const Value& unionId, Reply success = {});
    void apply(const Value& unionId, Reply success = {});
    void rejectJoin(const Value& teamId, Reply success = {});
    void approveJoin(const Value& teamId, Reply success = {});
    void kickOut(const Value& teamId, Reply success = {});
    void changeLeader(const Value& teamId, Reply success = {});
    void setDeputyLeader(const Value& teamId, Reply success = {});
    void cancelDeputyLeader(const Value& teamId, Reply success = {});
    void changeUnionInfo(const Value& enounce, const Value& announcement, const Value& brio, Reply success = {});
    void queryTeamUnionServices(Reply success = {});
    void getUnionMembersByUnionId(const Value& unionId, Reply success = {});
    void upgradeUnionService(const Value& serviceId, Reply success = {});
    void upgradeUnionTeamService(const Value& serviceId, Reply success = {});
    // Neither this nor dismissUnion takes a Reply, so a caller gets no callback from them.
    void quit();
    void dismissUnion();
    void offerReputation(const Value& reputionFp, const Value& reputionProp, Reply success = {});
    void queryUnionMall(Reply success = {});
    void mallExchange(const Value& id, Reply success = {});
    void getAlliancePageData(Reply success = {});
    void getAllianceAwards(const Value& type, Reply success = {});
};

}  // namespace dugout
