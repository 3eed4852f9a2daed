// One resource update run: towards the server's resource version, it fetches the asset-update list,
// picks the files newer than the stored copies (or than this build, where there is no stored copy),
// downloads them behind the loading screen and records the version as reached.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/events/EventDrive.h"
#include "game/load/AnalysisFileNames.h"
#include "platform/core/Callback.h"
#include "platform/core/Object.h"

namespace dugout {

class AssetsUpdater;

// The loading screen's payload: its bar's share (0 to 100) and the files done of all.
struct AssetsUpdateRatio {
    int ratio = 0;
    int TotalNum = 0;
    int CompletedNum = 0;
};
class BaseView;
class HttpClient;
class UrlLoader;

class AssetsUpdateManager : public Object {
public:
    static constexpr const char* ASSETS_UPDATE = "assets_update";

    // The resource version the current run reaches.
    static inline std::string versionNum;
    // Hands the list fetch to the loading screen, which calls it once it is ready. The loading screen
    // installs it; without it the fetch starts at once.
    static inline std::function<void(const std::shared_ptr<BaseView>&, Callback<>)> onLoadingReady;

    AssetsUpdateManager(std::string versionNum, Callback<> completedFun);
    ~AssetsUpdateManager() override;

    void start();
    // The list fetch; the loading screen calls it once it is ready.
    void loadFileNames();
    // Applies a fetched list: parses, selects, downloads or completes.
    void onFileNames(const std::string& text);

    // The listed names to download: newer than the stored copy, or than the running build without one.
    // Names that would leave the storage folder are never selected.
    static std::vector<std::string> select(const AnalysisFileNames& list, long long buildTime);
    // The loading screen's share for a progress report.
    static int ratioOf(double bytesLoaded, double total, int totalNum, int completedNum);

    const AssetsUpdater* updater() const { return updater_.get(); }

private:
    void onListFailed(const std::string& why);
    void onProgress(const EventPayload& par);
    void completed();

    std::string version_;
    Callback<> completedFun_;
    AnalysisFileNames list_;
    std::vector<std::string> selected_;
    std::shared_ptr<AssetsUpdater> updater_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<UrlLoader> loader_;
};

}  // namespace dugout
