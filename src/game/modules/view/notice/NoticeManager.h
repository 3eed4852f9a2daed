// Sorts the operators' notices by how they are shown: rolling notices go to the banner, pop-up notices
// leave their page's address for the web notice screen. Keeps the player's switch for rolling notices.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/core/BaseManager.h"
#include "platform/data/Value.h"

namespace dugout {

class NoticeMoveFace;

class NoticeManager : public BaseManager {
public:
    NoticeManager();

    static constexpr std::string_view CLOSE_SYSTEM_NOTICE = "close_system_notice";
    static constexpr int DISPLAY_TYPE_ROLLING = 1, DISPLAY_TYPE_POPUP = 2, DISPLAY_TYPE_POPUP3 = 3;

    std::string noticeUrl;
    bool hasNewNotic = false;

    // The player's switch for rolling notices.
    bool systemMsgOpen() const { return systemMsgOpen_; }
    void setSystemMsgOpen(bool open);

    // The login's notices, fetched once a login.
    void getLoginNotice();
    void updateNotices(const Value& reply);
    // One notice, from the login's list or pushed by the server.
    void updateNotice(const Value& notice);
    void destroy() override { fetched_ = false; }

    // Only pages on the web are loaded into the notice view: a notice may not open files or run scripts.
    static bool isWebAddress(std::string_view url);

    // The banner that the rolling notices scroll across; made by the root.
    std::shared_ptr<NoticeMoveFace> moveNoticeFace;
    // Whether the display loop runs; a notice that comes while the game is in the background is dropped.
    bool displayRunning = true;

private:
    void onLoginNotices(const Value& reply);
    bool systemMsgOpen_ = true;
    bool fetched_ = false;
};

}  // namespace dugout
