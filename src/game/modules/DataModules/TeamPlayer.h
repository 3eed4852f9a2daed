// An owned player card: one copy of a catalogue footballer with its own level, experience, attributes,
// salary, break-throughs, lineup slot and training state.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/events/EventDrive.h"
#include "game/modules/DataModules/Lineup.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/UserEquipment.h"
#include "platform/core/Object.h"
#include "platform/data/Value.h"

namespace dugout::DataModules {

// The card's wire members, apart from the card object so that a card can be copied for a calculation.
struct TeamPlayerFields {
    int updateType = 0;
    int id = 0;
    int playerId = 0;
    int teamId = 0;
    int position = 0;
    int currPosition = 0;
    int grade = 0, exp = 0, maxExp = 0, maxLevel = 0;
    int breakCount = 0;
    int attack = 0, organize = 0, defense = 0, goalkeep = 0;
    int shoot = 0, breakThrough = 0, pass = 0, velocity = 0, interception = 0, slideTackle = 0, save = 0, hitOut = 0;
    int maxAttack = 0, maxBreakThrough = 0, maxShoot = 0, maxOrganize = 0, maxVelocity = 0, maxPass = 0, maxDefense = 0,
        maxInterception = 0, maxSlideTackle = 0, maxGoalkeep = 0, maxSave = 0, maxHitOut = 0;
    int cap = 0, maxCap = 0;
    int salary = 0, price = 0, outExp = 0;
    int trainPoint = 0, isHold = 0;
    double createTime = 0;
    int height = 0, weight = 0, age = 0, number = 0;
    int logoId = 0;
    int shootSkill = 0, maxShootSkill = 0;
    int practicePosition = 0;
    double finishPracticeTime = 0;
    std::array<int, 4> practiceTimes{};
    int replaceStatus = 0;
    std::string storedName;
};

class TeamPlayer : public Object, public TeamPlayerFields {
public:
    static constexpr std::string_view TRAINING_COMPLETED = "training_completed";
    static constexpr int MAX_BREAK_COUNT = 3;

    // The club's lineups and the pieces a card wears, as the lineup and equipment managers keep them.
    static inline std::function<std::vector<std::shared_ptr<Lineup>>()> lineupList;
    static inline std::function<std::vector<std::shared_ptr<UserEquipment>>(int cardId)> wornEquipment;
    // Asks the server for a footballer's price trend and hands the reply's list on.
    static inline std::function<void(int playerId, std::function<void(const Value& trendList)>)> queryPlayerTrend;

    static std::shared_ptr<TeamPlayer> getData(const Value& obj);
    // Assigns every field, whether obj carries it or not: updates carry the whole card. A future training
    // end starts the card's training watch. A null object changes nothing.
    static void reset(TeamPlayer& tp, const Value& obj);
    // The same card for a calculation: no training watch of its own.
    std::shared_ptr<TeamPlayer> copy() const;
    // A preview card of a catalogue footballer, at grade 1.
    static std::shared_ptr<TeamPlayer> getTeamPlayerByPlayerId(int playerId);

    static int getStarCount(int quality);
    static int getColorByBreakCount(int quality, int breakCount);
    // The shown strength after the card's next break-through.
    static int getTeamPlayerBreakCap(const TeamPlayer& teamPlayer);

    // The catalogue entry, found on first use and kept; null for an unknown footballer.
    std::shared_ptr<Player> player() const;
    int quality() const;
    int color() const { return getColorByBreakCount(quality(), breakCount); }
    int starCount() const { return getStarCount(color()); }
    int displayCapValue() const;
    int nextBreakMaxLevel() const { return maxLevel + 5; }
    // A replaced card carries the season mark before its name.
    std::string name() const { return replaceStatus == 0 ? storedName : "'14" + storedName; }
    void setName(std::string n) { storedName = std::move(n); }
    bool isMainPlayer() const;
    bool isInLineup(int linupType) const;
    bool canLevelUp() const { return grade < maxLevel; }
    bool canBreak() const { return grade >= maxLevel && breakCount < MAX_BREAK_COUNT; }
    bool isHaveEqup() const;
    int getTrainingProperty(int type) const;
    int getEquipPropertyByName(std::string_view propertyName) const;
    int getEquipPropertyByOrder(int order) const;
    int getEquipPropertyByType(int type) const;
    bool isWatchingTraining() const { return watching_; }
    // Hands the card's price trend to fun: at once for a card without a market, from the list kept today,
    // or fetched afresh on another calendar day.
    void getTrendListByPlayerId(std::function<void(const Value&)> fun, std::int64_t deviceNowMs);

private:
    void watchTraining();
    void onSecond(const EventPayload&);

    mutable std::shared_ptr<Player> player_;
    bool watching_ = false;
    Value trendList_;
    bool haveTrend_ = false;
    std::int64_t trendTime_ = 0;
};

}  // namespace dugout::DataModules
