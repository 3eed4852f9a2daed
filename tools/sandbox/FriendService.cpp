// The club's friends, their requests and stamina gifts, and what it tells them on the messaging service.
// The list is sent strongest first, each friend with its rank among the friends; a friend's figures are
// read from its club as they stand. A club that has never looked finds requests from six clubs of computer
// accounts and a stamina gift from each friend waiting.
#include "Clubs.h"
#include "Services.h"
#include "World.h"

#include <algorithm>

namespace sandbox {
namespace {

using nlohmann::json;

// Milliseconds in a day, the unit that world.now() is divided by and moved back in.
constexpr long long kDay = 24LL * 3600 * 1000;
constexpr long long kStaminaProp = 189, kStaminaGift = 5;
constexpr int kAddedFriend = 1;
// Runs in step with kRequesterManagers: the name at one index goes with the manager at the same
// index. A name added here needs a manager there too, or applies() reads past the end of the
// shorter array.
constexpr const char* kRequesters[] = {"晨星联队", "雷霆战鹰", "青石港", "白沙竞技", "红枫城", "远山体育"};
constexpr const char* kRequesterManagers[] = {"林子墨", "老周", "阿杰Jay", "海边的风", "陈教头", "小鱼儿"};

// The number of the day, by whole division, so "once a day" means once per day number and not once
// in 24 hours. A gift sent an hour before the number turns can be followed by another just after
// it.
long long today(const Call& call) {
    return call.world.now() / kDay;
}

// The best strength on record, or the current one for a team that has no maxCap, or 0 with
// neither.
long long strength(const json& team) {
    return team.value("maxCap", team.value("cap", 0LL));
}

// A friend row of `owner`'s list for the club `other`.
json friendRow(const json& owner, const json& other) {
    // Both clubs must have a team with a teamId, since the ids are read without a default. capRank
    // and powerStatus start at 0 and are filled in by queryFriendList.
    const auto& t = other["team"];
    return {{"teamId", owner["team"]["teamId"]},
            {"friendId", t["teamId"]},
            {"friendName", t.value("teamName", std::string())},
            {"type", 1},
            {"summary", ""},
            {"vip", 0},
            {"grade", t.value("grade", 1LL)},
            {"figureurl", t.value("figureurl", std::string())},
            {"maxCap", strength(t)},
            {"pkCount", 0},
            {"teamScore", 0},
            {"friendScore", 0},
            {"isOnline", false},
            {"teamName", t.value("teamName", std::string())},
            {"logoId", t.value("logoId", 1LL)},
            {"nickName", t.value("nickName", std::string())},
            {"BrioFriend", false},
            {"capRank", 0},
            {"powerStatus", 0}};
}

// Gives the club's own list for changing in place, and replaces a missing or non-array member with
// an empty one. Adding other members to the club leaves the reference valid, because a json object
// keeps its members in a map.
json& listOf(json& club, const char* member) {
    auto& list = club[member];
    if (!list.is_array()) list = json::array();
    return list;
}

// Makes the waiting gifts on the first look only. The array itself is the mark that this was done,
// so a list that is present but empty is not filled again.
json& gifts(Call& call) {
    auto& club = call.club();
    if (!club["giftRequests"].is_array()) {
        auto& list = listOf(club, "giftRequests");
        // Serves as the gift's id and its age in days: three friends give ids 1, 2 and 3, made
        // one, two and three days ago, and giftNext becomes 4.
        long long id = 1;
        for (const auto& f : listOf(club, "friends")) {
            const auto* other = call.world.club(f.value("friendId", 0LL));
            // A friend whose club is not found gives no gift and uses up no id.
            if (!other) continue;
            const auto& t = (*other)["team"];
            list.push_back({{"id", id},
                            {"senderId", t["teamId"]},
                            {"teamName", t.value("teamName", std::string())},
                            {"nickName", t.value("nickName", std::string())},
                            {"logoId", t.value("logoId", 1LL)},
                            {"figureurl", t.value("figureurl", std::string())},
                            {"receiverId", club["team"]["teamId"]},
                            {"type", 1},
                            {"goodsId", kStaminaProp},
                            {"goodsNum", kStaminaGift},
                            {"status", true},
                            {"createTime", call.world.now() - id * kDay},
                            {"updateTime", call.world.now()}});
            ++id;
        }
        // sendGiftRequest numbers on from here, so that receiveGiftRequest can find a gift by its
        // id alone.
        club["giftNext"] = id;
        call.world.changed();
    }
    return club["giftRequests"];
}

// Fills the requests once, as gifts() does. For a club other than the ready one the empty array is
// stored all the same, so it is not filled later either.
json& applies(Call& call) {
    auto& club = call.club();
    if (!club["friendApplies"].is_array()) {
        // This reference is held while createClub runs below, so making a club must not move the
        // ones already there.
        auto& list = listOf(club, "friendApplies");
        // Only the ready club has been around long enough for strangers to ask; a new club waits for its own.
        const bool ready = club.value("account", "") == Clubs::kVeteran;
        int i = 0;
        for (const char* name : kRequesters) {
            if (!ready) break;
            // Counted up before the skip below, so account number, name and manager stay in step
            // even when an account already exists.
            const auto account = "rival-fan-" + std::to_string(++i);
            if (call.world.state()["accounts"].contains(account)) continue;
            const auto id = call.world.createClub(account, name, 1);
            auto& team = (*call.world.club(id))["team"];
            // Grade and manager are written to the new club before the row is built, so the
            // request shows what the friend list will later read from that club.
            team["grade"] = call.world.random(8, 40);
            team["nickName"] = kRequesterManagers[i - 1];
            list.push_back({{"applyTeamId", id},
                            {"applyTeamLogo", team.value("logoId", 1LL)},
                            {"applyTeamName", name},
                            {"applyTeamTalloName", team["nickName"]},
                            {"grade", team["grade"]},
                            {"maxCap", team["maxCap"]},
                            {"figureurl", team.value("figureurl", std::string())}});
        }
        call.world.changed();
    }
    return club["friendApplies"];
}

const Services::Answer queryFriendList("FriendService.queryFriendList", [](Call& call) {
    auto& club = call.club();
    auto& friends = listOf(club, "friends");
    for (auto& f : friends) {
        // A friend whose club is not found keeps the figures last stored in its row.
        if (const auto* other = call.world.club(f.value("friendId", 0LL))) {
            const auto& t = (*other)["team"];
            f["teamName"] = t.value("teamName", std::string());
            f["friendName"] = f["teamName"];
            f["grade"] = t.value("grade", 1LL);
            f["maxCap"] = strength(t);
            f["logoId"] = t.value("logoId", 1LL);
            f["nickName"] = t.value("nickName", std::string());
        }
        // The mark is worked out anew from giftDay, so it falls back to 0 when the day changes.
        // The -1 stands for a friend never sent anything.
        f["powerStatus"] = f.value("giftDay", -1LL) == today(call) ? 1 : 0;
    }
    // Needs the strengths refreshed above. The stored list itself is reordered, and friends of
    // equal strength keep their earlier order, so their ranks don't swap between calls.
    std::stable_sort(friends.begin(), friends.end(),
                     [](const json& a, const json& b) { return a.value("maxCap", 0LL) > b.value("maxCap", 0LL); });
    // Ranks have no ties: strengths 900, 700 and 700 get 1, 2 and 3.
    int rank = 0;
    for (auto& f : friends) f["capRank"] = ++rank;
    // Counts the gifts not yet taken; received ones stay in the list with status false.
    int waiting = 0;
    for (const auto& g : gifts(call)) waiting += g.value("status", false) ? 1 : 0;
    call.world.changed();
    return json{{"list", friends}, {"count", waiting}};
});

const Services::Answer queryFriendApplyList("FriendService.queryFriendApplyList", [](Call& call) {
    return json{{"friendApplyList", applies(call)}};
});

// Takes the request of `friendId` off the list; false when there was none.
bool takeApply(Call& call, long long friendId) {
    // Goes through applies(), so a request can be answered even before the list was first asked
    // for.
    auto& list = applies(call);
    auto it =
        std::find_if(list.begin(), list.end(), [&](const json& a) { return a.value("applyTeamId", 0LL) == friendId; });
    if (it == list.end()) return false;
    list.erase(it);
    call.world.changed();
    return true;
}

const Services::Answer agreeFriend("FriendService.agreeFriend", [](Call& call) {
    const auto id = call.number("friendId");
    if (!takeApply(call, id)) throw ServiceError{2100000, "no such request"};
    auto& club = call.club();
    // Looked up after takeApply, which may create clubs on its first run. The request is already
    // off the list if this club turns out not to exist.
    auto* other = call.world.club(id);
    if (!other) throw ServiceError{ErrorCode::kNoSuchTeam, "no such team"};
    // A club that is already a friend stays listed once.
    auto listed = [](json& list, long long id) {
        return std::any_of(list.begin(), list.end(), [&](const json& f) { return f.value("friendId", 0LL) == id; });
    };
    auto mine = friendRow(club, *other);
    // The friendship is entered on both sides, each list getting a row with its own club as owner.
    if (!listed(listOf(club, "friends"), id)) listOf(club, "friends").push_back(mine);
    const auto ownId = club["team"].value("teamId", 0LL);
    if (!listed(listOf(*other, "friends"), ownId)) listOf(*other, "friends").push_back(friendRow(*other, club));
    // Set after the row was copied into the list, so updateType goes out in the push and is not
    // stored.
    mine["updateType"] = kAddedFriend;
    call.push("PushService.updateInfo", {{"friends", json::array({mine})}});
    return json{{"result", 0}};
});

// Removes the request for good and leaves both friend lists as they are.
const Services::Answer deleteFriendApply("FriendService.deleteFriendApply", [](Call& call) {
    if (!takeApply(call, call.number("friendId"))) throw ServiceError{2100000, "no such request"};
    return json{{"result", 0}};
});

const Services::Answer queryGiftRequestList("FriendService.queryGiftRequestList", [](Call& call) {
    return json{{"list", gifts(call)}};
});

// Stamina for a friend, once a day: the friend finds it among its gifts.
const Services::Answer sendGiftRequest("FriendService.sendGiftRequest", [](Call& call) {
    const auto id = call.number("friendId");
    auto& club = call.club();
    auto& friends = listOf(club, "friends");
    auto it =
        std::find_if(friends.begin(), friends.end(), [&](const json& f) { return f.value("friendId", 0LL) == id; });
    if (it == friends.end()) throw ServiceError{2100000, "not a friend"};
    // Refused before anything is changed, so a second try on the same day leaves both clubs
    // untouched.
    if (it->value("giftDay", -1LL) == today(call)) throw ServiceError{2100007, "already sent today"};
    (*it)["giftDay"] = today(call);
    (*it)["powerStatus"] = 1;
    if (auto* other = call.world.club(id)) {
        auto& theirs = listOf(*other, "giftRequests");
        // A club that has not yet looked at its gifts has no giftNext and starts at 1; its list
        // now exists, so gifts() adds none of its own and the ids don't clash.
        const auto next = other->value("giftNext", 1LL);
        (*other)["giftNext"] = next + 1;
        const auto& t = club["team"];
        theirs.push_back({{"id", next},
                          {"senderId", t["teamId"]},
                          {"teamName", t.value("teamName", std::string())},
                          {"nickName", t.value("nickName", std::string())},
                          {"logoId", t.value("logoId", 1LL)},
                          {"figureurl", t.value("figureurl", std::string())},
                          {"receiverId", id},
                          {"type", 1},
                          {"goodsId", kStaminaProp},
                          {"goodsNum", kStaminaGift},
                          {"status", true},
                          {"createTime", call.world.now()},
                          {"updateTime", call.world.now()}});
    }
    call.world.changed();
    return json{{"result", 0}};
});

const Services::Answer receiveGiftRequest("FriendService.receiveGiftRequest", [](Call& call) {
    const auto id = call.number("id");
    auto& list = gifts(call);
    auto it = std::find_if(list.begin(), list.end(), [&](const json& g) { return g.value("id", 0LL) == id; });
    // A taken gift is marked and not erased, so asking for it twice gets the same refusal as an
    // unknown id.
    if (it == list.end() || !it->value("status", false)) throw ServiceError{2100008, "no such gift"};
    (*it)["status"] = false;
    // The gift's stamina, up to the maximum, as every screen counts stamina; the statistics go out.
    auto& club = call.club();
    // Settled before the power is read, so the gift is added to an up-to-date figure, and again
    // below on the new total before it is pushed.
    Clubs::settleStamina(call.world, club);
    auto& stat = club["stat"];
    const long long most = stat.value("maxPower", 100LL);
    // With a maximum of 100, a gift of 5 takes 60 to 65 but 98 only to 100; the rest is lost.
    stat["power"] = std::min(most, stat.value("power", 0LL) + it->value("goodsNum", kStaminaGift));
    Clubs::settleStamina(call.world, club);
    call.world.changed();
    call.push("TeamService.userTeamStatUpdated", stat);
    return json{{"result", 0}};
});

// Telling a friend on the messaging service of a stamina gift (type 1), a won match (type 2) or being
// overtaken (type 3): the sandbox notes what it would have told whom. The login's token is not kept.
const Services::Answer shareBrio("FriendService.shareBrio", [](Call& call) {
    auto& shares = call.club()["brioShares"];
    if (!shares.is_array()) shares = json::array();
    // One entry is added per call, repeats included, with the type and friend as the client gave
    // them.
    shares.push_back({{"type", call.number("type")}, {"friendId", call.number("friendId")}});
    call.world.changed();
    return json::object();
});

}  // namespace
}  // namespace sandbox
