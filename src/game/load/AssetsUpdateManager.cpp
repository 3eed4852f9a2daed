/*
 * Runs a resource update from the version check to the final callback. start() ends at once if the
 * version is already recorded; otherwise the list is fetched, select() picks the names, and an
 * AssetsUpdater downloads them while its progress is passed on as one percentage. Each successful
 * path ends in completed(), which records the version. A list that fails to load goes straight to
 * the callback instead.
 */
#include "game/load/AssetsUpdateManager.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Dialogs.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/TextId.h"
#include "game/load/AssetsUpdater.h"
#include "game/manager/SystemUtil.h"
#include "game/utils/DateUtil.h"
#include "game/utils/FileManager.h"
#include "game/utils/LocalStorage.h"
#include "platform/core/Log.h"
#include "platform/core/Num.h"
#include "platform/io/Files.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlLoader.h"

namespace dugout {
namespace {
constexpr TextId kOk{100451};
constexpr const char* kRestart = "系统资源更新完成，请重新进入游戏";
}  // namespace

AssetsUpdateManager::AssetsUpdateManager(std::string version, Callback<> completedFun)
    : version_(std::move(version)), completedFun_(std::move(completedFun)) {
    versionNum = version_;
}

AssetsUpdateManager::~AssetsUpdateManager() = default;

void AssetsUpdateManager::start() {
    if (version_ == LocalStorage::version_timestamp()) {
        completed();
        return;
    }
    auto& gm = GameManager::getInstance();
    // The view stays null without a view manager; the hook, if installed, is called all the same.
    auto view = gm.viewManager ? gm.viewManager->openView(UIType::LOADING) : nullptr;
    if (!onLoadingReady) {
        // Without a loading screen to wait for, the fetch starts at once.
        loadFileNames();
        return;
    }
    onLoadingReady(view, Callback<>(this, &AssetsUpdateManager::loadFileNames));
}

void AssetsUpdateManager::loadFileNames() {
    http_ = std::make_unique<HttpClient>();
    loader_ = std::make_unique<UrlLoader>(*http_, Config::installDirectory(), Config::storageDirectory());
    std::string url = Config::dynamicAssetsUrl + Config::curResourceUrl() + "/" + AnalysisFileNames::FILE_NAMES;
    loader_->load(
        url,
        UrlLoader::Done::bind(
            this, [this](const UrlLoader::Bytes& bytes) { onFileNames(std::string(bytes.begin(), bytes.end())); }),
        UrlLoader::Failed(this, &AssetsUpdateManager::onListFailed));
}

void AssetsUpdateManager::onListFailed(const std::string& why) {
    // The version is not recorded as reached: the next server-list reply asks for the list again.
    log::warn("AssetsUpdateManager", "the asset-update list does not load: {}", why);
    if (completedFun_) completedFun_();
}

void AssetsUpdateManager::onFileNames(const std::string& text) {
    // An empty list means there is nothing to fetch, so the version still counts as reached.
    if (text.empty()) {
        completed();
        return;
    }
    list_.analysisFileNames(text);
    selected_ = select(list_, Config::getBuildTime());
    if (selected_.empty()) {
        completed();
        return;
    }
    // Registered before startLoad() so that the first progress reports are not missed.
    EventDrive::registerEvent(AssetsUpdater::ASSETS_UPDATE_PROGRESS,
                              EventHandler(this, &AssetsUpdateManager::onProgress));
    updater_ = std::make_shared<AssetsUpdater>(selected_, list_, Callback<>(this, &AssetsUpdateManager::completed));
    updater_->startLoad();
}

std::vector<std::string> AssetsUpdateManager::select(const AnalysisFileNames& list, long long buildTime) {
    std::vector<std::string> chosen;
    for (const auto& name : list.getFileNames()) {
        auto stored = FileManager::storagePath(Config::curResourceUrl() + "/" + name);
        // The path check runs before the disk is looked at, so a name that leads outside the
        // folder is never even probed.
        if (!stored || name.starts_with("/")) {
            log::warn("AssetsUpdateManager", "the listed name \"{}\" leaves the storage folder; skipped", name);
            continue;
        }
        std::int64_t listed = list.getModificationDate(name);
        if (listed <= 0) continue;  // a time that is not a number selects nothing
        // With a stored copy, both times are in milliseconds and the listed one must be strictly
        // later; an equal time keeps the copy. Without one, the listed time is first converted to
        // the form of buildTime, so buildTime must not be passed in milliseconds.
        if (auto modified = files::modifiedMillis(*stored); modified && files::exists(*stored)) {
            if (*modified < listed) chosen.push_back(name);
        } else if (buildTime < DateUtil::formatToYYMMDDHHMM(listed)) {
            chosen.push_back(name);
        }
    }
    return chosen;
}

int AssetsUpdateManager::ratioOf(double bytesLoaded, double total, int totalNum, int completedNum) {
    if (totalNum <= 0) return 100;
    double share = completedNum / static_cast<double>(totalNum);
    // Adds the current file's part of its own slice. With 1 of 4 files done and 50 of 200 bytes
    // loaded, the share is 0.25 + 0.25 * 0.25 = 0.3125, so 31. An unknown total of 0 adds nothing.
    if (total > 0 && bytesLoaded <= total) share += (1.0 / totalNum) * (bytesLoaded / total);
    // The cap is needed for the updater's last report, which has all files done and 1 of 1 bytes:
    // with 4 files the share is 1.25.
    return std::min(100, toInt(share * 100));
}

void AssetsUpdateManager::onProgress(const EventPayload& par) {
    auto p = payloadAs<AssetsProgress>(par);
    int ratio = ratioOf(static_cast<double>(p.bytesLoaded), static_cast<double>(p.total), p.TotalNum, p.CompletedNum);
    EventDrive::doEvent(ASSETS_UPDATE, AssetsUpdateRatio{ratio, p.TotalNum, p.CompletedNum});
}

void AssetsUpdateManager::completed() {
    // Recorded before the restart branch, which returns without calling completedFun_; otherwise
    // the restarted game would begin the same update again.
    LocalStorage::setVersion_timestamp(version_);
    if (AssetsUpdater::isResetApp) {
        AlertRequest box;
        box.text = kRestart;
        box.okLabel = LanguageBag::getWords(kOk);
        box.onOk = [] { SystemUtil::closeApp(); };
        Dialogs::showAlert(box);
        return;
    }
    if (completedFun_) completedFun_();
}

}  // namespace dugout
