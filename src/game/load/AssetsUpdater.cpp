/*
 * Works through the chosen names one at a time, with completed_ as both the count of finished
 * files and the index of the current one. onBytes() stores a file and tests it on disk; code files
 * then take a detour through onSignature(), while others are applied directly. next() moves the
 * index on and either loads again or reports the end. Errors leave the index alone, so a retry
 * repeats the same file.
 */
#include "game/load/AssetsUpdater.h"

#include "game/core/Config.h"
#include "game/core/Dialogs.h"
#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/gameConfigData/TextId.h"
#include "game/utils/FileManager.h"
#include "platform/core/Log.h"
#include "platform/data/Signature.h"
#include "platform/io/Files.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlLoader.h"

namespace dugout {
namespace {

constexpr TextId kDownloadFailed{50010119};
constexpr TextId kOk{100451};
constexpr const char* kStoredBadly = "文件加载失败，请重新加载！";

bool isCode(const std::string& name) {
    return files::extension(name) == ".swf";
}

}  // namespace

AssetsUpdater::AssetsUpdater(std::vector<std::string> fileNameList, const AnalysisFileNames& analysisFileNames,
                             Callback<> completeFun)
    : names_(std::move(fileNameList)),
      list_(analysisFileNames),
      completeFun_(std::move(completeFun)),
      baseUrl_(Config::dynamicAssetsUrl + Config::curResourceUrl()),
      http_(std::make_unique<HttpClient>()),
      loader_(std::make_unique<UrlLoader>(*http_, Config::installDirectory(), Config::storageDirectory())) {}

AssetsUpdater::~AssetsUpdater() = default;

int AssetsUpdater::getRatio() const {
    // Whole files only, rounded down: 1 of 3 gives 33. The empty case is caught first to avoid
    // dividing by zero.
    return names_.empty() ? 0 : completed_ * 100 / getTotalNum();
}

void AssetsUpdater::startLoad() {
    // With no names, currentName() would read past the end of the list, so the run completes here.
    if (names_.empty()) {
        completeFun_();
        return;
    }
    loadCurrent();
}

void AssetsUpdater::loadCurrent() {
    loader_->load(baseUrl_ + "/" + currentName(), UrlLoader::Done(this, &AssetsUpdater::onBytes),
                  UrlLoader::Failed(this, &AssetsUpdater::onError),
                  UrlLoader::Progress(this, &AssetsUpdater::onProgress));
}

void AssetsUpdater::onProgress(std::uint64_t loaded, std::uint64_t total) {
    raiseProgress(loaded, total);
}

void AssetsUpdater::raiseProgress(std::uint64_t loaded, std::uint64_t total) {
    EventDrive::doEvent(ASSETS_UPDATE_PROGRESS, AssetsProgress{loaded, total, getTotalNum(), completed_});
}

void AssetsUpdater::onError(const std::string& why) {
    log::warn("AssetsUpdater", "{} does not download: {}", currentName(), why);
    showRetry(LanguageBag::getWords(kDownloadFailed));
}

void AssetsUpdater::showRetry(const std::string& text) {
    resLaodError = false;
    AlertRequest box;
    box.text = text;
    box.okLabel = LanguageBag::getWords(kOk);
    // The box can outlive this updater, so it holds a weak pointer and does nothing once the
    // updater is gone. The locked pointer also keeps the object alive during the call. This needs
    // the updater to be owned by a shared_ptr.
    box.onOk = [weak = std::weak_ptr<Object>(sharedFrom(this)), this] {
        if (auto self = weak.lock()) loadCurrent();
    };
    Dialogs::showAlert(box);
}

void AssetsUpdater::onBytes(const std::vector<std::uint8_t>& bytes) {
    const std::string stored = Config::curResourceUrl() + "/" + currentName();
    FileManager::writeFileToAppStorage(stored, bytes);
    auto file = FileManager::storagePath(stored);
    if (!file || !list_.isTheFile(*file, currentName())) {
        // A bad file must not stay: its fresh modification time would make a later
        // AssetsUpdateManager::select() take it for up to date.
        if (file && files::exists(*file)) files::removeFile(*file);
        resLaodError = true;
        showRetry(kStoredBadly);
        return;
    }
    if (isCode(currentName())) {
        // Code runs only with its signature, which the server publishes beside the file.
        pending_ = bytes;
        // The signature arrives through a callback of its own, so the module's bytes wait in
        // pending_ until then. If the signature fails to load, the retry starts again with the
        // module itself.
        loader_->load(baseUrl_ + "/" + currentName() + ".sig", UrlLoader::Done(this, &AssetsUpdater::onSignature),
                      UrlLoader::Failed(this, &AssetsUpdater::onError));
        return;
    }
    apply(currentName(), bytes);
    next();
}

void AssetsUpdater::onSignature(const std::vector<std::uint8_t>& bytes) {
    const std::string stored = Config::curResourceUrl() + "/" + currentName();
    auto file = FileManager::storagePath(stored);
    auto key = signature::publicKeyFromText(Config::publicKey);
    // A missing path, an unreadable key and a failed check are treated alike: the file is dropped
    // but counted as done, so the run goes on without a retry box.
    if (!file || !key || !signature::verify(pending_, bytes, *key)) {
        // A module that does not verify would never run; keeping it would only shadow nothing.
        log::error("AssetsUpdater", "{} is not signed for this game; it is not kept", currentName());
        if (file) files::removeFile(*file);
        pending_.clear();
        next();
        return;
    }
    FileManager::writeFileToAppStorage(stored + ".sig", bytes);
    // Applied only after the check, since for the main module this sets isResetApp and so leads to
    // the restart box.
    apply(currentName(), pending_);
    pending_.clear();
    next();
}

void AssetsUpdater::apply(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    if (files::extension(name) == ".dp") {
        if (name.find("language.dp") != std::string::npos) {
            LanguageCofObj::init(bytes);
        } else if (auto& tables = GameManager::getInstance().configManager) {
            // The table is named by the file name without folder and extension, so "x/t_lineup.dp"
            // loads as "t_lineup".
            std::string table = files::stem(name);
            tables->getGameCof(table, bytes);
        }
    }
    // Compares the bare file name, so the main module is recognised in whatever folder it is
    // listed.
    if (files::stem(name) + files::extension(name) == AnalysisFileNames::MAIN_SWF_NAME) isResetApp = true;
}

void AssetsUpdater::next() {
    // Counted before the test, so after the last file completed_ equals the total and
    // currentName() must no longer be called.
    ++completed_;
    if (completed_ < getTotalNum()) {
        loadCurrent();
        return;
    }
    // A closing report of 1 of 1 bytes, with every file counted, brings the bar to its end before
    // the completion callback.
    raiseProgress(1, 1);
    completeFun_();
}

}  // namespace dugout
