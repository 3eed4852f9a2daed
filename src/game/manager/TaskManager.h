// The club's missions: their definitions, the club's missions under way or waiting for their reward in
// display order, the counts the main face and the union screen show, and the tap that claims a reward or
// goes where the mission is played.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TaskDefine.h"
#include "game/modules/DataModules/TaskVo.h"
#include "platform/data/Value.h"

namespace dugout {

class TaskManager : public BaseManager {
public:
    static constexpr std::string_view UPDATE_TASKLIST = "update_taskList";
    static constexpr std::string_view SHOW_TASK_DETAIL_VIEW = "SHOW_TASK_DETAIL_VIEW";
    static constexpr std::string_view HANDLER_TASK_CLIK = "handler_task_clik";
    static constexpr int FLY_TYPE_REWARD = 2;

    // How a tap reaches the server, the reward fly-in and the shortcut links.
    struct Ports {
        // `granted` runs when the server has granted the request.
        std::function<void(std::string_view serviceId, Value params, std::function<void()> granted)> send;
        std::function<void(int flyType)> setFlyType;
        // The experience a claimed reward gave each card of the eleven, for the reward window to name: the cards
        // come as updates of their own, which the window does not count.
        std::function<void(int playerExp)> elevenGainedExp;
        std::function<void(const std::string& navigation)> exec;
    };
    Ports ports;

    // The mission table's own map after login, an empty map of the manager's own before and after.
    const std::map<int, std::shared_ptr<TaskDefine>>* missionDefineData = &empty_;
    std::vector<TaskVo> missionlist;

    TaskManager();
    // Registers the tap handler; run once the manager is held by a shared pointer, and again by destroy.
    void listen();

    // The load reply's list: missions under way or waiting refresh their entry or are added, then sorted.
    void receiveLogin(const Value& list);
    // One mission pushed by the server; answers whether the list changed, for the push to announce.
    bool missionMsg(const Value& mission);

    const TaskVo* getCurrentNainTask() const;
    int getMainFinshNum() const;
    bool isHasReward() const;
    bool hasTaskFinsh() const;
    // [done, under way or done] over the daily missions; nothing when there are none.
    std::optional<std::pair<int, int>> getDayFinshNum() const;
    int getUnionTaskCount() const;
    int getDayUnionTaskCount() const;

    // Whether a comes before b in the list.
    static bool listedBefore(const TaskVo& a, const TaskVo& b);

    void destroy() override;

private:
    void onTap(const EventPayload& par);
    bool merge(const TaskVo& mission);
    void sort();
    bool hasUnion() const;

    static inline const std::map<int, std::shared_ptr<TaskDefine>> empty_;
};

}  // namespace dugout
