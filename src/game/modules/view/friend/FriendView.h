// The friends screen: a vertical tab bar (my friends, find a club by id, friend requests, stamina
// received, with a badge of the gifts waiting), the list or search panel of the tab, the invite button
// and the way back to the main face.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class CountShow;
class FriendList;
class FriendSearch;
class TabBarL;

class FriendView : public BaseView {
public:
    static constexpr int kTutorialGroup = 10;
    FriendView();

    void closeBtnHandler(int id) override;
    void close() override;
    void selectTab(int tab);
    FriendList* list() const { return list_.get(); }
    FriendSearch* search() const { return search_.get(); }
    CountShow* giftBadge() const { return badge_.get(); }
    int tab() const { return tab_; }
    // The invite button's label for how the player logged in.
    static const char* inviteLabel(bool brioLogin, bool talloLogin);

protected:
    void initView() override;

private:
    void onTab(const Value& id);
    void onGiftCount(const EventPayload& payload);
    void onRefreshRequests(const EventPayload&);
    void onInvite(const Value&);
    void finish();
    std::shared_ptr<TabBarL> tabs_;
    std::shared_ptr<CountShow> badge_;
    std::shared_ptr<FriendList> list_;
    std::shared_ptr<FriendSearch> search_;
    int tab_ = 0;
    bool finished_ = false;
};

}  // namespace dugout
