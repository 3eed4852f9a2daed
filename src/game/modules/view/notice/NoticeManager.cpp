/*
 * Takes notices from the login reply or a single push through one path, updateNotice, which
 * branches on the display type. Rolling text is handed to the banner at once, while a pop-up only
 * leaves its address and a mark for NoticeWebView to pick up; other types are ignored.
 */
#include "game/modules/view/notice/NoticeManager.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/modules/view/notice/NoticeMoveFace.h"
#include "game/net/NetManager.h"
#include "game/utils/LocalStorage.h"
#include "net/ServiceManager.h"
#include "services/CommonService.h"

namespace dugout {

// The switch holds across restarts: read once here, written at every change.
NoticeManager::NoticeManager()
    : moveNoticeFace(std::make_shared<NoticeMoveFace>()), systemMsgOpen_(LocalStorage::sysmsgOpen()) {}

void NoticeManager::setSystemMsgOpen(bool open) {
    systemMsgOpen_ = open;
    LocalStorage::setSysmsgOpen(open);
    // The flag is already off here, and the banner's handler drops the line on show and those
    // waiting.
    if (!open) EventDrive::doEvent(CLOSE_SYSTEM_NOTICE);
}

void NoticeManager::getLoginNotice() {
    // Without a service the flag stays unset, so a later call can still fetch; destroy() clears
    // it.
    if (fetched_ || !NetManager::commonService) return;
    fetched_ = true;
    NetManager::commonService->getServerMessages(ServiceManager::Reply(this, &NoticeManager::onLoginNotices));
}

void NoticeManager::onLoginNotices(const Value& reply) {
    updateNotices(reply);
}

void NoticeManager::updateNotices(const Value& reply) {
    for (const auto& notice : reply["rsp"]["msgs"].elements()) updateNotice(notice);
}

void NoticeManager::updateNotice(const Value& notice) {
    int type = notice["displayType"].asInt();
    if (type == DISPLAY_TYPE_ROLLING) {
        if (displayRunning && moveNoticeFace) moveNoticeFace->addNotice(notice["content"].asString());
        return;
    }
    if (type == DISPLAY_TYPE_POPUP || type == DISPLAY_TYPE_POPUP3) {
        if (gm.viewManager && gm.viewManager->isOpenView(UIType::NOTICE_VIEW)) return;
        // Each pop-up replaces the one before: of two in a list, the second's address stays.
        // NoticeWebView checks it before loading.
        noticeUrl = notice["targetURL"].asString();
        hasNewNotic = true;
    }
}

bool NoticeManager::isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace dugout
