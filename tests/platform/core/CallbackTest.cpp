/*
 * Checks callbacks tied to an owner, the signal that dispatches to them, and number helpers that
 * have a result for every input. A callback goes quiet once its owner is disposed or destroyed,
 * without being removed by hand. The signal tests change the handler list from inside a running
 * handler: a removed handler is skipped at once, while an added one waits for the next emit.
 */
#include "platform/core/Callback.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Num.h"
#include "platform/core/Signal.h"

namespace dugout {
namespace {

// onOther stores the negated value, so a record shows which of the two methods ran.
struct Listener : Object {
    std::vector<int> seen;
    void onValue(int v) { seen.push_back(v); }
    void onOther(int v) { seen.push_back(-v); }
};

TEST(Callback, QuietOnceOwnerIsDisposedOrGone) {
    auto owner = std::make_shared<Listener>();
    Callback<int> cb(owner, &Listener::onValue);
    cb(1);
    // The owner is still alive here, so the silence comes from the disposal alone.
    owner->dispose();
    cb(2);
    EXPECT_EQ(owner->seen, std::vector<int>{1});

    auto gone = std::make_shared<Listener>();
    Callback<int> late(gone, &Listener::onValue);
    gone.reset();
    EXPECT_FALSE(late.live());
    late(3);  // must not touch freed memory
}

TEST(Callback, EqualForSameOwnerAndMethod) {
    auto a = std::make_shared<Listener>();
    auto b = std::make_shared<Listener>();
    EXPECT_EQ(Callback<int>(a, &Listener::onValue), Callback<int>(a, &Listener::onValue));
    EXPECT_FALSE(Callback<int>(a, &Listener::onValue) == Callback<int>(a, &Listener::onOther));
    EXPECT_FALSE(Callback<int>(a, &Listener::onValue) == Callback<int>(b, &Listener::onValue));
    // Lambdas bound separately are unequal even with the same owner and body, so code that wants
    // to remove one later must keep the callback itself.
    auto l1 = Callback<int>::bind(a, [](int) {});
    auto l2 = Callback<int>::bind(a, [](int) {});
    EXPECT_EQ(l1, l1);
    EXPECT_FALSE(l1 == l2);
}

TEST(Signal, HandlersThatRemoveAndAddDuringDispatch) {
    auto owner = std::make_shared<Listener>();
    Signal<int> signal;
    std::vector<std::string> order;
    // Declared before they are assigned because the handlers capture them by reference and look at
    // them only when they run.
    Callback<int> first, second, third, added;
    added = Callback<int>::bind(owner, [&] { order.push_back("added"); });
    // The first removes itself and adds a new handler; the second removes the third.
    first = Callback<int>::bind(owner, [&] {
        order.push_back("first");
        signal.remove(first);
        signal.add(added);
    });
    second = Callback<int>::bind(owner, [&] {
        order.push_back("second");
        signal.remove(third);
    });
    third = Callback<int>::bind(owner, [&] { order.push_back("third"); });
    signal.add(first);
    signal.add(second);
    signal.add(third);
    EXPECT_FALSE(signal.add(second));

    signal.emit(0);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    order.clear();
    signal.emit(0);
    // The new handler stands at the end, behind the second. The second's repeated removal of the
    // third does nothing.
    EXPECT_EQ(order, (std::vector<std::string>{"second", "added"}));
}

TEST(Signal, HandlerThatReaddsItselfIsCalledOnce) {
    auto owner = std::make_shared<Listener>();
    Signal<> signal;
    int calls = 0;
    Callback<> self;
    self = Callback<>::bind(owner, [&] {
        ++calls;
        // If the handler added again were called in the same emit, it would add itself each time
        // and the emit would not end.
        signal.remove(self);
        signal.add(self);
    });
    signal.add(self);
    signal.emit();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, OwnerDisposingItselfInsideItsHandler) {
    Signal<int> signal;
    auto owner = std::make_shared<Listener>();
    // The handler drops the last shared pointer the test holds, so the listener's life then hangs
    // on the running callback.
    signal.add(Callback<int>::bind(owner, [&](int) { owner.reset(); }));
    signal.emit(1);  // the callback keeps its owner alive until it returns
    EXPECT_EQ(owner, nullptr);
    signal.emit(2);
    EXPECT_TRUE(signal.empty());
}

TEST(Num, ToIntIsTotal) {
    struct Case {
        double in;
        std::int32_t out;
    };
    // Fractions are cut toward zero and large values wrap modulo 2^32: 4294967297 is 2^32 + 1 and
    // gives 1, and 2^31 gives the smallest int. NaN and the infinities give 0.
    for (auto c : {Case{1.9, 1}, Case{-1.9, -1}, Case{2147483648.0, -2147483647 - 1}, Case{4294967297.0, 1},
                   Case{-4294967297.0, -1}, Case{NAN, 0}, Case{INFINITY, 0}, Case{-INFINITY, 0}}) {
        EXPECT_EQ(toInt(c.in), c.out) << c.in;
    }
    // The third argument is the result for a zero divisor.
    EXPECT_EQ(divOr(7, 0, -1), -1);
    EXPECT_EQ(divOr(7, 2), 3);
}

}  // namespace
}  // namespace dugout
