// Downloads the selected files of the asset-update list one after another into the storage folder,
// tests each against its listed size, and applies tables and the language file at once.
//
// A failed download or a file of the wrong size brings a box whose only button fetches the same file
// again; what is done stays done. A stored code file (the main module, a movie) is fetched together with
// its signature, kept beside it, without which it never runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/load/AnalysisFileNames.h"
#include "platform/core/Callback.h"
#include "platform/core/Object.h"

namespace dugout {

class HttpClient;
class UrlLoader;

// The payload of a download progress report: bytes of the current file, and the files.
struct AssetsProgress {
    std::uint64_t bytesLoaded = 0;
    std::uint64_t total = 0;
    int TotalNum = 0;
    int CompletedNum = 0;
};

class AssetsUpdater : public Object {
public:
    static constexpr const char* ASSETS_UPDATE_PROGRESS = "LoadFilesFromOneFolderProgress";

    // Set once a main module has been stored; the game must then be started again.
    static inline bool isResetApp = false;
    // Set when the file just stored failed its test; cleared when the retry box shows.
    static inline bool resLaodError = false;

    AssetsUpdater(std::vector<std::string> fileNameList, const AnalysisFileNames& analysisFileNames,
                  Callback<> completeFun);
    ~AssetsUpdater() override;

    void startLoad();
    int getCompletedNum() const { return completed_; }
    int getTotalNum() const { return static_cast<int>(names_.size()); }
    int getRatio() const;

private:
    void loadCurrent();
    void onBytes(const std::vector<std::uint8_t>& bytes);
    void onSignature(const std::vector<std::uint8_t>& bytes);
    void onError(const std::string& why);
    void onProgress(std::uint64_t loaded, std::uint64_t total);
    void storedAndTested();
    void apply(const std::string& name, const std::vector<std::uint8_t>& bytes);
    void next();
    void showRetry(const std::string& text);
    void raiseProgress(std::uint64_t loaded, std::uint64_t total);
    const std::string& currentName() const { return names_[static_cast<std::size_t>(completed_)]; }

    std::vector<std::string> names_;
    AnalysisFileNames list_;
    Callback<> completeFun_;
    std::string baseUrl_;
    int completed_ = 0;
    std::vector<std::uint8_t> pending_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<UrlLoader> loader_;
};

}  // namespace dugout
