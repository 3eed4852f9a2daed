/*
 * Drives the client's network layer against a loopback server in the same process, through login,
 * retries, error replies, pushes, heartbeats, timeouts and damaged input. A test typically starts
 * with a message type, connects, issues a service call, reads it on the server with request and
 * sends back an answer built by reply. The reactor then has to be polled until the client has
 * handled it. Timers move when the fixture's clock is advanced and the reactor polled. The
 * recording ui holds what the player would see, such as the overlay, alerts, toasts and login
 * screens.
 */
#include <gtest/gtest.h>

#include "game/core/Core.h"
#include "net/NetFixture.h"
#include "services/ActivityCenterService.h"
#include "services/BreakEggService.h"
#include "services/LoginService.h"
#include "services/PKService.h"
#include "services/QuizOverseasEditionService.h"
#include "services/TeamService.h"

namespace dugout::test {
namespace {

using Reply = ServiceManager::Reply;

// One way of sending the server's answers: the message type, 1 for JSON lines or 2 for binary
// frames, and whether each byte arrives alone.
struct Delivery {
    int type;
    bool byteAtATime;
};

class LoginJourney : public NetFixture, public ::testing::WithParamInterface<Delivery> {
protected:
    void send(const Value& message) {
        auto bytes = wire(message, type);
        if (!GetParam().byteAtATime) return server.send(bytes);
        for (std::uint8_t b : bytes) {
            server.send(std::string_view(reinterpret_cast<const char*>(&b), 1));
            // Polling after each byte makes the client read every partial message, so it has to
            // keep the pieces until the message is whole.
            IoReactor::poll();
        }
    }
};

TEST_P(LoginJourney, AuthenticatesThenListsTheTeamsUnderTheWaitOverlay) {
    start(GetParam().type);
    connect();
    EXPECT_FALSE(ui->waitShown);
    EXPECT_EQ(ui->captions.back(), ServiceManager::kWaitConnect);

    Value teams;
    bool refused = false;
    NetManager::loginService->loginFromFlash(
        "alice", "s3cret", Reply::unowned([&](const Value& m) {
            refused = !m["success"].asBool();
            // The team list is requested from inside the login's reply, so the overlay passes from
            // one call to the next and is still up when the second request is read.
            NetManager::teamService->getTeams(Reply::unowned([&](const Value& r) { teams = r["rsp"]["list"]; }));
        }));
    EXPECT_TRUE(ui->waitShown);
    EXPECT_EQ(ui->captions.back(), ServiceManager::kWaitRequest);

    Value auth = request();
    EXPECT_EQ(auth["si"].asString(), "Control.auth");
    EXPECT_EQ(auth["rps"], Value::object({{"accountName", "alice"}, {"sign", "s3cret"}, {"type", "loginFromFlash"}}));
    EXPECT_TRUE(auth["d"].isString() && auth["ri"].isString());
    Value answer = reply(auth, Value::object());
    // The login result stands on the message itself, beside rsp and not within it.
    answer.set("success", true);
    send(answer);

    Value getTeams = request();
    EXPECT_EQ(getTeams["si"].asString(), "TeamService.getTeams");
    // Request numbers rise by one per call, and a reply finds its call by this number.
    EXPECT_EQ(getTeams["ri"].asInt64(), auth["ri"].asInt64() + 1);
    EXPECT_TRUE(ui->waitShown);
    send(reply(getTeams, Value::object({{"list", Value::array({Value::object({{"teamId", 7}})})}})));
    ASSERT_TRUE(pollUntil([&] { return !teams.empty(); }));

    EXPECT_FALSE(refused);
    EXPECT_EQ(teams[0]["teamId"].asInt(), 7);
    EXPECT_FALSE(ui->waitShown);
    EXPECT_EQ(sm().pendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BothTypes, LoginJourney,
                         ::testing::Values(Delivery{1, false}, Delivery{1, true}, Delivery{2, false},
                                           Delivery{2, true}),
                         [](const auto& info) {
                             return std::string(info.param.type == 1 ? "Json" : "Binary") +
                                    (info.param.byteAtATime ? "ByteAtATime" : "OneChunk");
                         });

class Connection : public NetFixture {};

TEST_F(Connection, AServerThatNeverAnswersIsReportedAfterTwentySecondsAndTheButtonStopsTheRetries) {
    start(1);
    LoopbackServer silent(0);
    silent.fillBacklog(4);  // the queue is full: the kernel drops our attempts unanswered
    // The kernel needs real time to fill the queue; advancing the test clock would not help here.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Config::login_port = silent.port();

    NetManager::connectToServer();
    // Three intervals pass quietly and the fourth raises the alert. By the twenty seconds in the
    // test's name, one interval is five seconds.
    for (int i = 0; i < 3; ++i) {
        clock.advance(ServiceManager::kRetryIntervalMs);
        IoReactor::poll();
    }
    EXPECT_TRUE(ui->alerts.empty());
    EXPECT_TRUE(ui->waitShown);
    clock.advance(ServiceManager::kRetryIntervalMs);
    IoReactor::poll();
    ASSERT_EQ(ui->alerts, std::vector<std::string>{std::string(kConnectFailedText)});
    EXPECT_EQ(ui->buttons.back(), kBackToLoginText);
    EXPECT_FALSE(ui->waitShown);

    ui->pressButton();
    EXPECT_EQ(ui->loginsOpened, 1);
    // Twice the time that led to the alert passes, so a surviving timer would have raised a second
    // one.
    clock.advance(8 * ServiceManager::kRetryIntervalMs);
    IoReactor::poll();
    EXPECT_EQ(ui->alerts.size(), 1u) << "the retry timer outlived the button";
    EXPECT_FALSE(sm().retrying());

    // Leaving while an attempt hangs stops the retries too.
    NetManager::connectToServer();
    NetManager::closeServer();
    // closeServer opens the login screen by itself, without a button press.
    EXPECT_EQ(ui->loginsOpened, 2);
    clock.advance(8 * ServiceManager::kRetryIntervalMs);
    IoReactor::poll();
    EXPECT_EQ(ui->alerts.size(), 1u) << "the retry timer outlived closeServer";
}

TEST_F(Connection, ErrorRepliesBecomeToastsUnlessTheCallHandlesThem) {
    start(1);
    connect();
    // An error code is turned into a text whether it arrives as text or number, with a general
    // message for an unknown one. Without a code, the server's own text is shown behind a prefix,
    // except for a format complaint, which stays silent. A reply with no body shows nothing
    // either.
    struct Case {
        Value rsp;
        std::string sm;
        std::vector<std::string> toasts;
    };
    const std::vector<Case> cases = {
        {Value::object({{"code", "2700013"}}), "", {"挑战次数不足"}},
        {Value::object({{"code", 999}}), "", {"操作失败（错误码：999）"}},
        {Value::object(), "bad format: ri", {}},
        {Value::object(), "队伍不存在", {"服务器错误：队伍不存在"}},
        {Value(), "no body", {}},
    };
    for (const Case& c : cases) {
        ui->toasts.clear();
        bool succeeded = false;
        NetManager::teamService->getTeams(Reply::unowned([&] { succeeded = true; }));
        Value req = request();
        Value answer = reply(req, c.rsp, 1);
        // Removes the key altogether, so that the client meets a missing body and not a null one.
        if (c.rsp.isNull()) answer.erase("rsp");
        answer.set("sm", c.sm);
        deliver(answer, [&] { return sm().pendingCount() == 0; });
        EXPECT_EQ(ui->toasts, c.toasts) << c.sm;
        // The success handler must stay silent whenever the status reports an error.
        EXPECT_FALSE(succeeded);
    }

    // A reply without a status is an error too; with an error callback nothing else hears of it.
    Value seen;
    // The first argument is the success handler, left empty; the second receives the error
    // message.
    NetManager::teamService->getCountDownReward({}, Reply::unowned([&](const Value& m) { seen = m; }));
    Value req = request();
    Value answer = reply(req, Value::object({{"code", 999}}));
    answer.erase("sc");
    ui->toasts.clear();
    deliver(answer, [&] { return !seen.isNull(); });
    EXPECT_TRUE(ui->toasts.empty());

    // The battle activity's request handles its refusals itself, also when its caller gives no handler.
    NetManager::activityCenterService->openBattleActivity();
    req = request();
    deliver(reply(req, Value::object({{"code", "2700013"}}), 1), [&] { return sm().pendingCount() == 0; });
    EXPECT_TRUE(ui->toasts.empty());
}

TEST_F(Connection, TheOverlayStaysUntilTheLastFlaggedRequestIsAnswered) {
    start(1);
    connect();
    NetManager::teamService->getTeams();
    NetManager::teamService->getVersion();
    Value first = request();
    Value second = request();
    // Both calls hold the overlay, so answering the first leaves it up for the second.
    deliver(reply(first, Value::object()), [&] { return sm().pendingCount() == 1; });
    EXPECT_TRUE(ui->waitShown);
    deliver(reply(second, Value::object()), [&] { return sm().pendingCount() == 0; });
    EXPECT_FALSE(ui->waitShown);

    // A push hides an overlay that no flagged request holds up; a request without the flag never holds it.
    NetManager::pkService->goal(1, 2, 3, 4);
    Value goal = request();
    EXPECT_EQ(goal["si"].asString(), "PKService.goal");
    // Set by hand, this is an overlay that no request accounts for.
    ui->waitShown = true;
    deliver(push("TeamService.sendTipMsg", Value::object()), [&] { return !ui->waitShown; });
    // The push answers nothing, so the goal request is still pending.
    EXPECT_EQ(sm().pendingCount(), 1u);
}

TEST_F(Connection, ADroppedSocketEndsTheSessionAndPushesWorkAfterTheNextLogin) {
    start(2);
    connect();
    NetManager::teamService->getTeams(Reply::unowned([] { ADD_FAILURE() << "a reply after the teardown"; }));
    // Reading the request makes sure the call has gone out before the connection breaks.
    request();
    // Half a message, then the server goes: the half must not spoil the next connection.
    auto half = wire(push("MatchGuessService.matchGuessPoolChange", 1), 2);
    half.resize(half.size() / 2);
    server.send(half);
    IoReactor::poll();
    server.dropClient();
    ASSERT_TRUE(pollUntil([&] { return !ui->alerts.empty(); }));
    EXPECT_EQ(ui->alerts.back(), kDisconnectedText);
    EXPECT_FALSE(NetManager::connectStatus);
    // The waiting call is dropped without running its handler, which would fail the test.
    EXPECT_EQ(sm().pendingCount(), 0u);
    EXPECT_FALSE(ui->waitShown) << "the overlay of the dropped call goes with it";
    ui->pressButton();
    EXPECT_EQ(ui->loginsOpened, 1);

    connect();
    int pool = 0;
    auto owner = std::make_shared<Object>();
    EventDrive::registerEvent("MATCH_GUESS_POOL_CHANG", EventHandler::bind(owner, [&](const EventPayload& p) {
                                  // The event carries the push's body itself, here a bare number
                                  // and not an object.
                                  pool = payloadAs<Value>(p).asInt();
                              }));
    deliver(push("MatchGuessService.matchGuessPoolChange", 1234), [&] { return pool != 0; });
    EXPECT_EQ(pool, 1234);
    EXPECT_EQ(ui->alerts.size(), 1u);
}

TEST_F(Connection, AConnectionLostBeforeTheRetryTimerTicksIsNotMadeAgainBehindTheMessage) {
    start(1);
    connect();             // made at once, before the retry timer's first tick
    ui->waitShown = true;  // a screen of the session waits for its pictures
    server.dropClient();
    ASSERT_TRUE(pollUntil([&] { return !ui->alerts.empty(); }));
    EXPECT_EQ(ui->alerts.back(), kDisconnectedText);
    // Each attempt to connect sets a caption, so an unchanged count over four intervals shows that
    // none was made.
    const std::size_t captions = ui->captions.size();
    for (int tick = 0; tick < 4; ++tick) {
        clock.advance(ServiceManager::kRetryIntervalMs);
        IoReactor::poll();
    }
    EXPECT_FALSE(sm().retrying());
    EXPECT_EQ(ui->captions.size(), captions) << "an attempt under the message";
    EXPECT_FALSE(server.accept()) << "the lost connection was made again";
    EXPECT_FALSE(sm().connected());
    EXPECT_EQ(ui->alerts.size(), 1u);
    EXPECT_FALSE(ui->waitShown) << "the overlay outlived the session";
}

TEST_F(Connection, ANewConnectionLeavesNoCallOfTheOldOneHoldingTheOverlay) {
    start(1);
    connect();
    NetManager::teamService->getTeams(Reply::unowned([] { ADD_FAILURE() << "an answer on the old connection"; }));
    request();
    // Connects again without closing first, so the old connection's calls must be cleared by the
    // new one.
    connect();
    EXPECT_EQ(sm().pendingCount(), 0u) << "its answer can never come";
    Value again;
    NetManager::teamService->getTeams(Reply::unowned([&](const Value& m) { again = m; }));
    deliver(reply(request(), Value::object()), [&] { return !again.isNull(); });
    EXPECT_FALSE(ui->waitShown) << "the answer on the new connection takes the overlay down";
}

TEST_F(Connection, AServerOfTheOtherTypePickedWhileConnectedTakesEffectWithTheNextConnection) {
    start(1);
    connect();
    // The server screen sets the type of a binary server while the line connection still stands.
    sm().messageType = ServiceManager::MESSAGE_TYPE_AMF;
    EXPECT_FALSE(NetManager::connectedToChosenServer()) << "the login must connect again, in the new type";
    Value teams;
    NetManager::teamService->getTeams(Reply::unowned([&](const Value& m) { teams = m; }));
    // The fixture still writes in type 1, so this answer is read properly only if the live
    // connection keeps the type it was opened with.
    deliver(reply(request(), Value::object({{"list", Value::array()}})), [&] { return !teams.isNull(); });
    EXPECT_TRUE(sm().connected()) << "the live connection reads its own type";
    EXPECT_TRUE(ui->alerts.empty());

    // The fixture's own type must follow, because its answers are written in it.
    type = 2;
    connect();
    EXPECT_TRUE(NetManager::connectedToChosenServer());
    Value version;
    NetManager::teamService->getVersion(Reply::unowned([&](const Value& m) { version = m; }));
    deliver(reply(request(), Value::object({{"version", "1.2"}})), [&] { return !version.isNull(); });
    EXPECT_EQ(version["rsp"]["version"].asString(), "1.2");
}

TEST_F(Connection, ACallWhileDisconnectedSendsNothingAndEndsTheSession) {
    start(1);
    std::int64_t before = sm().nextRequestNumber();
    NetManager::teamService->getTeams(Reply::unowned([] { ADD_FAILURE(); }));
    // The refused call uses up no request number, so nothing was queued for sending.
    EXPECT_EQ(sm().nextRequestNumber(), before);
    EXPECT_EQ(ui->alerts, std::vector<std::string>{std::string(kDisconnectedText)});
    // The alert alone does not open the login screen; that waits for the button.
    EXPECT_EQ(ui->loginsOpened, 0);
}

TEST_F(Connection, AnUnansweredHeartbeatEndsTheSessionWhenTheNextFallsDue) {
    start(1);
    connect();
    NetManager::startHeartbeat();
    Value early = request();
    EXPECT_EQ(early["si"].asString(), "TeamService.heartbeat");
    // A second start of the game moments later finds that beat unanswered: it beats again and waits.
    clock.advance(1000);
    NetManager::startHeartbeat();
    Value beat = request();
    EXPECT_EQ(beat["si"].asString(), "TeamService.heartbeat");
    EXPECT_TRUE(ui->alerts.empty());
    EXPECT_TRUE(sm().connected());
    // The late answer to the first beat settles that call alone, leaving the second pending.
    deliver(reply(early, Value::object()), [&] { return sm().pendingCount() == 1; });
    // A lastHeartTime of 0 means that no beat is waiting for its answer.
    deliver(reply(beat, Value::object()), [&] { return NetManager::lastHeartTime == 0; });
    EXPECT_NEAR(static_cast<double>(Core::getServerTime()), 1700000000000.0, 5000.0);

    clock.advance(NetManager::kHeartbeatIntervalMs - 1);
    IoReactor::poll();
    clock.advance(1);
    IoReactor::poll();
    Value second = request();
    EXPECT_EQ(second["si"].asString(), "TeamService.heartbeat");
    EXPECT_GT(second["ri"].asInt64(), beat["ri"].asInt64());
    EXPECT_TRUE(ui->alerts.empty());

    // The second beat is left unanswered, so the next due time ends the session instead of sending
    // a third.
    clock.advance(NetManager::kHeartbeatIntervalMs);
    IoReactor::poll();
    EXPECT_EQ(ui->alerts, std::vector<std::string>{std::string(kDisconnectedText)});
    EXPECT_FALSE(sm().connected());
    EXPECT_FALSE(NetManager::heartbeatScheduled());
}

TEST_F(Connection, ACallUnansweredForThirtySecondsEndsTheSessionButNoLaterAnswerOrCallWithoutTheOverlayDoes) {
    start(1);
    connect();
    NetManager::teamService->getTeams(Reply::unowned([] { ADD_FAILURE() << "an answer after the teardown"; }));
    request();
    NetManager::pkService->goal(1, 0, 7, 0);  // without the overlay: never waited for
    request();
    // A second call, sent later and answered, neither ends the wait for the first nor restarts it.
    clock.advance(20000);
    IoReactor::poll();
    Value version;
    NetManager::teamService->getVersion(Reply::unowned([&](const Value& m) { version = m; }));
    deliver(reply(request(), Value::object()), [&] { return !version.isNull(); });
    EXPECT_TRUE(ui->waitShown) << "the first call still holds the overlay";
    // With the 20000 ms already passed this makes 29999 ms since the first call, one short of the
    // limit. The next step of 1 ms reaches it, which shows that the answered call did not restart
    // the wait.
    clock.advance(ServiceManager::kAnswerTimeoutMs - 20000 - 1);
    IoReactor::poll();
    EXPECT_TRUE(ui->alerts.empty());
    EXPECT_TRUE(sm().connected());

    clock.advance(1);
    IoReactor::poll();
    EXPECT_EQ(ui->alerts, std::vector<std::string>{std::string(kDisconnectedText)});
    EXPECT_FALSE(sm().connected());
    EXPECT_FALSE(ui->waitShown);
    EXPECT_EQ(sm().pendingCount(), 0u);
    ui->pressButton();
    EXPECT_EQ(ui->loginsOpened, 1);

    // On the next connection a call without the overlay may stay unanswered as long as it likes.
    connect();
    NetManager::pkService->goal(2, 0, 7, 0);
    request();
    // Ten times the limit passes, so a wait wrongly started for this call would have ended the
    // session.
    clock.advance(10 * ServiceManager::kAnswerTimeoutMs);
    IoReactor::poll();
    EXPECT_TRUE(sm().connected());
    EXPECT_EQ(ui->alerts.size(), 1u);
}

TEST_F(Connection, ALineThatDoesNotReadIsSkippedAndTheNextStillArrives) {
    start(1);
    connect();
    Value got;
    NetManager::teamService->getVersion(Reply::unowned([&](const Value& m) { got = m; }));
    Value req = request();
    std::string line = json::write(reply(req, Value::object({{"version", "1.2"}})));
    // Two unreadable lines and a good one arrive in one chunk. The broken second line carries the
    // waiting call's own number, yet it must not settle that call; the third line does.
    server.send("<?xml version='1.0'?>\n{\"t\":\"response\",\"ri\":\"" + req["ri"].asString() +
                "\",\"sc\":0,\"rsp\":{]}\n" + line + "\n");
    ASSERT_TRUE(pollUntil([&] { return !got.isNull(); }));
    EXPECT_EQ(got["rsp"]["version"].asString(), "1.2");
    EXPECT_TRUE(sm().connected());
}

// A frame that the reader refuses for what it would build (a chain of arrays each holding a reference to the
// one before it: a value 200 deep from a few hundred bytes) is skipped like any frame that does not read;
// the connection and the calls waiting on it go on.
TEST_F(Connection, AFrameTheReaderRefusesIsSkippedAndTheNextStillArrives) {
    start(2);
    connect();
    Value got;
    NetManager::teamService->getVersion(Reply::unowned([&](const Value& m) { got = m; }));
    Value req = request();
    std::vector<std::uint8_t> body;
    // Writes seven bits per byte, high part first, with the top bit marking that another byte
    // follows: 403 becomes 0x83 0x13.
    auto u29 = [&](std::uint32_t v) {  // below 2^14
        if (v >= 0x80) body.push_back(static_cast<std::uint8_t>((v >> 7) | 0x80));
        body.push_back(static_cast<std::uint8_t>(v & 0x7F));
    };
    body.push_back(0x09);
    // The low bit marks an array written in place, with the count above it: 201 entries, the empty
    // one that follows and the 200 from the loop.
    u29((201 << 1) | 1);
    body.insert(body.end(), {0x01, 0x09, 0x01, 0x01});
    for (std::uint32_t k = 1; k <= 200; ++k) {
        body.insert(body.end(), {0x09, 0x03, 0x01, 0x09});
        // A clear low bit marks a reference. The outer array is number 0 and the empty one number
        // 1, so k points to the entry written just before.
        u29(k << 1);
    }
    auto packed = zlib::compress(body);
    // A frame is a four-byte length, highest byte first, followed by that many compressed bytes; a
    // size of 300 is written 0, 0, 1, 44.
    std::vector<std::uint8_t> hostile(4);
    for (int i = 0; i < 4; ++i)
        hostile[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(packed.size() >> (24 - 8 * i));
    hostile.insert(hostile.end(), packed.begin(), packed.end());
    server.send(hostile);
    server.send(wire(reply(req, Value::object({{"version", "1.2"}})), type));
    ASSERT_TRUE(pollUntil([&] { return !got.isNull(); }));
    EXPECT_EQ(got["rsp"]["version"].asString(), "1.2");
    EXPECT_TRUE(sm().connected());
    EXPECT_TRUE(ui->alerts.empty());
}

TEST_F(Connection, ALineWithoutEndEndsTheConnection) {
    start(1);
    connect();
    const std::string chunk(64 * 1024, 'x');
    // Sends just past the limit without a line end, and stops early once the alert shows that the
    // client has given up.
    for (std::size_t sent = 0; sent <= ServiceManager::kMaxLineBytes && ui->alerts.empty(); sent += chunk.size()) {
        server.send(chunk);
        IoReactor::poll();
    }
    ASSERT_TRUE(pollUntil([&] { return !ui->alerts.empty(); }));
    EXPECT_EQ(ui->alerts.back(), kDisconnectedText);
    EXPECT_FALSE(sm().connected());
}

TEST_F(Connection, AFrameOfNegativeLengthEndsTheConnection) {
    start(2);
    connect();
    // Read as a signed 32-bit number, this length is -16. No later frame could be found after it,
    // so the connection ends instead of skipping it.
    server.send(std::string("\xff\xff\xff\xf0", 4));
    ASSERT_TRUE(pollUntil([&] { return !ui->alerts.empty(); }));
    EXPECT_EQ(ui->alerts.back(), kDisconnectedText);
    EXPECT_FALSE(sm().connected());
}

TEST_F(Connection, ARefusedLoginOpensTheLoginScreenWithoutAToastAndKeepsTheSocket) {
    start(1);
    connect();
    NetManager::loginService->loginFromOstrelVNAND("u1", Reply::unowned([] { ADD_FAILURE(); }));
    Value auth = request();
    EXPECT_EQ(auth["rps"], Value::object({{"openid", "u1"}, {"type", "loginFromOstrelVNAnd"}}));
    deliver(reply(auth, Value::object({{"code", 200000}}), 1), [&] { return ui->loginsOpened == 1; });
    EXPECT_TRUE(ui->toasts.empty());
    // A refused login is not a lost connection: the socket stays, so the player can try again at
    // once.
    EXPECT_TRUE(sm().connected());
    EXPECT_TRUE(NetManager::connectedToChosenServer());
    // Only the chosen port changes here; the live socket is the same, but it no longer leads to
    // the chosen server.
    Config::login_port = server.port() + 1;
    EXPECT_FALSE(NetManager::connectedToChosenServer()) << "another server chosen: the login must connect again";
}

}  // namespace
}  // namespace dugout::test
