// The per-device settings and one-time reminders: the last server, the versions of the stored resources,
// the sound switches, tutorial progress, and the flags that make a prompt or a request happen only once.
// Every part of the client reads and writes them only through these accessors.
//
// Most setters write the store to the device at once; the prompt flags and the world-cup counts stay in
// memory until the next flushing write or flushAll().
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dugout {

class KeyValueStore;
class Value;

class LocalStorage {
public:
    // Opens the store named by the application id in `folder`; until then (and in tests) the store lives
    // in memory only.
    static void open(const std::filesystem::path& folder, const std::string& appId);
    static KeyValueStore& sharedObject();

    static std::optional<std::string> serverId();
    static void setServerId(const std::string& id);
    static std::string userName();
    static void setUserName(const std::string& name);
    static std::string version();
    static void setVersion(const std::string& v);
    static std::string version_timestamp();
    static void setVersion_timestamp(const std::string& v);

    // True means on; stored inverted, so that an absent key reads as on.
    static bool soundEffOpen();
    static void setSoundEffOpen(bool on);
    static bool soundBgOpen();
    static void setSoundBgOpen(bool on);
    static bool sysmsgOpen();
    static void setSysmsgOpen(bool on);

    // A list kept for the accounts used on this device; null when none was stored.
    static const Value& accountArr();
    static void setAccountArr(Value list);

    // The completed tutorial step groups of the team of that name.
    static std::vector<int> complete_guide(const std::string& teamName);
    static void setComplete_guide(const std::string& teamName, const std::vector<int>& groups);

    static bool getPlayerTrainingHasPrompt(long long teamId);
    static void setPlayerTrainingHasPrompt(long long teamId);
    static bool getPlayerBreakHasPrompt(long long teamId);
    static void setPlayerBreakHasPrompt(long long teamId);

    // Whether this application version's gift is still to be asked for on that server and team.
    static bool getisActive(const std::string& serverId, long long teamId);
    static void setisActive(const std::string& serverId, long long teamId);

    // The win count last shown for a national team; -1 when none (0 counts as none).
    static int getWorldCupNameInfo(long long teamId);
    static void setWorldCupNameInfo(long long teamId, int winNum);

    static bool getIsActiveRecharge(const std::string& serverId, long long teamId, const std::string& id);
    static void setIsActiveRecharge(const std::string& serverId, long long teamId, const std::string& id, bool stat);

    static void flushAll();
    // Removes every key, in memory and on the device.
    static void clearShared();
};

}  // namespace dugout
