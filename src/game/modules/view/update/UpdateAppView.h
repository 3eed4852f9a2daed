// The Android application update: downloads the new package through the publisher's SDK, shows the
// progress, and hands the package to the installer once it has passed the signature check. A failed
// download, check or install ends in a box whose button quits the game.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "platform/core/Callback.h"

namespace dugout {

class Scale3BarL;

class UpdateAppView : public BaseView {
public:
    static constexpr const char* kPackageName = "Verdalo.apk";
    static constexpr const char* kFailure = "更新失败，请到HalvaneTressel中心更新游戏！";
    // A download that reports no progress for this long has failed.
    static constexpr int kStallSeconds = 60;

    UpdateAppView();

    double progress() const { return progress_; }
    // Whether the downloaded package may be installed: signed with the key the game was published with.
    static bool packageVerified(const std::string& path);

protected:
    void initView() override;
    void onDispose() override;

private:
    void onSecond(const std::any&);
    void onDownloadError();
    void stopPolling();
    static void showFailure();

    std::shared_ptr<Scale3BarL> bar_;
    double progress_ = 0;
    int stalled_ = 0;
    bool polling_ = false;
    std::string path_;
    Callback<> onError_;
};

}  // namespace dugout
