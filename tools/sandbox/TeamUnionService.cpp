// The unions: over twenty of them kept beside the clubs, with leaders, deputies, members and applicants;
// founding, joining, approving, the roles, settings, leaving, contribution, the union store and the
// recharge event. A change to a logged-in club's membership or purse goes out as its team push before
// the reply, as the real server does.
#include "Clubs.h"
#include "Services.h"
#include "Unions.h"
#include "World.h"

#include <algorithm>
#include <cmath>

namespace sandbox {

using json = nlohmann::json;

namespace {

// The order of these values carries meaning: needOfficer admits whoever is not below the deputy,
// and enlistCaller raises a missing role to the member's. Zero stands for no role, as for
// applicants and for clubs that have left.
constexpr int kRoleMember = 1, kRoleDeputy = 2, kRoleLeader = 3;
// addUnion charges one of the two: the coin price when the request's type is 1, the fk price for
// any other type.
constexpr int kFoundFk = 500, kFoundFp = 500000;
// The propId that offerReputation looks for among the club's props when badges rather than coins
// are given.
constexpr int kBadge = 199;
// The union's refusals in its own wording: already in a union, no such union (or none joined), the name taken,
// no right to it, coins, badges or contribution short, already done today, the union full, and a union
// recharge prize not reached (活动条件未达成).
constexpr int kErrInUnion = 600002, kErrNoUnion = 600001, kErrName = 600005, kErrRight = 600004,
              kErrShortOfCoins = 400003, kErrShort = 600011, kErrDone = 600019, kErrFull = 600003,
              kErrNotReached = 1500004;

// Names and abbreviations are paired by index, and seed loops over the length of this list while
// reading both. A name added here needs its abbreviation at the same place below, or the loop
// would read past the end of the shorter list.
const char* const kNames[] = {"夜灯联盟", "北岸之星", "红狮同盟", "蓝色海岸", "铁壁联军", "金靴会",
                              "晨曦社",   "风暴联盟", "银河战队", "绿茵王朝", "极光会",   "烈焰同盟",
                              "山城联盟", "海港之心", "雷霆会",   "白鸽联盟", "黑马社",   "苍鹰会",
                              "冰原联盟", "远征军",   "梦之队",   "荣耀之巅", "星辰大海", "王者归来"};
const char* const kAbbr[] = {"夜", "北", "狮", "蓝", "铁", "金", "晨", "风", "银", "绿", "光", "焰",
                             "山", "港", "雷", "鸽", "马", "鹰", "冰", "征", "梦", "荣", "星", "王"};

// A member's strength as his level gives it in this world: a new club of level 1 fields some 40200, the
// veteran at level 60 some 209000; each club a hair above or below the line, less than a level apart.
long long memberStrength(std::int64_t id, int grade) {
    // Level 60 gives 40200 + 2860 * 59 = 208940. The factor below is 199, 200 or 201 over 200, so
    // a club strays by half a percent at most, about 1045 there, which is less than the 2860
    // between two levels.
    const double line = 40200 + 2860.0 * (grade - 1);
    return std::llround(line * static_cast<double>(199 + id % 3) / 200);
}

// Everything not passed in is derived from the id, so the same id gives the same member. The
// record is complete because no club stands behind it: memberView sends such an entry just as it
// is stored.
json fakeMember(std::int64_t id, const std::string& name, int role, int grade, int contribution) {
    return {{"teamId", id},
            {"teamName", name},
            {"logoId", Clubs::computerLogo(id)},
            {"grade", grade},
            {"cap", memberStrength(id, grade)},
            {"vip", static_cast<int>(id % 4)},
            {"unionRole", role},
            {"unionContribution", contribution},
            {"unionMaxContribution", contribution + 800},
            {"unionChargePoint", static_cast<int>(id % 40) * 50}};
}

// Club names as players choose them: a word and an ending, every pairing used once across the unions.
std::string memberName(int n) {
    static const char* const kWords[] = {"青山", "远航", "金星", "赤城", "白沙", "苍穹", "飞鹰", "长风",
                                         "海湾", "松林", "雷鸣", "星火", "追风", "霜叶", "晨光", "北斗",
                                         "紫荆", "云端", "铁塔", "江南", "黑曜", "银狐", "翡翠", "烈日"};
    static const char* const kEndings[] = {"竞技", "联队", "俱乐部", "足球队", "之星", "体育", "猎手", "骑士",
                                           "雄狮", "FC",   "少年",   "流浪者", "城",   "联合", "飓风", "战队"};
    constexpr int kPairs = static_cast<int>(std::size(kWords) * std::size(kEndings));  // 384
    // The seeded unions use 320 names in all, which stays below 384, so none repeats. For n = 5, k
    // is 35: the word is number 35 % 24 = 11 and the ending number 35 / 24 = 1, giving 星火联队. More
    // or larger unions must keep the total under the number of pairs.
    const int k = (n * 7) % kPairs;  // 7 is prime to 384: n below 384 gives every pairing once
    return std::string(kWords[k % std::size(kWords)]) + kEndings[k / std::size(kWords)];
}

// Fills the world's state the first time it is asked and afterwards returns what is kept there.
// The mark is the key itself, so a list whose unions have all been dismissed stays empty instead
// of being filled again. The result refers to the live state, not to a copy.
json& seed(World& world) {
    auto& state = world.state();
    if (state.contains("unions")) return state["unions"];
    auto& list = state["unions"] = json::array();
    // Runs on across the unions instead of starting again for each, which is what keeps the member
    // names different from one union to the next.
    int named = 0;
    for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i) {
        const int id = i + 1;
        // Grades fall by one every three unions, from 8 to 1, and reputation falls from 52000 to
        // 8300, so each seeded union starts below its 60000 for the next grade and the list order
        // is already the ranking order.
        json u = {{"unionId", id},
                  {"unionName", kNames[i]},
                  {"unionAbbreviation", kAbbr[i]},
                  {"grade", std::max(1, 8 - i / 3)},
                  {"reputation", 52000 - i * 1900},
                  {"upgradReputation", 60000},
                  {"maxTeamCount", 30},
                  {"brio", i % 3 == 0 ? "" : std::to_string(3080001 + i)},
                  {"announcement", i % 2 ? "" : "每天贡献，周末一起打公会战！"},
                  {"changeNameStatus", 0},
                  {"chargePoint", i == 0 ? 6000 : 1200 * (i % 5)},
                  {"battleReputation", 3000 - i * 100},
                  {"members", json::array()},
                  {"applicants", json::array()}};
        auto& members = u["members"];
        // Apart from the full one the sizes run from 4 to 23; the second union, i = 1, gets 4 + 7
        // = 11. The 30 of the third must match maxTeamCount above for it to count as full.
        const int count = i == 2 ? 30 : 4 + (i * 7) % 20;  // the third is full
        // Each union has a block of a hundred ids, 800300 to 800329 for the third. As no union is
        // seeded with more than 30 members the blocks cannot overlap, and the two applicants' ids
        // lie beyond the last block.
        const std::int64_t base = 800000 + static_cast<std::int64_t>(id) * 100;
        members.push_back(fakeMember(base, memberName(named++), kRoleLeader, 55, 6000));
        members.push_back(fakeMember(base + 1, memberName(named++), kRoleDeputy, 48, 3000));
        for (int m = 2; m < count; ++m)
            members.push_back(fakeMember(base + m, memberName(named++), kRoleMember, 20 + m, 200 * m));
        list.push_back(std::move(u));
    }
    // Two clubs wait to be let into the first union.
    list[0]["applicants"] =
        json::array({fakeMember(890001, "南港旋风", 0, 30, 0), fakeMember(890002, "东岭青年", 0, 22, 0)});
    world.changed();
    return list;
}

// Every union; changes that a test asks for under "unionEdits" (union id to the fields to merge into it,
// as the server might demand a new name after two servers are joined) are made first, once.
json& unions(World& world) {
    auto& list = seed(world);
    auto& state = world.state();
    if (!state.contains("unionEdits")) return list;
    // Keys of a JSON object are text, so the numeric id is turned into text for the comparison.
    // merge_patch replaces the fields named in the edit, swaps arrays whole, removes a field whose
    // new value is null and leaves the others alone.
    for (const auto& [id, edit] : state["unionEdits"].items())
        for (auto& u : list)
            if (std::to_string(u.value("unionId", 0LL)) == id) u.merge_patch(edit);
    // Nearly every request passes through here, so edits left in the state would be merged again
    // each time and undo whatever had changed those fields since.
    state.erase("unionEdits");
    world.changed();
    return list;
}

// The GBK width of a name: two bytes a character outside ASCII.
std::size_t gbkWidth(const std::string& utf8) {
    std::size_t width = 0;
    // Only the first byte of a UTF-8 character counts; continuation bytes, whose top bits are 10,
    // add nothing. 夜灯 is six bytes long, two of them leading, and so measures 4.
    for (unsigned char c : utf8) width += c < 0x80 ? 1 : (c & 0xC0) != 0x80 ? 2 : 0;
    return width;
}

}  // namespace

// Gives code outside the unnamed namespace the live list, with pending edits already merged;
// changes made through the reference are changes to the world.
json& unionsOf(World& world) {
    return unions(world);
}

// Finds the stored record of a union member or applicant that is no club of this world, and null
// for a real club or an unknown id. The pointer leads into the world's state, so it holds only
// until the lists it points into are altered.
const json* outsideMember(World& world, std::int64_t teamId) {
    if (world.club(teamId)) return nullptr;
    for (const auto& u : unions(world))
        for (const char* list : {"members", "applicants"}) {
            // The lookup with at() would throw on a missing key, and an edit merged into a union
            // can remove or replace these lists, so their shape is tested first.
            if (!u.contains(list) || !u.at(list).is_array()) continue;
            for (const auto& m : u.at(list))
                if (m.value("teamId", 0LL) == teamId && m.contains("teamName")) return &m;
        }
    return nullptr;
}

namespace {

// The pointer leads into the list of unions itself. Adding or erasing a union may move the others,
// so it must not be kept across such a change.
json* unionById(World& world, std::int64_t id) {
    for (auto& u : unions(world))
        if (u.value("unionId", 0LL) == id) return &u;
    return nullptr;
}

// A member entry as it is sent: a real club's current record, else the stored one.
json memberView(World& world, const json& entry) {
    // Entries of real clubs are stored with little more than id and role; name, level and strength
    // are read from the club each time, so they never go stale in the union.
    const auto* club = world.club(entry.value("teamId", 0LL));
    if (!club) return entry;
    const auto& t = (*club)["team"];
    json out = entry;
    // Where both sides hold a field the club's team record wins, the role included. A key the team
    // lacks keeps the value of the stored entry.
    for (const char* k :
         {"teamName", "logoId", "grade", "cap", "vip", "unionRole", "unionContribution", "unionMaxContribution"})
        if (t.contains(k)) out[k] = t[k];
    return out;
}

// The union as a client sees it: the two lists are replaced by a count and by the flag whether the
// viewer has applied. It works on a copy, so the erasures do not touch the stored union.
json unionView(World& world, const json& u, std::int64_t viewer) {
    json out = u;
    out.erase("members");
    out.erase("applicants");
    out["teamCount"] = u["members"].size();
    out["applyed"] = std::any_of(u["applicants"].begin(), u["applicants"].end(),
                                 [&](const json& a) { return a.value("teamId", 0LL) == viewer; });
    // The leader is looked up at each call and not stored with the union, so a change of leader
    // needs no second update. Without a leader the view simply has no teamId and teamName.
    const auto leader = std::find_if(u["members"].begin(), u["members"].end(),
                                     [](const json& m) { return m.value("unionRole", 0) == kRoleLeader; });
    if (leader != u["members"].end()) {
        out["teamId"] = (*leader)["teamId"];
        // The name has to come through memberView, because a real club's entry holds no teamName
        // of its own.
        out["teamName"] = memberView(world, *leader)["teamName"];
    }
    return out;
}

json membersView(World& world, const json& u) {
    json list = json::array();
    for (const auto& m : u["members"]) list.push_back(memberView(world, m));
    return list;
}

// The place of each union, by reputation.
void rank(World& world) {
    // Pointers are sorted instead of the unions, so the stored order stays and references that
    // callers hold, such as the one in offerReputation, remain good. Equal reputations keep their
    // stored order and get successive places, not a shared one.
    auto& list = unions(world);
    std::vector<json*> order;
    for (auto& u : list) order.push_back(&u);
    std::stable_sort(order.begin(), order.end(), [](const json* a, const json* b) {
        return a->value("reputation", 0) > b->value("reputation", 0);
    });
    for (std::size_t i = 0; i < order.size(); ++i) (*order[i])["rank"] = static_cast<int>(i + 1);
}

std::int64_t teamIdOf(Call& call) {
    return call.club()["team"].value("teamId", 0LL);
}

// Refuses both a club without a union and one whose record names a union that the list does not
// hold. Some callers ignore the result and use it only for this refusal.
json& myUnionOrRefuse(Call& call) {
    const auto id = call.club()["team"].value("unionId", 0LL);
    auto* u = id > 0 ? unionById(call.world, id) : nullptr;
    if (!u) throw ServiceError{kErrNoUnion, "no union"};
    return *u;
}

json* entryOf(json& u, std::int64_t teamId) {
    for (auto& m : u["members"])
        if (m.value("teamId", 0LL) == teamId) return &m;
    return nullptr;
}

// The role is read from the club's team record, not from the union's entry, so a change of role
// has to reach both; setRole, join and leave see to that.
int roleOf(Call& call) {
    return call.club()["team"].value("unionRole", 0);
}

// Sets a member's role on its entry and, for a real club, on its team record; the caller's own record
// goes out as a push.
void setRole(Call& call, json& u, std::int64_t teamId, int role) {
    // Either half may be absent: a seeded member has no club, and a club may lack an entry. The
    // push comes after the write so that it carries the new role.
    if (auto* e = entryOf(u, teamId)) (*e)["unionRole"] = role;
    if (auto* club = call.world.club(teamId)) {
        (*club)["team"]["unionRole"] = role;
        if (teamId == teamIdOf(call)) call.push("TeamService.userTeamUpdated", (*club)["team"]);
    }
}

// Enters a real club into the union on both sides. For an id without a club only the requests
// below are dropped, and nothing is added to the members; approveJoin adds those entries itself.
void join(Call& call, json& u, std::int64_t teamId, int role) {
    if (auto* club = call.world.club(teamId)) {
        auto& t = (*club)["team"];
        t["unionId"] = u["unionId"];
        t["unionRole"] = role;
        t["unionName"] = u["unionName"];
        t["unionAbbreviation"] = u["unionAbbreviation"];
        t["unionGrade"] = u["grade"];
        if (teamId == teamIdOf(call)) call.push("TeamService.userTeamUpdated", t);
        // Only id and role are stored, since memberView supplies the rest from the club.
        u["members"].push_back({{"teamId", teamId}, {"unionRole", role}});
    }
    // Any other request of that club is dropped.
    for (auto& other : unions(call.world)) {
        // The chosen union is among these too, so a founder or a newly approved club is left with
        // no open request anywhere. Only the applicant lists shrink; the unions stay in place, and
        // the reference u remains valid.
        auto& a = other["applicants"];
        a.erase(std::remove_if(a.begin(), a.end(), [&](const json& x) { return x.value("teamId", 0LL) == teamId; }),
                a.end());
    }
}

// Erases from the member list, so a caller must not be iterating over that list at the time;
// dismissUnion copies the ids first for this reason.
void leave(Call& call, json& u, std::int64_t teamId) {
    auto& m = u["members"];
    m.erase(std::remove_if(m.begin(), m.end(), [&](const json& x) { return x.value("teamId", 0LL) == teamId; }),
            m.end());
    if (auto* club = call.world.club(teamId)) {
        auto& t = (*club)["team"];
        // The contribution still to be spent goes back to zero with the membership, while
        // unionMaxContribution is left as it was.
        t["unionId"] = 0;
        t["unionRole"] = 0;
        t["unionName"] = "";
        t["unionContribution"] = 0;
        if (teamId == teamIdOf(call)) call.push("TeamService.userTeamUpdated", t);
    }
}

// A club that its state names a member of a union the union does not list is added to it, before any
// answer counts or lists the union's members: the list, the details and the club's own union agree.
void enlistCaller(Call& call) {
    const auto id = call.club()["team"].value("unionId", 0LL);
    auto* u = id > 0 ? unionById(call.world, id) : nullptr;
    if (!u || entryOf(*u, teamIdOf(call))) return;
    // A record that names a union but has role 0 is entered as an ordinary member: the larger of 1
    // and 0 is 1.
    const int role = std::max(kRoleMember, call.club()["team"].value("unionRole", kRoleMember));
    // A union shows one leader, the first entry with that role. If the caller arrives as leader,
    // the stored one steps down to member first, or the view would go on naming him.
    if (role == kRoleLeader)
        for (auto& m : (*u)["members"])
            if (m.value("unionRole", 0) == kRoleLeader) m["unionRole"] = kRoleMember;
    (*u)["members"].push_back({{"teamId", teamIdOf(call)}, {"unionRole", role}});
    call.world.changed();
}

const Services::Answer queryTotal("TeamUnionService.queryTotal", [](Call& call) {
    return json{{"totalCount", unions(call.world).size()}};
});

const Services::Answer queryUnions("TeamUnionService.queryUnions", [](Call& call) {
    // The caller is entered before anything is counted, and the places are set before the list is
    // copied below, so that the copies carry current ranks.
    enlistCaller(call);
    rank(call.world);
    // A copy on purpose: sorting it by rank leaves the stored order alone, which rank uses to
    // settle ties.
    auto list = unions(call.world);
    std::stable_sort(list.begin(), list.end(), [](const json& a, const json& b) { return a["rank"] < b["rank"]; });
    // Pages count from 1, and anything lower is taken as the first. A size of zero or less becomes
    // 20.
    const long long page = std::max(1LL, call.number("pageIndex"));
    const long long size = call.number("pageSize") > 0 ? call.number("pageSize") : 20;
    json out = json::array();
    const auto viewer = teamIdOf(call);
    // With 24 unions and a size of 20, page 2 starts at index 20 and ends with the list after four
    // entries. A page beyond the end gives an empty list, not an error.
    for (long long i = (page - 1) * size; i < page * size && i < static_cast<long long>(list.size()); ++i)
        out.push_back(unionView(call.world, list[static_cast<std::size_t>(i)], viewer));
    call.world.changed();
    return json{{"unionList", out}};
});

const Services::Answer getUnionById("TeamUnionService.getUnionById", [](Call& call) {
    // Entering the caller first makes the count in the union and the member list sent beside it
    // agree.
    enlistCaller(call);
    rank(call.world);
    auto* u = unionById(call.world, call.number("unionId"));
    if (!u) throw ServiceError{kErrNoUnion, "no such union"};
    return json{{"union", unionView(call.world, *u, teamIdOf(call))}, {"members", membersView(call.world, *u)}};
});

const Services::Answer apply("TeamUnionService.apply", [](Call& call) {
    auto& team = call.club()["team"];
    if (team.value("unionId", 0LL) > 0) throw ServiceError{kErrInUnion, "already in a union"};
    auto* u = unionById(call.world, call.number("unionId"));
    if (!u) throw ServiceError{kErrNoUnion, "no such union"};
    // The request is refused at once when there is no room; approveJoin tests again, since the
    // union may fill up while the request waits.
    if ((*u)["members"].size() >= u->value("maxTeamCount", 30u)) throw ServiceError{kErrFull, "the union is full"};
    const auto id = teamIdOf(call);
    auto& a = (*u)["applicants"];
    // Applying twice succeeds but leaves one entry. A club may have requests with several unions
    // at a time; the first that takes it clears the rest through join.
    if (std::none_of(a.begin(), a.end(), [&](const json& x) { return x.value("teamId", 0LL) == id; }))
        a.push_back({{"teamId", id}});
    call.world.changed();
    return json::object();
});

const Services::Answer addUnion("TeamUnionService.addUnion", [](Call& call) {
    auto& team = call.club()["team"];
    const std::string name = call.text("unionName");
    // All refusals come before the purse is touched, so a failed founding costs nothing and leaves
    // no union behind.
    if (name.empty()) throw ServiceError{kErrName, "the union needs a name"};
    if (call.text("abbreviation").empty()) throw ServiceError{kErrName, "the union needs an abbreviation"};
    if (team.value("unionId", 0LL) > 0) throw ServiceError{kErrInUnion, "already in a union"};
    for (const auto& u : unions(call.world))
        if (u.value("unionName", "") == name) throw ServiceError{kErrName, "the name is taken"};
    const bool coins = call.number("type") == 1;
    const char* purse = coins ? "fp" : "fk";
    const long long price = coins ? kFoundFp : kFoundFk;
    if (team.value(purse, 0LL) < price)
        throw ServiceError{coins ? kErrShortOfCoins : 400004, "not enough to found a union"};
    team[purse] = team.value(purse, 0LL) - price;
    auto& list = unions(call.world);
    std::int64_t id = 0;
    // One more than the highest id in use: with the 24 seeded unions the first new one is 25, and
    // with an empty list it is 1.
    for (const auto& u : list) id = std::max<std::int64_t>(id, u.value("unionId", 0LL));
    list.push_back({{"unionId", id + 1},
                    {"unionName", name},
                    {"unionAbbreviation", call.text("abbreviation")},
                    {"grade", 1},
                    {"reputation", 0},
                    {"upgradReputation", 10000},
                    {"maxTeamCount", 20},
                    {"brio", call.text("brio")},
                    {"announcement", ""},
                    {"changeNameStatus", 0},
                    {"chargePoint", 0},
                    {"battleReputation", 0},
                    {"members", json::array()},
                    {"applicants", json::array()}});
    // Reset before join, because join pushes the whole team record: the client gets the reduced
    // purse, the cleared contribution and the new membership in one message.
    team["unionContribution"] = 0;
    join(call, list.back(), teamIdOf(call), kRoleLeader);
    call.world.changed();
    return json::object();
});

const Services::Answer myUnion("TeamUnionService.myUnion", [](Call& call) {
    enlistCaller(call);
    const auto id = call.club()["team"].value("unionId", 0LL);
    rank(call.world);
    auto* u = id > 0 ? unionById(call.world, id) : nullptr;
    // Having no union is an ordinary answer here, an empty object, where the actions on a union
    // refuse through myUnionOrRefuse.
    if (!u) return json::object();
    call.world.changed();
    return json{{"union", unionView(call.world, *u, 0)}, {"members", membersView(call.world, *u)}};
});

const Services::Answer getApplyTeamsByUnionId("TeamUnionService.getApplyTeamsByUnionId", [](Call& call) {
    auto* u = unionById(call.world, call.number("unionId"));
    if (!u) throw ServiceError{kErrNoUnion, "no such union"};
    json list = json::array();
    // A real club's request is stored as a bare id, so the name and level shown are the club's
    // current ones, not those of the day it applied.
    for (const auto& a : (*u)["applicants"]) list.push_back(memberView(call.world, a));
    return json{{"list", list}};
});

// Both checks throw instead of returning a result, so they stand at the top of a handler, before
// it changes anything. This one admits deputies and the leader, the next the leader alone.
void needOfficer(Call& call) {
    if (roleOf(call) < kRoleDeputy) throw ServiceError{kErrRight, "not an officer"};
}
void needLeader(Call& call) {
    if (roleOf(call) != kRoleLeader) throw ServiceError{kErrRight, "not the leader"};
}

// Removes the request and hands it back. The entry is copied first, since erasing makes the
// iterator invalid; an unknown id throws with the list unchanged.
json takeApplicant(json& u, std::int64_t teamId) {
    auto& a = u["applicants"];
    auto it = std::find_if(a.begin(), a.end(), [&](const json& x) { return x.value("teamId", 0LL) == teamId; });
    if (it == a.end()) throw ServiceError{kErrNoUnion, "no such request"};
    json entry = *it;
    a.erase(it);
    return entry;
}

const Services::Answer approveJoin("TeamUnionService.approveJoin", [](Call& call) {
    needOfficer(call);
    auto& u = myUnionOrRefuse(call);
    // Tested before the request is taken out, so that a full union keeps it for a later approval.
    if (u["members"].size() >= u.value("maxTeamCount", 30u)) throw ServiceError{kErrFull, "the union is full"};
    const auto teamId = call.number("teamId");
    json entry = takeApplicant(u, teamId);
    // A real club is entered by join, which also fills its team record. A seeded applicant has no
    // club to read from later, so its whole record moves to the members with just the role
    // changed.
    if (call.world.club(teamId)) {
        join(call, u, teamId, kRoleMember);
    } else {
        entry["unionRole"] = kRoleMember;
        u["members"].push_back(entry);
    }
    call.world.changed();
    return json::object();
});

const Services::Answer rejectJoin("TeamUnionService.rejectJoin", [](Call& call) {
    needOfficer(call);
    // The entry that comes back is dropped: taking it off the list is the whole rejection.
    takeApplicant(myUnionOrRefuse(call), call.number("teamId"));
    call.world.changed();
    return json::object();
});

const Services::Answer kickOut("TeamUnionService.kickOut", [](Call& call) {
    needLeader(call);
    auto& u = myUnionOrRefuse(call);
    const auto teamId = call.number("teamId");
    // The leader's own id is refused, as the union would be left without a leader; anyone not in
    // the member list is refused with the same code.
    if (teamId == teamIdOf(call) || !entryOf(u, teamId)) throw ServiceError{kErrRight, "cannot expel"};
    leave(call, u, teamId);
    call.world.changed();
    return json::object();
});

const Services::Answer changeLeader("TeamUnionService.changeLeader", [](Call& call) {
    needLeader(call);
    auto& u = myUnionOrRefuse(call);
    const auto teamId = call.number("teamId");
    if (teamId == teamIdOf(call) || !entryOf(u, teamId)) throw ServiceError{kErrRight, "not a member"};
    // Both steps are needed to keep a single leader. The former one becomes an ordinary member,
    // not a deputy, and gets the push, since setRole pushes only the caller's record.
    setRole(call, u, teamId, kRoleLeader);
    setRole(call, u, teamIdOf(call), kRoleMember);
    call.world.changed();
    return json::object();
});

const Services::Answer setDeputyLeader("TeamUnionService.setDeputyLeader", [](Call& call) {
    needLeader(call);
    auto& u = myUnionOrRefuse(call);
    const auto teamId = call.number("teamId");
    // The entry must be in the member list, so an applicant or a club of another union cannot be
    // given the post.
    if (!entryOf(u, teamId)) throw ServiceError{kErrRight, "not a member"};
    setRole(call, u, teamId, kRoleDeputy);
    call.world.changed();
    return json::object();
});

const Services::Answer cancelDeputyLeader("TeamUnionService.cancelDeputyLeader", [](Call& call) {
    needLeader(call);
    auto& u = myUnionOrRefuse(call);
    const auto teamId = call.number("teamId");
    if (!entryOf(u, teamId)) throw ServiceError{kErrRight, "not a member"};
    setRole(call, u, teamId, kRoleMember);
    call.world.changed();
    return json::object();
});

const Services::Answer changeUnionInfo("TeamUnionService.changeUnionInfo", [](Call& call) {
    needLeader(call);
    auto& u = myUnionOrRefuse(call);
    // Both texts are written at each call, so a request that means to change one has to carry the
    // other as well.
    u["announcement"] = call.text("announcement");
    u["brio"] = call.text("brio");
    call.world.changed();
    return json::object();
});

// The new name the union was asked for: 1 to 10 GBK bytes and no other union's. Every member club
// takes it; the caller's record goes out as its push.
const Services::Answer changeUnionName("TeamUnionService.changeUnionName", [](Call& call) {
    auto& u = myUnionOrRefuse(call);
    const std::string name = call.text("name");
    const auto width = gbkWidth(name);
    if (width < 1 || width > 10) throw ServiceError{kErrName, "a union name is 1 to 10 bytes wide"};
    // The union itself is left out by address, so it may keep its present name. That works because
    // both references lead into the same live list.
    for (const auto& other : unions(call.world))
        if (&other != &u && other.value("unionName", "") == name) throw ServiceError{kErrName, "the name is taken"};
    u["unionName"] = name;
    u["changeNameStatus"] = 0;
    // Each member club holds its own copy of the union's name, so all of them are rewritten;
    // seeded members have no club and are passed over.
    for (const auto& m : u["members"])
        if (auto* club = call.world.club(m.value("teamId", 0LL))) {
            (*club)["team"]["unionName"] = name;
            if (m.value("teamId", 0LL) == teamIdOf(call)) call.push("TeamService.userTeamUpdated", (*club)["team"]);
        }
    call.world.changed();
    return json::object();
});

const Services::Answer quit("TeamUnionService.quit", [](Call& call) {
    auto& u = myUnionOrRefuse(call);
    // A leader has to hand over with changeLeader or dissolve the union with dismissUnion.
    if (roleOf(call) == kRoleLeader) throw ServiceError{kErrRight, "the leader cannot quit"};
    leave(call, u, teamIdOf(call));
    call.world.changed();
    return json::object();
});

const Services::Answer dismissUnion("TeamUnionService.dismissUnion", [](Call& call) {
    needLeader(call);
    auto& u = myUnionOrRefuse(call);
    // The id is taken now because u refers to an element of the list that is erased below.
    const auto id = u.value("unionId", 0LL);
    // The ids are copied because leave erases from the very list that would be walked. Going
    // through leave for each member clears the real clubs' records before the union disappears.
    std::vector<std::int64_t> members;
    for (const auto& m : u["members"]) members.push_back(m.value("teamId", 0LL));
    for (auto t : members) leave(call, u, t);
    auto& list = unions(call.world);
    list.erase(std::remove_if(list.begin(), list.end(), [&](const json& x) { return x.value("unionId", 0LL) == id; }),
               list.end());
    call.world.changed();
    return json::object();
});

const Services::Answer offerReputation("TeamUnionService.offerReputation", [](Call& call) {
    auto& club = call.club();
    auto& team = club["team"];
    auto& u = myUnionOrRefuse(call);
    const auto rates = call.world.setting(38);
    const long long fp = call.number("reputionFp"), badges = call.number("reputionProp");
    long long points = 0;
    // Coins come first: if both amounts are positive only the coins are taken. The balance is
    // tested before anything is deducted.
    if (fp > 0) {
        if (team.value("fp", 0LL) < fp) throw ServiceError{kErrShortOfCoins, "not enough coins"};
        team["fp"] = team.value("fp", 0LL) - fp;
        // Whole points only: if needFp were 1000, an offer of 2500 would give 2. The lower bound
        // of 1 keeps a rate of zero from dividing by zero.
        points = fp / std::max(1LL, rates.value("needFp", 1LL));
    } else if (badges > 0) {
        json* held = nullptr;
        for (auto& p : club["props"])
            if (p.value("propId", 0LL) == kBadge) held = &p;
        if (!held || held->value("count", 0LL) < badges) throw ServiceError{kErrShort, "not enough badges"};
        (*held)["count"] = held->value("count", 0LL) - badges;
        call.push("PropService.userPropUpdated", {{"list", json::array({*held})}});
        points = badges / std::max(1LL, rates.value("needProp", 1LL));
    } else {
        throw ServiceError{kErrShort, "nothing offered"};
    }
    // The first total is what mallExchange spends; the second is not reduced by spending.
    team["unionContribution"] = team.value("unionContribution", 0LL) + points;
    team["unionMaxContribution"] = team.value("unionMaxContribution", 0LL) + points;
    u["reputation"] = u.value("reputation", 0LL) + points;
    // One gift can raise several grades. A new union with 10000 to reach that receives 35000 goes
    // to grade 2 with 25000 left and 20000 to reach, then to grade 3 with 5000 left and 40000 to
    // reach. From grade 7 on reputation only adds up.
    while (u.value("reputation", 0LL) >= u.value("upgradReputation", 1LL) && u.value("grade", 1) < 7) {
        u["reputation"] = u.value("reputation", 0LL) - u.value("upgradReputation", 1LL);
        u["grade"] = u.value("grade", 1) + 1;
        u["upgradReputation"] = u.value("upgradReputation", 1LL) * 2;
    }
    call.push("TeamService.userTeamUpdated", team);
    call.world.changed();
    // The places are set again before the view is built, so the reply shows the rank after the
    // gift.
    rank(call.world);
    return json{{"union", unionView(call.world, u, 0)}};
});

// The day's four offers; the equipment is the first of the catalogue.
json offers(Call& call) {
    // Stands in when the equipment table has no rows. The list below is built anew at each call
    // and shared by the display and the purchase, so both see the same prices.
    long long equipment = 1;
    const auto rows = call.world.tables().rows("t_equipment");
    if (!rows.empty()) equipment = rows.front().number("equipmentId", 1);
    return json::array(
        {{{"id", 14}, {"grade", 5}, {"boonId", 0}, {"discount", 100}, {"number", 10}, {"quality", 0}, {"position", 3}},
         {{"id", 11}, {"grade", 1}, {"boonId", 0}, {"discount", 80}, {"number", 5}, {"quality", 0}, {"position", 1}},
         {{"id", 18},
          {"grade", 10},
          {"boonId", equipment},
          {"discount", 90},
          {"number", 1},
          {"quality", 3},
          {"position", 4}},
         {{"id", 12}, {"grade", 3}, {"boonId", 0}, {"discount", 50}, {"number", 2}, {"quality", 0}, {"position", 2}}});
}

const Services::Answer queryUnionMall("TeamUnionService.queryUnionMall", [](Call& call) {
    // Called for its refusal alone: the store is closed to clubs without a union.
    myUnionOrRefuse(call);
    return json{{"unionMallBoons", offers(call)}};
});

const Services::Answer mallExchange("TeamUnionService.mallExchange", [](Call& call) {
    auto& club = call.club();
    auto& team = club["team"];
    myUnionOrRefuse(call);
    const auto id = call.number("id");
    const auto all = offers(call);
    auto it = std::find_if(all.begin(), all.end(), [&](const json& o) { return o.value("id", 0LL) == id; });
    if (it == all.end()) throw ServiceError{kErrNoUnion, "no such offer"};
    auto& stat = club["stat"];
    // The offers already bought, kept as text ids; the comparison needs the same form, hence the
    // key made below. The field is turned into a list if it is not one yet.
    auto& done = stat["unionExchangeStatus"];
    if (!done.is_array()) done = json::array();
    const std::string key = std::to_string(id);
    if (std::find(done.begin(), done.end(), key) != done.end()) throw ServiceError{kErrDone, "bought today"};
    const auto costs = call.world.setting(38).value("costContribution", json::array());
    const int pos = it->value("position", 1);
    // Positions count from 1 and the cost list from 0. A position beyond the end of the list costs
    // nothing.
    const long long full =
        costs.size() >= static_cast<std::size_t>(pos) ? costs[static_cast<std::size_t>(pos - 1)].get<long long>() : 0;
    const long long q = pos == 4 ? it->value("quality", 1LL) : 1;
    // Quality multiplies the price at position 4 alone. At a cost of 50, offer 11 comes to 50 * 1
    // * 5 * 80 / 100 = 200. The division stands last so that rounding happens once, on the full
    // product.
    const long long price = full * q * it->value("number", 1LL) * it->value("discount", 100LL) / 100;
    if (team.value("unionContribution", 0LL) < price) throw ServiceError{kErrShort, "not enough contribution"};
    team["unionContribution"] = team.value("unionContribution", 0LL) - price;
    done.push_back(key);
    call.push("TeamService.userTeamStatUpdated", stat);
    call.push("TeamService.userTeamUpdated", team);
    call.world.changed();
    return json::object();
});

}  // namespace

json unionChargeActivity(std::int64_t now) {
    const std::int64_t day = std::int64_t{24} * 3600 * 1000;
    // The tiers travel as JSON text inside the activity, which is why they are dumped here and
    // parsed again by getUnionChargeReward. Their order matters: a tier's index decides its claim
    // bit and its prize.
    const json tiers = {
        {"activityCenterUnionChargeConfigEnty", json::array({{{"unionPoint", 1000}, {"teamPoint", 100}},
                                                             {{"unionPoint", 5000}, {"teamPoint", 300}},
                                                             {{"unionPoint", 20000}, {"teamPoint", 800}},
                                                             {{"unionPoint", 50000}, {"teamPoint", 2000}}})}};
    // The window is laid around the given time, from two days before to twelve days after, so the
    // event is open whenever it is asked for.
    return {{"id", 20},
            {"name", "联盟充值"},
            {"description",
             "活动期间充值点券，个人与联盟同时获得积分。\n联盟积分与个人积分都达到档位要求，即可领取该档奖励，每档限领"
             "一次。"},
            {"activityConfig", tiers.dump()},
            {"openStartTime", now - 2 * day},
            {"openEndTime", now + 12 * day}};
}

namespace {

const Services::Answer getUnionChargeInfo("TeamUnionService.getUnionChargeInfo", [](Call& call) {
    auto& u = myUnionOrRefuse(call);
    json ranks = json::array();
    for (const auto& m : u["members"]) {
        const auto v = memberView(call.world, m);
        ranks.push_back({{"teamName", v.value("teamName", "")}, {"unionChargePoint", v.value("unionChargePoint", 0)}});
    }
    // Highest first; members with equal points stay in the order of the member list.
    std::stable_sort(ranks.begin(), ranks.end(),
                     [](const json& a, const json& b) { return a["unionChargePoint"] > b["unionChargePoint"]; });
    return json{{"union", {{"chargePoint", u.value("chargePoint", 0)}}}, {"ranks", ranks}};
});

const Services::Answer getUnionChargeReward("TeamUnionService.getUnionChargeReward", [](Call& call) {
    auto& team = call.club()["team"];
    auto& u = myUnionOrRefuse(call);
    // Read from the activity itself, so that the tiers claimed are the ones shown. The time passed
    // in moves only the opening window, which is not used here.
    const auto tiers =
        json::parse(unionChargeActivity(0)["activityConfig"].get<std::string>())["activityCenterUnionChargeConfigEnty"];
    const auto point = call.number("unionPoint");
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (tiers[i]["unionPoint"] != point) continue;
        // One bit per tier: the third, 20000 union points, has i = 2 and so bit 4. Putting a tier
        // in front of the others would shift the meaning of bits already stored.
        const int bit = 1 << i;
        if (team.value("unionChargeAwardStatus", 0) & bit) throw ServiceError{1500003, "claimed"};
        // Both the union's and the club's own points must reach the tier; either one short is
        // refused, and the claim stays open.
        if (u.value("chargePoint", 0LL) < point ||
            team.value("unionChargePoint", 0LL) < tiers[i]["teamPoint"].get<long long>())
            throw ServiceError{kErrNotReached, "not reached"};
        team["unionChargeAwardStatus"] = team.value("unionChargeAwardStatus", 0) | bit;
        // The prize grows with the tier: 20000 coins for the first, 80000 for the fourth.
        team["fp"] = team.value("fp", 0LL) + 20000 * static_cast<long long>(i + 1);
        call.push("TeamService.userTeamUpdated", team);
        call.world.changed();
        return json::object();
    }
    // Reached only when no tier has exactly the requested number of union points.
    throw ServiceError{kErrNoUnion, "no such tier"};
});

}  // namespace
}  // namespace sandbox
