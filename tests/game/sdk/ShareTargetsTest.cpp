// Which share targets the picker offers, packed from the left: by guest, by the login's app and by system.
#include <gtest/gtest.h>

#include <vector>

#include "game/modules/view/share/ShareSelectView.h"

namespace dugout {
namespace {

TEST(ShareTargets, FollowTheLoginAndTheSystem) {
    struct Case {
        bool notGuest, talloLogin, android;
        std::vector<int> targets;
    };
    const Case cases[] = {
        {true, false, true, {2, 1, 3, 4}},  // a messaging login on Android: all four
        {true, false, false, {2, 1, 4}},    // elsewhere at most three
        {true, true, true, {3, 4}},         // a chat-app login: only the chat app's, from the left
        {true, true, false, {4}},          {false, false, true, {}},  // a guest shares nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShareSelectView::targets(c.notGuest, c.talloLogin, c.android), c.targets)
            << c.notGuest << c.talloLogin << c.android;
    }
}

}  // namespace
}  // namespace dugout
