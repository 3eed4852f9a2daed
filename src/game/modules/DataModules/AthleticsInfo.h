// The club's arena state: its rivals, the arena's top clubs, its rank and the times of the next reward and
// of double points; and one fight of the arena history.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/gameConfigData/Ordinals.h"
#include "platform/data/Value.h"

namespace dugout {

struct Rival {
    static constexpr int RIVAL_RESULT_WIN = 1, RIVAL_RESULT_LOSE = -1, RIVAL_RESULT_NULL = 0;

    int teamId = 0;
    std::string teamName;
    int teamLogo = 0, grade = 0, cap = 0, currLineup = 0;
    int result = 0;  // a beaten rival cannot be challenged again
    std::int64_t lastChallenged = 0;

    static Rival getData(const Value& obj) {
        Rival r;
        r.teamId = obj["teamId"].asInt();
        r.teamName = obj["teamName"].asString();
        r.teamLogo = obj["teamLogo"].asInt();
        r.grade = obj["grade"].asInt();
        r.cap = obj["cap"].asInt();
        r.currLineup = obj["currLineup"].asInt();
        r.result = obj["result"].asInt();
        r.lastChallenged = obj["lastChallenged"].asInt64();
        return r;
    }
    bool canChallenge() const { return result != RIVAL_RESULT_WIN; }
};

struct Athletics {
    int teamId = 0;
    std::string teamName;
    int rank = 0;
    std::string details, reward;
    int lastRival = 0;
    bool lastResult = false;
    std::int64_t lastChallengeTime = 0, createTime = 0, updateTime = 0;
    int tacticalIntegral = 0, lastTacticalIntegral = 0, prestige = 0, lastPrestige = 0;

    static Athletics getData(const Value& obj) {
        Athletics a;
        a.teamId = obj["teamId"].asInt();
        a.teamName = obj["teamName"].asString();
        a.rank = obj["rank"].asInt();
        a.details = obj["details"].asString();
        a.reward = obj["reward"].asString();
        a.lastRival = obj["lastRival"].asInt();
        a.lastResult = obj["lastResult"].asBool();
        a.lastChallengeTime = obj["lastChallengeTime"].asInt64();
        a.createTime = obj["createTime"].asInt64();
        a.updateTime = obj["updateTime"].asInt64();
        a.tacticalIntegral = obj["tacticalIntegral"].asInt();
        a.lastTacticalIntegral = obj["lastTacticalIntegral"].asInt();
        a.prestige = obj["prestige"].asInt();
        a.lastPrestige = obj["lastPrestige"].asInt();
        return a;
    }
    // The ordinal suffix shown after a rank: the arena marks only the first three places with it, and writes
    // every other place as its bare number.
    static std::string title(int rank) { return rank >= 1 && rank <= 3 ? ordinalSuffix(rank) : ""; }
};

struct Situation {
    static constexpr int RESULT_WIN = 1, RESULT_LOSE = 0;

    std::string challenger;
    int challengerId = 0;
    std::string challenged;
    int challengedId = 0;
    int result = 0;
    int tacticalIntegral = 0, prestige = 0;
    std::int64_t challengeTime = 0;

    static Situation getData(const Value& obj) {
        Situation s;
        s.challenger = obj["challenger"].asString();
        s.challengerId = obj["challengerId"].asInt();
        s.challenged = obj["challenged"].asString();
        s.challengedId = obj["challengedId"].asInt();
        s.result = obj["result"].asInt();
        s.tacticalIntegral = obj["tacticalIntegral"].asInt();
        s.prestige = obj["prestige"].asInt();
        s.challengeTime = obj["challengeTime"].asInt64();
        return s;
    }
};

struct AthleticsInfo {
    int tacticalIntegral = 0;
    int rank = 0;
    int refreshTimes = 0, resetTimes = 0;
    int sweepReward = 0;
    double receiveTime = 0;    // when the next rank reward is paid
    double doubleEndTime = 0;  // until when double points run
    std::vector<Rival> rivals;
    std::vector<Athletics> topTeams;
    std::vector<Situation> situations;

    static AthleticsInfo getData(const Value& obj) {
        AthleticsInfo ai;
        reset(ai, obj);
        return ai;
    }
    // Appends the rivals and top clubs to those held.
    static void reset(AthleticsInfo& ai, const Value& obj) {
        ai.tacticalIntegral = obj["tacticalIntegral"].asInt();
        ai.rank = obj["rank"].asInt();
        ai.refreshTimes = obj["refreshTimes"].asInt();
        ai.resetTimes = obj["resetTimes"].asInt();
        ai.sweepReward = obj["sweepReward"].asInt();
        ai.receiveTime = obj["receiveTime"].asNumber();
        ai.doubleEndTime = obj["doubleEndTime"].asNumber();
        for (const auto& r : obj["rivals"].elements()) ai.rivals.push_back(Rival::getData(r));
        for (const auto& t : obj["topTeams"].elements()) ai.topTeams.push_back(Athletics::getData(t));
    }
};

}  // namespace dugout
