// The live-match quiz: one featured match, made on first asking to have kicked off twelve minutes before
// (a test sets its own under "worldCupAnswer.match"), with eighteen yes/no questions of rising ids, one
// for each five minutes of a ninety-minute match, after which it is over. A club starts with 6 chances;
// each answer takes one, and the two offers sell 3 for 20 coupons or 10 for 50. The ranking is ten clubs
// of the sandbox's own and the club's row, rank 0 at the end.
#include <algorithm>

#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

// Times here are in milliseconds, and the values depend on each other: 18 questions of 300000 ms
// make 5400000 ms, exactly kMatch, so changing one of the three means changing another if the
// questions are still to fill the match.
constexpr std::int64_t kWindow = 300000, kMatch = 90LL * 60 * 1000, kMinute = 60000;
constexpr int kQuestions = 18, kChances = 6, kRewardPerRight = 10;
constexpr int kShortOfCoupons = 400004, kNoChance = 1000003;
constexpr long long kFirstQuestionId = 101;

// Returns a reference into the saved state, so writes through it persist once changed() is called.
// The start is cut down to a whole minute: first asked at 10:00:30, the match began at 9:48:00. A
// "match" key holding null still counts as present, which is how a removed match stays removed.
json& quizState(Call& call) {
    auto& quiz = call.world.state()["worldCupAnswer"];
    if (!quiz.is_object()) quiz = json::object();
    if (!quiz.contains("match")) {
        const std::int64_t start = (call.world.now() / kMinute) * kMinute - 12 * kMinute;
        quiz["match"] = {{"id", 1}, {"homeId", 519}, {"awayId", 515}, {"startTime", start}, {"status", 1}};
        call.world.changed();
    }
    return quiz;
}

// The match as the client reads it: over once its ninety minutes have passed; null when a test removed it.
json match(Call& call) {
    auto& quiz = quizState(call);
    json m = quiz["match"];
    if (!m.is_object()) return nullptr;
    // Works on a copy, so the finished status is worked out at each request and never stored;
    // winding the test clock back reopens the match. Only status 1 is turned into 3, and only
    // after more than ninety minutes; any other status that a test sets goes out as it is.
    if (m.value("status", 0) == 1 && call.world.now() > m.value("startTime", 0LL) + kMatch) m["status"] = 3;
    return m;
}

// Builds the list afresh from the match's id and start, so nothing about the questions is stored.
// For match 1 the answer ids run from 100 to 117 and the question ids from 101 to 118; the nine
// texts are used twice, and the last question is stamped 85 minutes after the start.
json questions(const json& m) {
    const char* asks[] = {"上半场前5分钟会有进球吗？", "主队会先获得角球吗？",       "本阶段会出现黄牌吗？",
                          "主队控球率会超过50%吗？",   "客队会有射正球门的机会吗？", "本阶段会出现越位吗？",
                          "主队会在本阶段换人吗？",    "门将会做出扑救吗？",         "本阶段会出现点球吗？"};
    json list = json::array();
    const std::int64_t start = m.value("startTime", 0LL);
    for (int i = 0; i < kQuestions; ++i) {
        list.push_back({{"answerId", m.value("id", 0) * 100 + i},
                        {"questionId", kFirstQuestionId + i},
                        {"content", asks[i % 9]},
                        {"answer", 1},
                        {"createTime", start + i * kWindow},
                        {"updateTime", start + i * kWindow}});
    }
    return list;
}

// Creates the club's row on first use, so even a handler that only reads may change the state and
// must come through here to find the fields filled.
json& clubRow(Call& call) {
    auto& row = call.club()["worldCupAnswer"];
    if (!row.is_object()) {
        row = {{"answerTimes", kChances}, {"answered", 0}, {"rightTimes", 0}, {"continuousTimes", 0}, {"rewardNum", 0}};
        call.world.changed();
    }
    return row;
}

// Throws before anything is taken, so callers charge first and grant afterwards. It does not mark
// the state changed; the caller does that.
void charge(Call& call, long long coupons) {
    auto& team = call.club()["team"];
    if (team.value("fk", 0LL) < coupons) throw ServiceError{kShortOfCoupons, "not enough coupons"};
    team["fk"] = team.value("fk", 0LL) - coupons;
    call.push("PushService.updateInfo", {{"teamUpdateInfo", {{"fk", team["fk"]}}}});
}

// "answered" is the highest question id the club has answered, not a count; 0 means none yet.
const Services::Answer info("WorldCupQuestionService.getWorldCupAnswerInfo", [](Call& call) {
    auto& row = clubRow(call);
    return json{{"result", match(call)}, {"answerInfos", row["answered"]}, {"answerTimes", row["answerTimes"]}};
});

const Services::Answer open("WorldCupQuestionService.getOpenQuestion", [](Call& call) {
    json m = match(call);
    return json{{"result", m.is_object() ? questions(m) : json::array()}};
});

const Services::Answer answer("WorldCupQuestionService.answer", [](Call& call) {
    auto& row = clubRow(call);
    if (row.value("answerTimes", 0) <= 0) throw ServiceError{kNoChance, "no chance left"};
    const long long id = call.number("questionId");
    // Ids must rise: after 105 is answered, 101 to 105 are refused, including any that were
    // skipped. Both refusals come before the chance is taken, so they cost nothing.
    if (id <= row.value("answered", 0LL)) throw ServiceError{kNoChance, "answered"};
    row["answerTimes"] = row.value("answerTimes", 0) - 1;
    row["answered"] = id;
    // The match decides: yes holds for the questions of even ids.
    const bool yes = call.text("answer") == "true";
    // Saying yes to 102 or no to 101 is right. Any text other than "true" counts as no. A wrong
    // answer ends the streak but keeps the right answers and rewards already earned.
    if (yes == (id % 2 == 0)) {
        row["rightTimes"] = row.value("rightTimes", 0) + 1;
        row["continuousTimes"] = row.value("continuousTimes", 0) + 1;
        row["rewardNum"] = row.value("rewardNum", 0) + kRewardPerRight;
    } else {
        row["continuousTimes"] = 0;
    }
    call.world.changed();
    return json{{"result", 0}};
});

const Services::Answer addTimes("WorldCupQuestionService.addAnswerTimes", [](Call& call) {
    auto& row = clubRow(call);
    const bool first = call.number("type") == 2;
    // Must stay ahead of the grant: when coupons are short this throws and the chances remain as
    // they were.
    charge(call, first ? 20 : 50);
    row["answerTimes"] = row.value("answerTimes", 0) + (first ? 3 : 10);
    call.world.changed();
    return json{{"result", row["answerTimes"]}};
});

const Services::Answer ranks("WorldCupQuestionService.getRanks", [](Call& call) {
    const auto& row = clubRow(call);
    const char* names[] = {"北风竞技", "红磨坊", "海港之星", "黎明之光", "山城猎鹰",
                           "银湾竞技", "烈阳城", "蓝鲸",     "风车镇",   "云顶联"};
    json list = json::array();
    const int own = row.value("rightTimes", 0);
    const long long teamId = call.club()["team"].value("teamId", 0LL);
    bool placed = false;
    int rank = 1;
    // The computer clubs hold 12 down to 3 right answers, and the club goes in ahead of the first
    // one it equals or beats. With 10 right it takes rank 3, the computer club with 10 moves to
    // rank 4, and the last one drops off. With fewer than 3 it is not placed at all.
    for (int i = 0; i < 10 && rank <= 10; ++i) {
        const int right = 12 - i;
        if (!placed && own >= right) {
            list.push_back({{"teamId", teamId},
                            {"answerId", 1},
                            {"rank", rank++},
                            {"rightTimes", own},
                            {"continuousTimes", row["continuousTimes"]},
                            {"rewardNum", row["rewardNum"]},
                            {"teamName", call.club()["team"].value("teamName", "")}});
            placed = true;
            // With exactly 3 right the club itself takes rank 10, so the computer club of this
            // turn must not be added as an eleventh.
            if (rank > 10) break;
        }
        list.push_back({{"teamId", 900000 + i},
                        {"answerId", 1},
                        {"rank", rank++},
                        {"rightTimes", right},
                        {"continuousTimes", std::max(1, right / 3)},
                        {"rewardNum", right * kRewardPerRight},
                        {"teamName", names[i]}});
    }
    // Added whether or not the club was placed above, so the reply has eleven rows, and a placed
    // club appears twice.
    list.push_back({{"teamId", teamId},
                    {"answerId", 1},
                    {"rank", 0},
                    {"rightTimes", own},
                    {"continuousTimes", row["continuousTimes"]},
                    {"rewardNum", row["rewardNum"]},
                    {"teamName", call.club()["team"].value("teamName", "")}});
    return json{{"ranks", list}};
});

const Services::Answer leftTimes("WorldCupQuestionService.getLeftTimes", [](Call& call) {
    return json{{"result", clubRow(call)["answerTimes"]}};
});

const Services::Answer award("WorldCupQuestionService.getAward", [](Call& call) {
    clubRow(call);
    return json{{"result", 0}};
});

}  // namespace
}  // namespace sandbox
