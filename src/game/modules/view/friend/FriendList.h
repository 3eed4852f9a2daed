// The friends screen's paged list: ten rows a page of one kind (friends, requests or gifts received),
// fetched afresh each time a kind is shown. Every fifth answered request fetches the requests again.
#pragma once

#include <memory>
#include <string>

#include "game/events/EventDrive.h"
#include "platform/data/Value.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class PageList;
class PageSelecter;

class FriendList : public Sprite {
public:
    static constexpr int kPerPage = 10, kRowGap = 90, kRefreshAfter = 5;
    static constexpr std::string_view UPDATE_TILICOUNT = "update_tilicount";
    static std::shared_ptr<FriendList> create();

    void show(const std::string& kind);
    void close();
    const std::string& kind() const { return kind_; }
    PageList* list() const { return list_.get(); }
    int answered() const { return answered_; }

private:
    void build();
    void onFriends(const Value& msg);
    void onGifts(const Value& msg);
    void onRequests(const Value& msg);
    void onAnswered(const EventPayload&);
    void unlisten();
    std::shared_ptr<PageList> list_;
    std::shared_ptr<PageSelecter> dots_;
    std::string kind_;
    int answered_ = 0;
    int asked_ = 0;  // the reply of an earlier kind shows nothing
};

}  // namespace dugout
