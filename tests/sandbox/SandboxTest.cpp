// The sandbox as a client meets it: over real sockets in both message types, and over HTTP.
#include "Amf3.h"
#include "Clubs.h"
#include "Sandbox.h"
#include "Tables.h"
#include "Zlib.h"

#include <cstdio>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <ctime>

#include <httplib.h>
#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

using dugout::test::Sandbox;
using nlohmann::json;

const std::string kFixtures = DUGOUT_SANDBOX_FIXTURES;

Sandbox::Options fixtureOptions() {
    Sandbox::Options o;
    o.tables = kFixtures + "/tables";
    o.resources = kFixtures + "/pack";
    return o;
}

// A game client reduced to the wire: writes requests and reads server messages in one message type.
class Peer {
public:
    Peer(int port, int type, bool readGreeting = true) : type_(type) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            throw std::runtime_error("cannot connect");
        }
        if (readGreeting) {
            greeting = take(111);
        }
    }

    std::string take(std::size_t n) {
        while (in_.size() < n && fill()) {
        }
        auto s = in_.substr(0, n);
        in_.erase(0, std::min(n, in_.size()));
        return s;
    }
    std::size_t firstChunk = 0;  // bytes of the first read
    ~Peer() { close(fd_); }

    std::string greeting;

    static std::string encode(int type, const json& request) {
        if (type == 1) {
            return request.dump() + "\n";
        }
        auto packed = sandbox::Zlib::compress(sandbox::Amf3::encode(request));
        auto n = static_cast<std::uint32_t>(packed.size());
        return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + packed;
    }

    // Every value text, as the client sends them.
    json request(const std::string& si, json rps = json::object()) {
        return {{"si", si}, {"d", "1700000000000"}, {"ri", std::to_string(ri_++)}, {"rps", std::move(rps)}};
    }

    void write(const std::string& bytes) {
        for (std::size_t done = 0; done < bytes.size();) {
            auto n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) {
                throw std::runtime_error("send failed");
            }
            done += static_cast<std::size_t>(n);
        }
    }
    void send(const json& request) { write(encode(type_, request)); }

    // The next server message; {"garbled": true} for one that does not decode; empty at the end.
    std::optional<json> next() {
        std::string unit;
        if (type_ == 1) {
            std::size_t end;
            while ((end = in_.find('\n')) == std::string::npos) {
                if (!fill()) {
                    return std::nullopt;
                }
            }
            unit = in_.substr(0, end);
            in_.erase(0, end + 1);
            auto v = json::parse(unit, nullptr, false);
            return v.is_discarded() ? json{{"garbled", true}} : v;
        }
        auto head = take(4);
        if (head.size() < 4) {
            return std::nullopt;
        }
        auto b = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(head[i])); };
        auto body = take(b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3));
        auto plain = sandbox::Zlib::inflate(body, 1 << 24);
        auto v = plain ? sandbox::Amf3::decode(*plain) : std::nullopt;
        return v && v->contains("msg") ? (*v)["msg"] : json{{"garbled", true}};
    }

    json call(const std::string& si, json rps = json::object()) {
        send(request(si, std::move(rps)));
        auto reply = next();
        if (!reply) {
            throw std::runtime_error("connection ended awaiting " + si);
        }
        return *reply;
    }
    // The reply to one request, the pushes that come before it passed over.
    json answer(const std::string& si, json rps = json::object()) {
        send(request(si, std::move(rps)));
        auto reply = next();
        while (reply && reply->value("t", "") == "push") reply = next();
        if (!reply) {
            throw std::runtime_error("connection ended awaiting " + si);
        }
        return *reply;
    }

    void auth(const std::string& account) {
        auto r = call("Control.auth", {{"accountName", account}, {"sign", "x"}, {"type", "loginFromFlash"}});
        ASSERT_EQ(r["sc"], 0) << r.dump();
    }

private:
    bool fill() {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, 20000) <= 0) {
            throw std::runtime_error("no data within 20 s");
        }
        char buf[65536];
        auto n = recv(fd_, buf, sizeof buf, 0);
        if (n <= 0) {
            return false;
        }
        in_.append(buf, static_cast<std::size_t>(n));
        if (firstChunk == 0) {
            firstChunk = static_cast<std::size_t>(n);
        }
        return true;
    }
    int fd_;
    int type_;
    int ri_ = 0;
    std::string in_;
};

bool isSuccess(const json& m) {
    return m.value("sc", -1) == 0;
}

class EachMessageType : public ::testing::TestWithParam<int> {
protected:
    Sandbox sandbox{fixtureOptions()};
    Peer peer{sandbox.gamePort(), GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Sandbox, EachMessageType, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "JsonLines" : "BinaryFrames"; });

TEST_P(EachMessageType, RefusesEverythingBeforeAuthenticationAndAnswersEveryRequest) {
    EXPECT_EQ(peer.greeting.size(), 111u);
    EXPECT_EQ(peer.greeting.front(), '<') << "a line client must skip it";

    auto early = peer.call("TeamService.heartbeat");
    EXPECT_FALSE(isSuccess(early));
    EXPECT_EQ(early["ri"], "0");
    EXPECT_TRUE(early["rsp"].contains("code"));
    EXPECT_TRUE(early.contains("d"));

    auto auth = peer.call("Control.auth", {{"accountName", "newcomer"}, {"sign", "x"}, {"type", "loginFromFlash"}});
    EXPECT_TRUE(isSuccess(auth));
    EXPECT_EQ(auth["success"], true);
    EXPECT_EQ(auth["ri"], "1");

    EXPECT_EQ(peer.call("TeamService.getTeams")["rsp"]["list"], json::array()) << "a new account starts from nothing";

    auto unknown = peer.call("NoSuchService.anything");
    EXPECT_FALSE(isSuccess(unknown)) << "never an empty success";
    EXPECT_TRUE(unknown["rsp"].contains("code"));
    EXPECT_EQ(sandbox.unknownServices(), std::vector<std::string>{"NoSuchService.anything"});

    auto sent = sandbox.received("Control.auth");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rps["accountName"], "newcomer");
    EXPECT_EQ(sent[0].messageType, GetParam());
}

TEST_P(EachMessageType, RefusesALoginWithoutAnAccount) {
    struct Case {
        const char* what;
        json rps;
    } cases[] = {
        {"no name", {{"accountName", ""}, {"sign", "x"}, {"type", "loginFromFlash"}}},
        {"no open id", {{"openid", ""}, {"accessToken", "t"}, {"type", "loginFromBrio"}}},
        {"unknown type", {{"openid", "p1"}, {"type", "loginFromNowhere"}}},
    };
    for (const auto& c : cases) {
        auto r = peer.call("Control.auth", c.rps);
        EXPECT_FALSE(isSuccess(r)) << c.what;
        EXPECT_EQ(r["success"], false) << c.what;
    }
    EXPECT_FALSE(isSuccess(peer.call("TeamService.getTeams"))) << "still not authenticated";
    auto regional = peer.call("Control.auth", {{"openid", "vn-7"}, {"type", "loginFromOstrelVNAnd"}});
    EXPECT_TRUE(isSuccess(regional));
}

TEST_P(EachMessageType, ANewClubIsCreatedAndEnteredWithACompleteSnapshot) {
    peer.auth("founder");
    struct Refused {
        const char* what;
        json rps;
    } refused[] = {
        {"too short", {{"teamName", "abc"}, {"gameVersion", "1.0.0"}, {"lineupId", "1"}}},
        {"too wide", {{"teamName", "七个汉字的队名"}, {"gameVersion", "1.0.0"}, {"lineupId", "1"}}},
        {"no such starter", {{"teamName", "晨星联队"}, {"gameVersion", "1.0.0"}, {"lineupId", "3"}}},
        {"taken by the veteran", {{"teamName", "夜灯竞技"}, {"gameVersion", "1.0.0"}, {"lineupId", "1"}}},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(isSuccess(peer.call("TeamService.createTeam", c.rps))) << c.what;
    }
    ASSERT_TRUE(isSuccess(
        peer.call("TeamService.createTeam", {{"teamName", "晨星联队"}, {"gameVersion", "1.0.0"}, {"lineupId", "1"}})));

    auto teams = peer.call("TeamService.getTeams")["rsp"]["list"];
    ASSERT_EQ(teams.size(), 1u);
    auto teamId = teams[0]["teamId"];

    auto login = peer.call("TeamService.teamLogin",
                           {{"teamId", teamId.dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    ASSERT_TRUE(isSuccess(login)) << login.dump();
    const auto& rsp = login["rsp"];
    const auto& info = rsp["info"];
    for (const char* member : {"configs", "team", "stat", "first", "playerList", "playerChipList", "countDownData"}) {
        EXPECT_TRUE(info.contains(member)) << member;
    }
    EXPECT_TRUE(rsp.contains("isPking")) << "beside info";
    EXPECT_TRUE(rsp.contains("timerServices")) << "beside info";
    EXPECT_EQ(info["team"]["teamId"], teamId);
    EXPECT_EQ(info["team"]["teamName"], "晨星联队");
    EXPECT_EQ(info["first"], true);
    // The small catalogue has an eleven of the roles a new club asks for, and no substitutes to spare.
    EXPECT_EQ(info["playerList"].size(), 11u) << "a starting eleven from the tables";
    for (const auto& card : info["playerList"]) {
        EXPECT_EQ(card["teamId"], teamId);
        EXPECT_EQ(card["practiceTimes"].size(), 4u);
    }
    ASSERT_FALSE(info["configs"].empty());
    for (const auto& row : info["configs"]) {
        EXPECT_TRUE(row["value"].is_string()) << "a setting's value is JSON text";
        EXPECT_FALSE(json::parse(row["value"].get<std::string>(), nullptr, false).is_discarded());
    }

    // Three lineups, 4-3-3 in use, each slot taken by a card of its role (a keeper in goal, no keeper up
    // front), and each card's currPosition its slot there.
    auto lineups = peer.call("LineupService.getLineups")["rsp"]["lineups"];
    ASSERT_EQ(lineups.size(), 3u);
    std::map<std::string, int> slotOf;
    for (const auto& [cardId, slot] : lineups[0]["playerPosition"].items()) {
        slotOf[cardId] = slot.get<int>();
    }
    EXPECT_EQ(slotOf.size(), 11u);
    for (const auto& card : info["playerList"]) {
        auto id = card["id"].dump();
        EXPECT_EQ(card["currPosition"], slotOf[id]) << id;
        static constexpr int kRoles433[] = {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3};
        if (slotOf[id] > 0) {
            EXPECT_EQ(card["position"], kRoles433[slotOf[id] - 1]) << "slot " << slotOf[id];
        }
    }

    auto again = peer.call("TeamService.teamLogin",
                           {{"teamId", teamId.dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    EXPECT_EQ(again["rsp"]["info"]["first"], false);

    auto heartbeat = peer.call("TeamService.heartbeat");
    EXPECT_TRUE(isSuccess(heartbeat));
    EXPECT_TRUE(heartbeat["d"].is_number());
}

TEST_P(EachMessageType, AnotherAccountsClubCannotBeEntered) {
    peer.auth("intruder");
    auto veteranTeam = json::parse(sandbox.state())["accounts"]["veteran"]["teams"][0];
    auto r = peer.call("TeamService.teamLogin",
                       {{"teamId", veteranTeam.dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    EXPECT_FALSE(isSuccess(r));
}

// A club listed under the account whose record lost its team (or a piece of it) is refused, not read.
TEST(Sandbox, AClubWithoutAWholeTeamRecordIsRefusedByTheClubList) {
    const char* records[] = {R"({"account": "holder"})", R"({"account": "holder", "team": null})",
                             R"({"account": "holder", "team": {"teamId": 9999, "grade": 1}})"};
    for (const char* record : records) {
        Sandbox sandbox{fixtureOptions()};
        sandbox.editState(R"({"accounts": {"holder": {"teams": [9999], "lastServer": ""}}, "clubs": {"9999": )" +
                          std::string(record) + "}}");
        Peer peer(sandbox.gamePort(), 1);
        peer.auth("holder");
        auto r = peer.call("TeamService.getTeams");
        EXPECT_FALSE(isSuccess(r)) << record;
        EXPECT_EQ(r["rsp"].value("code", 0), 400001) << record;
        EXPECT_TRUE(isSuccess(peer.call("TeamService.heartbeat"))) << "the connection lives on: " << record;
        EXPECT_EQ(sandbox.stop(), 0) << "a clean stop, with no sanitizer report: " << record;
    }
}

TEST_P(EachMessageType, RequestsAreAnsweredHoweverTheBytesArrive) {
    auto first = Peer::encode(
        GetParam(), peer.request("Control.auth", {{"accountName", "slow"}, {"sign", "x"}, {"type", "loginFromFlash"}}));
    for (char c : first) {
        peer.write(std::string(1, c));
    }
    EXPECT_TRUE(isSuccess(*peer.next()));

    sandbox.deliver(Sandbox::Delivery::ByteByByte);
    EXPECT_TRUE(isSuccess(peer.call("TeamService.heartbeat"))) << "a reply written a byte at a time";

    // Held back, the greeting of a new connection goes out in one piece with the first reply.
    sandbox.deliver(Sandbox::Delivery::Together);
    Peer late(sandbox.gamePort(), GetParam(), false);
    late.send(late.request("TeamService.heartbeat"));
    EXPECT_EQ(late.take(111).size(), 111u);
    EXPECT_FALSE(isSuccess(*late.next())) << "the refusal of a request before authentication";
    EXPECT_GT(late.firstChunk, 111u) << "greeting and reply in one write";
    sandbox.deliver(Sandbox::Delivery::Normal);

    // Two requests in one write are answered in their order.
    peer.write(Peer::encode(GetParam(), peer.request("TeamService.getTeams")) +
               Peer::encode(GetParam(), peer.request("TeamService.heartbeat")));
    EXPECT_EQ((*peer.next())["si"], "TeamService.getTeams");
    EXPECT_EQ((*peer.next())["si"], "TeamService.heartbeat");
}

TEST_P(EachMessageType, ADamagedRequestIsSkippedAndAnAbsurdOneEndsTheConnection) {
    auto damaged =
        GetParam() == 1 ? std::string("{\"si\": \"TeamService.getTeams\", \n") : std::string{0, 0, 0, 8} + "not zlib";
    peer.write(damaged);
    EXPECT_FALSE(isSuccess(peer.call("TeamService.heartbeat"))) << "the next request is answered (refused: no login)";

    auto absurd = GetParam() == 1 ? std::string(2 << 20, 'x') : std::string{'\xFF', '\xFF', '\xFF', '\xFF'};
    try {
        peer.write(absurd);
    } catch (const std::runtime_error&) {
        // the server may already have closed while the line was still going out
    }
    EXPECT_FALSE(peer.next()) << "the connection ends";
}

TEST_P(EachMessageType, FaultsArmedByATestHitTheNextRequest) {
    peer.auth("victim");
    sandbox.fail(Sandbox::Fault::Refuse, "TeamService.heartbeat", 1, 2700013);
    auto refused = peer.call("TeamService.heartbeat");
    EXPECT_FALSE(isSuccess(refused));
    EXPECT_EQ(refused["rsp"]["code"], 2700013);
    EXPECT_TRUE(isSuccess(peer.call("TeamService.heartbeat"))) << "only the next one";

    sandbox.fail(Sandbox::Fault::Stall, "TeamService.heartbeat");
    peer.send(peer.request("TeamService.heartbeat"));
    EXPECT_EQ(peer.call("TeamService.getTeams")["si"], "TeamService.getTeams") << "the stalled one never answers";

    sandbox.fail(Sandbox::Fault::Late, "TeamService.heartbeat", 1, 0, 300);
    auto late = peer.request("TeamService.heartbeat");
    peer.send(late);
    EXPECT_EQ(peer.call("TeamService.getTeams")["si"], "TeamService.getTeams") << "a later request overtakes it";
    auto held = peer.next();
    ASSERT_TRUE(held);
    EXPECT_EQ((*held)["ri"], late["ri"]) << "then the late one is answered";
    EXPECT_TRUE(isSuccess(*held));

    sandbox.fail(Sandbox::Fault::Garble);
    EXPECT_EQ(peer.call("TeamService.heartbeat"), json({{"garbled", true}}));
    EXPECT_TRUE(isSuccess(peer.call("TeamService.heartbeat"))) << "the connection goes on";

    sandbox.fail(Sandbox::Fault::Drop);
    peer.send(peer.request("TeamService.heartbeat"));
    EXPECT_FALSE(peer.next()) << "the connection ends";
}

TEST_P(EachMessageType, ATestPushesToLoggedInConnections) {
    EXPECT_EQ(sandbox.push("PushService.updateInfo", R"({"returnValue": 1})"), 0) << "nobody is logged in";
    peer.auth("listener");
    EXPECT_EQ(sandbox.push("PushService.updateInfo", R"({"returnValue": 1})", "someone-else"), 0);
    EXPECT_EQ(sandbox.push("PushService.updateInfo", R"({"returnValue": 1})", "listener"), 1);
    auto push = peer.next();
    ASSERT_TRUE(push);
    EXPECT_EQ((*push)["t"], "push");
    EXPECT_EQ((*push)["si"], "PushService.updateInfo");
    EXPECT_EQ((*push)["payload"]["returnValue"], 1);

    EXPECT_EQ(sandbox.dropConnections("listener"), 1);
    EXPECT_FALSE(peer.next());
}

TEST(Sandbox, TheVeteranHasEveryFeatureOpenAndSomethingInEveryList) {
    Sandbox sandbox{fixtureOptions()};
    Peer peer(sandbox.gamePort(), 1);
    peer.auth("veteran");
    auto teams = peer.call("TeamService.getTeams")["rsp"]["list"];
    ASSERT_EQ(teams.size(), 1u);
    auto login = peer.call("TeamService.teamLogin",
                           {{"teamId", teams[0]["teamId"].dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    const auto& rsp = login["rsp"];
    EXPECT_GE(rsp["info"]["team"]["grade"].get<int>(), 60);
    EXPECT_EQ(rsp["info"]["first"], false);
    EXPECT_TRUE(rsp["info"].contains("gameTip"));
    for (const char* list : {"playerList", "playerChipList", "circuitInfos", "giftPackage", "unionServices"}) {
        EXPECT_FALSE(rsp["info"][list].empty()) << list;
    }
    EXPECT_FALSE(rsp["timerServices"].empty());
    EXPECT_EQ(rsp["info"]["playerList"].size(), 14u) << "every player the fixture tables hold, and two spare copies";

    // The rest of the session load is answered too, from the club's own lists.
    for (const char* si : {"CircuitService.queryCircuitData", "LineupService.getLineups", "CoachService.getUsedCoach",
                           "MissionService.queryTeamMissions", "PropService.showMyProp",
                           "EquipmentService.getAllUserEquipments", "FriendService.queryFriendList",
                           "ActivityCenterService.getActivitys", "ActivityService.queryActivityConfigs"}) {
        EXPECT_TRUE(isSuccess(peer.call(si))) << si;
    }
    EXPECT_EQ(peer.call("PropService.showMyProp")["rsp"]["list"].size(), 2u) << "every prop of the fixture tables";
    auto friends = peer.call("FriendService.queryFriendList")["rsp"]["list"];
    ASSERT_EQ(friends.size(), 2u);
    auto clubs = json::parse(sandbox.state())["clubs"];
    for (const auto& f : friends) {
        EXPECT_TRUE(clubs.contains(f["friendId"].dump())) << "a friend is a real club";
        EXPECT_TRUE(f["figureurl"].get<std::string>().ends_with(
            clubs[f["friendId"].dump()]["team"]["figureurl"].get<std::string>()))
            << "a friend shows the face its club shows";
    }
    auto applies = peer.call("FriendService.queryFriendApplyList")["rsp"]["friendApplyList"];
    EXPECT_FALSE(applies.empty());
    for (const auto& a : applies)
        EXPECT_FALSE(a["figureurl"].get<std::string>().empty()) << "an applicant shows a face";
    EXPECT_TRUE(sandbox.unknownServices().empty());
}

// The answered question a club finds was asked and answered on days the sandbox clock gives, not on fixed ones.
TEST(Sandbox, TheAnsweredQuestionIsDatedByTheClock) {
    Sandbox sandbox{fixtureOptions()};
    sandbox.setClock(1'798'675'200'000);  // 2027-01-01 00:00 UTC
    Peer peer(sandbox.gamePort(), 1);
    peer.auth("veteran");
    auto teams = peer.call("TeamService.getTeams")["rsp"]["list"];
    ASSERT_EQ(teams.size(), 1u);
    peer.call("TeamService.teamLogin",
              {{"teamId", teams[0]["teamId"].dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    auto orders = peer.call("WorkOrderService.queryWorkOrder")["rsp"]["data"];
    ASSERT_FALSE(orders.empty());
    const auto& answered = orders[0];
    const auto asked = answered["createTime"].get<long long>();
    EXPECT_EQ(asked, 1'798'675'200'000 - 48LL * 3600 * 1000);
    const std::time_t t = static_cast<std::time_t>(asked / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &tm);
    const auto description = answered["description"].get<std::string>();
    EXPECT_EQ(description.substr(0, description.find('|')), day);
    EXPECT_EQ(answered["replayTime"].get<std::string>().substr(0, 4), std::string(day).substr(0, 4));
    EXPECT_EQ(answered["replayTime"].get<std::string>().size(), std::string("2026-12-30 02:00").size());
}

TEST(Sandbox, StateSurvivesARestartAndTestsCanEditItAndTheClock) {
    std::string saved;
    {
        Sandbox sandbox{fixtureOptions()};
        Peer peer(sandbox.gamePort(), 2);
        peer.auth("keeper");
        auto created = peer.call("TeamService.createTeam",
                                 {{"teamName", "海港雄狮"}, {"gameVersion", "1.0.0"}, {"lineupId", "0"}});
        ASSERT_TRUE(isSuccess(created));
        ASSERT_TRUE(isSuccess(peer.call(
            "TeamService.teamLogin",
            {{"teamId", created["rsp"]["result"].dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}})));

        sandbox.setClock(1000);
        EXPECT_EQ(peer.call("TeamService.heartbeat")["d"], 1000);
        sandbox.advanceClock(500);
        EXPECT_EQ(peer.call("TeamService.heartbeat")["d"], 1500);

        sandbox.editState(R"({"web": {"code_version": "2.0.0"}})");
        EXPECT_EQ(json::parse(sandbox.post("/game/data/getServerList?version=1&openId=keeper", ""))["code_version"],
                  "2.0.0");

        EXPECT_EQ(sandbox.stop(), 0) << "a clean stop, with no sanitizer report";
        std::ifstream in(sandbox.statePath());
        saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    auto state = json::parse(saved);
    EXPECT_EQ(state["web"]["code_version"], "2.0.0");

    auto options = fixtureOptions();
    options.state = saved;
    Sandbox again{options};
    Peer peer(again.gamePort(), 1);
    peer.auth("keeper");
    auto teams = peer.call("TeamService.getTeams")["rsp"]["list"];
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(teams[0]["teamName"], "海港雄狮");
    EXPECT_EQ(teams[0]["lastServerId"], "2") << "the binary server was the last one used";
}

// The online gift counts only the time played: quitting with 14:39 to go, the next login goes on from
// there (in the whole minutes the snapshot carries, rounded up), however long the club was away.
TEST(Sandbox, TheOnlineGiftKeepsItsTimeAcrossLogins) {
    Sandbox sandbox{fixtureOptions()};
    sandbox.setClock(1'798'675'200'000);
    std::string teamId;
    auto login = [&](Peer& peer) {
        return peer.answer(
            "TeamService.teamLogin",
            {{"teamId", teamId}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}})["rsp"]["info"]["countDownData"];
    };
    {
        Peer peer(sandbox.gamePort(), 1);
        peer.auth("veteran");
        teamId = peer.call("TeamService.getTeams")["rsp"]["list"][0]["teamId"].dump();
        auto gift = login(peer);
        ASSERT_EQ(gift["beginMenites"], 30);
        sandbox.advanceClock((30 * 60 - (14 * 60 + 39)) * 1000LL);
        peer.call("TeamService.heartbeat");
    }
    sandbox.advanceClock(3 * 3600 * 1000LL);  // away: the clock does not run
    {
        Peer peer(sandbox.gamePort(), 2);
        peer.auth("veteran");
        auto gift = login(peer);
        EXPECT_EQ(gift["beginMenites"], 15) << gift.dump();
        EXPECT_EQ(gift["canGetReward"], false);
        sandbox.advanceClock((14 * 60 + 39) * 1000LL);
    }
    long long minutes = 0;
    {
        Peer peer(sandbox.gamePort(), 1);
        peer.auth("veteran");
        auto gift = login(peer);
        EXPECT_EQ(gift["beginMenites"], 0) << gift.dump();
        EXPECT_EQ(gift["canGetReward"], true);
        // The next gift starts whole and is counted from its offer.
        auto next = peer.answer("TeamService.getCountDownReward", {{"teamId", teamId}});
        ASSERT_TRUE(isSuccess(next)) << next.dump();
        minutes = next["rsp"]["countDown"]["beginMenites"].get<long long>();
        ASSERT_GT(minutes, 1);
        sandbox.advanceClock(60 * 1000LL);
    }
    Peer peer(sandbox.gamePort(), 2);
    peer.auth("veteran");
    EXPECT_EQ(login(peer)["beginMenites"], minutes - 1);
}

TEST(Sandbox, AStateFileThatIsNotAStateIsLeftAlone) {
    auto options = fixtureOptions();
    options.state = "{\"half\": ";
    EXPECT_THROW(Sandbox{options}, std::runtime_error);
}

TEST(Sandbox, ServesTheServerListNoticesAndVersionGift) {
    Sandbox sandbox{fixtureOptions()};
    auto list = json::parse(sandbox.post("/game/data/getServerList?version=1.0.0&openId=veteran", ""));
    EXPECT_TRUE(list["res_url"].get<std::string>().ends_with("/"));
    ASSERT_EQ(list["list"].size(), 2u);
    std::set<int> types;
    for (const auto& entry : list["list"]) {
        EXPECT_EQ(entry["addr"], "127.0.0.1");
        EXPECT_EQ(entry["port"], sandbox.gamePort());
        types.insert(json::parse(entry["config"].get<std::string>())["message_type"].get<int>());
    }
    EXPECT_EQ(types, (std::set<int>{1, 2}));
    EXPECT_TRUE(sandbox.sent("/game/data/getServerList"));
    EXPECT_EQ(sandbox.received("/game/data/getServerList")[0].rps["openId"], "veteran");

    auto notices = json::parse(sandbox.post("/game/data/get_msgs", ""));
    auto url = notices["msgs"][0]["targetURL"].get<std::string>();
    ASSERT_TRUE(url.starts_with(sandbox.webRoot())) << url;
    EXPECT_NE(sandbox.get(url.substr(sandbox.webRoot().size())).find("<title>"), std::string::npos);

    for (const char* pay : {"/pay/partner/halvane_buy_goods", "/pay/partner/vn_get_order"}) {
        EXPECT_EQ(json::parse(sandbox.get(std::string(pay) + "?serverId=1&teamId=10001&teamName=x"))["ret"], 0) << pay;
        EXPECT_NE(json::parse(sandbox.get(std::string(pay) + "?serverId=1&teamId=4&teamName=x"))["ret"], 0)
            << pay << " for no club";
    }
    EXPECT_EQ(json::parse(sandbox.state())["payOrders"].size(), 2u);

    httplib::Client gift("127.0.0.1", sandbox.giftPort());
    const char* path = "/portal/portal/get_version_gift?teamId=10001&serverId=1&version=1.0.0";
    auto first = gift.Post(path, "", "text/plain");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->body.empty());
    EXPECT_EQ(json::parse(first->body)["first"], true);
    EXPECT_EQ(json::parse(gift.Post(path, "", "text/plain")->body)["first"], false);
}

TEST(Sandbox, ServesThePackAndItsUpdateListAndNothingOutsideIt) {
    Sandbox sandbox{fixtureOptions()};
    EXPECT_EQ(sandbox.get("/res/assets/dynamicAssets/config/t_player.dp"), "fixture table bytes");

    // Records of name, modification time in milliseconds and size, "|" between fields, "&" after each.
    auto names = sandbox.get("/res/assets/fileNames.txt");
    ASSERT_TRUE(names.ends_with("&")) << names;
    std::map<std::string, std::pair<long long, long long>> listed;
    std::stringstream records(names);
    for (std::string record; std::getline(records, record, '&');) {
        auto bar1 = record.find('|'), bar2 = record.rfind('|');
        ASSERT_NE(bar1, bar2) << record;
        listed[record.substr(0, bar1)] = {std::stoll(record.substr(bar1 + 1, bar2 - bar1 - 1)),
                                          std::stoll(record.substr(bar2 + 1))};
    }
    EXPECT_EQ(listed.size(), 3u) << names << " (the link out of the pack is not listed)";
    EXPECT_EQ(listed["dynamicAssets/config/t_player.atf"].second, 19) << "a link in the pack under its own name";
    ASSERT_TRUE(listed.contains("dynamicAssets/config/t_player.dp")) << names;
    EXPECT_EQ(listed["dynamicAssets/config/t_player.dp"].second, 19);
    EXPECT_GT(listed["dynamicAssets/config/t_player.dp"].first, 1'500'000'000'000) << "milliseconds since 1970";
    EXPECT_TRUE(listed.contains("buildAssets/circuitView.xml")) << names;

    sandbox.editState(R"({"web": {"fileNames": "buildAssets/circuitView.xml|1|999&"}})");
    EXPECT_EQ(sandbox.get("/res/assetsAndroid/fileNames.txt"), "buildAssets/circuitView.xml|1|999&")
        << "as the test gave it";

    httplib::Client client("127.0.0.1", sandbox.webPort());
    for (const char* path : {"/res/assets/../../secret.txt", "/res/assets/%2e%2e/%2e%2e/secret.txt",
                             "/res/assets/link.txt", "/res/elsewhere/buildAssets/circuitView.xml"}) {
        auto r = client.Get(path);
        ASSERT_TRUE(r) << path;
        EXPECT_EQ(r->status, 404) << path;
        EXPECT_EQ(r->body.find("not part of the pack"), std::string::npos) << path;
    }
}

TEST(Sandbox, CareerLeaguesHoldTheirCrownsStagesAndTheRewardBitPrecedesTheClaimsAnswer) {
    Sandbox sandbox{fixtureOptions()};
    Peer peer(sandbox.gamePort(), 1);
    peer.auth("veteran");
    auto teams = peer.call("TeamService.getTeams")["rsp"]["list"];
    ASSERT_EQ(teams.size(), 1u);
    peer.call("TeamService.teamLogin",
              {{"teamId", teams[0]["teamId"].dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});

    // Three stars a stage reach a league's third crown on its last stage; rivals grow stronger.
    auto stages = peer.call("CircuitService.queryCircuitData")["rsp"]["list"];
    std::map<int, int> perType;
    int lastCap = 0;
    for (const auto& s : stages) {
        if (s["circuitMode"] != 0) continue;  // the legend copies and all-star groups follow the leagues
        ++perType[s["circuitType"].get<int>()];
        EXPECT_GT(s["teamCap"].get<int>(), lastCap);
        lastCap = s["teamCap"].get<int>();
    }
    EXPECT_EQ(perType[1], 20);
    EXPECT_EQ(perType[2], 18);
    EXPECT_EQ(perType[9], 21);
    EXPECT_EQ(perType[15], 6);
    EXPECT_EQ(stages[19]["rewardPlayers"].size(), 2u) << "league 1's last stage carries the reward players";

    // The veteran took league 1's clearing card long ago and has not won its full stars.
    EXPECT_FALSE(isSuccess(peer.call("CircuitService.getCircuitReward", {{"circuitId", "20"}, {"type", "1"}})));
    EXPECT_FALSE(isSuccess(peer.call("CircuitService.getCircuitReward", {{"circuitId", "20"}, {"type", "2"}})));
    // Unclaimed, the card is paid: the claim's statistics push comes before its answer.
    sandbox.editState(R"({"clubs": {")" + teams[0]["teamId"].dump() + R"(": {"stat": {"circuitRewardStatus": 0}}}})");
    auto first = peer.call("CircuitService.getCircuitReward", {{"circuitId", "20"}, {"type", "1"}});
    EXPECT_EQ(first["t"], "push");
    EXPECT_EQ(first["si"], "TeamService.userTeamStatUpdated");
    EXPECT_EQ(first["payload"]["circuitRewardStatus"], 1);
    auto answer = peer.next();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(isSuccess(*answer));
    EXPECT_FALSE(isSuccess(peer.call("CircuitService.getCircuitReward", {{"circuitId", "20"}, {"type", "1"}})))
        << "a claimed reward is refused";
}

TEST(Sandbox, TheCareerAnswersLegendProgressFullStarFlipsAndSweeps) {
    Sandbox sandbox{fixtureOptions()};
    Peer peer(sandbox.gamePort(), 1);
    peer.auth("veteran");
    auto teams = peer.call("TeamService.getTeams")["rsp"]["list"];
    peer.call("TeamService.teamLogin",
              {{"teamId", teams[0]["teamId"].dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    auto stages = peer.call("CircuitService.queryCircuitData")["rsp"]["list"];
    int legend = 0, allStar = 0;
    for (const auto& s : stages) {
        const int mode = s["circuitMode"];
        const int id = s["circuitId"];
        if (mode == 1) {
            ++legend;
            EXPECT_EQ(id / 1000, s["circuitType"].get<int>()) << "a copy owns the ids of its thousand";
        }
        if (mode == 2) {
            ++allStar;
            EXPECT_LT(id, 1000) << "an all-star stage is never taken for a legend stage";
        }
    }
    EXPECT_EQ(legend, 32) << "four copies of eight stages, the 24 stars of the third crown each";
    EXPECT_EQ(allStar, 8);

    // The veteran stands at stage 60: the stages behind it are won, the frontier is not.
    auto league = peer.call("CircuitService.queryListByType", {{"leagueType", "3"}})["rsp"]["list"];
    ASSERT_FALSE(league.empty());
    for (const auto& r : league) EXPECT_LT(r["circuitId"].get<int>(), 60);

    auto cards = peer.call("CircuitService.queryFullStarAward", {{"circuitId", "20"}})["rsp"]["halfPass"];
    EXPECT_EQ(cards.size(), 5u);
    EXPECT_EQ(cards[0]["giftType"], 2) << "gifts in the form the card flip reads";
    auto flip = peer.call("CircuitService.getFullStarAward", {{"circuitId", "20"}});
    EXPECT_EQ(flip["si"], "TeamService.userTeamStatUpdated") << "the domination bit goes out first";
    EXPECT_EQ(flip["payload"]["circuitDominate"].get<int>() & 2, 2);
    // The flip names one card and pays it; the second costs 10 coupons, and there is no third.
    long long coupons = 0;
    auto flipOnce = [&] {
        auto m = flip;
        while (m["t"] == "push") {
            if (m["si"] == "TeamService.userTeamUpdated") coupons = m["payload"]["fk"];
            m = *peer.next();
        }
        return m;
    };
    auto flipped = flipOnce();
    ASSERT_TRUE(isSuccess(flipped));
    ASSERT_TRUE(flipped["rsp"]["hf"].is_object());
    const long long before = coupons;
    flip = peer.call("CircuitService.getFullStarAward", {{"circuitId", "20"}});
    flipped = flipOnce();
    ASSERT_TRUE(isSuccess(flipped));
    const auto& gift = flipped["rsp"]["hf"];
    EXPECT_EQ(coupons, before - 10 + (gift["giftType"] == 6 ? gift["giftValue"].get<long long>() : 0));
    EXPECT_FALSE(isSuccess(peer.call("CircuitService.getFullStarAward", {{"circuitId", "20"}})));

    // A stage won with fewer than three stars cannot be swept; one with three can, for stamina.
    int three = 0, fewer = 0;
    const auto firstLeague = peer.call("CircuitService.queryListByType", {{"leagueType", "1"}})["rsp"]["list"];
    for (const auto& r : firstLeague) {
        (r["star"] == 3 ? three : fewer) = r["circuitId"];
    }
    ASSERT_GT(three, 0);
    ASSERT_GT(fewer, 0);
    EXPECT_FALSE(isSuccess(peer.call("PKService.sdCircuit", {{"circuitId", std::to_string(fewer)}})));
    auto swept = peer.call("PKService.sdCircuit", {{"circuitId", std::to_string(three)}});
    while (swept["t"] == "push") swept = *peer.next();
    ASSERT_TRUE(isSuccess(swept));
    EXPECT_EQ(swept["rsp"]["result"]["homeTeam"]["score"], 3);
}

TEST(Sandbox, AStageMatchIsPlayedFromTheReportedGoalsAndPaysIntoTheClub) {
    Sandbox sandbox{fixtureOptions()};
    Peer peer(sandbox.gamePort(), 1);
    peer.auth("striker");
    EXPECT_FALSE(isSuccess(peer.call("PKService.pkMain"))) << "no club yet";
    peer.call("TeamService.createTeam", {{"teamName", "晨星联队"}, {"gameVersion", "1.0.0"}, {"lineupId", "1"}});
    auto teamId = peer.call("TeamService.getTeams")["rsp"]["list"][0]["teamId"];
    auto login = peer.call("TeamService.teamLogin",
                           {{"teamId", teamId.dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    const auto team = login["rsp"]["info"]["team"];

    EXPECT_FALSE(isSuccess(peer.call("PKService.pkMain"))) << "no match started";
    EXPECT_FALSE(isSuccess(peer.call("PKService.startCircuit", {{"circuitId", "99999"}}))) << "no such stage";
    ASSERT_TRUE(isSuccess(peer.answer("PKService.startCircuit", {{"circuitId", "1"}})));
    auto main = peer.call("PKService.pkMain")["rsp"]["pkMain"];
    const auto& home = main["homeClub"];
    const auto& away = main["awayClub"];
    EXPECT_EQ(home["teamId"], teamId) << "the user's club is at home";
    EXPECT_EQ(home["isHome"], true);
    for (const auto* side : {&home, &away}) {
        ASSERT_EQ((*side)["playerList"].size(), 11u);
        for (int order = 1; order <= 11; ++order) EXPECT_EQ((*side)["playerList"][order - 1]["order"], order);
    }
    EXPECT_LT(away["actualStrength"].get<int>(), home["actualStrength"].get<int>()) << "the first rival is weaker";
    // One figure for one thing: the club plays at the strength its record shows, the rival at the strength
    // its stage shows on the challenge.
    EXPECT_EQ(home["actualStrength"], team["cap"]);
    // Each footballer plays at his card's strength, in the card's own units: the goal's scorer card shows
    // it as the squad's card does.
    std::map<long long, long long> cardCap;
    for (const auto& card : login["rsp"]["info"]["playerList"]) cardCap[card["id"].get<long long>()] = card["cap"];
    for (const auto& p : home["playerList"]) {
        ASSERT_TRUE(cardCap.count(p["id"].get<long long>())) << p.dump();
        EXPECT_EQ(p["cap"], cardCap[p["id"].get<long long>()]) << p.dump();
    }
    auto stages = peer.call("CircuitService.queryCircuitData")["rsp"]["list"];
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages[0]["circuitId"], 1);
    EXPECT_EQ(away["actualStrength"], stages[0]["teamCap"]);
    // A new club has no coach on its bench; the rival's has one, named.
    EXPECT_EQ(home["coach"]["coachId"], 0);
    EXPECT_GT(away["coach"]["coachId"].get<int>(), 0);
    EXPECT_FALSE(away["coach"]["name"].get<std::string>().empty());

    // Reported goals make the result; a late lower report changes nothing.
    peer.call("PKService.goal", {{"homeScore", "1"}, {"awayScore", "0"}});
    peer.call("PKService.goal", {{"homeScore", "2"}, {"awayScore", "0"}});
    peer.call("PKService.goal", {{"homeScore", "1"}, {"awayScore", "0"}});
    std::map<std::string, json> pushes;
    json finish;
    peer.send(peer.request("PKService.finishPK"));
    for (auto m = peer.next(); m; m = peer.next()) {
        if (m->value("t", "") == "push") {
            pushes[(*m)["si"].get<std::string>()] = (*m)["payload"];
            continue;
        }
        finish = *m;
        break;
    }
    ASSERT_TRUE(isSuccess(finish)) << finish.dump();
    const auto& result = finish["rsp"]["result"];
    EXPECT_EQ(result["homeTeam"]["score"], 2);
    EXPECT_EQ(result["awayTeam"]["score"], 0);
    ASSERT_TRUE(result["homeTeam"].contains("dropReward")) << "a win carries its drop";
    EXPECT_GT(pushes["TeamService.userTeamUpdated"]["fp"].get<long long>(), team["fp"].get<long long>());
    EXPECT_EQ(pushes["TeamService.userTeamStatUpdated"]["circuitSchedule"], 2) << "the next stage opens";
    ASSERT_EQ(pushes["CircuitService.circuitInfosUpdated"].size(), 1u);
    EXPECT_EQ(pushes["CircuitService.circuitInfosUpdated"][0]["star"], 2) << "two goals ahead: two stars";
    auto records = peer.call("CircuitService.queryListByType", {{"leagueType", "1"}})["rsp"]["list"];
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["circuitId"], 1);
    EXPECT_FALSE(isSuccess(peer.call("PKService.finishPK"))) << "a match is finished once";
}

TEST(Sandbox, StaminaIsFilledForTheCouponsOfTheDaysNextRefillUntilNoneIsLeft) {
    Sandbox sandbox{fixtureOptions()};
    Peer peer(sandbox.gamePort(), 1);
    peer.auth("runner");
    peer.call("TeamService.createTeam", {{"teamName", "晨星联队"}, {"gameVersion", "1.0.0"}, {"lineupId", "1"}});
    auto teamId = peer.call("TeamService.getTeams")["rsp"]["list"][0]["teamId"];
    auto login = peer.call("TeamService.teamLogin",
                           {{"teamId", teamId.dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    const long long coupons = login["rsp"]["info"]["team"]["fk"].get<long long>();
    // The prices by refill number, as the login sent them for the client's prompt.
    json prices;
    for (const auto& row : login["rsp"]["info"]["configs"])
        if (row["id"] == 1) prices = json::parse(row["value"].get<std::string>())["fkForFill"];
    ASSERT_TRUE(prices.is_object() && prices.contains("1")) << login.dump();
    ASSERT_GE(coupons, prices["1"].get<long long>());
    sandbox.editState(json{{"clubs", {{teamId.dump(), {{"stat", {{"power", 3}}}}}}}}.dump());
    std::map<std::string, json> pushes;
    peer.send(peer.request("TeamService.fillFullPower"));
    json reply;
    for (auto m = peer.next(); m; m = peer.next()) {
        if (m->value("t", "") != "push") {
            reply = *m;
            break;
        }
        pushes[(*m)["si"].get<std::string>()] = (*m)["payload"];
    }
    ASSERT_TRUE(isSuccess(reply)) << reply.dump();
    const auto& stat = pushes["TeamService.userTeamStatUpdated"];
    EXPECT_EQ(stat["power"], stat["maxPower"]);
    EXPECT_EQ(stat["dailyFillPowerCount"], 1);
    EXPECT_EQ(pushes["TeamService.userTeamUpdated"]["fk"].get<long long>(), coupons - prices["1"].get<long long>())
        << "the first costs its listed price";
    // The setting prices so many refills a day, and no more.
    const auto priced = static_cast<long long>(prices.size());
    sandbox.editState(json{{"clubs", {{teamId.dump(), {{"stat", {{"dailyFillPowerCount", priced}}}}}}}}.dump());
    EXPECT_FALSE(isSuccess(peer.call("TeamService.fillFullPower"))) << "none past the last priced";
}

TEST(Sandbox, LineupsAreSavedSwitchedAndRaisedWithTheClubPushedBeforeTheReply) {
    Sandbox sandbox{fixtureOptions()};
    Peer peer(sandbox.gamePort(), 1);
    peer.auth("veteran");
    auto teamId = peer.call("TeamService.getTeams")["rsp"]["list"][0]["teamId"];
    auto login = peer.call("TeamService.teamLogin",
                           {{"teamId", teamId.dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    auto lineups = peer.call("LineupService.getLineups")["rsp"]["lineups"];
    ASSERT_EQ(lineups.size(), 3u);
    // The salary in use is the sum of the eleven's salaries of the lineup in use.
    std::map<std::string, long long> salaries;
    for (const auto& card : login["rsp"]["info"]["playerList"])
        salaries[card["id"].dump()] = card["salary"].get<long long>();
    auto salaryOf = [&](const json& positions) {
        long long sum = 0;
        for (const auto& [card, slot] : positions.items()) sum += salaries.at(card);
        return sum;
    };
    EXPECT_GT(salaryOf(lineups[0]["playerPosition"]), 0);
    EXPECT_EQ(login["rsp"]["info"]["team"]["playerSalary"], salaryOf(lineups[0]["playerPosition"]));
    auto attack = lineups[0]["playerPosition"];
    ASSERT_EQ(attack.size(), 11u);
    // Swap the first two cards of the attack; "{}" leaves the other two as they are.
    std::vector<std::string> cards;
    for (const auto& [card, slot] : attack.items()) cards.push_back(card);
    std::swap(attack[cards[0]], attack[cards[1]]);
    // The reply and the pushes before it, in order of arrival.
    auto exchange = [&](const std::string& si, json rps) {
        std::map<std::string, json> pushes;
        peer.send(peer.request(si, std::move(rps)));
        for (auto m = peer.next(); m; m = peer.next()) {
            if (m->value("t", "") != "push") return std::make_pair(*m, pushes);
            pushes[(*m)["si"].get<std::string>()] = (*m)["payload"];
        }
        return std::make_pair(json(), pushes);
    };
    auto [saved, savePushes] =
        exchange("LineupService.saveLineupAllPlayerPosition", {{"playerPosition", attack.dump() + ",,{},,{}"}});
    ASSERT_TRUE(isSuccess(saved)) << saved.dump();
    EXPECT_EQ(saved["rsp"]["lineups"][0]["playerPosition"], attack);
    EXPECT_EQ(saved["rsp"]["lineups"][1]["playerPosition"], lineups[1]["playerPosition"]) << "{} is unchanged";
    EXPECT_TRUE(savePushes.contains("TeamService.userTeamUpdated"));
    EXPECT_FALSE(isSuccess(peer.call("LineupService.saveLineupAllPlayerPosition", {{"playerPosition", "{}"}})));

    auto [switched, switchPushes] = exchange("LineupService.updateCurrentLineup", {{"type", "3"}});
    EXPECT_EQ(switched["rsp"]["lineup"]["type"], 3);
    EXPECT_EQ(switchPushes["TeamService.userTeamUpdated"]["currLineup"], 3) << "the club's formation comes first";
    EXPECT_EQ(switchPushes["TeamService.userTeamUpdated"]["playerSalary"], salaryOf(lineups[2]["playerPosition"]));

    auto [raised, raisePushes] = exchange("LineupService.upgradeTactics", {{"type", "2"}});
    EXPECT_EQ(raised["rsp"]["lineup"]["grade"], 2);
    EXPECT_EQ(raisePushes["TeamService.userTeamUpdated"]["tacticalIntegral"], 3000 - 50);

    // The morale boost pays and raises the rate up to the coach's morale, while boosts of that kind are left.
    sandbox.editState(
        R"({"clubs": {")" + teamId.dump() +
        R"(": {"coach": {"coachId": 1, "morale": 2, "boostRate": 0, "maxFpBoost": 1, "maxFkBoost": 0}}}})");
    EXPECT_FALSE(isSuccess(peer.call("CoachService.boostTeam", {{"mode", "1"}}))) << "no coupon boosts left";
    auto [boosted, boostPushes] = exchange("CoachService.boostTeam", {{"mode", "2"}});
    ASSERT_TRUE(isSuccess(boosted)) << boosted.dump();
    EXPECT_GE(boosted["rsp"]["increase"].get<int>(), 0);
    EXPECT_EQ(boostPushes["TeamService.userTeamUpdated"]["fp"].get<long long>(), sandbox::Clubs::kVeteranCoins - 200);
    auto coach = peer.call("CoachService.getUsedCoach")["rsp"]["coach"];
    EXPECT_GT(coach["boostRate"].get<int>(), 0);
    EXPECT_LE(coach["boostRate"].get<int>(), 2) << "never above the coach's morale";
    EXPECT_EQ(coach["maxFpBoost"], 0);
    EXPECT_TRUE(isSuccess(peer.call("CoachService.finishBoostTeam")));
}

TEST(SandboxMarket, TheGuidedDrawIsAffordableAndItsBabyTrainsACard) {
    Sandbox sandbox;
    Peer peer{sandbox.gamePort(), 1};
    peer.auth("rookie");
    ASSERT_TRUE(isSuccess(
        peer.call("TeamService.createTeam", {{"teamName", "晨光联队"}, {"gameVersion", "1.0.0"}, {"lineupId", "1"}})));
    auto teamId = peer.call("TeamService.getTeams")["rsp"]["list"][0]["teamId"];
    auto login = peer.call("TeamService.teamLogin",
                           {{"teamId", teamId.dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    ASSERT_TRUE(isSuccess(login));
    const int coupons = login["rsp"]["info"]["team"]["fk"];
    const auto starter = login["rsp"]["info"]["playerList"][0]["id"];

    // Pushes come before the reply that caused them.
    auto callWithPushes = [&](const std::string& si, json rps, std::vector<json>& pushes) {
        peer.send(peer.request(si, std::move(rps)));
        for (;;) {
            auto m = peer.next();
            if (!m || (*m)["t"] != "push") return m.value_or(json());
            pushes.push_back(*m);
        }
    };
    std::vector<json> pushes;
    auto draw = callWithPushes("TeamPlayerService.drawChipCard", {{"isNew", "1"}}, pushes);
    ASSERT_TRUE(isSuccess(draw)) << draw.dump();
    EXPECT_EQ(draw["rsp"]["playerChipList"].size(), 2u);
    ASSERT_EQ(draw["rsp"]["teamPlayerList"].size(), 1u);
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0]["si"], "PushService.updateInfo");
    EXPECT_EQ(pushes[0]["payload"]["teamUpdateInfo"]["fk"], coupons) << "the tutorial's draw is free";
    EXPECT_EQ(pushes[0]["payload"]["teamPlayers"][0]["updateType"], 1);
    const auto baby = draw["rsp"]["teamPlayerList"][0];
    EXPECT_GT(baby["outExp"].get<int>(), 0);

    auto rows = peer.call("TeamPlayerService.queryPlayerConfig")["rsp"]["playerConfig"];
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[1]["playerCon"]["maxGrade"], 30) << "as the player configuration table has it";

    pushes.clear();
    auto trained =
        callWithPushes("TeamPlayerService.upgradePlayer", {{"id", starter.dump()}, {"ids", baby["id"].dump()}}, pushes);
    ASSERT_TRUE(isSuccess(trained)) << trained.dump();
    EXPECT_GT(trained["rsp"]["teamPlayer"]["grade"].get<int>(), 1);
    EXPECT_EQ(trained["rsp"]["teamPlayer"]["exp"], baby["outExp"]) << "experience is counted from grade 1";
    // The cards, then the strength the grown starter gives the club.
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes[1]["si"], "TeamService.userTeamUpdated");
    EXPECT_EQ(pushes[1]["payload"]["cap"], json::parse(sandbox.state())["clubs"][teamId.dump()]["team"]["cap"]);
    const auto& cards = pushes[0]["payload"]["teamPlayers"];
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1]["id"], baby["id"]);
    EXPECT_EQ(cards[1]["updateType"], 2) << "the consumed card leaves the squad";

    // The normal pack is the day's free draw: a card arrives and the coins stay.
    pushes.clear();
    const auto club = json::parse(sandbox.state())["clubs"][teamId.dump()];
    auto normal = callWithPushes("TeamPlayerService.newNormalCard", {{"isNew", "0"}}, pushes);
    ASSERT_TRUE(isSuccess(normal)) << normal.dump();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0]["payload"]["teamUpdateInfo"]["fp"], club["team"]["fp"]);
    EXPECT_EQ(pushes[0]["payload"]["teamPlayers"].size(), 1u);
    EXPECT_EQ(pushes[0]["payload"]["teamStatUpdateInfo"]["dailyNormalCard"],
              club["stat"].value("dailyNormalCard", 0) + 1);
    auto again = callWithPushes("TeamPlayerService.newNormalCard", {{"isNew", "0"}}, pushes);
    EXPECT_FALSE(isSuccess(again));
    EXPECT_EQ(again["rsp"]["code"], 1600029) << "the normal pack cools down";
}

}  // namespace

namespace {

// The pushes that came before a request's reply, and the reply.
struct Answered {
    std::vector<json> pushes;
    json reply;
};

Answered callWithPushes(Peer& peer, const std::string& si, json rps = json::object()) {
    peer.send(peer.request(si, std::move(rps)));
    Answered a;
    while (auto m = peer.next()) {
        if (m->value("t", "") == "push") {
            a.pushes.push_back(*m);
            continue;
        }
        a.reply = *m;
        break;
    }
    return a;
}

void enterVeteran(Peer& peer) {
    peer.auth("veteran");
    auto teams = peer.call("TeamService.getTeams")["rsp"]["list"];
    ASSERT_EQ(teams.size(), 1u);
    ASSERT_TRUE(isSuccess(
        peer.call("TeamService.teamLogin",
                  {{"teamId", teams[0]["teamId"].dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}})));
}

// A union match pays in honour, more for a win; a won one drops nothing, as its result screen shows the honour
// in the drop's counters.
TEST(Sandbox, AUnionMatchPaysItsHonourAndAWinDropsNothing) {
    Sandbox sandbox{fixtureOptions()};
    Peer peer(sandbox.gamePort(), 1);
    peer.auth("veteran");
    auto teams = peer.call("TeamService.getTeams")["rsp"]["list"];
    peer.answer("TeamService.teamLogin",
                {{"teamId", teams[0]["teamId"].dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    struct Case {
        const char* home;
        const char* away;
        int honour;
    };
    for (const Case c : {Case{"3", "0", 30}, Case{"1", "1", 10}, Case{"0", "1", 10}}) {
        SCOPED_TRACE(std::string(c.home) + " - " + c.away);
        ASSERT_TRUE(isSuccess(peer.answer("PKService.startBattleUnionMatch")));
        EXPECT_EQ(peer.answer("PKService.pkMain")["rsp"]["pkMain"]["gameType"], 17);
        peer.answer("PKService.goal", {{"homeScore", c.home}, {"awayScore", c.away}});
        const auto result = peer.answer("PKService.finishPK")["rsp"]["result"];
        EXPECT_EQ(result["obj"]["reputation"], c.honour);
        EXPECT_FALSE(result["homeTeam"].contains("dropReward")) << result["homeTeam"].dump();
        // The report lists the change the result showed, the club being the challenger.
        const auto logs = peer.answer("BattleUnionService.logs")["rsp"]["logs"];
        ASSERT_FALSE(logs.empty());
        EXPECT_EQ(logs[0]["teamId"], teams[0]["teamId"]);
        EXPECT_EQ(logs[0]["winReputation"], c.honour) << logs[0].dump();
    }
}

// A legend stage is a legend match (game type 2): a win keeps the stage's stars, moves only the legend
// frontier and pushes the stage's record; the career's leagues are left as they were.
TEST(Sandbox, ALegendWinMovesTheLegendFrontierAndPushesItsRecordButLeavesTheCareer) {
    Sandbox sandbox{fixtureOptions()};
    Peer peer(sandbox.gamePort(), 1);
    enterVeteran(peer);
    struct Case {
        int stage;
        const char* home;
        int stars, frontier;
    };
    // The veteran's frontier is the first copy's last stage: its win opens the second copy.
    for (const Case c : {Case{1008, "3", 3, 2001}, Case{2001, "2", 2, 2002}}) {
        SCOPED_TRACE(c.stage);
        ASSERT_TRUE(isSuccess(peer.answer("PKService.startCircuitFB", {{"circuitId", std::to_string(c.stage)}})));
        EXPECT_EQ(peer.answer("PKService.pkMain")["rsp"]["pkMain"]["gameType"], 2);
        peer.answer("PKService.goal", {{"homeScore", c.home}, {"awayScore", "0"}});
        auto finished = callWithPushes(peer, "PKService.finishPK");
        ASSERT_TRUE(isSuccess(finished.reply)) << finished.reply.dump();
        EXPECT_EQ(finished.reply["rsp"]["result"]["gameType"], 2);
        std::vector<json> records;
        json stat;
        for (const auto& m : finished.pushes) {
            EXPECT_NE(m["si"], "CircuitService.circuitInfosUpdated") << "no league's stars change";
            EXPECT_NE(m["si"], "CircuitService.circuitFirstsUpdated") << "no career stage was cleared";
            if (m["si"] == "CircuitService.circuitUpdated") records.push_back(m["payload"]);
            if (m["si"] == "TeamService.userTeamStatUpdated") stat = m["payload"];
        }
        ASSERT_EQ(records.size(), 1u) << "one record, the stage's";
        EXPECT_EQ(records[0]["circuitId"], c.stage);
        EXPECT_EQ(records[0]["star"], c.stars);
        EXPECT_EQ(stat["circuitFBSchedule"], c.frontier);
        EXPECT_EQ(stat["circuitSchedule"], 60) << "the career's frontier stays at stage 60";
        bool listed = false;
        const auto progress = peer.answer("CircuitService.queryCircuitFBListByStart", {{"start", "0"}});
        for (const auto& r : progress["rsp"]["list"])
            if (r["circuitId"] == c.stage) listed = r["star"] == c.stars;
        EXPECT_TRUE(listed) << "the copy's list holds the won stage with its stars";
    }
    auto league = peer.answer("CircuitService.queryListByType", {{"leagueType", "1"}})["rsp"]["list"];
    for (const auto& r : league) EXPECT_LT(r["circuitId"].get<int>(), 1000) << "no legend record in a league";
}

// The stage of that id as the career table gives it to the client.
json stageRow(Peer& peer, int circuitId) {
    const auto stages = peer.answer("CircuitService.queryCircuitData")["rsp"]["list"];
    for (const auto& s : stages)
        if (s["circuitId"] == circuitId) return s;
    return nullptr;
}

json recordIn(const json& list, int circuitId) {
    for (const auto& r : list)
        if (r["circuitId"] == circuitId) return r;
    return nullptr;
}

// Legend and all-star stages are played against the rival of their own row, as the challenge dialog shows it,
// and count each fight of the day, won or lost, in the stage's own record (`pkCount` of a legend stage,
// `allStarTimes` of an all-star one) until the day turns. An all-star match is one of its own kind (game type
// 14) and leaves the career's frontiers, leagues and first clears as they were.
TEST(Sandbox, LegendAndAllStarFightsMeetTheShownRivalAndCountEachFightOfTheDay) {
    constexpr std::int64_t kNoon = 1767268800000;  // midday of a day of the server clock
    constexpr std::int64_t kDay = 24LL * 3600 * 1000;
    Sandbox sandbox{fixtureOptions()};
    sandbox.setClock(kNoon);
    Peer peer(sandbox.gamePort(), 1);
    enterVeteran(peer);
    struct Case {
        const char* start;
        int stage, gameType;
        const char* query;
        const char* daily;  // the record's count of the day's fights
    };
    for (const Case c :
         {Case{"PKService.startCircuitFB", 1007, 2, "CircuitService.queryCircuitFBListByStart", "pkCount"},
          Case{"PKService.startAllStarFB", 902, 14, "CircuitService.queryAllStarData", "allStarTimes"}}) {
        SCOPED_TRACE(c.stage);
        sandbox.setClock(kNoon);
        const json row = stageRow(peer, c.stage);
        ASSERT_TRUE(row.is_object());
        json stat;
        // A lost fight, then a won one: two of the day's fights.
        for (const char* home : {"0", "3"}) {
            SCOPED_TRACE(home);
            peer.answer("TeamService.fillFullPower");
            ASSERT_TRUE(isSuccess(peer.answer(c.start, {{"circuitId", std::to_string(c.stage)}})));
            const auto main = peer.answer("PKService.pkMain")["rsp"]["pkMain"];
            EXPECT_EQ(main["gameType"], c.gameType);
            EXPECT_EQ(main["awayClub"]["teamName"], row["teamName"]) << "the rival the dialog showed";
            EXPECT_EQ(main["awayClub"]["teamLogo"], row["teamLogoId"]);
            EXPECT_EQ(main["awayClub"]["actualStrength"], row["teamCap"]);
            peer.answer("PKService.goal", {{"homeScore", home}, {"awayScore", std::string(home) == "0" ? "1" : "0"}});
            auto finished = callWithPushes(peer, "PKService.finishPK");
            ASSERT_TRUE(isSuccess(finished.reply)) << finished.reply.dump();
            EXPECT_EQ(finished.reply["rsp"]["result"]["gameType"], c.gameType) << "the route back follows it";
            for (const auto& m : finished.pushes) {
                EXPECT_NE(m["si"], "CircuitService.circuitInfosUpdated") << "no league's stars change";
                EXPECT_NE(m["si"], "CircuitService.circuitFirstsUpdated") << "no career stage was cleared";
                if (m["si"] == "TeamService.userTeamStatUpdated") stat = m["payload"];
                // The legend copy's list in the client merges the pushed record, the day's count with it.
                if (m["si"] == "CircuitService.circuitUpdated") {
                    EXPECT_EQ(m["payload"]["circuitId"], c.stage);
                    EXPECT_EQ(m["payload"][c.daily], std::string(home) == "0" ? 1 : 2);
                }
            }
            EXPECT_EQ(stat["circuitSchedule"], 60) << "the career's frontier stays at stage 60";
        }
        auto record = recordIn(peer.answer(c.query, {{"start", "0"}})["rsp"]["list"], c.stage);
        ASSERT_TRUE(record.is_object());
        EXPECT_EQ(record[c.daily], 2) << "the lost fight counts as much as the won one";
        EXPECT_EQ(record["star"], 3);
        // The day turns: the count starts again; the stars stay.
        sandbox.setClock(kNoon + kDay);
        record = recordIn(peer.answer(c.query, {{"start", "0"}})["rsp"]["list"], c.stage);
        ASSERT_TRUE(record.is_object());
        EXPECT_EQ(record[c.daily], 0);
        EXPECT_EQ(record["star"], 3);
    }
    auto league = peer.answer("CircuitService.queryListByType", {{"leagueType", "1"}})["rsp"]["list"];
    for (const auto& r : league) EXPECT_LT(r["circuitId"].get<int>(), 60) << "no all-star or legend record in a league";
    EXPECT_TRUE(recordIn(peer.answer("CircuitService.queryAllStarData")["rsp"]["list"], 1007).is_null());
}

// A league stage with a daily limit closes for the day after that many fights, lost ones as well as won: its
// record's `pkCount` counts both, and starts again when the day turns. A sweep is one of the day's fights.
TEST(Sandbox, ALeagueStageCountsEachFightOfTheDayWonOrLost) {
    constexpr std::int64_t kNoon = 1767268800000;
    constexpr std::int64_t kDay = 24LL * 3600 * 1000;
    constexpr int kStage = 99;  // the first stage of league 6, behind the veteran's frontier there
    Sandbox sandbox{fixtureOptions()};
    sandbox.setClock(kNoon);
    Peer peer(sandbox.gamePort(), 1);
    enterVeteran(peer);
    const json row = stageRow(peer, kStage);
    ASSERT_TRUE(row.is_object());
    ASSERT_GT(row["pkCountDay"].get<int>(), 3);
    const auto today = [&] {
        const auto list =
            peer.answer("CircuitService.queryListByType", {{"leagueType", row["circuitType"].dump()}})["rsp"]["list"];
        return recordIn(list, kStage);
    };
    ASSERT_TRUE(today().is_object());
    EXPECT_EQ(today()["pkCount"], 0);
    // Lost, won three-nil, lost again: three of the day's fights; the loss takes no stars.
    int fights = 0;
    for (const char* home : {"0", "3", "0"}) {
        SCOPED_TRACE(home);
        peer.answer("TeamService.fillFullPower");
        ASSERT_TRUE(isSuccess(peer.answer("PKService.startCircuit", {{"circuitId", std::to_string(kStage)}})));
        peer.answer("PKService.pkMain");
        peer.answer("PKService.goal", {{"homeScore", home}, {"awayScore", std::string(home) == "0" ? "1" : "0"}});
        ASSERT_TRUE(isSuccess(peer.answer("PKService.finishPK")));
        EXPECT_EQ(today()["pkCount"], ++fights) << "a lost fight counts as much as a won one";
    }
    EXPECT_EQ(today()["star"], 3);
    // A sweep of the three-star stage is one more.
    peer.answer("TeamService.fillFullPower");
    ASSERT_TRUE(isSuccess(peer.answer("PKService.sdCircuit", {{"circuitId", std::to_string(kStage)}})));
    EXPECT_EQ(today()["pkCount"], 4);
    sandbox.setClock(kNoon + kDay);
    EXPECT_EQ(today()["pkCount"], 0) << "a new day";
    EXPECT_EQ(today()["star"], 3);
}

// The veteran's points of the spend reward, from before the reward began, are kept when its first spending
// comes before it first looks at the reward; each spending adds its coupons.
TEST(Sandbox, CouponsSpentBeforeTheSpendRewardIsFirstOpenedAddToTheClubsEarlierPoints) {
    Sandbox sandbox{fixtureOptions()};
    Peer peer(sandbox.gamePort(), 1);
    enterVeteran(peer);
    ASSERT_TRUE(isSuccess(peer.answer("ActivityCenterService.getActivitys")));
    ASSERT_TRUE(isSuccess(peer.answer("HitEggService.hitOneEgg"))) << "an egg costs twenty coupons";
    ASSERT_TRUE(isSuccess(peer.answer("ActivityCenterService.revolveWheel", {{"times", "1"}}))) << "a turn, twenty";
    const long long spent = 40;
    const auto mine = peer.answer("ActivityCenterService.getCostMoneyMyData")["rsp"]["myData"];
    EXPECT_EQ(mine["points"], 350 + spent);
    EXPECT_EQ(mine["costMoney"], 1350 + spent);
    EXPECT_EQ(mine["costPoints"], 1000);
}

TEST(Sandbox, FriendlyMatchesKeepThePairsScoreTheLogAndTheProtection) {
    Sandbox sandbox{fixtureOptions()};
    Peer peer(sandbox.gamePort(), 1);
    peer.auth("veteran");
    auto teams = peer.call("TeamService.getTeams")["rsp"]["list"];
    auto login = peer.call("TeamService.teamLogin",
                           {{"teamId", teams[0]["teamId"].dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    const auto team = login["rsp"]["info"]["team"];

    auto info = peer.call("FriendService.queryFriendGameInfo")["rsp"]["info"];
    ASSERT_EQ(info["frdList"].size(), 2u);
    const auto rival = info["frdList"][0];
    EXPECT_EQ(rival["myScore"], 0);
    EXPECT_GT(rival["logoId"].get<int>(), 0);
    auto log = peer.call("FriendService.queryFriendGameLogList")["rsp"]["list"];
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(info["logCount"], 4);
    EXPECT_EQ(log[2]["status"], 2) << "the challenger from outside the friend list";
    EXPECT_GT(log[1]["beginPkTime"].get<long long>(), 0) << "a challenger still protected";
    // The first friend's older goalless visit, under the name and crest the friend list gives him.
    EXPECT_EQ(log[3]["status"], 1);
    EXPECT_EQ(log[3]["myScore"], 0);
    EXPECT_EQ(log[3]["friendScore"], 0);
    EXPECT_EQ(log[3]["teamId"], info["frdList"][0]["frdId"]);
    EXPECT_EQ(log[3]["logoId"], info["frdList"][0]["logoId"]);
    EXPECT_LT(log[3]["createTime"].get<long long>(), log[2]["createTime"].get<long long>()) << "the newest first";

    // A friendly match: the friend is the away side, and the pair keeps the score.
    ASSERT_TRUE(isSuccess(peer.call("PKService.startFriendPK", {{"friendId", rival["frdId"].dump()}})));
    auto main = peer.call("PKService.pkMain")["rsp"]["pkMain"];
    EXPECT_EQ(main["gameType"], 4);
    EXPECT_EQ(main["awayClub"]["teamId"], rival["frdId"]);
    // The veteran brings the coach it has in use, as the coach screen names him.
    EXPECT_EQ(main["homeClub"]["coach"], json({{"coachId", 2}, {"name", "周指导"}, {"grade", 3}}));
    peer.call("PKService.goal", {{"homeScore", "2"}, {"awayScore", "1"}});
    peer.send(peer.request("PKService.finishPK"));
    json stat, pushedTeam;
    for (auto m = peer.next(); m; m = peer.next()) {
        if (m->value("t", "") != "push") break;
        if ((*m)["si"] == "TeamService.userTeamStatUpdated") stat = (*m)["payload"];
        if ((*m)["si"] == "TeamService.userTeamUpdated") pushedTeam = (*m)["payload"];
    }
    EXPECT_EQ(stat["dailyFriendGameCount"], 9);
    // The club's portrait is a full address at the login and in every record pushed after it, so that the
    // own row, filled again after the match, still loads it.
    EXPECT_TRUE(team["figureurl"].get<std::string>().starts_with("http://")) << team["figureurl"];
    ASSERT_TRUE(pushedTeam.is_object());
    EXPECT_EQ(pushedTeam["figureurl"], team["figureurl"]);
    EXPECT_EQ(rival["figureurl"].get<std::string>().substr(0, 7), "http://");
    info = peer.call("FriendService.queryFriendGameInfo")["rsp"]["info"];
    EXPECT_EQ(info["frdList"][0]["myScore"], 2);
    EXPECT_EQ(info["frdList"][0]["frdScore"], 1);

    // Befriending the stranger adds a third opponent; an unknown club is refused.
    EXPECT_FALSE(isSuccess(peer.call("FriendService.addFriend", {{"friendId", "99999999"}})));
    ASSERT_TRUE(isSuccess(peer.call("FriendService.addFriend", {{"friendId", log[2]["teamId"].dump()}})));
    EXPECT_EQ(peer.call("FriendService.queryFriendGameInfo")["rsp"]["info"]["frdList"].size(), 3u);

    // Protection costs 20 coupons and ends twelve hours on.
    peer.send(peer.request("FriendService.startAvoidWar"));
    json updated, reply;
    for (auto m = peer.next(); m; m = peer.next()) {
        if (m->value("t", "") != "push") {
            reply = *m;
            break;
        }
        if ((*m)["si"] == "TeamService.userTeamUpdated") updated = (*m)["payload"];
    }
    ASSERT_TRUE(isSuccess(reply)) << reply.dump();
    EXPECT_EQ(updated["fk"].get<long long>(), team["fk"].get<long long>() - 20);
    EXPECT_EQ(reply["rsp"]["date"], updated["beginPkTime"]);
    EXPECT_GT(reply["rsp"]["date"].get<long long>(), 0);
}

}  // namespace

TEST_P(EachMessageType, ANewClubStartsOnTheFirstMainMissionAndAClaimGrantsThenOpensTheNext) {
    peer.auth("climber");
    ASSERT_TRUE(isSuccess(
        peer.call("TeamService.createTeam", {{"teamName", "攀登者队"}, {"gameVersion", "1.0.0"}, {"lineupId", "1"}})));
    auto teamId = peer.call("TeamService.getTeams")["rsp"]["list"][0]["teamId"];
    ASSERT_TRUE(isSuccess(peer.call("TeamService.teamLogin",
                                    {{"teamId", teamId.dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}})));
    auto missions = peer.call("MissionService.queryTeamMissions")["rsp"]["list"];
    ASSERT_EQ(missions.size(), 1u) << missions.dump();
    EXPECT_EQ(missions[0]["missionDefineId"], 1001);
    EXPECT_EQ(missions[0]["status"], 1);
    EXPECT_EQ(peer.call("MissionService.getMissionReward", {{"missionDefineId", "1001"}})["rsp"]["code"], 1300001)
        << "not finished yet";

    Peer veteran{sandbox.gamePort(), GetParam()};
    enterVeteran(veteran);
    int finished = 0;
    const auto list = veteran.call("MissionService.queryTeamMissions")["rsp"]["list"];
    bool firstStage = false;
    for (const auto& m : list) {
        if (m["status"] == 2 && m["missionCategory"] == 1) finished = m["missionDefineId"].get<int>();
        // His first stage lies far behind him: 初出茅庐 ("通关第1个关卡") is done, not 0/1 and running.
        if (m["missionDefineId"] == 1001) {
            firstStage = true;
            EXPECT_EQ(m["status"], 2) << m.dump();
            EXPECT_EQ(m["missionDetail"], 1) << m.dump();
        }
    }
    EXPECT_TRUE(firstStage) << "the veteran's missions begin with the first main mission";
    ASSERT_GT(finished, 0);
    auto claim =
        callWithPushes(veteran, "MissionService.getMissionReward", {{"missionDefineId", std::to_string(finished)}});
    ASSERT_TRUE(isSuccess(claim.reply)) << claim.reply.dump();
    // The gains first, then the mission leaves the list.
    ASSERT_GE(claim.pushes.size(), 2u);
    EXPECT_EQ(claim.pushes[0]["si"], "PushService.updateInfo");
    EXPECT_TRUE(claim.pushes[0]["payload"].contains("teamUpdateInfo"));
    EXPECT_EQ(claim.pushes[1]["si"], "MissionService.missionMsg");
    EXPECT_EQ(claim.pushes[1]["payload"]["missionDefineId"], finished);
    EXPECT_EQ(claim.pushes[1]["payload"]["status"], 3);
    EXPECT_FALSE(
        isSuccess(veteran.call("MissionService.getMissionReward", {{"missionDefineId", std::to_string(finished)}})))
        << "claimed once only";
}

TEST_P(EachMessageType, AGiftCodeIsRedeemedOnceIntoAServerGiftAndTheDayGiftsAreListed) {
    enterVeteran(peer);
    auto gifts = callWithPushes(peer, "TeamService.getLoginGift");
    EXPECT_EQ(gifts.reply["rsp"]["gifts"].size(), 7u);
    EXPECT_TRUE(gifts.pushes.empty()) << "no day is waiting for its gift";

    EXPECT_EQ(peer.call("ActivityService.getCodeGift", {{"cdKey", "NOT-A-CODE"}})["rsp"]["code"], 1100008);
    auto redeemed = callWithPushes(peer, "ActivityService.getCodeGift", {{"cdKey", "DUGOUT-WELCOME"}});
    ASSERT_TRUE(isSuccess(redeemed.reply)) << redeemed.reply.dump();
    ASSERT_EQ(redeemed.pushes.size(), 1u);
    EXPECT_EQ(redeemed.pushes[0]["si"], "TeamService.giftPackageUpdated");
    const auto giftId = redeemed.pushes[0]["payload"]["id"];
    EXPECT_EQ(peer.call("ActivityService.getCodeGift", {{"cdKey", "DUGOUT-WELCOME"}})["rsp"]["code"], 1100009);

    auto claimed = callWithPushes(peer, "TeamService.receiveGiftPackageAward", {{"id", giftId.dump()}});
    ASSERT_TRUE(isSuccess(claimed.reply));
    ASSERT_EQ(claimed.pushes.size(), 1u);
    EXPECT_EQ(claimed.pushes[0]["si"], "PushService.updateInfo");
    EXPECT_FALSE(isSuccess(peer.call("TeamService.receiveGiftPackageAward", {{"id", giftId.dump()}})));
}

// What a new club's first hour costs and pays: the stamina a stage says, the flipped card's own gifts, and
// gifts that want something the club has not got (a month card, a code) refused; its first sign-in counts.
TEST(Sandbox, ANewClubPaysTheStagesStaminaWinsAShownCardAndIsRefusedGiftsItHasNoRightTo) {
    // The game's own tables, whose gift packages include the month card's and the media gift.
    Sandbox::Options options = fixtureOptions();
    options.tables = kFixtures + "/../../../resources/tables";
    Sandbox sandbox{options};
    Peer peer(sandbox.gamePort(), 1);
    peer.auth("newcomer");
    peer.answer("TeamService.createTeam", {{"teamName", "晨星联队"}, {"gameVersion", "1.0.0"}, {"lineupId", "1"}});
    auto teamId = peer.answer("TeamService.getTeams")["rsp"]["list"][0]["teamId"];
    auto login = peer.answer("TeamService.teamLogin",
                             {{"teamId", teamId.dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    const auto& info = login["rsp"]["info"];
    EXPECT_NE(info["team"]["signStatus"], info["team"]["signAwardStatus"]) << "the first day's gift waits";
    const int power = info["stat"]["power"].get<int>();

    // The stage's stamina goes when the match starts, pushed before the reply.
    const int cost = peer.answer("CircuitService.queryCircuitData")["rsp"]["list"][0]["costPower"].get<int>();
    ASSERT_GT(cost, 0);
    auto started = callWithPushes(peer, "PKService.startCircuit", {{"circuitId", "1"}});
    ASSERT_TRUE(isSuccess(started.reply)) << started.reply.dump();
    ASSERT_FALSE(started.pushes.empty());
    EXPECT_EQ(started.pushes.back()["si"], "TeamService.userTeamStatUpdated");
    EXPECT_EQ(started.pushes.back()["payload"]["power"], power - cost);
    // A new club's squad is of the plainest cards, as a rival's eleven is: none of the rival's players is one the
    // club holds, so that a scorer's name tells the sides apart.
    std::set<std::string> mine;
    for (const auto& card : info["playerList"]) mine.insert(card["name"].get<std::string>());
    ASSERT_GE(mine.size(), 11u);
    const auto rival = peer.answer("PKService.pkMain")["rsp"]["pkMain"]["awayClub"]["playerList"];
    ASSERT_EQ(rival.size(), 11u);
    for (const auto& p : rival) EXPECT_EQ(mine.count(p["name"].get<std::string>()), 0u) << p.dump();
    // Below the maximum the next point is due a recovery period (6 minutes) on, not at some long-past time
    // from which the client would count the bar full again.
    const auto& spent = started.pushes.back()["payload"];
    ASSERT_EQ(power, spent["maxPower"].get<int>());
    EXPECT_GT(spent["nextRecoverPowertime"].get<long long>(), 0);
    const long long due = spent["nextRecoverPowertime"].get<long long>();

    // A won stage shows three cards; a flip pays one of them, the second costs 10 coupons, a third is refused.
    peer.answer("PKService.goal", {{"homeScore", "3"}, {"awayScore", "0"}});
    const auto result = peer.answer("PKService.finishPK")["rsp"]["result"];
    const auto shown = result["homeTeam"]["halfPass"];
    ASSERT_EQ(shown.size(), 3u);
    const auto gameId = result["gameId"].dump();
    EXPECT_FALSE(isSuccess(peer.answer("PKService.halfPass", {{"gameId", "999"}}))) << "another match's cards";
    long long coupons = info["team"]["fk"].get<long long>();
    for (int flip = 1; flip <= 2; ++flip) {
        auto flipped = callWithPushes(peer, "PKService.halfPass", {{"gameId", gameId}});
        ASSERT_TRUE(isSuccess(flipped.reply)) << flipped.reply.dump();
        const auto gift = flipped.reply["rsp"]["hf"];
        EXPECT_NE(std::find(shown.begin(), shown.end(), gift), shown.end()) << gift.dump() << " was not shown";
        if (flip == 2) coupons -= 10;
        if (gift["giftType"] == 6) coupons += gift["giftValue"].get<long long>();
        EXPECT_EQ(flipped.pushes.back()["payload"]["fk"], coupons) << "flip " << flip;
    }
    EXPECT_FALSE(isSuccess(peer.answer("PKService.halfPass", {{"gameId", gameId}}))) << "no third flip";

    // The month card's gift without a month card, the media gift without its code: refused, nothing paid.
    EXPECT_EQ(peer.answer("TeamService.receivePackageCenterAward", {{"id", "27"}, {"codekey", ""}})["rsp"]["code"],
              1100005);
    EXPECT_EQ(peer.answer("TeamService.receivePackageCenterAward", {{"id", "23"}, {"codekey", ""}})["rsp"]["code"],
              1100008);
    sandbox.editState(R"({"packageCodes": {"MEDIA-2026": 23}, "clubs": {")" + teamId.dump() +
                      R"(": {"monthCards": {"15": 9999999999999}}}})");
    EXPECT_TRUE(isSuccess(peer.answer("TeamService.receivePackageCenterAward", {{"id", "27"}, {"codekey", ""}})));
    EXPECT_TRUE(
        isSuccess(peer.answer("TeamService.receivePackageCenterAward", {{"id", "23"}, {"codekey", "MEDIA-2026"}})));

    // The first sign-in pays the day and counts for the day's sign-in mission.
    auto signed_ = callWithPushes(peer, "TeamService.getLoginGift");
    bool levelled = false;
    for (const auto& push : signed_.pushes)
        if (push["si"] == "TeamService.userTeamUpdated" && push["payload"].contains("signAwardStatus")) levelled = true;
    EXPECT_TRUE(levelled);

    // Two periods after the first point was due, a login finds three points back and the fourth due.
    constexpr long long kPeriod = 6 * 60 * 1000;
    sandbox.setClock(due + 2 * kPeriod);
    const auto later = peer.answer(
        "TeamService.teamLogin",
        {{"teamId", teamId.dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}})["rsp"]["info"]["stat"];
    EXPECT_EQ(later["power"], power - cost + 3);
    EXPECT_EQ(later["nextRecoverPowertime"], due + 3 * kPeriod);
}

TEST(Sandbox, ACardBrokenUpLeavesWhatItWoreInTheBagAndPaysItsWildcards) {
    Sandbox sandbox;  // the full tables, whose veteran has a bench
    Peer peer(sandbox.gamePort(), 1);
    peer.auth("veteran");
    auto teamId = peer.call("TeamService.getTeams")["rsp"]["list"][0]["teamId"];
    ASSERT_TRUE(isSuccess(peer.call("TeamService.teamLogin",
                                    {{"teamId", teamId.dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}})));
    auto club = json::parse(sandbox.state())["clubs"][teamId.dump()];
    // A bench card, dressed in one piece.
    long long bench = 0;
    for (const auto& c : club["players"]) {
        bool starts = false;
        for (const auto& l : club["lineups"])
            if (l["playerPosition"].contains(c["id"].dump())) starts = true;
        if (!starts) {
            bench = c["id"].get<long long>();
            break;
        }
    }
    ASSERT_NE(bench, 0);
    sandbox.editState(R"({"clubs": {")" + teamId.dump() +
                      R"(": {"equipments": [{"id": 77001, "equipmentId": 1101, "teamId": )" + teamId.dump() +
                      R"(, "playerId": )" + std::to_string(bench) + R"(, "state": 1, "grade": 1}]}}})");
    json push;
    peer.send(peer.request("TeamPlayerService.disintegrationPlayer", {{"id", std::to_string(bench)}}));
    json reply;
    for (auto m = peer.next(); m; m = peer.next()) {
        if (m->value("t", "") != "push") {
            reply = *m;
            break;
        }
        if ((*m)["si"] == "PushService.updateInfo") push = (*m)["payload"];
    }
    ASSERT_TRUE(isSuccess(reply)) << reply.dump();
    ASSERT_EQ(push["teamPlayers"].size(), 1u);
    EXPECT_EQ(push["teamPlayers"][0]["id"], bench);
    EXPECT_EQ(push["teamPlayers"][0]["updateType"], 2);
    ASSERT_EQ(push["equipments"].size(), 1u);
    EXPECT_EQ(push["equipments"][0]["playerId"], 0);
    EXPECT_EQ(push["equipments"][0]["state"], 0) << "back in the storage bag";
    ASSERT_EQ(push["playerChips"].size(), 1u);
    EXPECT_EQ(push["playerChips"][0]["playerId"], 0);
    EXPECT_GT(reply["rsp"]["count"].get<int>(), 0);
    auto after = json::parse(sandbox.state())["clubs"][teamId.dump()];
    EXPECT_EQ(after["equipments"][0]["playerId"], 0);
    EXPECT_EQ(after["players"].size(), club["players"].size() - 1);
    // A card of a lineup is refused and stays.
    const std::string starter = club["lineups"][0]["playerPosition"].begin().key();
    EXPECT_FALSE(isSuccess(peer.call("TeamPlayerService.disintegrationPlayer", {{"id", starter}})));
}

TEST(SandboxStrength, ACardWeighsItsRolesGroupAndIsRoundedUp) {
    // Groups: attack 301, organisation 600, defence 900, keeping 3000.
    const json card = {{"shoot", 100},    {"breakThrough", 100}, {"attack", 101},       {"pass", 200},
                       {"velocity", 200}, {"organize", 200},     {"interception", 300}, {"slideTackle", 300},
                       {"defense", 300},  {"save", 1000},        {"hitOut", 1000},      {"goalkeep", 1000},
                       {"position", 0}};
    const struct {
        int role;
        long long strength;
    } cases[] = {
        {0, 1066},              // 301 × 0.05 + 3000 × 0.3 + (900 + 600) × 0.1 = 1065.05
        {1, 511},               // 3000 × 0.05 + 900 × 0.3 + (301 + 600) × 0.1 = 510.1
        {2, 451},               // 3000 × 0.05 + 600 × 0.3 + (900 + 301) × 0.1 = 450.1
        {3, 391},               // 3000 × 0.05 + 301 × 0.3 + (900 + 600) × 0.1 = 390.3
        {4, 0},    {-1, 1066},  // its own position, the keeper's
    };
    for (const auto& c : cases) EXPECT_EQ(sandbox::Clubs::cardStrength(card, c.role), c.strength) << c.role;
}

TEST(SandboxStrength, CardsAreSentWithTheStrengthTheClientShowsAndKeepTheirEquipmentsShareWhenTheyGrow) {
    Sandbox sandbox;  // the full tables: the veteran's best card wears two pieces
    Peer peer(sandbox.gamePort(), 1);
    peer.auth("veteran");
    auto teamId = peer.call("TeamService.getTeams")["rsp"]["list"][0]["teamId"];
    auto login = peer.call("TeamService.teamLogin",
                           {{"teamId", teamId.dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    ASSERT_TRUE(isSuccess(login));
    auto club = json::parse(sandbox.state())["clubs"][teamId.dump()];
    std::set<long long> worn;
    for (const auto& piece : club["equipments"])
        if (piece.value("playerId", 0LL) != 0) worn.insert(piece["playerId"].get<long long>());
    ASSERT_EQ(worn.size(), 1u);
    const long long dressed = *worn.begin();
    long long share = 0, vice = 0;
    for (const auto& card : login["rsp"]["info"]["playerList"]) {
        const long long id = card["id"].get<long long>(), base = sandbox::Clubs::cardStrength(card);
        ASSERT_GT(base, 0);
        if (id == dressed) {
            share = card["cap"].get<long long>() - base;
        } else {
            EXPECT_EQ(card["cap"], base) << "a card that wears nothing: " << card.dump();
            if (!vice && card.value("currPosition", 0) == 0) vice = id;
        }
    }
    EXPECT_GT(share, 0) << "what the best card wears adds to its strength";
    ASSERT_NE(vice, 0);

    // Trained with a bench card, the dressed card (put back to its first level) grows and still counts
    // what it wears.
    auto players = club["players"];
    for (auto& card : players) {
        if (card["id"] == dressed) card.update({{"grade", 1}, {"exp", 0}, {"maxExp", 100}, {"maxLevel", 30}});
        if (card["id"] == vice) card["outExp"] = 1000;
    }
    sandbox.editState(json{{"clubs", {{teamId.dump(), {{"players", players}}}}}}.dump());
    auto reply = peer.answer("TeamPlayerService.upgradePlayer",
                             {{"id", std::to_string(dressed)}, {"ids", std::to_string(vice)}});
    ASSERT_TRUE(isSuccess(reply)) << reply.dump();
    const auto after = json::parse(sandbox.state());
    for (const auto& card : after["clubs"][teamId.dump()]["players"]) {
        if (card["id"] != dressed) continue;
        EXPECT_GT(card["grade"].get<int>(), 1);
        EXPECT_EQ(card["cap"].get<long long>(), sandbox::Clubs::cardStrength(card) + share);
    }
}

namespace {

// The game's own tables, whose packages, world-cup teams and catalogue the client ships.
Sandbox::Options gameTables() {
    Sandbox::Options options = fixtureOptions();
    options.tables = kFixtures + "/../../../resources/tables";
    return options;
}

json loginOf(Peer& peer, const std::string& account) {
    peer.auth(account);
    auto teams = peer.answer("TeamService.getTeams")["rsp"]["list"];
    if (teams.empty()) {
        peer.answer("TeamService.createTeam", {{"teamName", "晨星联队"}, {"gameVersion", "1.0.0"}, {"lineupId", "1"}});
        teams = peer.answer("TeamService.getTeams")["rsp"]["list"];
    }
    return peer.answer(
        "TeamService.teamLogin",
        {{"teamId", teams[0]["teamId"].dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}})["rsp"]["info"];
}

// The last value a push carried for a field of the club record ("team") or its statistics ("stat"), by either
// of the pushes that carry them.
std::optional<json> lastPushed(const std::vector<json>& pushes, const std::string& part, const std::string& field) {
    const bool stat = part == "stat";
    const char* own = stat ? "TeamService.userTeamStatUpdated" : "TeamService.userTeamUpdated";
    const char* inUpdate = stat ? "teamStatUpdateInfo" : "teamUpdateInfo";
    std::optional<json> found;
    for (const auto& p : pushes) {
        const auto& payload = p["payload"];
        if (p["si"] == own && payload.contains(field)) found = payload[field];
        if (p["si"] == "PushService.updateInfo" && payload.contains(inUpdate) && payload[inUpdate].contains(field))
            found = payload[inUpdate][field];
    }
    return found;
}

// A local time of the sandbox's clock: the given hour of the day after.
std::int64_t nextDayAt(std::int64_t nowMs, int hour) {
    std::time_t t = static_cast<std::time_t>(nowMs / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    tm.tm_mday += 1;
    tm.tm_hour = hour;
    tm.tm_min = 30;
    tm.tm_sec = 0;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm)) * 1000;
}

// Above the skip setting's free grade (15) the skip dialog quotes 2 coupons, and the skip takes them; a
// tower floor's challenge quotes 8 stamina and its rival's strength, and its start takes the one and plays
// the other. A new club skips for nothing.
TEST(SandboxPrizes, ASkipCostsTheQuotedCouponsAboveTheFreeGradeAndATowerFloorItsStamina) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto veteran = loginOf(peer, "veteran");
    const int power = veteran["stat"]["power"];
    json floor;
    const auto stages = peer.answer("CircuitService.queryCircuitData")["rsp"]["list"];
    for (const auto& c : stages)
        if (c["circuitId"] == 501) floor = c;
    ASSERT_EQ(floor["costPower"], 8);
    auto started = callWithPushes(peer, "PKService.startEuropeMatch", {{"circuitId", "501"}});
    ASSERT_TRUE(isSuccess(started.reply)) << started.reply.dump();
    EXPECT_EQ(lastPushed(started.pushes, "stat", "power"), json(power - 8));
    // The floor's rival plays at the strength its challenge shows.
    const auto main = peer.answer("PKService.pkMain")["rsp"]["pkMain"];
    EXPECT_EQ(main["awayClub"]["teamName"], floor["teamName"]);
    EXPECT_EQ(main["awayClub"]["actualStrength"], floor["teamCap"]);

    struct Case {
        const char* account;
        long long price;
    };
    for (const Case c : {Case{"veteran", 2}, Case{"skipper", 0}}) {
        SCOPED_TRACE(c.account);
        Peer player(sandbox.gamePort(), 1);
        const auto info = loginOf(player, c.account);
        if (std::string(c.account) != "veteran") {
            ASSERT_TRUE(isSuccess(player.answer("PKService.startCircuit", {{"circuitId", "1"}})));
        }
        const long long coupons = info["team"]["fk"];
        auto skipped = callWithPushes(player, "PKService.quickFinished", {{"lastRound", "1500"}});
        ASSERT_TRUE(isSuccess(skipped.reply)) << skipped.reply.dump();
        EXPECT_EQ(lastPushed(skipped.pushes, "team", "fk"), json(coupons - c.price));
    }
}

// The gift centre's packages as they are to be had: a month card's only with a card, and not counted without
// one; the stamina pack at noon, filling the stamina; the daily marks gone the next day.
TEST(SandboxPrizes, GiftPackagesAreHadWhenAndAsTheirRowsSay) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    auto info = loginOf(peer, "noonclub");
    const auto teamId = info["team"]["teamId"].dump();
    EXPECT_TRUE(info["stat"]["dailyPackageAward"].value("27", 0) != 0 &&
                info["stat"]["dailyPackageAward"].value("28", 0) != 0)
        << "no card: the cards' gifts are not to be had today " << info["stat"].dump();

    // Half past nine: the stamina pack waits for noon.
    sandbox.setClock(nextDayAt(sandbox.clock(), 9));
    info = loginOf(peer, "noonclub");
    EXPECT_EQ(peer.answer("TeamService.receivePackageCenterAward", {{"id", "24"}, {"codekey", ""}})["rsp"]["code"],
              1100004);
    // Half past twelve, with the stamina low: it fills to the maximum.
    sandbox.setClock(sandbox.clock() + 3 * 3600 * 1000);
    sandbox.editState(R"({"clubs": {")" + teamId + R"(": {"stat": {"power": 10, "nextRecoverPowertime": )" +
                      std::to_string(sandbox.clock() + 6 * 60 * 1000) + "}}}}");
    auto filled = callWithPushes(peer, "TeamService.receivePackageCenterAward", {{"id", "24"}, {"codekey", ""}});
    ASSERT_TRUE(isSuccess(filled.reply)) << filled.reply.dump();
    EXPECT_EQ(lastPushed(filled.pushes, "stat", "power"), json(info["stat"]["maxPower"]));
    EXPECT_EQ(peer.answer("TeamService.receivePackageCenterAward", {{"id", "24"}, {"codekey", ""}})["rsp"]["code"],
              1100007)
        << "once a day";
    // The next day the stamina pack is marked no more; the cards' gifts still are.
    sandbox.setClock(nextDayAt(sandbox.clock(), 13));
    info = loginOf(peer, "noonclub");
    EXPECT_FALSE(info["stat"]["dailyPackageAward"].contains("24"));
    EXPECT_TRUE(info["stat"]["dailyPackageAward"].contains("27"));
}

// Each collected group pays its own reward once, and the activity stays open while a group is left.
TEST(SandboxPrizes, ACollectedGroupPaysOnceAndTheOthersStayToBeClaimed) {
    Sandbox sandbox;
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "veteran");
    std::set<long long> owned;
    for (const auto& c : info["playerList"]) owned.insert(c["playerId"].get<long long>());
    json groups;
    const auto activities = peer.answer("ActivityCenterService.getActivitys")["rsp"]["list"];
    for (const auto& a : activities)
        if (a.value("id", 0) == 1)
            groups = json::parse(a["activityConfig"].get<std::string>())["activityCenterSearchPlayersConfigEnty"];
    ASSERT_GE(groups.size(), 2u);
    long long reward = 0;
    std::size_t complete = 0;
    for (const auto& g : groups) {
        if (!std::all_of(g["playerIds"].begin(), g["playerIds"].end(),
                         [&](const json& id) { return owned.count(id.get<long long>()) > 0; }))
            continue;
        ++complete;
        reward += g["reward"].value("fk", 0LL);
    }
    ASSERT_GE(complete, 1u);
    ASSERT_LT(complete, groups.size()) << "a group is left to collect";

    EXPECT_EQ(peer.answer("ActivityCenterService.getSearchPlayersData", {{"teamId", "0"}})["rsp"]["flag"], true);
    auto claimed = callWithPushes(peer, "ActivityCenterService.getSearchPlayersReward", {{"teamId", "0"}});
    ASSERT_TRUE(isSuccess(claimed.reply)) << claimed.reply.dump();
    EXPECT_EQ(lastPushed(claimed.pushes, "team", "fk"), json(info["team"]["fk"].get<long long>() + reward));
    EXPECT_EQ(peer.answer("ActivityCenterService.getSearchPlayersData", {{"teamId", "0"}})["rsp"]["flag"], true)
        << "the groups not collected yet still pay";
    EXPECT_EQ(peer.answer("ActivityCenterService.getSearchPlayersReward", {{"teamId", "0"}})["rsp"]["code"], 1500004)
        << "a group pays once; the others want their players";
}

// Every kind of mystery-shop offer arrives as its slot shows it, for the price it shows.
TEST(SandboxPrizes, AMysteryOfferPaysWhatItsSlotShowsForItsPrice) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "veteran");
    long long fp = info["team"]["fp"], fk = info["team"]["fk"];
    const auto offers = peer.answer("ActivityService.getActivityMysteryShops")["rsp"]["list"];
    ASSERT_EQ(offers.size(), 6u);
    std::set<std::string> kinds;
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.dump());
        const auto& r = offer["reward"];
        const bool coins = offer["moneyType"] == 1;
        if (r.value("fp", 0LL) > 0) {
            EXPECT_FALSE(coins) << "coins are not sold for more coins";
        }
        auto bought = callWithPushes(peer, "ActivityService.buyActivityMysteryShop",
                                     {{"type", offer["moneyType"].dump()}, {"id", offer["id"].dump()}});
        ASSERT_TRUE(isSuccess(bought.reply)) << bought.reply.dump();
        ASSERT_EQ(bought.pushes.size(), 1u);
        const auto& pushed = bought.pushes[0]["payload"];
        (coins ? fp : fk) -= offer["moneyNum"].get<long long>();
        fp += r.value("fp", 0LL);
        EXPECT_EQ(pushed["teamUpdateInfo"]["fp"], fp);
        EXPECT_EQ(pushed["teamUpdateInfo"]["fk"], fk);
        for (const auto& p : r.value("prop", json::array())) {
            kinds.insert("prop");
            ASSERT_TRUE(pushed.contains("userProps"));
            EXPECT_EQ(pushed["userProps"][0]["propId"], p["id"]);
        }
        for (const auto& e : r.value("equipment", json::array())) {
            kinds.insert("equipment");
            ASSERT_EQ(pushed["equipments"].size(), 1u);
            EXPECT_EQ(pushed["equipments"][0]["equipmentId"], e["id"]);
            EXPECT_EQ(pushed["equipments"][0]["quality"], e["quality"]);
            EXPECT_EQ(pushed["equipments"][0]["updateType"], 1);
        }
        for (const auto& c : r.value("playerChip", json::array())) {
            kinds.insert("playerChip");
            ASSERT_EQ(pushed["playerChips"].size(), 1u);
            EXPECT_EQ(pushed["playerChips"][0]["playerId"], c["id"]);
        }
        for (const auto& id : r.value("playerIds", json::array())) {
            kinds.insert("playerIds");
            ASSERT_EQ(pushed["teamPlayers"].size(), 1u);
            EXPECT_EQ(pushed["teamPlayers"][0]["playerId"], id);
        }
        if (r.value("tacticalIntegral", 0) > 0) {
            kinds.insert("tacticalIntegral");
            EXPECT_EQ(pushed["teamUpdateInfo"]["tacticalIntegral"],
                      info["team"]["tacticalIntegral"].get<long long>() + r["tacticalIntegral"].get<long long>());
        }
    }
    EXPECT_EQ(kinds.size(), 5u) << "the first set offers every kind of goods";
}

// A world-cup knockout may not end level: its match is created as one, and a draw is decided by the shoot-out
// the client played, whose score the calendar shows beside the score of play. A group match is a league
// match, and a skipped knockout that ends level still has a winner.
TEST(SandboxWorldCup, AKnockoutDrawIsDecidedByThePlayedShootOutAndTheCalendarShowsIt) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "veteran");
    const auto teamId = info["team"]["teamId"].dump();
    struct Case {
        const char* homePens;
        const char* awayPens;
        const char* calendar;
        int fixtures;  // after the match: a fifth fixture is due when the club went through
    };
    for (const Case c : {Case{"4", "3", "1:1 (4:3)", 5}, Case{"2", "4", "1:1 (2:4)", 4}}) {
        SCOPED_TRACE(c.calendar);
        sandbox.editState(R"({"clubs": {")" + teamId +
                          R"(": {"stat": {"worldCupPkNum": 0, "worldCupPkFkNum": 0}, "worldCup": {"run": null}}}})");
        ASSERT_TRUE(isSuccess(peer.answer("WorldCupService.add", {{"teamId", "355"}, {"type", "0"}})));
        for (int group = 0; group < 3; ++group) {
            ASSERT_TRUE(isSuccess(peer.answer("PKService.startMyWorldCup")));
            EXPECT_FALSE(peer.answer("PKService.pkMain")["rsp"]["pkMain"]["knockout"].get<bool>()) << group;
            peer.answer("PKService.goal", {{"homeScore", "3"}, {"awayScore", "0"}});
            ASSERT_TRUE(isSuccess(peer.answer("PKService.finishPK")));
        }
        ASSERT_TRUE(isSuccess(peer.answer("PKService.startMyWorldCup"))) << "three wins reach the last sixteen";
        EXPECT_TRUE(peer.answer("PKService.pkMain")["rsp"]["pkMain"]["knockout"].get<bool>());
        peer.answer("PKService.goal", {{"homeScore", "1"}, {"awayScore", "1"}});
        peer.answer("PKService.goal",
                    {{"homeScore", "1"}, {"awayScore", "1"}, {"homePenalty", c.homePens}, {"awayPenalty", c.awayPens}});
        const auto result = peer.answer("PKService.finishPK")["rsp"]["result"];
        EXPECT_EQ(result["homeTeam"]["score"], 1) << "the score of play stays level";
        EXPECT_EQ(result["homeTeam"]["penalty"], std::atoi(c.homePens));
        EXPECT_EQ(result["awayTeam"]["penalty"], std::atoi(c.awayPens));
        EXPECT_EQ(result["homeTeam"]["winBonus"].get<long long>() > 0, c.fixtures == 5) << "won from the spot";
        const auto fixtures = peer.answer("WorldCupService.pkInfo")["rsp"]["info"];
        ASSERT_EQ(fixtures.size(), static_cast<std::size_t>(c.fixtures)) << fixtures.dump();
        EXPECT_EQ(fixtures[3]["score"], c.calendar);
    }

    // Skipped, a level knockout is decided from the spot, its result and its fixture agreeing on the winner.
    sandbox.editState(R"({"clubs": {")" + teamId +
                      R"(": {"stat": {"worldCupPkNum": 0, "worldCupPkFkNum": 0}, "worldCup": {"run": null}}}})");
    ASSERT_TRUE(isSuccess(peer.answer("WorldCupService.add", {{"teamId", "355"}, {"type", "0"}})));
    for (int group = 0; group < 3; ++group) {
        ASSERT_TRUE(isSuccess(peer.answer("PKService.startMyWorldCup")));
        peer.answer("PKService.goal", {{"homeScore", "3"}, {"awayScore", "0"}});
        ASSERT_TRUE(isSuccess(peer.answer("PKService.finishPK")));
    }
    ASSERT_TRUE(isSuccess(peer.answer("PKService.startMyWorldCup")));
    peer.answer("PKService.goal", {{"homeScore", "1"}, {"awayScore", "1"}, {"homePenalty", "2"}, {"awayPenalty", "1"}});
    const auto skipped = peer.answer("PKService.quickFinished", {{"lastRound", "2100"}})["rsp"]["result"];
    const auto fixtures = peer.answer("WorldCupService.pkInfo")["rsp"]["info"];
    ASSERT_GE(fixtures.size(), 4u);
    const auto home = skipped["homeTeam"], away = skipped["awayTeam"];
    if (home["score"] == away["score"]) {
        EXPECT_NE(home["penalty"], away["penalty"]);
        EXPECT_EQ(fixtures[3]["score"], home["score"].dump() + ":" + away["score"].dump() + " (" +
                                            home["penalty"].dump() + ":" + away["penalty"].dump() + ")");
        const bool won = home["penalty"] > away["penalty"];
        EXPECT_EQ(fixtures.size(), won ? 5u : 4u);
    }
}

// A world cup ended: the stage prize of the Part's table for the stage reached (coins and cards), or for the
// cup the title prize, here the team's first logo, and the gift centre's world-cup pack opened.
TEST(SandboxPrizes, AWorldCupRunPaysTheStagePrizeItShowedOrTheTitlesLogo) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "veteran");
    const auto teamId = info["team"]["teamId"].dump();
    auto seed = [&](int cj, const char* titles) {
        sandbox.editState(R"({"clubs": {")" + teamId + R"(": {"worldCup": {"titles": )" + titles +
                          R"(, "run": {"teamId": 355, "startedAt": )" + std::to_string(sandbox.clock()) +
                          R"(, "bought": true, "gw": 0, "cj": )" + std::to_string(cj) +
                          R"(, "zl": 9000, "over": true, "group": 1, "tree": [], "table": [], "groupFixtures": {},
                          "info": [{"id": 1, "npc": 341, "state": 2, "score": "0:1"}]}}}}})");
    };
    struct Stage {
        int cj;
        long long coins;
        int playerId, count;
    };
    long long fp = info["team"]["fp"];
    for (const Stage s : {Stage{1, 50000, 1001, 1}, Stage{10, 200000, 1002, 2}, Stage{11, 300000, 1003, 2}}) {
        SCOPED_TRACE(s.cj);
        seed(s.cj, "{}");
        auto paid = callWithPushes(peer, "WorldCupService.getGift");
        ASSERT_TRUE(isSuccess(paid.reply)) << paid.reply.dump();
        fp += s.coins;
        EXPECT_EQ(lastPushed(paid.pushes, "team", "fp"), json(fp));
        int cards = 0;
        for (const auto& p : paid.pushes)
            for (const auto& card : p["payload"].value("teamPlayers", json::array()))
                cards += card["playerId"] == s.playerId ? 1 : 0;
        EXPECT_EQ(cards, s.count);
    }

    EXPECT_EQ(peer.answer("TeamService.receivePackageCenterAward", {{"id", "26"}, {"codekey", ""}})["rsp"]["code"],
              1100004)
        << "no cup won yet";
    seed(7, R"({"355": 1})");
    auto title = callWithPushes(peer, "WorldCupService.getGift");
    ASSERT_TRUE(isSuccess(title.reply)) << title.reply.dump();
    const auto logos = lastPushed(title.pushes, "stat", "logoIds");
    ASSERT_TRUE(logos);
    EXPECT_NE(std::find(logos->begin(), logos->end(), json(131)), logos->end()) << "Brazil's first logo row";
    const auto property = lastPushed(title.pushes, "team", "property");
    ASSERT_TRUE(property);
    EXPECT_EQ(property->get<long long>() & 4, 4);
    EXPECT_TRUE(isSuccess(peer.answer("TeamService.receivePackageCenterAward", {{"id", "26"}, {"codekey", ""}})));
}

}  // namespace

namespace {

// Logs the account into its first club (made when it has none) and gives the club's id.
std::string enterClub(Peer& peer, const std::string& account) {
    peer.auth(account);
    auto teams = peer.call("TeamService.getTeams")["rsp"]["list"];
    if (teams.empty()) {
        peer.call("TeamService.createTeam", {{"teamName", "晨星联队"}, {"gameVersion", "1.0.0"}, {"lineupId", "1"}});
        teams = peer.call("TeamService.getTeams")["rsp"]["list"];
    }
    const auto teamId = teams[0]["teamId"].dump();
    peer.answer("TeamService.teamLogin", {{"teamId", teamId}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    return teamId;
}

// The veteran entered on the full tables; gives his club id.
std::string enterVeteranOnTables(Sandbox& sandbox, Peer& peer) {
    peer.auth("veteran");
    auto teamId = peer.call("TeamService.getTeams")["rsp"]["list"][0]["teamId"].dump();
    peer.answer("TeamService.teamLogin", {{"teamId", teamId}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    return teamId;
}

json finishWith(Peer& peer, int home, int away) {
    peer.call("PKService.goal", {{"homeScore", std::to_string(home)}, {"awayScore", std::to_string(away)}});
    return peer.answer("PKService.finishPK");
}

// The first push of that service among the pushes, or an empty object.
json pushOf(const Answered& a, const std::string& si) {
    for (const auto& p : a.pushes)
        if (p["si"] == si) return p["payload"];
    return json::object();
}

}  // namespace

TEST(SandboxStrength, TheClubsStrengthCountsWhatItsCardsWearItsCoachAndItsCombinations) {
    Sandbox sandbox;  // the full tables: equipment rows and player combinations
    Peer peer(sandbox.gamePort(), 1);
    const auto teamId = enterClub(peer, "veteran");
    const auto sent = [&] { return json::parse(sandbox.state())["clubs"][teamId]["team"]["cap"].get<long long>(); };
    auto club = json::parse(sandbox.state())["clubs"][teamId];
    ASSERT_TRUE(club.contains("coach"));
    const long long withAll = sent();

    // The coach's bonus for the formation in use is in tenths of a percent of the weighted sum.
    const int type = club["team"]["currLineup"].get<int>();
    const char* value = type == 1 ? "attack" : type == 2 ? "organize" : "defend";
    json coach = club["coach"];
    coach[value] = 0;
    sandbox.editState(json{{"clubs", {{teamId, {{"coach", coach}}}}}}.dump());
    peer.call("TeamService.heartbeat");
    const long long noCoach = sent();
    coach[value] = 100;
    sandbox.editState(json{{"clubs", {{teamId, {{"coach", coach}}}}}}.dump());
    peer.call("TeamService.heartbeat");
    EXPECT_NEAR(static_cast<double>(sent()), noCoach * 1.10, noCoach * 0.002) << "a bonus of 100 adds ten percent";

    // Worn pieces add their attributes: put on a starter, the club is stronger; the figure follows at once.
    coach[value] = club["coach"][value];
    auto pieces = club["equipments"];
    for (auto& p : pieces) p["playerId"] = 0;
    sandbox.editState(json{{"clubs", {{teamId, {{"coach", coach}, {"equipments", pieces}}}}}}.dump());
    peer.call("TeamService.heartbeat");
    const long long bare = sent();
    long long starter = 0;
    for (const auto& c : club["players"])
        if (c.value("currPosition", 0) == 2) starter = c["id"].get<long long>();
    ASSERT_NE(starter, 0);
    for (auto& p : pieces) p["playerId"] = starter;
    sandbox.editState(json{{"clubs", {{teamId, {{"equipments", pieces}}}}}}.dump());
    peer.call("TeamService.heartbeat");
    EXPECT_GT(sent(), bare);

    // A combination of type 1 whose footballers all play adds its percentage: 铁血后防 [1059, 1079], 3 %.
    // Two starters are made those footballers, then one of them another; their attributes stay.
    sandbox.editState(json{{"clubs", {{teamId, {{"equipments", club["equipments"]}}}}}}.dump());
    peer.call("TeamService.heartbeat");
    ASSERT_EQ(sent(), withAll);
    auto starters = [&](long long second) {
        auto players = club["players"];
        int n = 0;
        for (auto& c : players) {
            const int slot = c.value("currPosition", 0);
            if (slot == 2) c["playerId"] = 1059;
            if (slot == 3) c["playerId"] = second;
            n += slot >= 1 ? 1 : 0;
        }
        EXPECT_GE(n, 11);
        sandbox.editState(json{{"clubs", {{teamId, {{"players", players}}}}}}.dump());
        peer.call("TeamService.heartbeat");
        return sent();
    };
    const long long both = starters(1079), one = starters(1061);
    EXPECT_NEAR(static_cast<double>(both), one * 1.03, one * 0.004);
}

TEST(Sandbox, ALadderWinSwapsTheTwoClubsAndTheRivalPlaysAtItsOwnStrength) {
    Sandbox sandbox{fixtureOptions()};
    Peer peer(sandbox.gamePort(), 1);
    const auto teamId = enterClub(peer, "veteran");
    sandbox.editState(json{{"clubs", {{teamId, {{"stat", {{"battleNetChallengeCount", 5}}}}}}}}.dump());
    auto page = peer.answer("PKService.enterBattleNetMatch")["rsp"]["result"];
    const long long rank = page["team"]["rank"].get<long long>();
    std::map<long long, json> above;
    for (const auto& t : page["teamList"]) above[t["rank"].get<long long>()] = t;
    ASSERT_EQ(above.size(), 4u);
    ASSERT_EQ(above.begin()->first, rank - 4);
    const json beaten = above[rank - 1];
    // The zone is the server the club logged into.
    EXPECT_EQ(beaten["serverName"], "绿茵一区");

    ASSERT_TRUE(isSuccess(peer.answer("PKService.startBattleNetMatch", {{"index", std::to_string(rank - 1)}})));
    const auto main = peer.call("PKService.pkMain")["rsp"]["pkMain"];
    EXPECT_EQ(main["awayClub"]["teamId"], beaten["teamId"]);
    EXPECT_EQ(main["awayClub"]["teamName"], beaten["teamName"]);
    EXPECT_EQ(main["awayClub"]["actualStrength"], beaten["cap"]) << "the rival plays at the strength the page showed";
    EXPECT_NE(main["awayClub"]["actualStrength"], main["homeClub"]["actualStrength"]);
    ASSERT_TRUE(isSuccess(finishWith(peer, 2, 0)));

    page = peer.answer("PKService.refreshBattleNetMatch")["rsp"]["result"];
    EXPECT_EQ(page["team"]["rank"], rank - 1);
    std::map<long long, json> now;
    for (const auto& t : page["teamList"]) now[t["rank"].get<long long>()] = t;
    ASSERT_EQ(now.size(), 4u);
    for (long long r = rank - 4; r <= rank - 2; ++r) {
        EXPECT_EQ(now[r]["teamId"], above[r]["teamId"]) << "nobody else moves: rank " << r;
        EXPECT_EQ(now[r]["cap"], above[r]["cap"]);
    }
    EXPECT_FALSE(now.count(rank - 1)) << "the club's own place";
    const auto field = json::parse(sandbox.state())["clubs"][teamId]["ladderField"];
    EXPECT_EQ(field[std::to_string(rank)]["teamId"], beaten["teamId"]) << "the beaten club takes the old place";
}

TEST(Sandbox, ANewClubsWorldHoldsOnlyWhatItsPlayMadeAndTheReadyClubsMailIsReadOnceShown) {
    Sandbox sandbox{fixtureOptions()};
    {
        Peer peer(sandbox.gamePort(), 1);
        enterClub(peer, "newcomer");
        EXPECT_EQ(peer.answer("MailService.getNoReadCount")["rsp"]["noRead"], 0);
        EXPECT_TRUE(peer.answer("MailService.getEmailTitleList",
                                {{"mailBoxType", "0"}, {"pageIndex", "1"}, {"pageSize", "50"}})["rsp"]["mailTitleList"]
                        .empty());
        EXPECT_TRUE(peer.answer("FriendService.queryFriendApplyList")["rsp"]["friendApplyList"].empty());
        EXPECT_TRUE(peer.answer("FriendService.queryGiftRequestList")["rsp"]["list"].empty());
        EXPECT_EQ(peer.answer("FriendService.queryFriendGameInfo")["rsp"]["info"]["logCount"], 0);
    }

    Peer peer(sandbox.gamePort(), 1);
    enterClub(peer, "veteran");
    std::set<std::string> friends;
    const auto friendList = peer.answer("FriendService.queryFriendList")["rsp"]["list"];
    for (const auto& f : friendList) friends.insert(f["teamName"].get<std::string>());
    ASSERT_FALSE(friends.empty());
    const auto applies = peer.answer("FriendService.queryFriendApplyList")["rsp"]["friendApplyList"];
    EXPECT_FALSE(applies.empty());
    const auto clubs = json::parse(sandbox.state())["clubs"];
    for (const auto& a : applies) {
        EXPECT_EQ(a["applyTeamTalloName"].get<std::string>().find("经理"), std::string::npos) << a.dump();
        // The strength a request shows is the club's own, as its card and the friend list show it.
        EXPECT_EQ(a["maxCap"], clubs[a["applyTeamId"].dump()]["team"]["cap"]) << a.dump();
        EXPECT_FALSE(friends.count(a["applyTeamName"].get<std::string>())) << "a friend does not ask again";
    }
    EXPECT_GT(peer.answer("MailService.getNoReadCount")["rsp"]["noRead"].get<int>(), 0);
    const json page = {{"mailBoxType", "0"}, {"pageIndex", "1"}, {"pageSize", "50"}};
    const auto mails = peer.answer("MailService.getEmailTitleList", page)["rsp"]["mailTitleList"];
    ASSERT_FALSE(mails.empty());
    bool unread = false;
    for (const auto& m : mails) {
        unread = unread || m["isRead"] == 0;
        // A friend request (type 101) names a club that is not a friend yet.
        if (m["type"] == 101) {
            EXPECT_FALSE(friends.count(m["content"][0].get<std::string>())) << m.dump();
        }
    }
    EXPECT_TRUE(unread) << "the first page shows what was new";
    EXPECT_EQ(peer.answer("MailService.getNoReadCount")["rsp"]["noRead"], 0) << "a page shown is read";
    const auto again = peer.answer("MailService.getEmailTitleList", page)["rsp"]["mailTitleList"];
    for (const auto& m : again) EXPECT_EQ(m["isRead"], 1) << m.dump();

    // Union members have names as players give them.
    ASSERT_TRUE(isSuccess(peer.answer("TeamUnionService.queryUnions", {{"pageIndex", "1"}, {"pageSize", "10"}})));
    for (const auto& u : json::parse(sandbox.state()).value("unions", json::array()))
        for (const auto& m : u["members"]) {
            const auto name = m.value("teamName", std::string());
            for (const char* made : {"会长", "疾风", "球会"}) EXPECT_EQ(name.find(made), std::string::npos) << name;
        }
}

// Every part of a mission's reward row arrives: the club's currencies and points, the experience of the eleven
// in use, the props and the fragments, as the task's detail lists them.
TEST(SandboxRewards, AClaimedMissionPaysEveryPartOfItsRewardRow) {
    Sandbox sandbox;
    Peer peer(sandbox.gamePort(), 1);
    const auto teamId = enterVeteranOnTables(sandbox, peer);
    struct Case {
        int mission;
        long long fp, trainPoint, tacticalIntegral, prestige, playerExp;
        long long propId, props, chipOf, chips;
    } cases[] = {
        // 联赛新星, 球员训练 and 挑战强敌 pay the reward rows 4, 5 and 6 of the table.
        {1004, 8000, 30, 15, 6, 400, 49, 2, 0, 0},
        {1005, 10000, 40, 20, 8, 500, 0, 0, 1180, 6},
        {1006, 0, 50, 25, 10, 600, 116, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mission);
        auto club = json::parse(sandbox.state())["clubs"][teamId];
        json missions = json::array({{{"id", 9000 + c.mission},
                                      {"teamId", club["team"]["teamId"]},
                                      {"missionDefineId", c.mission},
                                      {"missionCategory", 1},
                                      {"status", 2},
                                      {"missionDetail", 1}}});
        sandbox.editState(json{{"clubs", {{teamId, {{"missions", missions}}}}}}.dump());
        const auto before = json::parse(sandbox.state())["clubs"][teamId];
        auto claim =
            callWithPushes(peer, "MissionService.getMissionReward", {{"missionDefineId", std::to_string(c.mission)}});
        ASSERT_TRUE(isSuccess(claim.reply)) << claim.reply.dump();
        const auto gains = pushOf(claim, "PushService.updateInfo");
        const auto& team = gains["teamUpdateInfo"];
        const auto& was = before["team"];
        EXPECT_EQ(team["fp"].get<long long>() - was["fp"].get<long long>(), c.fp);
        EXPECT_EQ(team["trainPoint"].get<long long>() - was["trainPoint"].get<long long>(), c.trainPoint);
        EXPECT_EQ(team["tacticalIntegral"].get<long long>() - was["tacticalIntegral"].get<long long>(),
                  c.tacticalIntegral);
        EXPECT_EQ(team["prestige"].get<long long>() - was.value("prestige", 0LL), c.prestige);

        // Each card of the eleven in use, and only those, gains the player experience (or stands at its top).
        std::map<long long, json> pushedCards;
        for (const auto& card : gains["teamPlayers"]) pushedCards[card["id"].get<long long>()] = card;
        int starters = 0;
        for (const auto& card : before["players"]) {
            const int slot = card.value("currPosition", 0);
            const bool starts = slot >= 1 && slot <= 11;
            ASSERT_EQ(pushedCards.count(card["id"].get<long long>()), starts ? 1u : 0u) << card.dump();
            if (!starts) continue;
            ++starters;
            const auto& now = pushedCards[card["id"].get<long long>()];
            if (card["grade"] == card["maxLevel"]) continue;
            // Grade g needs more than 100 × (g − 1) in all, a total exactly at a threshold staying below it; at
            // the maximum level the card keeps the whole of what it was given.
            const int maxLevel = card["maxLevel"].get<int>();
            const long long total = card["exp"].get<long long>() + c.playerExp;
            const int reached = std::min<long long>(maxLevel, 1 + (total - 1) / 100);
            EXPECT_EQ(now["grade"].get<int>(), std::max(card["grade"].get<int>(), reached)) << card.dump();
            EXPECT_EQ(now["exp"].get<long long>(), total);
        }
        EXPECT_EQ(starters, 11);
        // The grown eleven counts a new strength, and the club hears it after its cards: a club update
        // before them left the face, and the stage list after it, one growth behind the challenge.
        const auto cap = json::parse(sandbox.state())["clubs"][teamId]["team"]["cap"];
        EXPECT_NE(cap, was["cap"]) << "the eleven grew";
        bool cardsOut = false, toldAfter = false;
        for (const auto& p : claim.pushes) {
            if (p["si"] == "PushService.updateInfo" && p["payload"].contains("teamPlayers")) cardsOut = true;
            if (cardsOut && p["si"] == "TeamService.userTeamUpdated")
                toldAfter = p["payload"].value("cap", json()) == cap;
        }
        EXPECT_TRUE(toldAfter) << "the strength " << cap << " is not told after the cards";

        if (c.props > 0) {
            long long had = 0;
            for (const auto& p : before["props"])
                if (p["propId"] == c.propId) had = p["count"];
            ASSERT_EQ(gains["userProps"].size(), 1u);
            EXPECT_EQ(gains["userProps"][0]["propId"], c.propId);
            EXPECT_EQ(gains["userProps"][0]["count"], had + c.props);
        }
        if (c.chips > 0) {
            long long had = 0;
            for (const auto& s : before["chips"])
                if (s["playerId"] == c.chipOf) had = s["count"];
            ASSERT_EQ(gains["playerChips"].size(), 1u);
            EXPECT_EQ(gains["playerChips"][0]["playerId"], c.chipOf);
            EXPECT_EQ(gains["playerChips"][0]["count"], had + c.chips);
        }
    }
    auto after = json::parse(sandbox.state())["clubs"][teamId];
    bool chipsKept = false;
    for (const auto& s : after["chips"]) chipsKept |= s["playerId"] == 1180 && s["count"].get<int>() >= 6;
    EXPECT_TRUE(chipsKept) << "the fragments are the club's at the next login";
}

// A prop used from the bag gives what its text says, from its reward row; the power potion at full stamina
// is refused and kept; a star pack gives one card of its colour and nothing else.
TEST(SandboxRewards, APropUsedFromTheBagGivesWhatItsTextSays) {
    Sandbox sandbox;
    Peer peer(sandbox.gamePort(), 1);
    const auto teamId = enterVeteranOnTables(sandbox, peer);
    json props = json::array();
    for (int id : {42, 44, 49, 134, 189, 202, 205})
        props.push_back({{"id", id}, {"propId", id}, {"teamId", std::stoll(teamId)}, {"count", 3}});
    sandbox.editState(
        json{{"clubs", {{teamId, {{"props", props}, {"stat", {{"power", 100}, {"maxPower", 100}}}}}}}}.dump());

    struct Case {
        int propId;
        const char* field;
        long long gain;
    } cases[] = {
        {42, "trainPoint", 50},   // 训练点礼包Ⅰ: 使用后获得50训练点
        {44, "trainPoint", 150},  // 训练点礼包Ⅲ
        {49, "fp", 10000},        // 小袋金币: 使用后获得10000金币
        {134, "fk", 10},          // 10点券礼包
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.propId);
        const auto was = json::parse(sandbox.state())["clubs"][teamId]["team"];
        auto used =
            callWithPushes(peer, "PropService.useProp",
                           {{"propId", std::to_string(c.propId)}, {"playerId", "0"}, {"coachId", "0"}, {"count", "1"}});
        ASSERT_TRUE(isSuccess(used.reply)) << used.reply.dump();
        const auto team = pushOf(used, "PushService.updateInfo")["teamUpdateInfo"];
        for (const char* f : {"fp", "fk", "trainPoint"})
            EXPECT_EQ(team[f].get<long long>() - was[f].get<long long>(), std::string(f) == c.field ? c.gain : 0) << f;
        const auto now = json::parse(sandbox.state())["clubs"][teamId];
        for (const auto& p : now["props"]) {
            if (p["propId"] == c.propId) {
                EXPECT_EQ(p["count"], 2) << "one is spent";
            }
        }
    }

    auto potion =
        peer.call("PropService.useProp", {{"propId", "189"}, {"playerId", "0"}, {"coachId", "0"}, {"count", "1"}});
    EXPECT_EQ(potion["rsp"]["code"], 1000008) << "体力已满，无需补充";
    const auto kept = json::parse(sandbox.state())["clubs"][teamId]["props"];
    for (const auto& p : kept) {
        if (p["propId"] == 189) {
            EXPECT_EQ(p["count"], 3) << "a refused potion is kept";
        }
    }

    std::map<long long, long long> quality;
    const sandbox::Tables tables(DUGOUT_SANDBOX_TABLES);
    for (const auto& row : tables.rows("t_player")) quality[row.number("playerId", 0)] = row.number("quality", 20);
    for (const auto& [pack, lowest] : {std::pair{202, 3}, std::pair{205, 6}}) {
        SCOPED_TRACE(pack);
        const auto was = json::parse(sandbox.state())["clubs"][teamId]["team"];
        auto opened = callWithPushes(peer, "PropService.openSpree", {{"propId", std::to_string(pack)}});
        ASSERT_TRUE(isSuccess(opened.reply)) << opened.reply.dump();
        const auto gains = pushOf(opened, "PushService.updateInfo");
        ASSERT_EQ(gains["teamPlayers"].size(), 1u) << gains.dump();
        const auto& card = gains["teamPlayers"][0];
        EXPECT_EQ(card["updateType"], 1);
        EXPECT_GE(quality[card["playerId"].get<long long>()], lowest) << "随机获得一名...以上球员";
        EXPECT_EQ(gains["teamUpdateInfo"]["fp"], was["fp"]) << "no coins";
        EXPECT_EQ(gains["teamUpdateInfo"]["fk"], was["fk"]) << "no coupons";
        EXPECT_FALSE(gains.contains("userProps") && gains["userProps"].size() > 0 &&
                     gains["userProps"][0]["propId"] != pack)
            << "no experience cards";
    }
}

// Training feeds on what the vice cards give: every card is sent with its worth, the upgrade adds it to the
// main card, whose grade and group values grow with it.
TEST(SandboxRewards, EveryCardIsSentWithWhatItGivesInTrainingAndAnUpgradeAddsIt) {
    Sandbox sandbox;
    Peer peer(sandbox.gamePort(), 1);
    const auto teamId = enterVeteranOnTables(sandbox, peer);
    auto club = json::parse(sandbox.state())["clubs"][teamId];
    json main, vice;
    for (const auto& card : club["players"]) {
        EXPECT_GT(card["outExp"].get<long long>(), 0) << card.dump();
        if (card.value("currPosition", 0) != 0) continue;
        (main.is_null() ? main : vice.is_null() ? vice : main) = card;
    }
    ASSERT_FALSE(vice.is_null());
    auto players = club["players"];
    for (auto& card : players)
        if (card["id"] == main["id"]) card.update({{"grade", 5}, {"exp", 400}, {"maxExp", 500}, {"maxLevel", 30}});
    sandbox.editState(json{{"clubs", {{teamId, {{"players", players}}}}}}.dump());
    const long long fp = club["team"]["fp"];
    auto trained = callWithPushes(peer, "TeamPlayerService.upgradePlayer",
                                  {{"id", main["id"].dump()}, {"ids", vice["id"].dump()}});
    ASSERT_TRUE(isSuccess(trained.reply)) << trained.reply.dump();
    const auto& card = trained.reply["rsp"]["teamPlayer"];
    const long long exp = 400 + vice["outExp"].get<long long>();
    EXPECT_EQ(card["exp"], exp) << "the card keeps what the vice card gave, at its cap too";
    EXPECT_EQ(card["grade"], std::min<long long>(30, 1 + (exp - 1) / 100));
    EXPECT_GT(card["attack"].get<long long>() + card["organize"].get<long long>() + card["defense"].get<long long>() +
                  card["goalkeep"].get<long long>(),
              main["attack"].get<long long>() + main["organize"].get<long long>() + main["defense"].get<long long>() +
                  main["goalkeep"].get<long long>())
        << "the group values grow with the grades gained";
    EXPECT_EQ(pushOf(trained, "PushService.updateInfo")["teamUpdateInfo"]["fp"], fp - 5 * 1 * 100)
        << "grade × vice cards × 100 coins";
}

// A won league match shows in its drop the coins and experience it pays, the VIP level's experience bonus
// named as such; a win by two goals drops a baby card that joins the squad.
TEST(SandboxRewards, AWonMatchsDropIsWhatThePlayerGets) {
    Sandbox sandbox;
    Peer peer(sandbox.gamePort(), 1);
    const auto teamId = enterVeteranOnTables(sandbox, peer);
    sandbox.editState(json{{"clubs", {{teamId, {{"stat", {{"power", 100}}}}}}}}.dump());
    const auto before = json::parse(sandbox.state())["clubs"][teamId];
    ASSERT_EQ(before["team"]["vip"], 5);
    ASSERT_TRUE(isSuccess(peer.answer("PKService.startCircuit", {{"circuitId", "60"}})));
    peer.call("PKService.goal", {{"homeScore", "3"}, {"awayScore", "0"}});
    auto finished = callWithPushes(peer, "PKService.finishPK");
    ASSERT_TRUE(isSuccess(finished.reply)) << finished.reply.dump();
    const auto& drop = finished.reply["rsp"]["result"]["homeTeam"]["dropReward"];
    const auto team = pushOf(finished, "TeamService.userTeamUpdated");
    EXPECT_EQ(drop["prestige"], 0) << "a match pays no prestige: the result shows its coins";
    EXPECT_EQ(team["fp"].get<long long>() - before["team"]["fp"].get<long long>(), drop["fp"]);
    const long long base = 20 + 2 * before["team"]["grade"].get<long long>();
    EXPECT_EQ(drop["expAdd"], base / 2) << "VIP 5: 经验加成50%";
    EXPECT_EQ(drop["exp"], base + base / 2);
    ASSERT_EQ(drop["teamPlayer"].size(), 1u);
    const auto baby = drop["teamPlayer"][0];
    bool joined = false;
    const auto squad = json::parse(sandbox.state())["clubs"][teamId]["players"];
    for (const auto& card : squad) joined |= card["id"] == baby["id"] && card["outExp"].get<long long>() > 0;
    EXPECT_TRUE(joined) << "the dropped card is in the squad, worth its experience to training";
    EXPECT_FALSE(drop.contains("prop")) << "no prop that no screen shows";
}

// The away report tells what happened while the club was away, and the login that tells it pays it: the coins
// earned helping friends less those a friend's win took reach the purse, the arena points the arena's total;
// told once, it is neither told nor paid again.
TEST(SandboxRewards, TheAwayReportsCoinsAndPointsArePaidByTheLoginThatTellsThem) {
    Sandbox sandbox;
    Peer peer(sandbox.gamePort(), 1);
    peer.auth("veteran");
    const auto teamId = peer.answer("TeamService.getTeams")["rsp"]["list"][0]["teamId"].dump();
    const auto stored = json::parse(sandbox.state())["clubs"][teamId];
    ASSERT_TRUE(stored.contains("gameTip"));
    const long long points = stored.contains("arena") ? stored["arena"]["points"].get<long long>() : 1820;
    auto login = [&](Peer& p) {
        return p.answer("TeamService.teamLogin",
                        {{"teamId", teamId}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}})["rsp"]["info"];
    };
    const auto info = login(peer);
    ASSERT_TRUE(info.contains("gameTip"));
    EXPECT_EQ(info["gameTip"]["assistFp"], 1200);
    EXPECT_EQ(info["gameTip"]["loseFp"], 300);
    EXPECT_EQ(info["gameTip"]["athleticsIntegral"], 36);
    EXPECT_EQ(info["team"]["fp"].get<long long>(), stored["team"]["fp"].get<long long>() + 1200 - 300)
        << "the report's +1200 and -300 in the purse the login brings";
    EXPECT_EQ(info["team"]["fp"].get<long long>(), sandbox::Clubs::kVeteranCoins);
    const auto arena = peer.answer("AthleticsService.getAthleticsInfo")["rsp"]["info"];
    EXPECT_EQ(arena["tacticalIntegral"].get<long long>(), points + 36) << "the report's arena points in the arena";

    Peer again(sandbox.gamePort(), 1);
    again.auth("veteran");
    const auto next = login(again);
    EXPECT_FALSE(next.contains("gameTip")) << "told once";
    EXPECT_EQ(next["team"]["fp"], info["team"]["fp"]) << "paid once";
}

// The veteran has signed in three days running, today's gift taken; the next day's login lights day 4 and its
// list pays day 4's gift.
TEST(SandboxRewards, TheVeteransSignInStreakShowsItsDaysAndGoesOnTheNextDay) {
    constexpr std::int64_t kDay = 24LL * 3600 * 1000;
    Sandbox sandbox;
    Peer peer(sandbox.gamePort(), 1);
    const auto first = loginOf(peer, "veteran");
    EXPECT_EQ(first["team"]["signStatus"], 7) << "days 1 to 3 done";
    EXPECT_EQ(first["team"]["signAwardStatus"], 7) << "nothing due today";
    const auto teamId = first["team"]["teamId"].dump();
    // The day's sign-in mission counts the sign-in taken.
    bool signMission = false;
    const auto missions = peer.answer("MissionService.queryTeamMissions")["rsp"]["list"];
    for (const auto& m : missions)
        if (m["missionProperty"] == 30) {
            signMission = true;
            EXPECT_EQ(m["status"], 2) << m.dump();
        }
    EXPECT_TRUE(signMission);
    sandbox.setClock(sandbox.clock() + kDay);
    Peer next(sandbox.gamePort(), 1);
    const auto info = loginOf(next, "veteran");
    EXPECT_EQ(info["team"]["signStatus"], 15) << "day 4 today";
    EXPECT_EQ(info["team"]["signAwardStatus"], 7) << "due";
    const auto gifts = next.answer("TeamService.getLoginGift")["rsp"]["gifts"];
    ASSERT_EQ(gifts.size(), 7u);
    const auto team = json::parse(sandbox.state())["clubs"][teamId]["team"];
    EXPECT_EQ(team["fp"].get<long long>() - info["team"]["fp"].get<long long>(), gifts[3]["effect"]["fp"]);
    EXPECT_EQ(team["fk"].get<long long>() - info["team"]["fk"].get<long long>(), gifts[3]["effect"]["fk"]);
    EXPECT_EQ(team["signAwardStatus"], 15);
}

// An arena match's result counts the points the arena adds where it would count experience, and pays no
// experience that it would not name; beating the club the win-streak tip names ends its run, so the tip names it
// no more.
TEST(SandboxRewards, AnArenaResultNamesThePointsTheArenaAddsAndTheBeatenClubsRunEnds) {
    Sandbox sandbox;
    Peer peer(sandbox.gamePort(), 1);
    const auto teamId = enterVeteranOnTables(sandbox, peer);
    const auto tip = peer.answer("AthleticsService.getLastWinStreakTip")["rsp"]["info"];
    ASSERT_GT(tip["teamId"].get<long long>(), 0);
    EXPECT_EQ(tip["athleticsContWinGameCount"], 6);
    struct Case {
        int home, away;
        long long points;
    } cases[] = {{2, 0, 30}, {1, 1, 5}, {0, 1, 5}};
    const std::string streaker = tip["teamId"].dump();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.home) + ":" + std::to_string(c.away));
        const auto info = peer.answer("AthleticsService.getAthleticsInfo")["rsp"]["info"];
        // The tip's club while it is unbeaten, then the others in turn.
        std::string rival;
        for (const auto& r : info["rivals"])
            if (r["result"] != 1 && (rival.empty() || r["teamId"].dump() == streaker)) rival = r["teamId"].dump();
        ASSERT_FALSE(rival.empty());
        const auto team = json::parse(sandbox.state())["clubs"][teamId]["team"];
        ASSERT_TRUE(isSuccess(peer.answer("PKService.startAthletics", {{"teamId", rival}})));
        peer.call("PKService.goal", {{"homeScore", std::to_string(c.home)}, {"awayScore", std::to_string(c.away)}});
        auto finished = callWithPushes(peer, "PKService.finishPK");
        ASSERT_TRUE(isSuccess(finished.reply)) << finished.reply.dump();
        const auto& drop = finished.reply["rsp"]["result"]["homeTeam"]["dropReward"];
        EXPECT_EQ(drop["tacIntegral"], c.points);
        EXPECT_EQ(drop["exp"], 0);
        const auto after = peer.answer("AthleticsService.getAthleticsInfo")["rsp"]["info"];
        EXPECT_EQ(after["tacticalIntegral"].get<long long>() - info["tacticalIntegral"].get<long long>(), c.points);
        const auto now = json::parse(sandbox.state())["clubs"][teamId]["team"];
        EXPECT_EQ(now["fp"].get<long long>() - team["fp"].get<long long>(), drop["fp"].get<long long>());
        EXPECT_EQ(now["exp"], team["exp"]);
        EXPECT_EQ(now["grade"], team["grade"]);
        if (c.home > c.away) {
            EXPECT_LT(after["rank"], info["rank"]);
            const auto later = peer.answer("AthleticsService.getLastWinStreakTip")["rsp"]["info"];
            EXPECT_NE(later["teamId"].dump(), rival) << "the club just beaten is on no run";
        }
    }
}

TEST(SandboxStrength, AFinishedBoostCountsInTheClubsStrengthUntilTheNextMatchEnds) {
    Sandbox sandbox{fixtureOptions()};
    Peer peer(sandbox.gamePort(), 1);
    const auto teamId = enterClub(peer, "veteran");
    const auto team = [&] { return json::parse(sandbox.state())["clubs"][teamId]["team"]; };
    const long long before = team()["cap"].get<long long>();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(isSuccess(peer.answer("CoachService.boostTeam", {{"mode", "2"}})));
    const int rate = json::parse(sandbox.state())["clubs"][teamId]["coach"]["boostRate"].get<int>();
    ASSERT_GT(rate, 0);
    EXPECT_EQ(team()["boostRate"], 0) << "boosting alone changes nothing yet";
    ASSERT_TRUE(isSuccess(peer.answer("CoachService.finishBoostTeam")));
    EXPECT_EQ(team()["boostRate"], rate);
    EXPECT_GT(team()["cap"].get<long long>(), before);

    ASSERT_TRUE(isSuccess(peer.answer("PKService.startBattleUnionMatch")));
    EXPECT_EQ(peer.answer("PKService.pkMain")["rsp"]["pkMain"]["homeClub"]["actualStrength"], team()["cap"])
        << "the match plays at the boosted strength";
    ASSERT_TRUE(isSuccess(finishWith(peer, 1, 0)));
    EXPECT_EQ(team()["boostRate"], 0) << "the boost was for that match";
    EXPECT_EQ(team()["cap"], before);
    EXPECT_EQ(json::parse(sandbox.state())["clubs"][teamId]["coach"]["boostRate"], 0);
}

namespace {

// The settings table as the client is sent it: id to the parsed value.
std::map<int, json> settingsTable() {
    std::ifstream in(kFixtures + "/../../../resources/tables/t_config.tsv");
    std::map<int, json> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos) rows[std::stoi(line.substr(0, tab))] = json::parse(line.substr(tab + 1));
    }
    return rows;
}

}  // namespace

// The login sends the settings table row for row, and each purchase priced by a setting takes the coupons
// that its row gives, the figure that the client's prompt quotes from the same row.
TEST(SandboxSettings, TheLoginSendsTheTableAndEachPurchaseTakesTheTablesPrice) {
    const auto table = settingsTable();
    ASSERT_GT(table.size(), 10u);
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "veteran");
    std::map<int, json> sent;
    for (const auto& row : info["configs"]) sent[row["id"].get<int>()] = json::parse(row["value"].get<std::string>());
    EXPECT_EQ(sent, table);

    const auto teamId = info["team"]["teamId"].dump();
    const auto coupons = [&] { return json::parse(sandbox.state())["clubs"][teamId]["team"]["fk"].get<long long>(); };
    struct Case {
        const char* service;
        const char* patch;  // the club's state before the purchase
        long long price;
    };
    const Case cases[] = {
        {"TeamService.fillFullPower", R"({"stat": {"dailyFillPowerCount": 0, "power": 0}})",
         table.at(1)["fkForFill"]["1"].get<long long>()},
        {"TeamService.fillFullPower", R"({"stat": {"dailyFillPowerCount": 1, "power": 0}})",
         table.at(1)["fkForFill"]["2"].get<long long>()},
        {"AthleticsService.resetChallengeTimes", R"({"stat": {"challengeCount": 1, "challengeTimes": 0}})",
         table.at(28)["maxTimes"].get<long long>() * table.at(28)["fkPerTime"].get<long long>()},
        {"TeamService.fillBattleNetCount", R"({"stat": {"battleNetChallengeCount": 0}})",
         table.at(2001)["max_times"].get<long long>() * table.at(2001)["fkPerTime"].get<long long>()},
        {"EuropeClubService.buyTimes", R"({"tower": {"buyTimesFlag": 0}})",
         table.at(47)["buyTimesCostFp"].get<long long>()},
        {"TeamService.addSelfSalary", R"({"team": {"selfSalaryCapCount": 1}})",
         table.at(24)["salaryCost"][1].get<long long>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.service) + " " + c.patch);
        sandbox.editState(R"({"clubs": {")" + teamId + "\": " + c.patch + "}}");
        const long long before = coupons();
        ASSERT_TRUE(isSuccess(peer.answer(c.service))) << c.service;
        EXPECT_EQ(coupons(), before - c.price);
    }
}

// A saved world keeps no settings of its own: a state written with other figures takes the table's again.
TEST(SandboxSettings, ASavedWorldFollowsTheTable) {
    auto options = gameTables();
    options.state = R"({"accounts": {}, "settings": [{"id": 30, "value": "{\"free_grade\": 99, \"fkPerTime\": 7}"}]})";
    Sandbox sandbox{options};
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "veteran");
    std::map<int, json> sent;
    for (const auto& row : info["configs"]) sent[row["id"].get<int>()] = json::parse(row["value"].get<std::string>());
    EXPECT_EQ(sent, settingsTable());
}

namespace {

// The player's wording of a server exception code, as the client shows it.
std::string errorText(long long code) {
    std::ifstream in(kFixtures + "/../../../resources/language/errors.tsv");
    std::string line;
    const auto key = std::to_string(code) + "\t";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    return "";
}

}  // namespace

// The arena ticket adds a challenge and the training card ends the running period nearest its end, each
// pushed; with nothing to finish the card is refused and kept, and the fan ticket, which nothing uses, is
// refused with a wording the player can read.
TEST(SandboxProps, TheArenaTicketAndTheTrainingCardDoWhatTheirRowsSay) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "veteran");
    const auto teamId = info["team"]["teamId"].dump();
    const auto club = [&] { return json::parse(sandbox.state())["clubs"][teamId]; };
    const auto count = [&](long long propId) {
        const json props = club()["props"];
        for (const auto& p : props)
            if (p.value("propId", p.value("id", 0LL)) == propId) return p.value("count", 0LL);
        return 0LL;
    };
    const long long soon = club()["players"][0]["id"], later = club()["players"][1]["id"];
    const long long now = peer.answer("TeamService.heartbeat")["d"].get<long long>();
    sandbox.editState(json{{"clubs",
                            {{teamId,
                              {{"stat", {{"challengeTimes", 2}}},
                               {"props", json::array({{{"id", 143}, {"propId", 143}, {"count", 1}},
                                                      {{"id", 144}, {"propId", 144}, {"count", 2}},
                                                      {{"id", 145}, {"propId", 145}, {"count", 1}}})}}}}}}
                          .dump());
    {
        json players = club()["players"];
        for (auto& c : players) {
            if (c["id"] == soon) c.update({{"practicePosition", 1}, {"finishPracticeTime", now + 600000}});
            if (c["id"] == later) c.update({{"practicePosition", 2}, {"finishPracticeTime", now + 3600000}});
        }
        sandbox.editState(json{{"clubs", {{teamId, {{"players", players}}}}}}.dump());
    }
    const auto use = [&](long long propId) {
        return callWithPushes(
            peer, "PropService.useProp",
            {{"propId", std::to_string(propId)}, {"playerId", "0"}, {"coachId", "0"}, {"count", "1"}});
    };

    auto ticket = use(143);
    ASSERT_TRUE(isSuccess(ticket.reply)) << ticket.reply.dump();
    EXPECT_EQ(club()["stat"]["challengeTimes"], 3);
    EXPECT_EQ(pushOf(ticket, "PushService.updateInfo")["teamStatUpdateInfo"]["challengeTimes"], 3) << "pushed";
    EXPECT_EQ(count(143), 0);

    auto card = use(144);
    ASSERT_TRUE(isSuccess(card.reply)) << card.reply.dump();
    const json players = club()["players"];
    for (const auto& c : players) {
        if (c["id"] == soon) {
            EXPECT_EQ(c["practicePosition"], 0) << "the nearer period ended, and the card left";
        }
        if (c["id"] == later) {
            EXPECT_EQ(c["practicePosition"], 2) << "the other runs on";
        }
    }
    bool pushedCard = false;
    for (const auto& p : card.pushes)
        for (const auto& c : p["payload"].value("teamPlayers", json::array())) pushedCard |= c["id"] == soon;
    EXPECT_TRUE(pushedCard);
    EXPECT_EQ(count(144), 1);

    // The other period ended by the clock: nothing runs, so the card is kept.
    sandbox.advanceClock(2 * 3600000);
    auto idle = use(144);
    EXPECT_FALSE(isSuccess(idle.reply));
    EXPECT_EQ(errorText(idle.reply["rsp"]["code"].get<long long>()), "当前状态无法进行该操作");
    EXPECT_EQ(count(144), 1);

    auto fans = use(145);
    EXPECT_FALSE(isSuccess(fans.reply));
    EXPECT_EQ(errorText(fans.reply["rsp"]["code"].get<long long>()), "该功能尚未开放");
    EXPECT_EQ(count(145), 1);
}

// A refusal names what went wrong in its own feature's words, not another feature's.
TEST(SandboxRefusals, EachFeatureRefusesInItsOwnWords) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "veteran");
    const auto teamId = info["team"]["teamId"].dump();
    struct Case {
        const char* service;
        json params;
        const char* patch;  // the club's state first
        const char* text;   // the table's wording, or
        long long code;     // a code whose wording the client holds itself
    };
    const Case cases[] = {
        // 已经进行过次数购买, 比赛层数与当前层数不符
        {"EuropeClubService.buyTimes", json::object(), R"({"tower": {"buyTimesFlag": 1}})", "", 2700014},
        {"EuropeClubService.skipLayer",
         {{"layer", "7"}},
         R"({"tower": {"currentLayer": 1, "highestLayer": 9}})",
         "",
         2700011},
        {"LineupService.upgradeTactics",
         {{"type", "1"}},
         R"({"team": {"tacticalIntegral": 0}})",
         "战术点不足，无法升级阵型",
         0},
        {"EquipmentService.addEquipment", {{"equipmentId", "999999"}, {"playerId", "1"}}, "{}", "装备不存在", 0},
        {"CoachService.boostTeam",
         {{"mode", "2"}},
         R"({"coach": {"boostRate": 80, "morale": 80}})",
         "士气已达上限，无法继续鼓舞",
         0},
        {"PracticeService.prcticeTeamPlayer", {{"playerId", "999999"}, {"position", "1"}}, "{}", "球员不存在", 0},
        {"TeamPlayerService.breakTeamPlayer", {{"id", "999999"}, {"idStr", ""}}, "{}", "球员不存在", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.service);
        sandbox.editState(R"({"clubs": {")" + teamId + "\": " + c.patch + "}}");
        const auto reply = peer.answer(c.service, c.params);
        ASSERT_FALSE(isSuccess(reply)) << reply.dump();
        if (c.code) {
            EXPECT_EQ(reply["rsp"]["code"], c.code);
        } else {
            EXPECT_EQ(errorText(reply["rsp"]["code"].get<long long>()), c.text) << reply.dump();
        }
    }
}

// The clubs that the arena's top ten and the ladder list are clubs of the world: each one's card opens, under
// the name the list gave it.
TEST(SandboxClubs, TheArenaTopTenAndTheLadderListClubsWhoseCardsOpen) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "veteran");
    const auto mine = info["team"]["teamId"];
    std::vector<json> listed;
    const json lists[] = {peer.answer("AthleticsService.getAthleticsInfo")["rsp"]["info"]["topTeams"],
                          peer.answer("PKService.enterBattleNetMatch")["rsp"]["result"]["teamList"],
                          peer.answer("TeamService.getBattleNetRank")["rsp"]["result"],
                          peer.answer("TeamService.getBattleNetLocalRank")["rsp"]["result"]};
    for (const auto& list : lists)
        for (const auto& t : list) listed.push_back(t);
    ASSERT_GE(listed.size(), 30u);
    std::set<long long> seen;
    for (const auto& t : listed) {
        if (t["teamId"] == mine) continue;
        SCOPED_TRACE(t.dump());
        const auto card = peer.answer("TeamService.viewTeam", {{"teamId", t["teamId"].dump()}});
        ASSERT_TRUE(isSuccess(card)) << card.dump();
        EXPECT_EQ(card["rsp"]["teamView"]["team"]["teamName"], t["teamName"]);
        if (t.contains("cap")) {
            EXPECT_EQ(card["rsp"]["teamView"]["team"]["cap"], t["cap"]) << "one figure";
        }
        seen.insert(t["teamId"].get<long long>());
    }
    EXPECT_GE(seen.size(), 14u);
}

namespace {

// A mission's goal as its row gives it: the last number of its parameters.
long long missionGoal(long long id) {
    std::ifstream in(kFixtures + "/../../../resources/tables/t_mission_define.tsv");
    std::string line;
    const auto key = std::to_string(id) + "\t";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::vector<std::string> cells;
        for (std::size_t at = 0, tab; at <= line.size(); at = tab + 1) {
            tab = std::min(line.find('\t', at), line.size());
            cells.push_back(line.substr(at, tab - at));
        }
        return json::parse(cells.at(7)).back().get<long long>();
    }
    return 0;
}

}  // namespace

// The day's friendlies and loudspeaker lines count towards their daily missions, pushed as they move, and each
// mission finishes at the goal of its row: a friendly or a line played no longer leaves its mission at 0.
TEST(SandboxMissions, FriendliesAndLoudspeakerLinesMoveTheirDailyMissionsToTheirGoals) {
    constexpr long long kFriendlies = 3005, kLines = 3008, kLoudspeaker = 116;
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "veteran");
    const auto teamId = info["team"]["teamId"];
    auto running = [&](long long id, long long property) {
        return json{{"id", id},
                    {"teamId", teamId},
                    {"missionDefineId", id},
                    {"missionCategory", 3},
                    {"missionProperty", property},
                    {"status", 1},
                    {"missionDetail", 0}};
    };
    sandbox.editState(
        json{{"clubs",
              {{teamId.dump(),
                {{"missions", json::array({running(kFriendlies, 34), running(kLines, 37)})},
                 {"props", json::array({{{"id", kLoudspeaker}, {"propId", kLoudspeaker}, {"count", 5}}})}}}}}}
            .dump());
    // The mission's state as the last push of it said.
    auto pushedOf = [](const Answered& a, long long id) {
        json last;
        for (const auto& m : a.pushes)
            if (m["si"] == "MissionService.missionMsg" && m["payload"]["missionDefineId"] == id) last = m["payload"];
        return last;
    };

    const auto friendId = peer.answer("FriendService.queryFriendGameInfo")["rsp"]["info"]["frdList"][0]["frdId"];
    const long long friendlies = missionGoal(kFriendlies);
    ASSERT_GT(friendlies, 1);
    for (long long played = 1; played <= friendlies; ++played) {
        SCOPED_TRACE(played);
        ASSERT_TRUE(isSuccess(peer.answer("PKService.startFriendPK", {{"friendId", friendId.dump()}})));
        peer.answer("PKService.pkMain");
        peer.answer("PKService.goal", {{"homeScore", "1"}, {"awayScore", "0"}});
        const auto finished = callWithPushes(peer, "PKService.finishPK");
        ASSERT_TRUE(isSuccess(finished.reply)) << finished.reply.dump();
        const auto mission = pushedOf(finished, kFriendlies);
        ASSERT_TRUE(mission.is_object()) << "the friendly's mission was not pushed";
        EXPECT_EQ(mission["missionDetail"], played);
        EXPECT_EQ(mission["status"], played < friendlies ? 1 : 2);
    }

    ASSERT_EQ(missionGoal(kLines), 1);
    const auto said = callWithPushes(peer, "ChatService.loundSpeak", {{"content", "大家好"}});
    ASSERT_TRUE(isSuccess(said.reply)) << said.reply.dump();
    const auto mission = pushedOf(said, kLines);
    ASSERT_TRUE(mission.is_object()) << "the loudspeaker's mission was not pushed";
    EXPECT_EQ(mission["missionDetail"], 1);
    EXPECT_EQ(mission["status"], 2);
}

// A level reached opens its missions at once, whichever gain reached it: a match that lifts a new club from
// level 6 to 7 pushes the friendly's daily mission, which opens at 7, and no mission of a feature still closed.
TEST(SandboxMissions, AMatchThatRaisesTheClubsLevelPushesTheMissionsThatLevelOpens) {
    constexpr long long kFriendlies = 3005, kArenaChallenges = 3004;
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "rookie");
    const auto teamId = info["team"]["teamId"].dump();
    sandbox.editState(R"({"clubs": {")" + teamId + R"(": {"team": {"grade": 6, "exp": 599, "maxExp": 600}}}})");
    ASSERT_TRUE(isSuccess(peer.answer("PKService.startCircuit", {{"circuitId", "1"}})));
    peer.answer("PKService.pkMain");
    peer.answer("PKService.goal", {{"homeScore", "2"}, {"awayScore", "0"}});
    const auto finished = callWithPushes(peer, "PKService.finishPK");
    ASSERT_TRUE(isSuccess(finished.reply)) << finished.reply.dump();
    EXPECT_EQ(json::parse(sandbox.state())["clubs"][teamId]["team"]["grade"], 7);
    std::set<long long> opened;
    for (const auto& m : finished.pushes)
        if (m["si"] == "MissionService.missionMsg" && m["payload"]["status"] == 1)
            opened.insert(m["payload"]["missionDefineId"].get<long long>());
    EXPECT_TRUE(opened.count(kFriendlies)) << "the friendly's mission waits for the next login";
    EXPECT_FALSE(opened.count(kArenaChallenges)) << "the arena opens at 14";
}

// One club, one strength: every assist offer names its lending club's strength as that club's row in a friend
// list gives it, beside the lent card's own placing value.
TEST(SandboxClubs, AnAssistOfferNamesItsClubsStrengthAsTheFriendListDoes) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    loginOf(peer, "veteran");
    std::map<long long, json> rows;
    const auto friendList = peer.answer("FriendService.queryFriendList")["rsp"]["list"];
    for (const auto& f : friendList) rows[f["friendId"].get<long long>()] = f;
    const auto offers = peer.answer("FriendService.queryPlayerAssist", {{"isNew", "0"}})["rsp"]["list"];
    ASSERT_FALSE(offers.empty());
    int friends = 0;
    for (const auto& o : offers) {
        SCOPED_TRACE(o.dump());
        EXPECT_GT(o["frCap"].get<long long>(), 0);
        EXPECT_NE(o["frCap"], o["cap"]) << "the club's figure, not the card's";
        const auto row = rows.find(o["frId"].get<long long>());
        if (row == rows.end()) continue;
        EXPECT_EQ(o["frCap"], row->second["maxCap"]);
        ++friends;
    }
    EXPECT_GT(friends, 0) << "no offer came from a friend";
}

// The club outside the friends that lends a player is one club for everyone: the same crest, strength and card
// whether it is first asked for by a club at once or after the world has made other clubs (the arena's).
TEST(SandboxClubs, TheOutsideLenderIsTheSameClubWhicheverClubsCameBeforeIt) {
    auto outsideOffer = [](bool arenaFirst) {
        Sandbox sandbox{gameTables()};
        Peer peer(sandbox.gamePort(), 1);
        loginOf(peer, "veteran");
        if (arenaFirst) peer.answer("AthleticsService.getAthleticsInfo");
        const auto offers = peer.answer("FriendService.queryPlayerAssist", {{"isNew", "0"}})["rsp"]["list"];
        for (const auto& o : offers)
            if (o["frNm"] == "北岸联队") return o;
        ADD_FAILURE() << "no offer from outside the friends: " << offers.dump();
        return json::object();
    };
    const json first = outsideOffer(false), later = outsideOffer(true);
    for (const char* field : {"logoId", "frCap", "plyId", "cap", "lv"}) EXPECT_EQ(first[field], later[field]) << field;
}

// The stranger of the veteran's friendly log is one club, whatever the session asked before his log was made.
TEST(SandboxClubs, TheFriendlyLogsStrangerIsTheSameClubWhicheverClubsCameBeforeIt) {
    auto stranger = [](bool arenaFirst) {
        Sandbox sandbox{gameTables()};
        Peer peer(sandbox.gamePort(), 1);
        loginOf(peer, "veteran");
        if (arenaFirst) peer.answer("AthleticsService.getAthleticsInfo");
        const auto log = peer.answer("FriendService.queryFriendGameLogList")["rsp"]["list"];
        for (const auto& row : log)
            if (row["status"] == 2) return row;
        ADD_FAILURE() << "no stranger in the log: " << log.dump();
        return json::object();
    };
    const json first = stranger(false), later = stranger(true);
    for (const char* field : {"nickName", "logoId"}) EXPECT_EQ(first[field], later[field]) << field;
    // The face's address below each sandbox's own web root.
    const auto face = [](const json& row) {
        const std::string url = row.value("figureurl", "");
        return url.substr(std::min(url.size(), url.find("/res/")));
    };
    EXPECT_FALSE(face(first).empty());
    EXPECT_EQ(face(first), face(later));
}

namespace dugout {
namespace {

// What a match pays is what its result counts: a union match pays its honour alone, and a lost league stage
// drops the coins it pays, which its result then counts.
TEST(SandboxPrizes, AMatchPaysWhatItsResultCounts) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "veteran");
    long long fp = info["team"]["fp"];
    auto coinsAfter = [&fp](const auto& finished) {
        for (const auto& m : finished.pushes)
            if (m["si"] == "TeamService.userTeamUpdated" && m["payload"].contains("fp")) fp = m["payload"]["fp"];
        return fp;
    };
    for (const char* home : {"3", "0"}) {
        SCOPED_TRACE(std::string("union match ") + home + " - 1");
        const long long before = fp;
        ASSERT_TRUE(isSuccess(peer.answer("PKService.startBattleUnionMatch")));
        peer.answer("PKService.pkMain");
        peer.answer("PKService.goal", {{"homeScore", home}, {"awayScore", "1"}});
        const auto finished = callWithPushes(peer, "PKService.finishPK");
        ASSERT_TRUE(isSuccess(finished.reply));
        EXPECT_FALSE(finished.reply["rsp"]["result"]["homeTeam"].contains("dropReward"));
        EXPECT_EQ(coinsAfter(finished), before) << "coins that the union result does not show";
    }
    const long long before = fp;
    ASSERT_TRUE(isSuccess(peer.answer("PKService.startCircuit", {{"circuitId", "1"}})));
    peer.answer("PKService.pkMain");
    peer.answer("PKService.goal", {{"homeScore", "0"}, {"awayScore", "1"}});
    const auto lost = callWithPushes(peer, "PKService.finishPK");
    ASSERT_TRUE(isSuccess(lost.reply));
    const auto& home = lost.reply["rsp"]["result"]["homeTeam"];
    ASSERT_TRUE(home.contains("dropReward")) << "a lost stage shows what it pays";
    EXPECT_GT(home["dropReward"]["fp"].get<long long>(), 0);
    EXPECT_GT(home["dropReward"]["exp"].get<int>(), 0);
    EXPECT_EQ(coinsAfter(lost), before + home["dropReward"]["fp"].get<long long>());
}

// The bracket of a knockout won from the spot: both entries of the level match carry their shoot-out goals,
// and the winner of the shoot-out, not a level score, is the one drawn into the quarter-final.
TEST(SandboxWorldCup, TheBracketKeepsTheShootOutThatDecidedALevelKnockout) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "veteran");
    const long long teamId = info["team"]["teamId"].get<long long>();
    sandbox.editState(R"({"clubs": {")" + std::to_string(teamId) +
                      R"(": {"stat": {"worldCupPkNum": 0, "worldCupPkFkNum": 0}, "worldCup": {"run": null}}}})");
    ASSERT_TRUE(isSuccess(peer.answer("WorldCupService.add", {{"teamId", "355"}, {"type", "0"}})));
    for (int group = 0; group < 3; ++group) {
        ASSERT_TRUE(isSuccess(peer.answer("PKService.startMyWorldCup")));
        peer.answer("PKService.goal", {{"homeScore", "3"}, {"awayScore", "0"}});
        ASSERT_TRUE(isSuccess(peer.answer("PKService.finishPK")));
    }
    ASSERT_TRUE(isSuccess(peer.answer("PKService.startMyWorldCup")));
    peer.answer("PKService.goal", {{"homeScore", "2"}, {"awayScore", "2"}, {"homePenalty", "5"}, {"awayPenalty", "4"}});
    ASSERT_TRUE(isSuccess(peer.answer("PKService.finishPK")));
    const auto tree = peer.answer("WorldCupService.treeMap")["rsp"]["info"];
    auto entry = [&](int rank) {
        for (const auto& e : tree)
            if (e["rank"] == rank) return e;
        return json();
    };
    int own = 0;
    for (const auto& e : tree)
        if (e["pkTeamId"] == teamId && e["rank"].get<int>() <= 16) own = e["rank"].get<int>();
    ASSERT_GT(own, 0) << tree.dump();
    const auto mine = entry(own), theirs = entry(own % 2 ? own + 1 : own - 1);
    EXPECT_EQ(mine["score"], 2);
    EXPECT_EQ(theirs["score"], 2);
    EXPECT_EQ(mine["penalty"], 5);
    EXPECT_EQ(theirs["penalty"], 4);
    bool through = false;
    for (const auto& e : tree) through = through || (e["pkTeamId"] == teamId && e["rank"].get<int>() > 16);
    EXPECT_TRUE(through) << "won from the spot, on to the quarter-final";
    // The computer teams' own matches are never level, so no other entry carries a shoot-out.
    for (const auto& e : tree)
        if (e["rank"] != mine["rank"] && e["rank"] != theirs["rank"]) {
            EXPECT_FALSE(e.contains("penalty")) << e.dump();
        }
}

// The ladder settles each day at 21:00: a club that looked at the ladder before it finds that place's award
// waiting at its next look, claims it once, and waits for the next day's settlement for another.
TEST(Sandbox, TheLadderSettlesDailyAndItsAwardIsClaimedOnce) {
    constexpr std::int64_t kHour = 3600LL * 1000, kEvening = 1'798'747'200'000;  // 2026-12-31 20:00 UTC
    Sandbox sandbox{fixtureOptions()};
    sandbox.setClock(kEvening);
    Peer peer(sandbox.gamePort(), 1);
    enterClub(peer, "veteran");
    auto page = peer.answer("PKService.enterBattleNetMatch")["rsp"]["result"];
    EXPECT_EQ(page["team"]["beforeRank"], 0) << "a first look finds nothing settled";
    const long long rank = page["team"]["rank"].get<long long>();
    sandbox.advanceClock(kHour / 2);  // 20:30, still before the settlement
    EXPECT_EQ(peer.answer("PKService.refreshBattleNetMatch")["rsp"]["result"]["team"]["beforeRank"], 0);
    EXPECT_FALSE(isSuccess(peer.answer("TeamService.getBattleNetAward")));
    sandbox.advanceClock(kHour);  // 21:30
    page = peer.answer("PKService.refreshBattleNetMatch")["rsp"]["result"];
    EXPECT_EQ(page["team"]["beforeRank"], rank) << "the place held through the settlement";
    const auto award = peer.answer("TeamService.getBattleNetAward")["rsp"]["result"];
    EXPECT_EQ(award["beforeRank"], rank);
    EXPECT_GT(award["battleNetAllServerRankPoint"].get<int>() + award["battleNetServerRankPoint"].get<int>(), 0);
    EXPECT_EQ(peer.answer("PKService.refreshBattleNetMatch")["rsp"]["result"]["team"]["beforeRank"], 0);
    EXPECT_FALSE(isSuccess(peer.answer("TeamService.getBattleNetAward"))) << "paid once";
    sandbox.advanceClock(24 * kHour);  // the next evening's settlement
    EXPECT_EQ(peer.answer("PKService.refreshBattleNetMatch")["rsp"]["result"]["team"]["beforeRank"], rank);
}

TEST(Sandbox, ATopCircuitStageShownWithThreeStarsSweepsUntilItsDayIsUsedUp) {
    Sandbox sandbox{fixtureOptions()};
    Peer peer(sandbox.gamePort(), 1);
    peer.auth("veteran");
    auto teams = peer.call("TeamService.getTeams")["rsp"]["list"];
    peer.call("TeamService.teamLogin",
              {{"teamId", teams[0]["teamId"].dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    // The veteran is further on in the top circuits than in the leagues: their stages behind its top frontier
    // are won, by the list, and sweep by the same stars.
    int three = 0, fewer = 0;
    const auto listed = peer.call("CircuitService.queryListByType", {{"leagueType", "6"}});
    for (const auto& r : listed["rsp"]["list"]) (r["star"] == 3 ? three : fewer) = r["circuitId"];
    ASSERT_GT(three, 0);
    ASSERT_GT(fewer, 0);
    EXPECT_FALSE(isSuccess(peer.answer("PKService.sdCircuit", {{"circuitId", std::to_string(fewer)}})));
    for (int sweep = 1; sweep <= 5; ++sweep) {
        peer.answer("TeamService.fillFullPower");
        ASSERT_TRUE(isSuccess(peer.answer("PKService.sdCircuit", {{"circuitId", std::to_string(three)}}))) << sweep;
    }
    // Five of the day's five plays: the list shows the stage resting.
    int played = -1;
    const auto after = peer.call("CircuitService.queryListByType", {{"leagueType", "6"}});
    for (const auto& r : after["rsp"]["list"])
        if (r["circuitId"] == three) played = r["pkCount"];
    EXPECT_EQ(played, 5);
}

TEST(Sandbox, TheVeteransStrongestCardAtItsCapBreaksThroughWithItsTwoSpareCopies) {
    Sandbox sandbox{fixtureOptions()};
    Peer peer(sandbox.gamePort(), 1);
    peer.auth("veteran");
    auto teams = peer.call("TeamService.getTeams")["rsp"]["list"];
    const auto login =
        peer.call("TeamService.teamLogin",
                  {{"teamId", teams[0]["teamId"].dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}});
    std::map<long long, std::vector<json>> byFootballer;
    for (const auto& card : login["rsp"]["info"]["playerList"]) byFootballer[card["playerId"]].push_back(card);
    std::vector<json> copies;
    json main;
    for (const auto& [footballer, cards] : byFootballer) {
        if (cards.size() < 3) continue;
        for (const auto& c : cards) {
            if (c["grade"] == 1 && c["currPosition"] == 0) {
                copies.push_back(c);
            } else {
                main = c;
            }
        }
    }
    ASSERT_EQ(copies.size(), 2u) << "two spare copies on the bench";
    ASSERT_TRUE(main.is_object());
    EXPECT_GE(main["grade"].get<int>(), main["maxLevel"].get<int>()) << "the card stands at its cap";
    const std::string material = copies[0]["id"].dump() + "," + copies[1]["id"].dump();
    const auto broken =
        peer.answer("TeamPlayerService.breakTeamPlayer", {{"id", main["id"].dump()}, {"idStr", material}});
    ASSERT_TRUE(isSuccess(broken)) << broken.dump();
    EXPECT_EQ(broken["rsp"]["teamPlayer"]["breakCount"], 1);
    EXPECT_EQ(broken["rsp"]["teamPlayer"]["maxLevel"], main["maxLevel"].get<int>() + 5);
}

// A club's place by strength is one place: the login's record, the club's own card and the strength ranking
// give the same number, for the veteran among the first ten and for a new club below them; every listed
// club's card gives the place the ranking lists it at, and no two share one.
TEST(SandboxClubs, TheLoginTheClubsCardAndTheStrengthRankingGiveOnePlace) {
    Sandbox sandbox{gameTables()};
    for (const char* account : {"veteran", "rookie"}) {
        SCOPED_TRACE(account);
        Peer peer(sandbox.gamePort(), 1);
        const auto team = loginOf(peer, account)["team"];
        const auto ranking = peer.answer("WorldRankService.worldRank", {{"type", "1"}})["rsp"]["rankList"];
        ASSERT_GE(ranking.size(), 10u);
        long long listed = 0;
        std::set<long long> places;
        for (const auto& row : ranking) {
            if (row["teamId"] == team["teamId"]) listed = row["rank"].get<long long>();
            places.insert(row["rank"].get<long long>());
            const auto card = peer.answer("TeamService.viewTeam", {{"teamId", row["teamId"].dump()}});
            EXPECT_EQ(card["rsp"]["teamView"]["teamRank"]["capRank"], row["rank"]) << row.dump();
        }
        EXPECT_EQ(places.size(), ranking.size());
        EXPECT_EQ(team["capRank"].get<long long>(), listed);
        if (std::string(account) == "veteran") {
            EXPECT_GT(listed, 1) << "the field has clubs stronger than the veteran";
            EXPECT_LE(listed, 10);
        } else {
            EXPECT_GT(listed, 10) << "a new club stands below the first ten";
        }
    }
}

// The ladder's clubs are clubs of the world, one name one club: the page, both rankings and the fight log give
// each club one id, one strength and one server, and each one's card opens under its name.
TEST(SandboxClubs, TheLadderItsRankingsAndItsFightLogGiveEachClubOneNameStrengthAndServer) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto mine = loginOf(peer, "veteran")["team"]["teamId"];
    struct Seen {
        long long teamId;
        std::string server;
        json cap;
    };
    std::map<std::string, Seen> clubs;
    const auto see = [&](const std::string& where, long long teamId, const std::string& name, const std::string& server,
                         const json& cap) {
        SCOPED_TRACE(where + " " + name);
        if (teamId == mine.get<long long>()) return;
        const auto card = peer.answer("TeamService.viewTeam", {{"teamId", std::to_string(teamId)}});
        ASSERT_TRUE(isSuccess(card)) << card.dump();
        EXPECT_EQ(card["rsp"]["teamView"]["team"]["teamName"], name);
        const auto [it, fresh] = clubs.emplace(name, Seen{teamId, server, cap});
        if (fresh) return;
        EXPECT_EQ(it->second.teamId, teamId) << "one name, two clubs";
        EXPECT_EQ(it->second.server, server);
        if (!cap.is_null() && !it->second.cap.is_null()) {
            EXPECT_EQ(it->second.cap, cap);
        }
    };
    const auto rows = [&](const std::string& where, const json& list) {
        for (const auto& t : list) see(where, t["teamId"].get<long long>(), t["teamName"], t["serverName"], t["cap"]);
    };
    rows("page", peer.answer("PKService.enterBattleNetMatch")["rsp"]["result"]["teamList"]);
    rows("all servers", peer.answer("TeamService.getBattleNetRank")["rsp"]["result"]);
    const auto local = peer.answer("TeamService.getBattleNetLocalRank")["rsp"]["result"];
    rows("own server", local);
    for (const auto& t : local) EXPECT_EQ(t["serverName"], local[0]["serverName"]) << "own server only";
    const auto log = peer.answer("TeamService.getBattleNetTeamLogs")["rsp"]["result"];
    ASSERT_EQ(log.size(), 3u);
    for (const auto& e : log)
        see("log", e["oppTeamId"].get<long long>(), e["oppTeamName"], e["oppServerName"], nullptr);
    EXPECT_GE(clubs.size(), 14u);
}

// The union season's 联盟守卫 is one club: its rankings list it, a union match meets it at the strength its card
// shows, and a second match meets the same eleven.
TEST(SandboxClubs, TheUnionSeasonsRivalIsOneClubOfTheWorld) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    loginOf(peer, "veteran");
    const auto ranks = peer.answer("BattleUnionService.ranks")["rsp"]["ranks"]["teamRanks"];
    json guard;
    for (const auto& t : ranks)
        if (t["teamName"] == "联盟守卫") guard = t;
    ASSERT_TRUE(guard.is_object()) << ranks.dump();
    const auto card = peer.answer("TeamService.viewTeam", {{"teamId", guard["teamId"].dump()}});
    ASSERT_TRUE(isSuccess(card)) << card.dump();
    std::vector<json> met;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(isSuccess(peer.answer("PKService.startBattleUnionMatch")));
        const auto away = peer.answer("PKService.pkMain")["rsp"]["pkMain"]["awayClub"];
        EXPECT_EQ(away["teamId"], guard["teamId"]);
        EXPECT_EQ(away["teamName"], "联盟守卫");
        EXPECT_EQ(away["actualStrength"], card["rsp"]["teamView"]["team"]["cap"]) << "one figure";
        met.push_back(away["playerList"]);
        peer.answer("PKService.goal", {{"homeScore", "1"}, {"awayScore", "0"}});
        ASSERT_TRUE(isSuccess(peer.answer("PKService.finishPK")));
    }
    EXPECT_EQ(met[0], met[1]);
}

// A rival's bench never has the coach of the club it meets (the veteran's coach is 周指导, and no stage brings
// him), and its eleven are footballers of the ordinary cards: no 足球宝贝 of the baby cards keeps its goal.
TEST(SandboxClubs, ARivalBringsNeitherTheCoachOfTheClubItMeetsNorABabyCard) {
    std::set<std::string> babies;
    std::ifstream in(kFixtures + "/../../../resources/tables/t_player.tsv");
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        for (std::size_t at = 0, tab; at <= line.size(); at = tab + 1) {
            tab = std::min(line.find('\t', at), line.size());
            cells.push_back(line.substr(at, tab - at));
        }
        if (cells.size() > 25 && cells[25] == "2") babies.insert(cells[1]);
    }
    ASSERT_FALSE(babies.empty());
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    loginOf(peer, "veteran");
    for (int stage : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 60}) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(isSuccess(peer.answer("PKService.startCircuit", {{"circuitId", std::to_string(stage)}})));
        const auto match = peer.answer("PKService.pkMain")["rsp"]["pkMain"];
        ASSERT_EQ(match["homeClub"]["coach"]["name"], "周指导");
        EXPECT_NE(match["awayClub"]["coach"]["name"], "周指导");
        EXPECT_NE(match["awayClub"]["coach"]["coachId"], 0);
        for (const auto& p : match["awayClub"]["playerList"]) EXPECT_FALSE(babies.count(p["name"])) << p["name"];
    }
}

}  // namespace
}  // namespace dugout

namespace dugout {
namespace {

// A stage's rival fields none of the footballers that friends were just offering to lend, whose names the
// player has seen on the assist screen; and every league stage says what it pays on its challenge.
TEST(SandboxClubs, AStageRivalFieldsNoneOfTheFootballersOfferedOnTheAssistScreen) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "rookie");
    const auto teamId = info["team"]["teamId"].dump();
    const auto stages = peer.call("CircuitService.queryCircuitData")["rsp"]["list"];
    int leagueStages = 0;
    for (const auto& stage : stages) {
        if (stage.value("circuitMode", 0) != 0) continue;
        ++leagueStages;
        EXPECT_FALSE(stage.value("circuitInfo", std::string()).empty()) << "stage " << stage["circuitId"];
    }
    EXPECT_GT(leagueStages, 0);
    auto awayOfStageOne = [&] {
        EXPECT_TRUE(isSuccess(peer.answer("PKService.startCircuit", {{"circuitId", "1"}})));
        const auto main = peer.call("PKService.pkMain")["rsp"]["pkMain"];
        std::vector<long long> ids;
        for (const auto& p : main["awayClub"]["playerList"]) ids.push_back(p["playerId"].get<long long>());
        peer.answer("PKService.goal", {{"homeScore", "1"}, {"awayScore", "0"}});
        EXPECT_TRUE(isSuccess(peer.answer("PKService.finishPK")));
        return ids;
    };
    const auto before = awayOfStageOne();
    ASSERT_EQ(before.size(), 11u);
    // The assist screen then offers two of those footballers, as friends' best cards.
    sandbox.editState(R"({"clubs": {")" + teamId + R"(": {"assistOffers": [{"plyId": )" + std::to_string(before[0]) +
                      R"(}, {"plyId": )" + std::to_string(before[9]) + "}]}}}");
    const auto after = awayOfStageOne();
    ASSERT_EQ(after.size(), 11u);
    for (long long offered : {before[0], before[9]})
        EXPECT_EQ(std::count(after.begin(), after.end(), offered), 0) << offered;
}

// The mail page holds the newest mails, as many as the page asks, oldest first: the mail screen lists it in
// that order and puts what is pushed later below it, so that the screen reads in time order. What the page
// left out stays unread.
TEST(SandboxMail, ThePageHoldsTheNewestMailsOldestFirstAndLeavesTheRestUnread) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto teamId = loginOf(peer, "rookie")["team"]["teamId"].dump();
    auto stored = [](int id, long long time) {
        return json{
            {"id", id},    {"boxType", 0},       {"type", 1000}, {"content", {"第" + std::to_string(id) + "封"}},
            {"isRead", 0}, {"createTime", time}, {"read", false}};
    };
    const json mails = {stored(1, 3000), stored(2, 1000), stored(3, 5000), stored(4, 2000)};
    sandbox.editState(json{{"clubs", {{teamId, {{"mails", mails}}}}}}.dump());
    const json page = {{"mailBoxType", "0"}, {"pageIndex", "1"}, {"pageSize", "3"}};
    const auto list = peer.answer("MailService.getEmailTitleList", page)["rsp"]["mailTitleList"];
    std::vector<int> ids;
    for (const auto& m : list) ids.push_back(m["id"].get<int>());
    EXPECT_EQ(ids, (std::vector<int>{4, 1, 3}));
    EXPECT_EQ(peer.answer("MailService.getNoReadCount")["rsp"]["noRead"], 1) << "the oldest was not shown";
}

// A union member's strength follows his level as the world's clubs do: none is weaker than a new club of
// level 1, and a higher level is never weaker than a lower one.
TEST(SandboxUnions, AMembersStrengthFollowsHisLevelAsAClubsDoes) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const long long newClub = loginOf(peer, "rookie")["team"]["cap"].get<long long>();
    ASSERT_GT(newClub, 0);
    ASSERT_TRUE(isSuccess(peer.answer("TeamUnionService.queryUnions", {{"pageIndex", "1"}, {"pageSize", "10"}})));
    std::vector<std::pair<int, long long>> members;
    for (const auto& u : json::parse(sandbox.state()).value("unions", json::array())) {
        for (const char* list : {"members", "applicants"})
            for (const auto& m : u.value(list, json::array()))
                members.emplace_back(m["grade"].get<int>(), m["cap"].get<long long>());
    }
    ASSERT_GT(members.size(), 20u);
    std::sort(members.begin(), members.end());
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_GE(members[i].second, newClub * 99 / 100) << "level " << members[i].first;
        if (i > 0 && members[i].first > members[i - 1].first) {
            EXPECT_GT(members[i].second, members[i - 1].second) << "level " << members[i].first;
        }
    }
}

// A card whose bar stands full one level below its cap gains that level and the whole experience the
// training screen previewed, not a level for "+0"; at its cap the bar stands full.
TEST(SandboxRewards, TrainingToTheLevelCapKeepsTheExperienceItGave) {
    Sandbox sandbox;
    Peer peer(sandbox.gamePort(), 1);
    const auto teamId = enterVeteranOnTables(sandbox, peer);
    auto players = json::parse(sandbox.state())["clubs"][teamId]["players"];
    json main, vice;
    for (const auto& card : players) {
        if (card.value("currPosition", 0) != 0) continue;
        (main.is_null() ? main : vice.is_null() ? vice : main) = card;
    }
    ASSERT_FALSE(vice.is_null());
    for (auto& card : players)
        if (card["id"] == main["id"]) card.update({{"grade", 29}, {"exp", 2900}, {"maxExp", 2900}, {"maxLevel", 30}});
    sandbox.editState(json{{"clubs", {{teamId, {{"players", players}}}}}}.dump());
    auto reply =
        peer.answer("TeamPlayerService.upgradePlayer", {{"id", main["id"].dump()}, {"ids", vice["id"].dump()}});
    ASSERT_TRUE(isSuccess(reply)) << reply.dump();
    const auto& card = reply["rsp"]["teamPlayer"];
    const long long given = vice["outExp"].get<long long>();
    ASSERT_GT(given, 0);
    EXPECT_EQ(card["grade"], 30);
    EXPECT_EQ(card["exp"].get<long long>() - 2900, given);
    EXPECT_EQ(card["maxExp"], card["exp"]) << "the bar stands full at the cap";
}

// The lottery's list labels each game by the competition of its headline, the last of its matches, with the
// game-type labels the client shows: a game headed by two national sides is not labelled a club league.
TEST(SandboxQuizzes, EachLotteryGameIsLabelledByItsHeadlinesCompetition) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    loginOf(peer, "veteran");
    const std::map<int, std::string> labels = {{1, "英超"},   {2, "联赛杯"},   {3, "西甲"},
                                               {4, "洲际杯"}, {5, "国家联赛"}, {10, "国际友谊赛"}};
    const auto list = peer.answer("MatchGuessService.showGuessMatchList")["rsp"]["list"];
    ASSERT_EQ(list.size(), 3u);
    std::set<int> types;
    for (const auto& game : list) {
        const auto options =
            peer.answer("MatchGuessService.showGuessOptions", {{"gameId", game["gameId"].dump()}})["rsp"]["oplist"];
        ASSERT_FALSE(options.empty());
        const auto& headline = options.back();
        EXPECT_EQ(headline["homeName"], game["homeName"]);
        const int type = game["gameType"].get<int>();
        ASSERT_TRUE(labels.count(type)) << type;
        EXPECT_EQ(headline["categoryName"], labels.at(type)) << game["gameId"];
        if (headline["categoryType"] == 1) {
            EXPECT_TRUE(type == 5 || type == 10) << "a national match";
        }
        types.insert(type);
    }
    EXPECT_EQ(types.size(), 3u) << "three games, three competitions";
}

// A tower floor won pays a prop besides its coins and experience, and every tenth floor a player pack too, as
// the tower's rules promise ("金钱、道具、经验", "每10关更有特殊奖励"): each lands in the bag, and the
// result's drop lists exactly what landed.
TEST(SandboxPrizes, ATowerFloorWonDropsThePropsItsResultLists) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto teamId = loginOf(peer, "veteran")["team"]["teamId"].dump();
    struct Case {
        const char* floor;
        std::map<long long, long long> drop;  // prop id → count
    };
    for (const Case& c : {Case{"501", {{49, 1}}}, Case{"510", {{49, 1}, {202, 1}}}}) {
        SCOPED_TRACE(c.floor);
        std::map<long long, long long> had;
        const auto state = json::parse(sandbox.state());
        for (const auto& p : state["clubs"][teamId]["props"])
            had[p["propId"].get<long long>()] = p["count"].get<long long>();
        ASSERT_TRUE(isSuccess(peer.answer("PKService.startEuropeMatch", {{"circuitId", c.floor}})));
        peer.answer("PKService.goal", {{"homeScore", "1"}, {"awayScore", "0"}});
        auto finished = callWithPushes(peer, "PKService.finishPK");
        ASSERT_TRUE(isSuccess(finished.reply)) << finished.reply.dump();
        std::map<long long, long long> listed;
        for (const auto& p : finished.reply["rsp"]["result"]["homeTeam"]["dropReward"].value("prop", json::array()))
            listed[p["id"].get<long long>()] += p["count"].get<long long>();
        EXPECT_EQ(listed, c.drop);
        std::map<long long, long long> pushed;
        for (const auto& m : finished.pushes)
            if (m["si"] == "PushService.updateInfo" && m["payload"].contains("userProps"))
                for (const auto& p : m["payload"]["userProps"])
                    pushed[p["propId"].get<long long>()] = p["count"].get<long long>();
        for (const auto& [id, count] : c.drop) EXPECT_EQ(pushed[id], had[id] + count) << "prop " << id;
        EXPECT_EQ(pushed.size(), c.drop.size()) << "nothing else lands in the bag";
    }
    // A floor lost drops nothing.
    ASSERT_TRUE(isSuccess(peer.answer("PKService.startEuropeMatch", {{"circuitId", "502"}})));
    peer.answer("PKService.goal", {{"homeScore", "0"}, {"awayScore", "1"}});
    const auto lost = peer.answer("PKService.finishPK")["rsp"]["result"]["homeTeam"]["dropReward"];
    EXPECT_FALSE(lost.contains("prop")) << lost.dump();
}

// Each side takes the field in its cards' colours: the veteran's eleven in the qualities of his footballers,
// and a rival in those of a club of its strength. The veteran's tower rival, at about a seventh of his
// strength, is not all of the plainest quality and wears none above his own, while a new club, whose cards
// are all of the plainest, meets a weaker first rival dressed as plainly.
TEST(Sandbox, EachSideWearsItsCardsColoursAndARivalThoseOfAClubOfItsStrength) {
    const auto best = [](const json& side) {
        int q = -1;
        for (const auto& p : side["playerList"]) q = std::max(q, p["quality"].get<int>());
        return q;
    };
    Sandbox sandbox{gameTables()};
    {
        Peer peer(sandbox.gamePort(), 1);
        loginOf(peer, "veteran");
        ASSERT_TRUE(isSuccess(peer.answer("PKService.startEuropeMatch", {{"circuitId", "501"}})));
        const auto main = peer.answer("PKService.pkMain")["rsp"]["pkMain"];
        const auto &home = main["homeClub"], &away = main["awayClub"];
        ASSERT_EQ(away["playerList"].size(), 11u);
        EXPECT_GT(best(home), 0) << "the veteran's eleven all in the plainest colour";
        EXPECT_GT(best(away), 0) << "the rival all in the plainest colour";
        EXPECT_LE(best(away), best(home));
    }
    Peer peer(sandbox.gamePort(), 2);
    loginOf(peer, "rookie");
    ASSERT_TRUE(isSuccess(peer.answer("PKService.startCircuit", {{"circuitId", "1"}})));
    const auto main = peer.answer("PKService.pkMain")["rsp"]["pkMain"];
    ASSERT_LT(main["awayClub"]["actualStrength"].get<long long>(), main["homeClub"]["actualStrength"].get<long long>());
    EXPECT_EQ(best(main["awayClub"]), 0);
}

// The career's rivals each field their own footballers: no name plays for two clubs, none twice in one eleven,
// and a club met again on a later stage brings the same eleven.
TEST(SandboxCareer, EachRivalClubFieldsItsOwnElevenWhereverItIsMet) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    loginOf(peer, "rookie");
    std::map<std::string, std::vector<std::string>> elevens;
    std::map<std::string, std::string> clubOf;
    for (int stage = 1; stage <= 8; ++stage) {
        ASSERT_TRUE(isSuccess(peer.answer("PKService.startCircuit", {{"circuitId", std::to_string(stage)}})))
            << "stage " << stage;
        const auto away = peer.answer("PKService.pkMain")["rsp"]["pkMain"]["awayClub"];
        const auto club = away["teamName"].get<std::string>();
        std::vector<std::string> names;
        for (const auto& p : away["playerList"]) names.push_back(p["name"].get<std::string>());
        ASSERT_EQ(names.size(), 11u) << club;
        if (auto seen = elevens.find(club); seen != elevens.end()) {
            EXPECT_EQ(seen->second, names) << club << " met again on stage " << stage;
            continue;
        }
        for (const auto& n : names) {
            auto [it, fresh] = clubOf.emplace(n, club);
            EXPECT_TRUE(fresh) << n << " plays for " << it->second << " and " << club;
        }
        elevens[club] = names;
    }
    EXPECT_EQ(elevens.size(), 8u) << "each stage its own club";
}

// The tower's great clubs field footballers of their own: none on two floors, none that a league rival fields or
// that the club met holds, and none of the plainest cards a new club starts with.
TEST(SandboxCareer, EachGreatClubOfTheTowerFieldsFootballersOfItsOwn) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "rookie");
    const auto teamId = info["team"]["teamId"].dump();
    sandbox.editState(json{{"clubs", {{teamId, {{"stat", {{"power", 500}}}}}}}}.dump());
    const auto eleven = [&](const std::string& start, int id) {
        EXPECT_TRUE(isSuccess(peer.answer(start, {{"circuitId", std::to_string(id)}}))) << start << " " << id;
        const auto main = peer.answer("PKService.pkMain");
        std::vector<json> players;
        for (const auto& p : main["rsp"]["pkMain"]["awayClub"]["playerList"]) players.push_back(p);
        EXPECT_EQ(players.size(), 11u) << id;
        return players;
    };
    std::set<std::string> leagues, own;
    for (int stage = 1; stage <= 8; ++stage)
        for (const auto& p : eleven("PKService.startCircuit", stage)) leagues.insert(p["name"].get<std::string>());
    const auto state = json::parse(sandbox.state());
    for (const auto& card : state["clubs"][teamId]["players"]) own.insert(card["name"].get<std::string>());
    std::map<long long, int> plainest;                                 // the catalogue's plainest quality of each role
    std::map<std::string, std::pair<long long, long long>> catalogue;  // name: role, quality
    const sandbox::Tables tables(kFixtures + "/../../../resources/tables");
    for (const auto& row : tables.rows("t_player")) {
        if (row.number("type", 25) != 1) continue;
        const long long role = row.number("position", 5), quality = row.number("quality", 20);
        catalogue[row.text("name", 1)] = {role, quality};
        if (!plainest.count(role) || quality < plainest[role]) plainest[role] = static_cast<int>(quality);
    }
    std::map<std::string, int> floorOf;
    for (int floor = 1; floor <= 10; ++floor) {
        for (const auto& p : eleven("PKService.startEuropeMatch", 500 + floor)) {
            const auto name = p["name"].get<std::string>();
            const auto [it, fresh] = floorOf.emplace(name, floor);
            EXPECT_TRUE(fresh) << name << " plays on floors " << it->second << " and " << floor;
            EXPECT_FALSE(leagues.count(name)) << name << " also plays for a league rival";
            EXPECT_FALSE(own.count(name)) << name << " is the club's own";
            ASSERT_TRUE(catalogue.count(name)) << name;
            EXPECT_GT(catalogue[name].second, plainest[catalogue[name].first]) << name << " on floor " << floor;
        }
    }
    EXPECT_EQ(floorOf.size(), 110u);
}

// A club's name is the club: every stage of the career (the leagues, the all-star groups and the tower) meets a
// club of its own, named as its challenge names it, and no great club of the tower stands at a league rival's
// very strength.
TEST(SandboxCareer, EveryStageMeetsAClubOfItsOwnName) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    loginOf(peer, "veteran");
    const auto stages = peer.answer("CircuitService.queryCircuitData")["rsp"]["list"];
    ASSERT_GT(stages.size(), 200u);
    std::map<std::string, json> byName;
    std::set<long long> leagueStrengths;
    for (const auto& s : stages)
        if (s["circuitMode"] == 0) leagueStrengths.insert(s["teamCap"].get<long long>());
    for (const auto& s : stages) {
        SCOPED_TRACE(s.dump());
        EXPECT_EQ(s["clubName"], s["teamName"]) << "the stage's club is the club it names";
        const auto [it, fresh] = byName.emplace(s["teamName"].get<std::string>(), s);
        EXPECT_TRUE(fresh) << "also stage " << it->second["circuitId"] << " at " << it->second["teamCap"];
        if (s["circuitMode"] == 3) {
            EXPECT_FALSE(leagueStrengths.count(s["teamCap"].get<long long>()));
        }
    }
    // Nor is a stage's club any union's member.
    for (int unionId = 1; unionId <= 6; ++unionId) {
        const auto u = peer.answer("TeamUnionService.getUnionById", {{"unionId", std::to_string(unionId)}});
        for (const auto& m : u["rsp"]["members"]) EXPECT_FALSE(byName.count(m["teamName"])) << m["teamName"];
    }
}

// No club the sandbox plays wears a crest a player's club starts in (the veteran's 9012, or one of the eight a
// new club chooses from, 9001 to 9008): neither a career stage's rival nor a club of the arena, the ladder or
// the rankings. Neighbouring stages wear different crests.
TEST(SandboxClubs, NoComputerClubWearsACrestAPlayersClubStartsIn) {
    Sandbox sandbox{gameTables()};
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "veteran");
    const auto mine = info["team"]["teamId"];
    ASSERT_EQ(info["team"]["logoId"], 9012);
    const auto players = [](const json& logo) {
        const auto id = logo.get<long long>();
        return id == 9012 || (id >= 9001 && id <= 9008);
    };
    const auto stages = peer.answer("CircuitService.queryCircuitData")["rsp"]["list"];
    ASSERT_GT(stages.size(), 200u);
    json before;
    for (const auto& s : stages) {
        SCOPED_TRACE(s["teamName"].get<std::string>() + " " + s["teamLogoId"].dump());
        EXPECT_FALSE(players(s["teamLogoId"]));
        if (!before.is_null() && before["circuitType"] == s["circuitType"]) {
            EXPECT_NE(before["teamLogoId"], s["teamLogoId"]) << "beside " << before["teamName"];
        }
        before = s;
    }
    const json lists[] = {peer.answer("AthleticsService.getAthleticsInfo")["rsp"]["info"]["topTeams"],
                          peer.answer("AthleticsService.getAthleticsInfo")["rsp"]["info"]["rivals"],
                          peer.answer("PKService.enterBattleNetMatch")["rsp"]["result"]["teamList"],
                          peer.answer("TeamService.getBattleNetRank")["rsp"]["result"]};
    int clubs = 0;
    for (const auto& list : lists)
        for (const auto& t : list) {
            if (t["teamId"] == mine) continue;
            SCOPED_TRACE(t.dump());
            const auto card = peer.answer("TeamService.viewTeam", {{"teamId", t["teamId"].dump()}});
            ASSERT_TRUE(isSuccess(card));
            EXPECT_FALSE(players(card["rsp"]["teamView"]["team"]["logoId"]));
            ++clubs;
        }
    EXPECT_GE(clubs, 20);
    // Nor a union's members, the veteran's own union's but him.
    for (int unionId = 1; unionId <= 6; ++unionId) {
        const auto u = peer.answer("TeamUnionService.getUnionById", {{"unionId", std::to_string(unionId)}});
        for (const auto& m : u["rsp"]["members"]) {
            if (m["teamId"] == mine) continue;
            EXPECT_FALSE(players(m["logoId"])) << m.dump();
        }
    }
}

// The style a club is created with stays in its record, where the training field reads which spots it opens.
TEST(SandboxCareer, TheStyleChosenAtCreationStaysWithTheClub) {
    Sandbox sandbox{gameTables()};
    for (int style : {0, 2}) {
        Peer peer(sandbox.gamePort(), 1);
        peer.auth("style" + std::to_string(style));
        peer.answer("TeamService.createTeam", {{"teamName", "晨星联队" + std::to_string(style)},
                                               {"gameVersion", "1.0.0"},
                                               {"lineupId", std::to_string(style)}});
        const auto teams = peer.answer("TeamService.getTeams")["rsp"]["list"];
        ASSERT_EQ(teams.size(), 1u);
        const auto info = peer.answer(
            "TeamService.teamLogin",
            {{"teamId", teams[0]["teamId"].dump()}, {"gameVersion", "1.0.0"}, {"pf", ""}, {"uuid", ""}})["rsp"]["info"];
        EXPECT_EQ(info["team"]["initPositionType"], style);
    }
}

}  // namespace
}  // namespace dugout

// The guessing game's question of the day is the club's own: the same whatever the club did before it opened
// the game, as long as the day and the questions answered are the same; a right answer brings the next one.
TEST(SandboxQuizzes, TheGuessingGamesQuestionIsTheClubsOwnWhateverWasDrawnBeforeIt) {
    auto firstQuestion = [](bool drawFirst) {
        Sandbox sandbox{gameTables()};
        Peer peer(sandbox.gamePort(), 1);
        loginOf(peer, "veteran");
        if (drawFirst) {
            // A card pack drawn first takes draws of the world's own.
            const auto pack = peer.answer("TeamPlayerService.newNormalCard", {{"useFk", "true"}});
            EXPECT_TRUE(isSuccess(pack)) << pack.dump();
        }
        const auto reply = peer.answer("TeamAnswerService.randExamQuestion", {{"useFk", "false"}});
        EXPECT_TRUE(isSuccess(reply)) << reply.dump();
        return reply["rsp"]["teamAnswerInfo"]["examQuestion"];
    };
    const auto plain = firstQuestion(false), afterAPack = firstQuestion(true);
    ASSERT_TRUE(plain.contains("id")) << plain.dump();
    EXPECT_EQ(afterAPack, plain);
}

// The day's counts come back whole at each new day of the server clock: a club has them from its making, a
// day that turns while it plays brings them with the next heartbeat (or the arena's page), and the arena's
// challenge refused at 0 is played once they arrive. An arena ticket's challenge above the day's is kept;
// a clock set back gives nothing.
TEST(SandboxCompetitions, EachNewDayGivesTheDaysChallengesAndMatches) {
    constexpr std::int64_t kDay = 24LL * 3600 * 1000;
    const auto table = settingsTable();
    const int arena = table.at(28)["maxTimes"].get<int>(), ladder = table.at(2001)["max_times"].get<int>();
    ASSERT_GT(arena, 0);
    Sandbox sandbox{gameTables()};
    const std::int64_t made = sandbox.clock() / kDay * kDay + kDay / 2;
    sandbox.setClock(made);
    Peer peer(sandbox.gamePort(), 1);
    const auto info = loginOf(peer, "veteran");
    const auto teamId = info["team"]["teamId"].dump();
    const auto stat = [&] { return json::parse(sandbox.state())["clubs"][teamId]["stat"]; };
    EXPECT_EQ(info["stat"]["challengeTimes"], arena) << "the veteran's first day";
    EXPECT_EQ(info["stat"]["battleNetChallengeCount"], ladder);
    EXPECT_EQ(info["stat"]["dailyFriendGameCount"], 10);

    // The day played out: no challenge is left, and the same day's heartbeat brings none.
    const json played = {{"challengeTimes", 0},       {"challengeCount", 2},      {"battleNetChallengeCount", 0},
                         {"dailyFriendGameCount", 0}, {"dailyFillPowerCount", 3}, {"dailyNormalCard", 10}};
    sandbox.editState(json{{"clubs", {{teamId, {{"stat", played}}}}}}.dump());
    const auto rival = peer.answer("AthleticsService.getAthleticsInfo")["rsp"]["info"]["rivals"][0]["teamId"].dump();
    const auto refused = peer.answer("PKService.startAthletics", {{"teamId", rival}});
    EXPECT_FALSE(isSuccess(refused));
    EXPECT_EQ(refused["rsp"]["code"], 2300001) << refused.dump();
    auto beat = callWithPushes(peer, "TeamService.heartbeat");
    EXPECT_TRUE(pushOf(beat, "TeamService.userTeamStatUpdated").empty());
    EXPECT_EQ(stat()["challengeTimes"], 0);

    // Midnight passes while the club plays.
    sandbox.setClock(made + kDay / 2 + 1000);
    beat = callWithPushes(peer, "TeamService.heartbeat");
    ASSERT_TRUE(isSuccess(beat.reply));
    const json pushed = pushOf(beat, "TeamService.userTeamStatUpdated");
    const json whole = {{"challengeTimes", arena},    {"challengeCount", 10},     {"battleNetChallengeCount", ladder},
                        {"dailyFriendGameCount", 10}, {"dailyFillPowerCount", 0}, {"dailyNormalCard", 0}};
    for (const auto& [key, value] : whole.items()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(pushed[key], value) << "pushed";
        EXPECT_EQ(stat()[key], value) << "kept";
    }
    EXPECT_TRUE(isSuccess(peer.answer("PKService.startAthletics", {{"teamId", rival}}))) << "the day's challenge";

    // Tickets' challenges above the day's stay; the arena's page brings the day as the heartbeat does.
    sandbox.editState(
        json{{"clubs", {{teamId, {{"stat", {{"challengeTimes", arena + 2}, {"challengeCount", 0}}}}}}}}.dump());
    sandbox.setClock(made + 2 * kDay);
    auto page = callWithPushes(peer, "AthleticsService.getAthleticsInfo");
    EXPECT_EQ(pushOf(page, "TeamService.userTeamStatUpdated")["challengeCount"], 10);
    EXPECT_EQ(stat()["challengeTimes"], arena + 2);

    // A clock set back to an earlier day begins no day.
    sandbox.editState(json{{"clubs", {{teamId, {{"stat", played}}}}}}.dump());
    sandbox.setClock(made);
    Peer again(sandbox.gamePort(), 1);
    EXPECT_EQ(loginOf(again, "veteran")["stat"]["challengeTimes"], 0);
}

// A friend's stamina gift pays the points its row names, up to the maximum, pushed as the statistics; a gift
// claimed once is refused after.
TEST(SandboxFriends, AStaminaGiftClaimedAddsItsPointsUpToTheMaximum) {
    Sandbox sandbox{gameTables()};
    sandbox.setClock(sandbox.clock());
    Peer peer(sandbox.gamePort(), 1);
    const auto teamId = loginOf(peer, "veteran")["team"]["teamId"].dump();
    const json gifts = peer.answer("FriendService.queryGiftRequestList")["rsp"]["list"];
    ASSERT_GE(gifts.size(), 2u);
    struct Case {
        long long before, after;
    };
    const long long points = gifts[0]["goodsNum"].get<long long>();
    ASSERT_GT(points, 0);
    const Case cases[] = {{60, 60 + points}, {100 - points + 2, 100}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].before);
        sandbox.editState(
            json{{"clubs", {{teamId, {{"stat", {{"power", cases[i].before}, {"nextRecoverPowertime", 0}}}}}}}}.dump());
        auto claimed = callWithPushes(peer, "FriendService.receiveGiftRequest", {{"id", gifts[i]["id"].dump()}});
        ASSERT_TRUE(isSuccess(claimed.reply)) << claimed.reply.dump();
        EXPECT_EQ(pushOf(claimed, "TeamService.userTeamStatUpdated")["power"], cases[i].after);
        EXPECT_EQ(json::parse(sandbox.state())["clubs"][teamId]["stat"]["power"], cases[i].after);
    }
    EXPECT_EQ(peer.answer("FriendService.receiveGiftRequest", {{"id", gifts[0]["id"].dump()}})["rsp"]["code"], 2100008);
}
