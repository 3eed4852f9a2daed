/*
 * Queries the friend service for one kind of row and puts the answer into a paged list. show()
 * empties the list and sends the query, and the reply handler for that kind turns the answer into
 * FriendRow values. The counter asked_ ties a reply to the show() that sent its query. While
 * requests are on view, the list also counts the answers given and raises an event when it is time
 * to fetch again. close() has to run at the end, to drop the listeners and any reply still on its
 * way.
 */
#include "game/modules/view/friend/FriendList.h"

#include "game/core/GameManager.h"
#include "game/manager/FriendManager.h"
#include "game/modules/view/friend/FriendItem.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/pageList/PageList.h"
#include "game/uiComponent/pageList/PageSelecter.h"
#include "net/ServiceManager.h"
#include "services/FriendService.h"

namespace dugout {

namespace {
// Five whole rows show at rest.
constexpr double kListH = 4 * FriendList::kRowGap + FriendItem::kHeight;

// Each row gets a Value of its own behind a shared pointer, so what a row changes stays in the
// list's entry for it.
PageList::Data rowsOf(const std::string& kind, const Value& list) {
    PageList::Data rows;
    for (const auto& e : list.elements()) rows.emplace_back(FriendRow{kind, std::make_shared<Value>(e)});
    return rows;
}
}  // namespace

std::shared_ptr<FriendList> FriendList::create() {
    auto l = std::make_shared<FriendList>();
    l->build();
    return l;
}

void FriendList::build() {
    list_ = PageList::create<FriendItem>(FriendItem::kWidth, static_cast<int>(kListH), kRowGap, kPerPage);
    list_->setName("friendList.rows");
    addChild(list_);
    dots_ = PageSelecter::create(list_, UiFactory::texture("pageSelecterSelect"),
                                 UiFactory::texture("pageSelecterUnselect"), *this, kListH + 8, FriendItem::kWidth / 2);
}

void FriendList::unlisten() {
    EventDrive::removeEvent(FriendManager::TYPE_AGREE_APPLY_SUCCEED, EventHandler(this, &FriendList::onAnswered));
    EventDrive::removeEvent(FriendManager::TYPE_CANCEL_APPLY_SUCCEED, EventHandler(this, &FriendList::onAnswered));
}

void FriendList::show(const std::string& kind) {
    // Comes first so that showing requests again starts with one registration of each event, and
    // the other kinds start with none.
    unlisten();
    list_->updateDatas({});
    kind_ = kind;
    auto* service = NetManager::friendService.get();
    if (!service) return;
    // Each reply carries the number of its own query. If friends were asked as 1 and gifts as 2, a
    // late answer to 1 no longer equals asked_ and is dropped instead of filling the gifts page.
    const int asked = ++asked_;
    auto reply = [this, asked](void (FriendList::*handler)(const Value&)) {
        return ServiceManager::Reply::bind(this, [this, asked, handler](const Value& msg) {
            if (asked == asked_) (this->*handler)(msg);
        });
    };
    if (kind == FriendManager::TYPE_MY_FRIEND) {
        service->queryFriendList(reply(&FriendList::onFriends));
    } else if (kind == FriendManager::TYPE_RECEIVE_TILI) {
        service->queryGiftRequestList(reply(&FriendList::onGifts));
    } else if (kind == FriendManager::TYPE_APPLY_FRIEND) {
        EventDrive::registerEvent(FriendManager::TYPE_AGREE_APPLY_SUCCEED, EventHandler(this, &FriendList::onAnswered));
        EventDrive::registerEvent(FriendManager::TYPE_CANCEL_APPLY_SUCCEED,
                                  EventHandler(this, &FriendList::onAnswered));
        service->queryFriendApplyList(reply(&FriendList::onRequests));
    }
}

void FriendList::onFriends(const Value& msg) {
    const Value& rsp = msg["rsp"];
    EventDrive::doEvent(UPDATE_TILICOUNT, rsp["count"].asInt());
    // The manager ranks the club's own row among the friends, in this same array.
    Value list = rsp["list"].isArray() ? rsp["list"] : Value::array();
    // Works on the local copy through a pointer, so the rows have to be built after this call to
    // include what it changes.
    if (auto& friends = GameManager::getInstance().friendManager) friends->refresh(&list);
    list_->updateDatas(rowsOf(std::string(FriendManager::TYPE_MY_FRIEND), list));
}

void FriendList::onGifts(const Value& msg) {
    list_->updateDatas(rowsOf(std::string(FriendManager::TYPE_RECEIVE_TILI), msg["rsp"]["list"]));
}

void FriendList::onRequests(const Value& msg) {
    list_->updateDatas(rowsOf(std::string(FriendManager::TYPE_APPLY_FRIEND), msg["rsp"]["friendApplyList"]));
}

void FriendList::onAnswered(const EventPayload&) {
    // Agreeing and rejecting count alike. Answers one to four stop here; the fifth puts the count
    // back to 0 and raises the event. show() doesn't reset the count, so three answers now and two
    // after a change of tab also make five.
    if (++answered_ < kRefreshAfter) return;
    answered_ = 0;
    EventDrive::doEvent(FriendManager::TYPE_REFLESH_APPLYE_LIST);
}

void FriendList::close() {
    unlisten();
    // Replies still on their way now carry an old number, so none of them fills the list after
    // closing.
    ++asked_;
}

}  // namespace dugout
