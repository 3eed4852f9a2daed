// The opponents tab: the own row with the protection switch, then the friends the club may challenge,
// ten a page, as the server lists them.
#pragma once

#include <memory>

#include "game/uiComponent/pageList/PageList.h"
#include "game/uiComponent/pageList/PageSelecter.h"
#include "platform/data/Value.h"

namespace dugout {

class MyMatchInfoItem;

class FriendlyMatchList : public Sprite {
public:
    static std::shared_ptr<FriendlyMatchList> create();
    // Empties the list, refreshes the own row and asks the server for the friends.
    void show();
    void hide();
    std::shared_ptr<PageList> list;
    std::shared_ptr<MyMatchInfoItem> myInfo;

private:
    void build();
    void onReply(const Value& reply);
    std::shared_ptr<PageSelecter> dots_;
};

}  // namespace dugout
