// Loads a session once a team is chosen: the team login and its snapshot, then circuits, tables, missions,
// props, equipment, friends, activities and activity settings, each request started from the reply of the
// one before, and finally enters the game. It keeps no state of its own: it writes into the managers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/BaseManager.h"
#include "platform/data/Value.h"

namespace dugout {

struct PackageCenter;
struct Practice;

class InitManager : public BaseManager {
public:
    using Packages = std::vector<std::shared_ptr<PackageCenter>>;

    // Where the load hands what belongs to managers built on top of the core; each installs its part.
    // An entry not installed yet is skipped.
    struct Ports {
        // The gift centre's list of packages: the server's gifts of the snapshot, then the package table.
        std::function<Packages&()> packList;
        // The countdown reward of the snapshot (`countDownData`), for the online-gift timer.
        std::function<void(const Value& countDownData)> receiveTimeGift;
        // The operating activities: emptied when a load starts, then one row at a time.
        std::function<void()> clearActivitys;
        std::function<void(const Value& row)> addActivity;
        // The practice map of the practice table, for the training manager.
        std::function<void(const std::map<int, std::shared_ptr<Practice>>& practiceList)> practiceList;
        // The device's advertising id, asked of the publisher's SDK on the iOS publisher edition only.
        std::function<std::string()> advertisingId;
    };
    Ports ports;

    // Runs the whole chain for the team and ends in GameManager::startGame. An error reply at any step
    // stops it there (the connection's toast says why); entering again starts it over.
    void initData(int teamId);

    // The later steps, each entered only from the one before.
    void loadCircuitData();
    void getFriends();
    void getActivitys();
    void getActivityConfig();

    // Applies a login snapshot (the whole reply message) for the requested team; false, with nothing
    // applied, when a member the session cannot go on without is missing.
    bool applyLogin(const Value& message, int teamId);
    // The members of a snapshot the session cannot go on without, or empty when it has them all.
    static std::vector<std::string_view> missingMembers(const Value& message, int teamId);
    // Orders the gift centre by the level each package asks for; packages of one level keep their order.
    static void sortPackages(Packages& list);

private:
    void onTeamLogin(const Value& message);
    void onCircuitData(const Value& message);
    void loadTables();
    void getMissions();
    void onMissions(const Value& message);
    void getProps();
    void onProps(const Value& message);
    void getEquipments();
    void onEquipments(const Value& message);
    void onFriends(const Value& message);
    void onActivitys(const Value& message);
    void onActivityConfigs(const Value& message);
    void emptyAppendedLists();

    int teamId_ = 0;
};

}  // namespace dugout
