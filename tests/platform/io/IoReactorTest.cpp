#include "platform/io/IoReactor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace dugout {
namespace {

TEST(IoReactor, PollsWhatIsRegisteredAndSkipsWhatAHandlerRemoved) {
    std::string calls;
    std::unique_ptr<IoReactor::Registration> b, late;
    const std::size_t before = IoReactor::size();
    IoReactor::Registration a([&] {
        calls += 'a';
        b.reset();  // removes the next one before its turn
        if (!late) late = std::make_unique<IoReactor::Registration>([&] { calls += 'l'; });
    });
    b = std::make_unique<IoReactor::Registration>([&] { calls += 'b'; });
    IoReactor::Registration c([&] { calls += 'c'; });
    EXPECT_EQ(IoReactor::size(), before + 3);

    IoReactor::poll();
    EXPECT_EQ(calls, "ac");  // the one added during the poll waits for the next
    IoReactor::poll();
    EXPECT_EQ(calls, "acacl");
    late.reset();
    EXPECT_EQ(IoReactor::size(), before + 2);
}

}  // namespace
}  // namespace dugout
