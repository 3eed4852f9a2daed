// The mail box: the first page of what a club received. The ready club finds a few mails of several kinds
// waiting from its past; a new club's box is empty until something happens to it. A page, once sent, is
// read. A mail stored by a test with only an id and a read mark gets a welcome's text.
#include "Clubs.h"
#include "Services.h"
#include "World.h"

#include <algorithm>
#include <vector>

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

// What the ready club's past left: a welcome, a friend's stamina gift and a friendly won against him as its
// log of friendly challenges tells it, a request from a club that is not yet a friend, and the notice of
// the level that opened every feature.
void seed(Call& call, nlohmann::json& club) {
    const auto now = call.world.now();
    club["mails"] = nlohmann::json::array(
        {mail(1, 2, {"祝你在新赛季取得佳绩！"}, now - 2 * kHour, false),
         mail(2, 105, {"蓝湾猎鹰", 5}, now - 5 * kHour, false), mail(3, 101, {"晨星联队"}, now - 8 * kHour, true),
         mail(4, 1000, {"球队已达到60级，全部功能均已开放。"}, now - 26 * kHour, true),
         mail(5, 203, {"蓝湾猎鹰", "3:1"}, now - 50 * kHour, true)});
}

// The club's box, made on first use: the ready club finds what its past left; a new club's box holds only
// what happens from now on.
nlohmann::json& box(Call& call) {
    auto& club = call.club();
    auto& mails = club["mails"];
    if (!mails.is_array()) {
        if (club.value("account", "") == Clubs::kVeteran) {
            seed(call, club);
        } else {
            mails = nlohmann::json::array();
        }
        call.world.changed();
    }
    return club["mails"];
}

// The main face's message dot.
const Services::Answer noReadCount("MailService.getNoReadCount", [](Call& call) {
    int unread = 0;
    for (const auto& mail : box(call)) {
        if (!mail.value("read", false)) ++unread;
    }
    return nlohmann::json{{"noRead", unread}};
});

// The page holds the newest mails, up to its size, oldest first: the screen lists the page in the order sent
// and puts every message pushed while it is open below it, so that the whole list reads in time order.
const Services::Answer getEmailTitleList("MailService.getEmailTitleList", [](Call& call) {
    auto& mails = box(call);
    const auto size = static_cast<std::size_t>(std::max(1LL, call.number("pageSize")));
    std::vector<std::size_t> order(mails.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto time = [&](std::size_t i) { return mails[i].value("createTime", 0LL); };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return time(a) > time(b); });
    if (order.size() > size) order.resize(size);
    std::sort(order.begin(), order.end());
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return time(a) < time(b); });
    nlohmann::json list = nlohmann::json::array();
    for (const std::size_t i : order) {
        const auto& m = mails[i];
        auto row = m;
        if (!row.contains("type")) {
            row = mail(m.value("id", 0LL), 2, {"欢迎回来！"}, call.world.now(), !m.value("read", true));
        }
        list.push_back(row);
    }
    // What the page sent has been shown: the box marks it read, so the next page and the unread count
    // no longer count it.
    for (const std::size_t i : order) {
        auto& stored = mails[i];
        if (stored.value("read", false) && stored.value("isRead", 1) == 1) continue;
        stored["read"] = true;
        if (stored.contains("isRead")) stored["isRead"] = 1;
        call.world.changed();
    }
    return nlohmann::json{{"mailTitleList", list}};
});

}  // namespace
}  // namespace sandbox
