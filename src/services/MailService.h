// Mail: counts, lists, reading, sending and deleting, and the push of a new mail.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// Arguments travel as loose Values, and every request's reply may be left out. The constructors
// are inherited, so an instance is built just as a BaseService is.
class MailService : public BaseService {
public:
    using BaseService::BaseService;

    void getNoReadCount(Reply success = {});
    void queryTotal(const Value& type, Reply success = {});
    void getEmailTitleList(const Value& mailBoxType, const Value& pageIndex, const Value& pageSize, Reply success = {});
    void sendMail(const Value& receiverId, const Value& title, const Value& content, Reply success = {});
    void getMailDetail(const Value& mailId, Reply success = {});
    void deleteMails(const Value& mailId, Reply success = {});
    void getNextMailById(const Value& mailId, Reply success = {});
    void getPreviousMailById(const Value& mailId, Reply success = {});

    // The one place that subscribes to the noReadMail push; without this call onNoReadMail is
    // never bound.
    void registerPushes() override;

private:
    void onNoReadMail(const Value& message);
};

}  // namespace dugout
