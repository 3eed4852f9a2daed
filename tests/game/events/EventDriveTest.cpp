/*
 * Exercises the static event list from registration through dispatch to removal, with a string log
 * as the only witness. Handlers append to the fixture's log when doEvent reaches them, so the
 * log's order is the order of calls. The later tests change the list from inside a handler,
 * destroy it in mid-dispatch or dispose an owner first. Registrations outlive a test body, which
 * is why teardown destroys the list.
 */
#include "game/events/EventDrive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dugout {
namespace {

struct Counter : Object {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void onEvent(const EventPayload& par) {
        // The entry tells a missing payload from a zero one: payload 0 logs "a:0", no payload logs
        // "a". A payload that is not an int would show up as -1.
        log->push_back(par.has_value() ? name + ":" + std::to_string(payloadAs<int>(par, -1)) : name);
    }
};

class EventDriveTest : public ::testing::Test {
protected:
    // Handlers left registered would still point at this fixture's log and at locals captured by
    // reference.
    void TearDown() override { EventDrive::destroy(); }
    std::shared_ptr<Counter> make(const std::string& name) {
        auto c = std::make_shared<Counter>();
        c->log = &log;
        c->name = name;
        return c;
    }
    std::vector<std::string> log;
};

TEST_F(EventDriveTest, OnceEachInOrderWithPayloads) {
    auto a = make("a");
    auto b = make("b");
    EventDrive::registerEvent("e", EventHandler(a, &Counter::onEvent));
    // The same owner and method again: the log must still show one "a" per dispatch.
    EventDrive::registerEvent("e", EventHandler(a, &Counter::onEvent));
    EventDrive::registerEvent("e", EventHandler(b, &Counter::onEvent));
    EventDrive::doEvent("e", 0);
    EventDrive::doEvent("e");
    EXPECT_EQ(log, (std::vector<std::string>{"a:0", "b:0", "a", "b"}));

    log.clear();
    // A newly built handler with the same owner and method is enough to remove the registered one.
    // Adding it back puts it at the end, hence b before a.
    EventDrive::removeEvent("e", EventHandler(a, &Counter::onEvent));
    EventDrive::registerEvent("e", EventHandler(a, &Counter::onEvent));
    EventDrive::doEvent("e", 7);
    EXPECT_EQ(log, (std::vector<std::string>{"b:7", "a:7"}));
    EventDrive::doEvent("nobody");
}

TEST_F(EventDriveTest, DispatchSurvivesHandlersThatChangeTheList) {
    auto owner = make("x");
    // Declared before they are assigned, because the lambdas capture these variables by reference
    // and name themselves.
    EventHandler selfRemoving, behind, added, readding;
    // A countdown that removes itself must not cost the handler behind it its tick.
    selfRemoving = EventHandler::bind(owner, [&] {
        log.push_back("self");
        EventDrive::removeEvent("tick", selfRemoving);
        EventDrive::registerEvent("tick", added);
    });
    behind = EventHandler::bind(owner, [&] { log.push_back("behind"); });
    added = EventHandler::bind(owner, [&] { log.push_back("added"); });
    // A handler that removes and re-adds itself runs once a dispatch, not for ever.
    readding = EventHandler::bind(owner, [&] {
        log.push_back("readd");
        EventDrive::removeEvent("tick", readding);
        EventDrive::registerEvent("tick", readding);
    });
    EventDrive::registerEvent("tick", selfRemoving);
    EventDrive::registerEvent("tick", behind);
    EventDrive::registerEvent("tick", readding);
    // The list starts as self, behind, readd. The first handler appends added, which still runs in
    // this dispatch, and readd's new place behind it gives no second call.
    EventDrive::doEvent("tick");
    EXPECT_EQ(log, (std::vector<std::string>{"self", "behind", "readd", "added"}));
}

TEST_F(EventDriveTest, DestroyDuringDispatchFinishesTheOldList) {
    auto owner = make("x");
    EventDrive::registerEvent("e", EventHandler::bind(owner, [&] {
                                  log.push_back("first");
                                  EventDrive::destroy();
                              }));
    EventDrive::registerEvent("e", EventHandler::bind(owner, [&] { log.push_back("second"); }));
    EventDrive::doEvent("e");
    // The second dispatch finds no handlers, so the log keeps its two entries.
    EventDrive::doEvent("e");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(EventDrive::handlerCount("e"), 0u);
}

TEST_F(EventDriveTest, DisposedOwnersAreNotCalled) {
    auto a = make("a");
    EventDrive::registerEvent("e", EventHandler(a, &Counter::onEvent));
    // The test still holds the pointer here, so it is the disposed state and not the object's end
    // that stops the call.
    a->dispose();
    EventDrive::doEvent("e");
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace dugout
