// The log tab: the challenges other clubs played against this one, newest as the server orders them,
// ten a page.
#pragma once

#include <memory>

#include "game/uiComponent/pageList/PageList.h"
#include "game/uiComponent/pageList/PageSelecter.h"
#include "platform/data/Value.h"

namespace dugout {

class FriendlyChallengeList : public Sprite {
public:
    static std::shared_ptr<FriendlyChallengeList> create();
    // Empties the list and asks the server for the log.
    void show();
    void hide();
    std::shared_ptr<PageList> list;

private:
    void build();
    void onReply(const Value& reply);
    std::shared_ptr<PageSelecter> dots_;
};

}  // namespace dugout
