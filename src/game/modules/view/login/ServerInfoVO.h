// One game server of the server list: where it is, how full it is, which region and lists it belongs to.
#pragma once

#include <memory>
#include <string>

#include "platform/data/Value.h"

namespace dugout {

struct ServerInfoVO {
    static constexpr int RUNSTATUS_MAINTAIN = 5;

    std::string id;
    std::string name;
    int manageStatus = 0;
    std::string addr;
    int port = 0;
    std::string config;  // a JSON object in text form: message_type, payBaseUrl
    int runStatus = 0;
    std::string version;
    std::string targetId;
    std::string oldName;
    std::string description;
    int region = 0;
    int maxCount = 0;
    int onlineCount = 0;
    bool isSuggest = false;
    int sort = 0;

    static std::shared_ptr<ServerInfoVO> getData(const Value& obj);
    // Copies the keys that obj has; the counts only together, when maxCount is present.
    static void reset(ServerInfoVO& record, const Value& obj);

    // Whether a player is turned away as the server stands: under maintenance, or counted as full.
    bool isMaintained() const { return runStatus == RUNSTATUS_MAINTAIN; }
    bool isFull() const { return onlineCount > 0 && onlineCount >= maxCount; }
};

}  // namespace dugout
