// The reply sweep's ways of spoiling a message, and how shards and service ids take turns through them.
#include "Sweep.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using sandbox::Spoil;
using sandbox::Sweep;

const json kReply = {{"list", json::array({{{"id", 7}, {"name", "A"}}})}, {"ok", true}};

std::vector<std::string> described(const std::vector<Spoil>& spoils) {
    std::vector<std::string> out;
    for (const auto& s : spoils) out.push_back(s.describe());
    return out;
}

TEST(Sweep, AReplyIsSpoiledMemberByMemberInEachWayItsTypeAllowsThenWhole) {
    const std::vector<std::string> expected = {
        // the list: removed, null, wrong type, empty, long
        "remove /list", "null /list", "wrong-type /list", "empty /list", "long /list",
        // entered through its first element
        "remove /list/0", "null /list/0", "wrong-type /list/0", "remove /list/0/id", "null /list/0/id",
        "wrong-type /list/0/id", "negative /list/0/id", "huge /list/0/id", "unknown-id /list/0/id",
        "remove /list/0/name", "null /list/0/name", "wrong-type /list/0/name", "empty /list/0/name",
        "long /list/0/name", "remove /ok", "null /ok", "wrong-type /ok",
        // and then the whole message
        "garble", "unknown-error", "no-answer", "cut-off"};
    EXPECT_EQ(described(Sweep::spoilsOf(kReply, false)), expected);
    // A push has no status and no waiting request: its members, then garbled.
    auto push = described(Sweep::spoilsOf(kReply, true));
    ASSERT_FALSE(push.empty());
    EXPECT_EQ(push.back(), "garble");
    EXPECT_EQ(push.size(), expected.size() - 3);
}

TEST(Sweep, EachMemberSpoilChangesThatMemberOnly) {
    auto spoils = Sweep::spoilsOf(kReply, false);
    auto find = [&](const std::string& text) {
        for (const auto& s : spoils)
            if (s.describe() == text) return s;
        ADD_FAILURE() << "no spoil " << text;
        return Spoil{};
    };
    struct Case {
        std::string spoil;
        json expected;
    };
    const Case cases[] = {
        {"remove /list/0", {{"list", json::array()}, {"ok", true}}},
        {"remove /ok", {{"list", kReply["list"]}}},
        {"null /list/0/id", {{"list", json::array({{{"id", nullptr}, {"name", "A"}}})}, {"ok", true}}},
        {"wrong-type /list/0/id", {{"list", json::array({{{"id", "abc"}, {"name", "A"}}})}, {"ok", true}}},
        {"wrong-type /list/0/name", {{"list", json::array({{{"id", 7}, {"name", 12345}}})}, {"ok", true}}},
        {"negative /list/0/id", {{"list", json::array({{{"id", -8}, {"name", "A"}}})}, {"ok", true}}},
        {"unknown-id /list/0/id", {{"list", json::array({{{"id", Sweep::kUnknownId}, {"name", "A"}}})}, {"ok", true}}},
        {"empty /list", {{"list", json::array()}, {"ok", true}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sweep::apply(find(c.spoil), kReply), c.expected) << c.spoil;
    }
    json huge = Sweep::apply(find("huge /list/0/id"), kReply);
    EXPECT_GT(huge["list"][0]["id"].get<long long>(), 1000000000000LL);
    json longList = Sweep::apply(find("long /list"), kReply);
    EXPECT_GE(longList["list"].size(), 100u);
    EXPECT_EQ(longList["list"][99], kReply["list"][0]);
    json longText = Sweep::apply(find("long /list/0/name"), kReply);
    EXPECT_GE(longText["list"][0]["name"].get<std::string>().size(), 1000u);
}

TEST(Sweep, ShardsShareTheWaysOfEachServiceIdAndEveryWayComesOnce) {
    const auto all = Sweep::spoilsOf(kReply, false).size();
    std::multiset<std::string> taken;
    for (int shard = 0; shard < 3; ++shard) {
        Sweep sweep;
        sweep.start(shard, 3, 1, 1.0);
        for (std::size_t i = 0; i < all; ++i) {
            if (auto s = sweep.next("Probe.a", kReply, false)) taken.insert(s->describe());
        }
        // Another service id keeps its own turn.
        ASSERT_TRUE(sweep.next("Probe.b", kReply, false).has_value());
        EXPECT_EQ(sweep.remaining().at("Probe.a"), 0);
    }
    const auto expected = described(Sweep::spoilsOf(kReply, false));
    EXPECT_EQ(taken, std::multiset<std::string>(expected.begin(), expected.end()));
}

TEST(Sweep, ARateBelowOneLetsSomeMessagesThroughAndTheRestAreCounted) {
    Sweep sweep;
    sweep.start(0, 1, 42, 0.25);
    int spoiled = 0;
    for (int i = 0; i < 400; ++i) spoiled += sweep.next("Probe.c", json{{"n", i}}, false).has_value();
    EXPECT_EQ(sweep.replies(), 400);
    EXPECT_EQ(sweep.spoiled(), spoiled);
    // Ten ways in all (the four whole-message ones, and "n" removed, null, of the wrong type, negative, huge
    // and an unknown id), each once: a quarter of 400 is far more than enough to try them all.
    EXPECT_EQ(spoiled, 10);
    EXPECT_EQ(sweep.take().size(), 10u);
    EXPECT_TRUE(sweep.take().empty());
    Sweep off;
    EXPECT_FALSE(off.next("Probe.c", json{{"n", 1}}, false).has_value());
}

}  // namespace
