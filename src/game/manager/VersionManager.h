// After the server list has arrived: offers or forces an update of the application when the server's
// code version is newer, then brings the stored resources up to the server's resource version.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseManager.h"
#include "platform/core/Callback.h"

namespace dugout {

class AssetsUpdateManager;

class VersionManager : public BaseManager {
public:
    // `callBack` opens the server-select screen: called once, unless an update is forced or chosen, the
    // code version cannot be compared, or the resources ask for a restart.
    void updateVersion(Callback<> callBack, const std::string& code_version, const std::string& res_version);

    // The index of the first part in which the server's version is higher, or -1 when it is not; -2
    // when the two cannot be compared (the server's has under three parts and another count).
    static int compareVersions(const std::string& server, const std::string& app);

private:
    void offerUpdate(int index);
    void startAppUpdate();
    void continueWithResources();

    Callback<> callBack_;
    std::string resVersion_;
    std::shared_ptr<AssetsUpdateManager> run_;
};

}  // namespace dugout
