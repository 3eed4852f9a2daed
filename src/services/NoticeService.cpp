#include "services/NoticeService.h"

#include "services/RecordMerge.h"

namespace dugout {

void NoticeService::registerPushes() {
    onPush("NoticeService.serverAdminMessage", &NoticeService::onServerAdminMessage);
    onPush("NoticeService.systemMessage", &NoticeService::onSystemMessage);
}

void NoticeService::onServerAdminMessage(const Value& message) {
    // The notice manager shows a banner notice at once and keeps a pop-up notice for later.
    RecordMerge::apply("NoticeService.serverAdminMessage", message["payload"]);
}

void NoticeService::onSystemMessage(const Value& message) {
    RecordMerge::raise("NoticeService.systemMessage", "UPDATE_SYSTEM_MESSAGE_LIST", message["payload"]);
}

}  // namespace dugout
