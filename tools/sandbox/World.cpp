#include "World.h"

#include "Clubs.h"
#include "Sweep.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace sandbox {
namespace {

constexpr std::size_t kMaxReceived = 20000;

// Servers offered in the list; the web side fills in the loopback address and the game port. The two
// entries differ only in their message type, so a player can try either.
const char* const kServers = R"([
  {"id": "1", "name": "绿茵一区", "manageStatus": 1, "runStatus": 1, "region": 1, "isSuggest": true,
   "maxCount": 3000, "onlineCount": 86, "version": "", "targetId": "", "oldName": "", "description": "",
   "messageType": 1},
  {"id": "2", "name": "星光二区", "manageStatus": 2, "runStatus": 2, "region": 1, "isSuggest": true,
   "maxCount": 3000, "onlineCount": 140, "version": "", "targetId": "", "oldName": "", "description": "",
   "messageType": 2}
])";

// Notices: the login notice page, and what the game pushes at its start.
const char* const kNotices = R"({
  "login": [{"targetURL": "/notice/1.html", "isActive": false}],
  "pages": {
    "1": {"title": "新赛季公告",
          "body": "<h1>新赛季开启</h1><p>全新赛季已经到来！三十名新球员加入球员市场，联赛奖励全面提升。</p><p>祝各位教练旗开得胜！</p>"}
  },
  "server": [
    {"id": 1, "serverId": "1", "adminName": "运营团队", "displayType": 1, "subject": "欢迎",
     "content": "欢迎来到绿茵赛场！每晚八点开启友谊赛，与好友一较高下。", "targetURL": ""},
    {"id": 2, "serverId": "1", "adminName": "运营团队", "displayType": 2, "subject": "新赛季公告",
     "content": "新赛季已开启，全新球员登场。", "targetURL": "/notice/1.html"}
  ]
})";

// The server's settings rows as the login snapshot carries them: each value is JSON text.
const char* const kSettings = R"([
  {"id": 1, "value": {"timePerRecover": 6, "freeTimes": 2, "fkForFill": {"1": 20, "2": 40, "3": 60, "4": 80}}},
  {"id": 16, "value": {"normalCard": 0, "sutraCard": 100, "extremeCard": 280, "chipCard": 50, "extremeCardCount": 10}},
  {"id": 18, "value": {"fpForUpgrade": 2000, "maxSkillPoint": 10,
                       "skillGradeConfig": {"1": "1,100", "2": "2,90", "3": "3,80", "4": "4,70", "5": "5,60"}}},
  {"id": 19, "value": [10, 20, 30, 60, 90, 120]},
  {"id": 20, "value": [{"id": 1, "property": 0, "unlockGrade": [11, 11, 11]}, {"id": 2, "property": 1, "unlockGrade": [11, 11, 11]},
                       {"id": 3, "property": 1, "unlockGrade": [11, 11, 11]}, {"id": 4, "property": 2, "unlockGrade": [13, 13, 13]},
                       {"id": 5, "property": 2, "unlockGrade": [15, 15, 15]}, {"id": 6, "property": 2, "unlockGrade": [18, 18, 18]},
                       {"id": 7, "property": 3, "unlockGrade": [20, 20, 20]}, {"id": 8, "property": 3, "unlockGrade": [25, 25, 25]},
                       {"id": 9, "property": 3, "unlockGrade": [30, 30, 30]}]},
  {"id": 21, "value": [{"position": 0, "ratio": [50, 50, 50, 50, 50, 50, 50, 50, 100, 100, 100, 100]},
                       {"position": 1, "ratio": [60, 60, 80, 80, 100, 100, 100, 60, 40, 40, 40, 40]},
                       {"position": 2, "ratio": [80, 80, 100, 100, 80, 60, 60, 80, 40, 40, 40, 40]},
                       {"position": 3, "ratio": [100, 100, 80, 60, 60, 40, 40, 100, 40, 40, 40, 40]}]},
  {"id": 22, "value": [500, 1000, 2000, 4000, 8000]},
  {"id": 24, "value": {"addSalary": 10, "salaryCost": [50, 100, 150, 200, 300]}},
  {"id": 28, "value": {"fkForDouble": 20, "maxTimes": 10, "fkPerTime": 2, "fkForReset": 5}},
  {"id": 30, "value": {"free_grade": 10, "fkPerTime": 2}},
  {"id": 38, "value": {"needFp": 1000, "needProp": 1, "costContribution": [50, 100, 200, 400]}},
  {"id": 39, "value": {"quality": {"1": 50, "2": 100, "3": 200, "4": 400, "5": 800, "6": 1200, "7": 1600, "8": 2000}, "player": {}}},
  {"id": 40, "value": {"quality": {"1": 5, "2": 10, "3": 20, "4": 40, "5": 80, "6": 120, "7": 160, "8": 200}, "player": {}}},
  {"id": 44, "value": {"rate": 1200}},
  {"id": 46, "value": {"boxNum": 40, "title": "绿茵传奇路", "leveal": 19, "leveal2": 29, "leveal3": 49,
                       "freeTimes": {"n0": 2, "n1": 3, "n2": 3, "n3": 3}}},
  {"id": 47, "value": {"layerConfigs": [{"layer": 1, "circuitId": 501}, {"layer": 2, "circuitId": 502}, {"layer": 3, "circuitId": 503},
                                        {"layer": 4, "circuitId": 504}, {"layer": 5, "circuitId": 505}, {"layer": 6, "circuitId": 506},
                                        {"layer": 7, "circuitId": 507}, {"layer": 8, "circuitId": 508}, {"layer": 9, "circuitId": 509},
                                        {"layer": 10, "circuitId": 510}],
                       "times": 3, "buyTimesCostFp": 50000, "skipCostFp": 20000, "skipCostFk": 20,
                       "skipCostFpLayer": 5, "skipCostFkLayer": 10}},
  {"id": 1003, "value": {"1971": 1001, "1972": 2001, "1973": 3001}},
  {"id": 1008, "value": {"good": [1500, 1700, 1900, 2100, 2400], "great": [4000, 5000, 6000, 7000, 8000], "perfect": [9000, 11000, 13000, 15000, 16000]}},
  {"id": 2000, "value": [
    {"id": 1, "type": 1, "openlv": 1, "icon": "guide_task", "title": "任务指引", "desc": "完成任务领取丰厚奖励，一步步熟悉玩法", "viewid": 117},
    {"id": 2, "type": 1, "openlv": 1, "icon": "guide_lineup", "title": "调整阵容", "desc": "在阵容中安排首发，提升球队实力", "viewid": 604},
    {"id": 11, "type": 2, "openlv": 1, "icon": "guide_training", "title": "球员训练", "desc": "消耗球员卡为主力球员提升等级", "viewid": 1021},
    {"id": 12, "type": 2, "openlv": 13, "icon": "item_q_1257", "title": "专属装备", "desc": "集齐材料，为球员合成专属装备", "viewid": 5001},
    {"id": 13, "type": 2, "openlv": 1, "icon": "guide_fragment", "title": "碎片合成", "desc": "集齐球员碎片合成球员卡，多余的球员分解成百搭碎片", "viewid": 171},
    {"id": 21, "type": 2, "openlv": 1, "icon": "guide_sell", "title": "出售球员", "desc": "把多余的球员卖掉换取金币", "viewid": 703},
    {"id": 27, "type": 2, "openlv": 1, "icon": "guide_decompose", "title": "分解球员", "desc": "把多余的球员分解成碎片，合成心仪的球员", "viewid": 703},
    {"id": 31, "type": 3, "openlv": 1, "icon": "guide_circuit", "title": "世界巡回", "desc": "挑战各地联赛，赢取星星与冠军", "viewid": 702},
    {"id": 33, "type": 3, "openlv": 1, "icon": "guide_legend", "title": "传奇副本", "desc": "挑战传奇球队，赢取橙色球员卡", "viewid": 123},
    {"id": 32, "type": 3, "openlv": 8, "icon": "guide_friendly", "title": "友谊赛", "desc": "与好友切磋，赢取声望", "viewid": 610},
    {"id": 41, "type": 4, "openlv": 1, "icon": "guide_friends", "title": "好友", "desc": "添加好友，互相助战", "viewid": 610},
    {"id": 42, "type": 4, "openlv": 1, "icon": "guide_share", "title": "分享战绩", "desc": "把称霸联赛、通关传奇的喜讯分享给好友", "viewid": 1048},
    {"id": 51, "type": 5, "openlv": 1, "icon": "guide_market", "title": "转会市场", "desc": "在市场中招募心仪的球员", "viewid": 159},
    {"id": 52, "type": 5, "openlv": 1, "icon": "guide_market", "title": "身价排行", "desc": "看看哪些球员的身价最高", "viewid": 157},
    {"id": 53, "type": 5, "openlv": 1, "icon": "guide_slot", "title": "幸运摇奖机", "desc": "消耗金球摇出比分，猜中真实比赛的比分瓜分奖池", "viewid": 1000}
  ]},
  {"id": 2001, "value": {"reward_hour": 21, "max_times": 5, "fkPerTime": 10}}
])";

}  // namespace

namespace {

// The switches of the timed activities every club sees: open from a week ago for a month, each with its
// daily window as six-field cron texts, and the settings of the codes that carry them as JSON text.
nlohmann::json activityConfigs(std::int64_t now) {
    const std::int64_t day = std::int64_t{24} * 3600 * 1000;
    struct Row {
        int code;
        const char* name;
        const char* settings;
    };
    const Row rows[] = {{102, "世界杯挑战", nullptr},
                        // The lottery quiz's prize-point exchange: player cards (type 2) and fragments (9).
                        {103, "赛事竞猜",
                         R"([{"id": 1, "type": 2, "goodsId": 1177, "para": 1, "needPoints": 600},
                             {"id": 2, "type": 2, "goodsId": 1181, "para": 1, "needPoints": 450},
                             {"id": 3, "type": 9, "goodsId": 1178, "para": 10, "needPoints": 120},
                             {"id": 4, "type": 9, "goodsId": 1180, "para": 5, "needPoints": 60}])"},
                        {104, "猜猜他是谁", nullptr},
                        {105, "单场竞猜", nullptr},
                        {106, "冠军竞猜", nullptr},
                        {107, "充值", nullptr},  // payments
                        {110, "世界杯答题", nullptr},
                        {111, "跨服天梯", nullptr},
                        {128, "竞技场狂欢", R"({"doubleIntegral": 2, "activity": 10})"},
                        {130, "神秘商店", R"({"refreshPerTime": 20})"},
                        {131, "砸金蛋", nullptr},
                        {132, "礼包兑换码", nullptr},
                        // The all-star circuits: each group's stages carry its code as their type.
                        {4, "全明星·新星挑战", nullptr},
                        {5, "全明星·巨星对决", nullptr},
                        {6, "全明星·传奇之夜", nullptr}};
    nlohmann::json list = nlohmann::json::array();
    int id = 1;
    for (const Row& r : rows) {
        nlohmann::json row = {{"id", id++},
                              {"openActivity", r.code},
                              {"name", r.name},
                              {"description", std::string(r.name) + "火热进行中"},
                              {"dropDescription", r.code < 100 ? "掉落：技能书、球员经验" : ""},
                              {"activating", true},
                              {"openStartTime", now - 7 * day},
                              {"openEndTime", now + 30 * day},
                              {"startTime", "0 0 10 * * ?"},
                              {"endTime", "0 0 22 * * ?"},
                              {"limitGread", 1},
                              {"iconIndex", r.code % 10},
                              {"order", id}};
        if (r.settings) row["activityConfig"] = r.settings;
        list.push_back(std::move(row));
    }
    return list;
}

}  // namespace

World::World(std::filesystem::path statePath, Tables tables, std::uint64_t seed)
    : statePath_(std::move(statePath)), tables_(std::move(tables)), rng_(seed), sweep_(std::make_unique<Sweep>()) {}

World::~World() = default;

bool World::load() {
    std::error_code ec;
    if (!statePath_.empty() && std::filesystem::exists(statePath_, ec) &&
        std::filesystem::file_size(statePath_, ec) > 0) {
        std::ifstream in(statePath_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("accounts")) {
            std::cerr << "sandbox: " << statePath_ << " is not a sandbox state; leaving it alone\n";
            return false;
        }
        state_ = std::move(parsed);
    } else {
        state_ = nlohmann::json::object();
    }
    seedDefaults();
    saveIfChanged();
    return true;
}

void World::seedDefaults() {
    auto fill = [&](const char* key, nlohmann::json value) {
        if (!state_.contains(key)) {
            state_[key] = std::move(value);
            dirty_ = true;
        }
    };
    fill("format", 1);
    fill("nextTeamId", 10001);
    fill("accounts", nlohmann::json::object());
    fill("clubs", nlohmann::json::object());
    fill("web", {{"code_version", "1.0.0"},
                 {"res_version", "1.0.0.0"},
                 {"code_url", ""},
                 {"web_url", "https://example.invalid/dugout"},
                 {"assistant_url", ""}});
    fill("servers", nlohmann::json::parse(kServers));
    fill("notices", nlohmann::json::parse(kNotices));
    auto settings = nlohmann::json::parse(kSettings);
    for (auto& row : settings) {
        row["value"] = row["value"].dump();
    }
    fill("settings", std::move(settings));
    fill("versionGifts", nlohmann::json::object());
    fill("activityConfigs", activityConfigs(now()));
    if (!state_["accounts"].contains("veteran")) {
        Clubs::makeVeteran(*this);
        dirty_ = true;
    }
}

nlohmann::json World::setting(int id) const {
    const auto rows = state_.find("settings");
    if (rows == state_.end() || !rows->is_array()) return nlohmann::json::object();
    for (const auto& row : *rows) {
        if (!row.is_object() || row.value("id", 0) != id) continue;
        const auto& v = row.contains("value") ? row["value"] : nlohmann::json();
        auto value = v.is_string() ? nlohmann::json::parse(v.get<std::string>(), nullptr, false) : v;
        return value.is_object() ? value : nlohmann::json::object();
    }
    return nlohmann::json::object();
}

void World::saveIfChanged() {
    if (!dirty_ || statePath_.empty()) {
        dirty_ = false;
        return;
    }
    dirty_ = false;
    // Written beside the file and renamed over it, so a reader never sees half a state.
    auto tmp = statePath_;
    tmp += ".tmp";
    auto text = state_.dump(1);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    for (std::size_t done = 0; ok && done < text.size();) {
        auto n = ::write(fd, text.data() + done, text.size() - done);
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    if (fd >= 0) {
        ok = ::close(fd) == 0 && ok;
    }
    if (!ok || std::rename(tmp.c_str(), statePath_.c_str()) != 0) {
        std::perror("sandbox: saving the state");
        std::remove(tmp.c_str());
    }
}

std::int64_t World::now() const {
    if (fixedClock_) {
        return *fixedClock_;
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string World::absoluteUrl(const std::string& url) const {
    return url.starts_with('/') ? webRoot_ + url : url;
}

void World::absolutePortraits(nlohmann::json& message) const {
    if (message.is_array()) {
        for (auto& item : message) absolutePortraits(item);
        return;
    }
    if (!message.is_object()) return;
    for (auto& [key, value] : message.items()) {
        if ((key == "figureurl" || key == "userTeamFigureURL") && value.is_string())
            value = absoluteUrl(value.get<std::string>());
        else
            absolutePortraits(value);
    }
}

long long World::random(long long lo, long long hi) {
    if (hi <= lo) {
        return lo;
    }
    return std::uniform_int_distribution<long long>(lo, hi)(rng_);
}

nlohmann::json& World::account(const std::string& name) {
    auto& accounts = state_["accounts"];
    if (!accounts.contains(name)) {
        accounts[name] = {{"teams", nlohmann::json::array()}, {"lastServer", ""}};
        dirty_ = true;
    }
    return accounts[name];
}

nlohmann::json* World::club(std::int64_t teamId) {
    auto& clubs = state_["clubs"];
    auto it = clubs.find(std::to_string(teamId));
    return it == clubs.end() ? nullptr : &*it;
}

std::int64_t World::createClub(const std::string& accountName, const std::string& teamName, int lineupId) {
    auto teamId = state_["nextTeamId"].get<std::int64_t>();
    state_["nextTeamId"] = teamId + 1;
    state_["clubs"][std::to_string(teamId)] = Clubs::newClub(*this, accountName, teamId, teamName, lineupId);
    account(accountName)["teams"].push_back(teamId);
    dirty_ = true;
    return teamId;
}

void World::record(nlohmann::json entry) {
    entry["seq"] = ++receivedSeq_;
    received_.push_back(std::move(entry));
    if (received_.size() > kMaxReceived) {
        received_.pop_front();
    }
}

nlohmann::json World::received(const std::string& serviceId) const {
    auto list = nlohmann::json::array();
    for (const auto& entry : received_) {
        if (serviceId.empty() || entry.value("si", "") == serviceId || entry.value("path", "") == serviceId) {
            list.push_back(entry);
        }
    }
    return list;
}

std::optional<World::Fault> World::takeFault(const std::string& serviceId) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (!it->service.empty() && it->service != serviceId) {
            continue;
        }
        Fault fault = *it;
        if (--it->count <= 0) {
            faults_.erase(it);
        }
        return fault;
    }
    return std::nullopt;
}

}  // namespace sandbox
