// The guess-the-player quiz: a footballer of the catalogue to name from 20 candidate characters. A club
// has 3 free questions a day and then questions at 10 coupons each, and may answer 10 a day; a question
// stays until it is answered right, and a right answer pays 2000 coins. The day's counters are kept in the
// club's "teamAnswer" member and start again on each new day of the sandbox clock.
#include <algorithm>

#include "Rewards.h"
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

constexpr int kFree = 3, kAnswers = 10, kCandidates = 20;
constexpr long long kPaidCoupons = 10, kRightCoins = 2000;
constexpr int kShortOfCoupons = 400004, kDayDone = 1000003;
constexpr std::int64_t kDay = 24LL * 3600 * 1000;

// The characters of a text, one each.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

json& dayOf(Call& call) {
    auto& state = call.club()["teamAnswer"];
    const long long today = call.world.now() / kDay;
    if (!state.is_object() || state.value("day", -1LL) != today) {
        state = {{"day", today},
                 {"freeCount", kFree},
                 {"useFreeCount", 0},
                 {"answerCount", kAnswers},
                 {"useAnswerCount", 0}};
        call.world.changed();
    }
    return state;
}

json counters(const json& day) {
    return {{"freeCount", day["freeCount"]},
            {"useFreeCount", day["useFreeCount"]},
            {"answerCount", day["answerCount"]},
            {"useAnswerCount", day["useAnswerCount"]}};
}

// A new question: a footballer whose name the sheet can hold, its characters among others of the catalogue.
json newExam(Call& call) {
    const auto& rows = call.world.tables().rows("t_player");
    std::vector<const Tables::Row*> named;
    for (const auto& row : rows) {
        const auto n = characters(row.text("name", 1)).size();
        if (n >= 1 && n <= 10) named.push_back(&row);
    }
    if (named.empty()) throw ServiceError{ErrorCode::kBadParameter, "no footballers"};
    const auto& pick = *named[static_cast<std::size_t>(call.world.random(0, static_cast<long long>(named.size()) - 1))];
    const std::string name = pick.text("name", 1);
    auto letters = characters(name);
    std::vector<std::string> board = letters;
    for (int guard = 0; static_cast<int>(board.size()) < kCandidates && guard < 500; ++guard) {
        const auto& other =
            *named[static_cast<std::size_t>(call.world.random(0, static_cast<long long>(named.size()) - 1))];
        auto more = characters(other.text("name", 1));
        const auto& c = more[static_cast<std::size_t>(call.world.random(0, static_cast<long long>(more.size()) - 1))];
        if (std::find(board.begin(), board.end(), c) == board.end()) board.push_back(c);
    }
    for (std::size_t i = board.size(); i > 1; --i)
        std::swap(board[i - 1], board[static_cast<std::size_t>(call.world.random(0, static_cast<long long>(i) - 1))]);
    std::string answer;
    for (std::size_t i = 0; i < board.size(); ++i) answer += (i ? "," : "") + board[i];
    std::string right;
    for (std::size_t i = 0; i < letters.size(); ++i) right += (i ? "," : "") + letters[i];
    return {{"id", pick.number("playerId", 0)},
            {"answer", answer},
            {"rightAnswerLength", letters.size()},
            {"imageId", pick.number("logoId", 23)},
            {"right", right}};
}

json question(const json& exam) {
    json q = exam;
    q.erase("right");
    return q;
}

const Services::Answer randExamQuestion("TeamAnswerService.randExamQuestion", [](Call& call) {
    auto& day = dayOf(call);
    json info = {{"teamAnswer", counters(day)}};
    // An unanswered question is asked again, at no cost.
    if (day.contains("exam")) {
        info["examQuestion"] = question(day["exam"]);
        return json{{"teamAnswerInfo", info}};
    }
    if (day.value("useAnswerCount", 0) >= kAnswers) return json{{"teamAnswerInfo", info}};
    if (call.text("useFk") == "true") {
        auto& team = call.club()["team"];
        if (team.value("fk", 0LL) < kPaidCoupons) throw ServiceError{kShortOfCoupons, "not enough coupons"};
        team["fk"] = team.value("fk", 0LL) - kPaidCoupons;
        call.push("PushService.updateInfo", {{"teamUpdateInfo", {{"fk", team["fk"]}}}});
    } else if (day.value("useFreeCount", 0) >= kFree) {
        return json{{"teamAnswerInfo", info}};
    } else {
        day["useFreeCount"] = day.value("useFreeCount", 0) + 1;
    }
    // Each of the day's questions is the club's own, drawn apart from the world's stream by the club, the day
    // and the questions answered: a club meets the same question whatever it did before opening the game.
    const auto stream = 0x657861ULL ^ (static_cast<std::uint64_t>(call.session.teamId) << 24) ^
                        (static_cast<std::uint64_t>(day.value("day", 0LL)) << 8) ^
                        static_cast<std::uint64_t>(day.value("useAnswerCount", 0));
    call.world.drawApart(stream, [&] { day["exam"] = newExam(call); });
    call.world.changed();
    info["teamAnswer"] = counters(day);
    info["examQuestion"] = question(day["exam"]);
    return json{{"teamAnswerInfo", info}};
});

const Services::Answer validateAnswer("TeamAnswerService.validateAnswer", [](Call& call) {
    auto& day = dayOf(call);
    if (!day.contains("exam") || day["exam"].value("id", 0LL) != call.number("examId"))
        throw ServiceError{kDayDone, "no such question"};
    if (call.text("answer") != day["exam"].value("right", "")) return json{{"result", {{"right", false}}}};
    day.erase("exam");
    day["useAnswerCount"] = day.value("useAnswerCount", 0) + 1;
    call.world.changed();
    Rewards::grant(call, {{"fp", kRightCoins}});
    return json{{"result", {{"right", true}, {"teamAnswer", counters(day)}}}};
});

}  // namespace
}  // namespace sandbox
