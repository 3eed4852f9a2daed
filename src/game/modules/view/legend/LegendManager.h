// The legend copies: the club's progress in every copy (a short series of stages for one legend player),
// entering a copy's stage list, handing a legend stage to the challenge dialog, and noticing the push that
// brings a copy to its full 24 stars.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/Circuit.h"
#include "net/ServiceManager.h"
#include "platform/data/Value.h"

namespace dugout {

class CircuitManager;
struct TeamStat;

class LegendManager : public BaseManager {
public:
    static constexpr int VIEW_LEGEND_STAGES = 123;
    static constexpr int VIEW_CHALLENGE = 107;
    // A copy's crowns come at these star sums, whatever its number of stages.
    static constexpr int CROWN_1 = 8, CROWN_2 = 16, CROWN_3 = 24;

    using Reply = ServiceManager::Reply;
    struct Ports {
        std::function<void(std::string_view serviceId, Value params, Reply reply)> send;
        std::function<void(int viewId, bool closeOther)> openView;
        std::function<const TeamStat*()> teamStat;
        std::function<CircuitManager*()> career;
    };

    LegendManager();

    Ports ports;

    int curEcytpeType = 0;
    std::map<int, TeamCircuit> curEctypeCircuitData;
    // Absent until the progress has loaded.
    std::optional<std::map<int, std::vector<TeamCircuit>>> fbTongguanData;
    std::map<int, std::vector<std::shared_ptr<Circuit>>> baseData;
    int stopFbIndex = 0;
    int shareType = 0;

    // Hands the legend stage push to this manager.
    void registerMerges();

    void dareEctype(const std::shared_ptr<Circuit>& stage);
    void inEctype(int copy);
    // Makes `copy` the one shown, with the club's records in it as far as they have arrived.
    void chooseCopy(int copy);
    void getFBData(std::function<void()> callback);
    void updateFBData(const Value& record);
    bool isCanopenFb(int circuitId) const;
    bool isCopyOpen(int copy) const;
    // 0-3 from the copy's star sum; the first crown also needs every stage of the copy played.
    int crownLevel(int copy) const;
    static std::string crownBadge(int level);
    int starSum(int copy) const;
    // The push of one legend stage record: marks a copy that lands exactly on full stars, then merges.
    void circuitUpdated(const Value& record);

    void destroy() override;

private:
    const TeamStat* stat() const { return ports.teamStat ? ports.teamStat() : nullptr; }
};

}  // namespace dugout
