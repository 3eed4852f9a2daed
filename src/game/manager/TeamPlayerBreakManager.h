// The rules of breaking a card through its level cap: which cards may break, which duplicates may be
// given up for it, how many, what it costs, whether it takes a lineup over the salary cap, and the
// one-time fetch of the server's cost map that the break-through screen waits for.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/data/Value.h"

namespace dugout {

class TeamPlayerBreakManager : public BaseManager {
public:
    using Card = std::shared_ptr<DataModules::TeamPlayer>;
    using Cards = std::vector<Card>;

    // How the manager reaches the server; the reply comes only on success.
    std::function<void(std::string_view serviceId, Value params, std::function<void(const Value& rsp)> reply)> send;

    // The server's cost map; null until its first answer, then kept.
    Value fpNeed;

    static int getBreakNeedCards(int breakCount);
    static int getBreakNeedCardsByTeamPlayer(const DataModules::TeamPlayer* teamPlayer);

    // Cards that may be broken through now, strongest first.
    Cards forMainCardTeamPlayers() const;
    // Duplicates that may be given up for mainCard, strongest first.
    Cards getAddCardByMainCardList(const DataModules::TeamPlayer& mainCard) const;
    void initBreakFp(std::function<void()> done);
    // True when breaking mainCard through would take a lineup holding it over the salary cap.
    bool xinJinChaoChu(const DataModules::TeamPlayer& mainCard) const;
};

}  // namespace dugout
