// The all-star circuits: stage groups that open for a daily window, each belonging to one activity. Holds
// the groups' stages and the club's records, keeps each group's window, tells the competition hub whether
// a window is open, and hands a stage to the challenge dialog.
#pragma once

#include <cstdint>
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

class GameStarManager : public BaseManager {
public:
    static constexpr int VIEW_CHALLENGE = 107;
    static constexpr int VIEW_GAMESTAR_STAGES = 1042;
    // Plays a stage allows a day.
    static constexpr int DAILY_PLAYS = 2;
    static constexpr std::int64_t DAY_MS = 86400000;
    static constexpr std::string_view TEXT_NO_PLAYS_LEFT = "50010108";

    // A group's daily window on the server clock; the ends move a day on as they pass.
    struct Window {
        std::int64_t startDataTime = 0;
        std::int64_t endDataTime = 0;
        // Moves each passed end a day on until both lie ahead; true when the window is open now.
        bool roll(std::int64_t now);
        bool isOpen(std::int64_t now) const { return startDataTime < now && now < endDataTime; }
    };

    using Reply = ServiceManager::Reply;
    struct Ports {
        std::function<void(std::string_view serviceId, Value params, Reply reply)> send;
        std::function<void(int viewId, bool closeOther)> openView;
        std::function<void(const std::string& text)> toast;
        // Whether the club has the stamina; when not, it offers to buy some.
        std::function<bool(int need)> judgePower;
        std::function<CircuitManager*()> career;
        std::function<std::int64_t()> serverTime;
    };

    GameStarManager();

    Ports ports;

    std::map<int, std::vector<std::shared_ptr<Circuit>>> startAllStarFB;
    std::optional<std::map<int, TeamCircuit>> tongguanAllStarFB;
    std::map<int, Window> windows;  // by group type
    int showCircuitType = 0;

    // The time of day of a cron text (seconds, minutes and hours first) on the day of `now`, in the
    // device's time zone; none for a text of fewer than six fields.
    static std::optional<std::int64_t> cronTimeOn(std::string_view cron, std::int64_t now);

    // Groups the all-star stages of the career table by type and sets each group's window from its
    // activity's start and end texts.
    void initBaseCircuitData();
    void getStartAllStarFB(std::function<void()> callback = {});
    void starpk(const std::shared_ptr<Circuit>& stage);
    bool getOpenFlag();

    void destroy() override;

private:
    std::int64_t now() const;
};

}  // namespace dugout
