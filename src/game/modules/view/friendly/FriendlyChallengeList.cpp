/*
 * Shows the challenge log as a paged list that is fetched anew whenever the tab opens. show
 * empties the rows and sends the query, onReply announces the number of entries and then fills the
 * list, and hide empties it again.
 */
#include "game/modules/view/friendly/FriendlyChallengeList.h"

#include "game/events/EventDrive.h"
#include "game/modules/view/friendly/FriendlyChallengeItem.h"
#include "game/modules/view/friendly/FriendlyMatchView.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"

namespace dugout {

std::shared_ptr<FriendlyChallengeList> FriendlyChallengeList::create() {
    auto l = std::make_shared<FriendlyChallengeList>();
    l->build();
    return l;
}

void FriendlyChallengeList::build() {
    list = PageList::create<FriendlyChallengeItem>(FriendlyMatchView::rowWidth(), FriendlyMatchView::kListHeight,
                                                   FriendlyMatchView::kRowStride, FriendlyMatchView::kPerPage);
    addChild(list);
    dots_ = PageSelecter::create(list, pkdraw::texture("pageSelecterSelect"), pkdraw::texture("pageSelecterUnselect"),
                                 *this, FriendlyMatchView::kListHeight + 8, FriendlyMatchView::rowWidth() / 2);
}

void FriendlyChallengeList::show() {
    list->updateDatas({});
    PKLinks::get().invoke(
        "FriendService.queryFriendGameLogList", Value::object(),
        [self = std::weak_ptr<FriendlyChallengeList>(sharedFrom(this))](const Value& reply) {
            // The request may outlive the tab, so it holds only a weak pointer, and an answer for
            // a list that is gone or disposed is dropped.
            if (auto s = self.lock(); s && !s->isDisposed()) s->onReply(reply);
        },
        {}, true);
}

void FriendlyChallengeList::onReply(const Value& reply) {
    const Value& entries = reply["rsp"]["list"];
    // The view reads the payload as an int, so the size is cast; an unsigned size would be read as
    // 0.
    EventDrive::doEvent(FriendlyMatchView::CHALLENGE_COUNT_UPDATE, static_cast<int>(entries.elements().size()));
    PageList::Data rows;
    for (const auto& entry : entries.elements()) rows.emplace_back(entry);
    list->updateDatas(std::move(rows));
}

void FriendlyChallengeList::hide() {
    list->updateDatas({});
}

}  // namespace dugout
