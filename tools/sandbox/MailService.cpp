// The mail box: the first page of what a club received. A club that has never looked finds a few mails of
// several kinds waiting; a mail stored by a test with only an id and a read mark gets a welcome's text.
#include "Services.h"
#include "World.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr long long kHour = 3600LL * 1000;

nlohmann::json mail(long long id, int type, nlohmann::json content, long long createTime, bool read) {
    return {{"id", id},
            {"boxType", 0},
            {"type", type},
            {"title", ""},
            {"content", content},
            {"isRead", read ? 1 : 0},
            {"createTime", createTime},
            {"sendTime", createTime},
            {"updateTime", createTime},
            {"senderTeamId", 0},
            {"senderTeamName", ""},
            {"senderNickName", "系统"},
            {"read", read}};
}

void seed(Call& call, nlohmann::json& club) {
    const auto now = call.world.now();
    club["mails"] = nlohmann::json::array({mail(1, 2, {"祝你在新赛季取得佳绩！"}, now - 2 * kHour, false),
                                           mail(2, 105, {"蓝湾猎鹰", 5}, now - 5 * kHour, false),
                                           mail(3, 101, {"北岸铁卫"}, now - 8 * kHour, true),
                                           mail(4, 1000, {"本周末登录即可领取双倍体力。"}, now - 26 * kHour, true),
                                           mail(5, 203, {"北岸铁卫", "2:1"}, now - 50 * kHour, true)});
}

const Services::Answer getEmailTitleList("MailService.getEmailTitleList", [](Call& call) {
    auto& club = call.club();
    auto& mails = club["mails"];
    if (!mails.is_array() || mails.empty()) {
        seed(call, club);
        call.world.changed();
    }
    nlohmann::json list = nlohmann::json::array();
    const auto size = std::max(1LL, call.number("pageSize"));
    for (const auto& m : club["mails"]) {
        if (static_cast<long long>(list.size()) >= size) break;
        auto row = m;
        if (!row.contains("type")) {
            row = mail(m.value("id", 0LL), 2, {"欢迎回来！"}, call.world.now(), !m.value("read", true));
        }
        list.push_back(row);
    }
    return nlohmann::json{{"mailTitleList", list}};
});

}  // namespace
}  // namespace sandbox
