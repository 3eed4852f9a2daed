/*
 * Decides what happens once the server has named its versions: a toast and nothing more, an update
 * box, or straight on to the resources. updateVersion keeps the callback and the resource version
 * in members before it compares, because a press in the box may come long after it has returned
 * and continueWithResources reads both. That step is the common end of the paths that go on; it
 * first clears resources stored for another application version and then starts the resource
 * update, which is handed the callback.
 */
#include "game/manager/VersionManager.h"

#include <charconv>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Dialogs.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/TextId.h"
#include "game/load/AssetsUpdateManager.h"
#include "game/manager/SystemUtil.h"
#include "game/utils/FileManager.h"
#include "game/utils/LocalStorage.h"
#include "platform/io/Files.h"

namespace dugout {
namespace {

constexpr TextId kCannotCompare{50010115};
constexpr TextId kUpdateOffer{50010116};
constexpr TextId kUpdateButton{50010117};
constexpr TextId kLaterButton{50010118};
constexpr int kAppUpdateView = 607;

// Never returns an empty list: an empty text gives one empty part, and "1.2." gives "1", "2" and
// "".
std::vector<std::string> parts(const std::string& v) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = v.find('.', start);
        out.push_back(v.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return out;
        start = dot + 1;
    }
}

// A part that is absent, not wholly digits or too large for the type counts as 0, so "1.2" reads
// like "1.2.0" and "3b" reads as 0.
long long partValue(const std::vector<std::string>& p, std::size_t i) {
    if (i >= p.size()) return 0;
    long long v = 0;
    auto [end, ec] = std::from_chars(p[i].data(), p[i].data() + p[i].size(), v);
    return ec == std::errc() && end == p[i].data() + p[i].size() ? v : 0;
}

}  // namespace

// The first differing part decides. Server "1.3.0" against "1.2.9" gives 1; server "1.2.9" against
// "1.3.0" gives -1, whatever the last parts say. Only the server's parts are walked, so further
// parts of the application's version have no effect.
int VersionManager::compareVersions(const std::string& server, const std::string& app) {
    auto s = parts(server);
    auto a = parts(app);
    if (s.size() < 3 && s.size() != a.size()) return -2;
    for (std::size_t i = 0; i < s.size(); ++i) {
        long long sv = partValue(s, i), av = partValue(a, i);
        if (sv > av) return static_cast<int>(i);
        if (sv < av) return -1;
    }
    return -1;
}

void VersionManager::updateVersion(Callback<> callBack, const std::string& code_version,
                                   const std::string& res_version) {
    callBack_ = std::move(callBack);
    resVersion_ = res_version;
    int index = compareVersions(code_version, Config::gameVersion);
    if (index == -2) {
        Dialogs::showToast(LanguageBag::getWords(kCannotCompare));
        return;
    }
    if (index < 0) {
        continueWithResources();
        return;
    }
    offerUpdate(index);
}

void VersionManager::offerUpdate(int index) {
    AlertRequest box;
    box.text = LanguageBag::getWords(kUpdateOffer);
    box.okLabel = LanguageBag::getWords(kUpdateButton);
    auto self = std::static_pointer_cast<VersionManager>(sharedFrom(this));
    // The box's handlers hold the manager weakly: an open box does not keep it alive, and a press
    // after it has gone does nothing.
    std::weak_ptr<VersionManager> weak = self;
    box.onOk = [weak] {
        if (auto me = weak.lock()) me->startAppUpdate();
    };
    // A newer first or second part forces the update: no way past the box.
    box.closeOnOk = index == 2;
    // A difference from the third part on may be put off: "1.2.4" against "1.2.3" gives index 2,
    // and the later button goes on with the resources.
    if (index >= 2) {
        box.withCancel = true;
        box.cancelLabel = LanguageBag::getWords(kLaterButton);
        box.onCancel = [weak] {
            if (auto me = weak.lock()) me->continueWithResources();
        };
    }
    Dialogs::showAlert(box);
}

void VersionManager::startAppUpdate() {
    switch (Core::systemType) {
        case Core::SYSTEMTYPE_ANDROID:
            if (gm.viewManager) gm.viewManager->openView(kAppUpdateView, false);
            break;
        case Core::SYSTEMTYPE_IOS: SystemUtil::updateAppIOS(); break;
        default: break;
    }
}

void VersionManager::continueWithResources() {
    if (LocalStorage::version() != Config::gameVersion) {
        // Stored resources belong to the application version they were fetched for.
        if (auto root = FileManager::storagePath(Config::curResourceUrl()); root && !Config::curResourceUrl().empty()) {
            files::removeTree(*root);
        }
        // Stamped after the removal, so a pass cut short before this point finds the old version
        // and clears again.
        LocalStorage::setVersion(Config::gameVersion);
        LocalStorage::setVersion_timestamp(Config::gameVersion + ".0");
    }
    // Held in a member so that the update object outlives this call.
    run_ = std::make_shared<AssetsUpdateManager>(resVersion_, callBack_);
    run_->start();
}

}  // namespace dugout
