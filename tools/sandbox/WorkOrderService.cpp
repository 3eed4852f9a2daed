// Questions to customer service. A club finds one answered and one waiting question the first time it
// looks; a waiting question is answered once half an hour has passed on the sandbox clock, so that tests
// can have answers on demand by moving the clock. At most twenty questions, one in ten minutes.
#include "Services.h"
#include "World.h"

#include <algorithm>
#include <ctime>
#include <string>

namespace sandbox {
namespace {

constexpr long long kMinute = 60LL * 1000;
constexpr long long kAnswerAfter = 30 * kMinute, kBetweenQuestions = 10 * kMinute;
constexpr std::size_t kMaxQuestions = 20;
constexpr int kAnswered = 1, kWaiting = 2;

// A sandbox-clock time as the question form and the answer desk write it: "2026-12-30", "2026-12-30 10:30".
std::string dateText(long long ms, bool withTime) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, withTime ? "%Y-%m-%d %H:%M" : "%Y-%m-%d", &tm);
    return buf;
}

nlohmann::json& orders(Call& call) {
    auto& club = call.club();
    auto& list = club["workOrders"];
    if (!list.is_array()) {
        const auto now = call.world.now();
        const auto name = club["team"].value("teamName", std::string());
        // The answered question was asked two days ago and answered two hours later: its dates follow the clock.
        const long long asked = now - 48 * 60 * kMinute;
        list =
            nlohmann::json::array({{{"id", 1},
                                    {"description", dateText(asked, false) + "|" + name +
                                                        "|13800000000|比赛结束后没有拿到奖励，是什么原因？"},
                                    {"status", kAnswered},
                                    {"createTime", asked},
                                    {"adminId", 7},
                                    {"replayTime", dateText(asked + 120 * kMinute, true)},
                                    {"reply", "您好，比赛奖励会在结算后发放到邮件里，请到系统消息查看。感谢您的支持！"},
                                    {"teamName", name}},
                                   {{"id", 2},
                                    {"description", "昨天|" + name + "||球员突破失败了，材料还能找回吗？"},
                                    {"status", kWaiting},
                                    {"createTime", now - 5 * kMinute},
                                    {"teamName", name}}});
        club["workOrderNext"] = 3;
        call.world.changed();
    }
    return list;
}

void answerDue(Call& call, nlohmann::json& list) {
    const auto now = call.world.now();
    for (auto& order : list) {
        if (order.value("status", kWaiting) != kWaiting || now - order.value("createTime", now) < kAnswerAfter)
            continue;
        order["status"] = kAnswered;
        order["adminId"] = 12;
        order["replayTime"] = "刚刚";
        order["reply"] = "您好，您反映的问题我们已经记录，技术人员正在处理，请留意游戏内邮件。";
        call.world.changed();
    }
}

const Services::Answer queryWorkOrder("WorkOrderService.queryWorkOrder", [](Call& call) {
    auto& list = orders(call);
    answerDue(call, list);
    return nlohmann::json{{"data", list}};
});

const Services::Answer isCanAsk("WorkOrderService.isCanAsk", [](Call& call) {
    const auto& list = orders(call);
    long long last = 0;
    for (const auto& o : list) last = std::max(last, o.value("createTime", 0LL));
    const bool can = list.size() < kMaxQuestions && call.world.now() - last >= kBetweenQuestions;
    return nlohmann::json{{"result", can}};
});

const Services::Answer saveWorkOrder("WorkOrderService.saveWorkOrder", [](Call& call) {
    auto& list = orders(call);
    auto& club = call.club();
    const auto id = club.value("workOrderNext", 1LL);
    club["workOrderNext"] = id + 1;
    list.push_back({{"id", id},
                    {"description", call.text("description")},
                    {"status", kWaiting},
                    {"createTime", call.world.now()},
                    {"teamName", club["team"].value("teamName", std::string())}});
    call.world.changed();
    return nlohmann::json{{"result", 0}};
});

const Services::Answer deleteOrder("WorkOrderService.deleteOrder", [](Call& call) {
    auto& list = orders(call);
    const auto id = call.number("id");
    auto it = std::find_if(list.begin(), list.end(), [&](const nlohmann::json& o) { return o.value("id", 0LL) == id; });
    if (it == list.end()) throw ServiceError{ErrorCode::kBadParameter, "no such question"};
    list.erase(it);
    call.world.changed();
    return nlohmann::json{{"result", 0}};
});

}  // namespace
}  // namespace sandbox
