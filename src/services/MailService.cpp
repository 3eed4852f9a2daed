/*
 * Turns mail calls into named server requests through invoke, each with a fresh argument object
 * and the caller's reply moved in. In the other direction, registerPushes ties one push to
 * onNoReadMail, which runs the payload through RecordMerge and puts the result on the event bus.
 * Request names and argument keys are plain strings, so the compiler won't catch a misspelt one.
 */
#include "services/MailService.h"

#include "services/RecordMerge.h"

namespace dugout {

void MailService::getNoReadCount(Reply success) {
    invoke("MailService.getNoReadCount", Value::object(), std::move(success));
}

void MailService::queryTotal(const Value& type, Reply success) {
    invoke("MailService.queryTotal", Value::object({{"type", type}}), std::move(success));
}

void MailService::getEmailTitleList(const Value& mailBoxType, const Value& pageIndex, const Value& pageSize,
                                    Reply success) {
    invoke("MailService.getEmailTitleList",
           Value::object({{"mailBoxType", mailBoxType}, {"pageIndex", pageIndex}, {"pageSize", pageSize}}),
           std::move(success));
}

void MailService::sendMail(const Value& receiverId, const Value& title, const Value& content, Reply success) {
    invoke("MailService.sendMail", Value::object({{"receiverId", receiverId}, {"title", title}, {"content", content}}),
           std::move(success));
}

void MailService::getMailDetail(const Value& mailId, Reply success) {
    invoke("MailService.getMailDetail", Value::object({{"mailId", mailId}}), std::move(success));
}

// mailId is forwarded untouched, without the bracketList step that the batch calls of
// PracticeService apply to their ids.
void MailService::deleteMails(const Value& mailId, Reply success) {
    invoke("MailService.deleteMails", Value::object({{"mailId", mailId}}), std::move(success));
}

void MailService::getNextMailById(const Value& mailId, Reply success) {
    invoke("MailService.getNextMailById", Value::object({{"mailId", mailId}}), std::move(success));
}

void MailService::getPreviousMailById(const Value& mailId, Reply success) {
    invoke("MailService.getPreviousMailById", Value::object({{"mailId", mailId}}), std::move(success));
}

void MailService::registerPushes() {
    onPush("MailService.noReadMail", &MailService::onNoReadMail);
}

// Raises the same event as the system message of NoticeService, so a listener hears both. The
// merge stored under the push name shapes what it receives; with none stored it receives the
// payload itself.
void MailService::onNoReadMail(const Value& message) {
    RecordMerge::raise("MailService.noReadMail", "UPDATE_SYSTEM_MESSAGE_LIST", message["payload"]);
}

}  // namespace dugout
