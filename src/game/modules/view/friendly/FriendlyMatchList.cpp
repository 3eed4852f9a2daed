/*
 * Stacks the club's own row over a paged list of friends and refreshes both whenever the tab
 * opens. show empties the list, refreshes the own row and sends one query, whose reply brings both
 * the friends and the size of the challenge log.
 */
#include "game/modules/view/friendly/FriendlyMatchList.h"

#include "game/events/EventDrive.h"
#include "game/modules/view/friendly/FriendlyMatchItem.h"
#include "game/modules/view/friendly/FriendlyMatchView.h"
#include "game/modules/view/friendly/MyMatchInfoItem.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"

namespace dugout {

namespace {
// The own row takes the place of the first row: four friends show under it.
constexpr int kOwnRow = FriendlyMatchView::kRowStride;
}  // namespace

std::shared_ptr<FriendlyMatchList> FriendlyMatchList::create() {
    auto l = std::make_shared<FriendlyMatchList>();
    l->build();
    return l;
}

void FriendlyMatchList::build() {
    myInfo = MyMatchInfoItem::create();
    addChild(myInfo);
    // The list gives up one row stride to the own row: 462 - 94 leaves 368, starting at y 94, so
    // both tabs end at the same height.
    list = PageList::create<FriendlyMatchItem>(FriendlyMatchView::rowWidth(), FriendlyMatchView::kListHeight - kOwnRow,
                                               FriendlyMatchView::kRowStride, FriendlyMatchView::kPerPage);
    list->setY(kOwnRow);
    addChild(list);
    // The dots are placed in this sprite rather than in the shifted list, so they stand at 470, as
    // in the log tab.
    dots_ = PageSelecter::create(list, pkdraw::texture("pageSelecterSelect"), pkdraw::texture("pageSelecterUnselect"),
                                 *this, FriendlyMatchView::kListHeight + 8, FriendlyMatchView::rowWidth() / 2);
}

void FriendlyMatchList::show() {
    list->updateDatas({});
    myInfo->setData();
    PKLinks::get().invoke(
        "FriendService.queryFriendGameInfo", Value::object(),
        [self = std::weak_ptr<FriendlyMatchList>(sharedFrom(this))](const Value& reply) {
            if (auto s = self.lock(); s && !s->isDisposed()) s->onReply(reply);
        },
        {}, true);
}

void FriendlyMatchList::onReply(const Value& reply) {
    const Value& info = reply["rsp"]["info"];
    // The log count rides on this reply, before the list itself is looked at.
    EventDrive::doEvent(FriendlyMatchView::CHALLENGE_COUNT_UPDATE, info["logCount"].asInt());
    PageList::Data rows;
    // Each entry is stored as a Value, the type the row's update looks for; it ignores anything
    // else.
    for (const auto& entry : info["frdList"].elements()) rows.emplace_back(entry);
    list->updateDatas(std::move(rows));
}

void FriendlyMatchList::hide() {
    list->updateDatas({});
}

}  // namespace dugout
