// The union's records: a union with its contest over a union service, the club's grade in a union
// service, and an offer of the union store bought with contribution.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/Value.h"

namespace dugout {

struct UnionCompeteService {
    static constexpr int STATUS_INIT = 0, STATUS_BIDDING = 1, STATUS_READY_COMPETE = 2, STATUS_COMPETE = 3,
                         STATUS_USED = 4;

    int id = 0;
    std::string name;
    int type = 0, effect = 0;
    std::string detail;
    int status = 0;
    int unionId = 0;
    std::string unionName, unionAbbreviation;
    int unionGrade = 0;
    int homeUnionId = 0;
    std::string homeUnionName, homeUnionAbbreviation;
    int homeUnionGrade = 0, homePrice = 0, homeBidState = 0;
    std::int64_t homeLastBidTime = 0;
    int awayUnionId = 0;
    std::string awayUnionName, awayUnionAbbreviation;
    int awayUnionGrade = 0, awayPrice = 0, awayBidState = 0;
    std::int64_t awayLastBidTime = 0;
    int minPrice = 0;
    double createTime = 0, updateTime = 0;
    std::int64_t affectStartTime = 0, affectTerminalTime = 0;

    // An empty record when obj is absent.
    static UnionCompeteService getData(const Value& obj);
    static void reset(UnionCompeteService& unionCompeteService, const Value& obj);
};

struct Union {
    static constexpr int UNION_GRADE_LIMITED = 7;
    static constexpr int UNION_CREATE_FK = 0, UNION_CREATE_FP = 1;

    int unionId = 0;
    std::string unionName, unionAbbreviation;
    int grade = 0;
    int teamId = 0;
    std::string teamName;
    std::string announcement;
    std::string brio;  // the union's group number on the messaging service
    std::string enounce;
    int reputation = 0, upgradReputation = 0, badge = 0;
    int teamCount = 0, maxTeamCount = 0;
    Value curServiceGrade;  // service id -> grade
    int maxServiceGrade = 0;
    int rank = 0;
    int creatorTeamId = 0;
    std::string creatorTeamName;
    bool isApplyed = false;  // wire key applyed
    int changeNameStatus = 0;
    UnionCompeteService unionCompeteService;
    int battleReputation = 0;
    std::optional<std::int64_t> brLastUpdateTime;  // none when sent as 0

    static Union getData(const Value& obj) {
        Union u;
        reset(u, obj);
        return u;
    }
    static void reset(Union& u, const Value& obj);
};

struct UnionWelfareData {
    static constexpr int SERVICE_DL_COUNT = 1, SERVICE_DL_XL = 2, SERVICE_JJR_XL = 3, SERVICE_JJC_JF = 4,
                         SERVICE_HD_FP = 5, SERVICE_QHS_DC = 6, SERVICE_MAX_COUNT = 7;

    int unionId = 0, teamId = 0, serviceId = 0, serviceGrade = 0;

    static UnionWelfareData getData(const Value& obj) {
        UnionWelfareData us;
        reset(us, obj);
        return us;
    }
    static void reset(UnionWelfareData& us, const Value& obj) {
        us.unionId = obj["unionId"].asInt();
        us.teamId = obj["teamId"].asInt();
        us.serviceId = obj["serviceId"].asInt();
        us.serviceGrade = obj["serviceGrade"].asInt();
    }
};

struct UnionMallBoon {
    static constexpr int POSITION_ONE = 1, POSITION_TWO = 2, POSITION_THREE = 3, POSITION_FOUR = 4;

    int id = 0, grade = 0;
    int boonId = 0;  // slot 4: the equipment offered
    int discount = 0, number = 0, quality = 0;
    int position = 0;

    static UnionMallBoon creatModel(const Value& obj) {
        UnionMallBoon b;
        b.id = obj["id"].asInt();
        b.grade = obj["grade"].asInt();
        b.boonId = obj["boonId"].asInt();
        b.discount = obj["discount"].asInt();
        b.number = obj["number"].asInt();
        b.quality = obj["quality"].asInt();
        b.position = obj["position"].asInt();
        return b;
    }
    // The price in union contribution: the slot's full price, times the quality for equipment, times the
    // number and the discount in per cent.
    int price() const;
};

}  // namespace dugout
