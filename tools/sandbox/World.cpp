/*
 * Keeps the sandbox's state in one JSON document, held in memory and mirrored to a file. load()
 * reads or creates the document, seedDefaults() adds the top-level keys it lacks, and the account
 * and club methods then hand out references or pointers straight into it. Code that changes the
 * document marks it dirty, and saveIfChanged() writes it out when that mark is set. load() has to
 * come first, since createClub() reads a team number that the defaults supply. The log of received
 * calls and the planned faults are kept outside the document, so they are not saved with it.
 */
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

// Cap on the log that record() fills; beyond it the oldest entry goes for each new one.
constexpr std::size_t kMaxReceived = 20000;

// Servers offered in the list; the web side fills in the loopback address and the game port. The two
// entries differ only in their message type, so a player can try either.
const char* const kServers = R"([
  {"id": "1", "name": "绿茵一区", "manageStatus": 1, "runStatus": 1, "region": 1, "isSuggest": true,
   "maxCount": 3000, "onlineCount": 86, "version": "", "targetId": "", "oldName": "", "description": "",
   "messageType": 1},
  {"id": "2", "name": "绿茵二区", "manageStatus": 2, "runStatus": 2, "region": 1, "isSuggest": true,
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

}  // namespace

namespace {

// The switches of the timed activities every club sees: open from a week ago for a month, each with its
// daily window as six-field cron texts, and the settings of the codes that carry them as JSON text.
nlohmann::json activityConfigs(std::int64_t now) {
    // The 64-bit type matters below: a day is 86,400,000 ms, and 30 of them make 2,592,000,000,
    // more than a 32-bit int holds.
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
        // Braced initialisers run left to right, so id++ has taken effect by the time "order"
        // reads id: the first row gets id 1 and order 2.
        nlohmann::json row = {{"id", id++},
                              {"openActivity", r.code},
                              {"name", r.name},
                              {"description", std::string(r.name) + "火热进行中"},
                              {"dropDescription", r.code < 100 ? "掉落：金币、经验、球员卡" : ""},
                              {"activating", true},
                              {"openStartTime", now - 7 * day},
                              {"openEndTime", now + 30 * day},
                              {"startTime", "0 0 10 * * ?"},
                              {"endTime", "0 0 22 * * ?"},
                              {"limitGread", 1},
                              {"iconIndex", r.code % 10},
                              {"order", id}};
        // The settings stay a string inside the row and are not parsed here; a row with null
        // settings has no "activityConfig" key at all.
        if (r.settings) row["activityConfig"] = r.settings;
        list.push_back(std::move(row));
    }
    return list;
}

}  // namespace

// Draws repeat for the same seed as long as random() is called in the same order with the same
// bounds.
World::World(std::filesystem::path statePath, Tables tables, std::uint64_t seed)
    : statePath_(std::move(statePath)), tables_(std::move(tables)), rng_(seed), sweep_(std::make_unique<Sweep>()) {}

// Defined here, where Sweep.h is included, because destroying sweep_ needs the complete type.
World::~World() = default;

// A missing or empty file starts a new world. A file with other content must parse to an object
// with "accounts"; if not, load() returns false before anything is seeded or saved, which keeps
// that file as it was.
bool World::load() {
    std::error_code ec;
    if (!statePath_.empty() && std::filesystem::exists(statePath_, ec) &&
        std::filesystem::file_size(statePath_, ec) > 0) {
        std::ifstream in(statePath_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions turned off, bad JSON comes back as a discarded value, which the next
        // check catches.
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
    // Fills a key only when it is absent, so saved values survive a restart and an older state
    // gains keys added since. The check is on the top level alone: an existing "web" object is
    // kept as it is, even if it lacks one of the fields below.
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
    // The server's settings are its configuration, not a club's state: they are read from the settings
    // table at every start, so that a saved world follows the table and every price it charges is the one
    // the client is sent to quote.
    nlohmann::json settings = nlohmann::json::array();
    for (const auto& row : tables_.rows("t_config")) {
        settings.push_back({{"id", row.number("id", 0)}, {"value", row.text("value", 1)}});
    }
    // Compared first, so an unchanged table causes no write. In a new world the missing key reads
    // as null, which differs even from an empty array, so "settings" is then stored in any case.
    if (state_.value("settings", nlohmann::json()) != settings) {
        state_["settings"] = std::move(settings);
        dirty_ = true;
    }
    fill("versionGifts", nlohmann::json::object());
    // The opening dates count from the start that first fills this key; later starts keep the
    // stored ones.
    fill("activityConfigs", activityConfigs(now()));
    // Comes last, so the club is built in a world whose default keys and settings are already in
    // place.
    if (!state_["accounts"].contains("veteran")) {
        Clubs::makeVeteran(*this);
        dirty_ = true;
    }
}

// The first row with the id decides. A value held as text is parsed as JSON, so "20" gives the
// number 20, while text that is not JSON gives null, the same result as an unknown id.
nlohmann::json World::settingValue(int id) const {
    const auto rows = state_.find("settings");
    if (rows == state_.end() || !rows->is_array()) return nlohmann::json();
    for (const auto& row : *rows) {
        if (!row.is_object() || row.value("id", 0) != id) continue;
        const auto& v = row.contains("value") ? row["value"] : nlohmann::json();
        auto value = v.is_string() ? nlohmann::json::parse(v.get<std::string>(), nullptr, false) : v;
        return value.is_discarded() ? nlohmann::json() : value;
    }
    return nlohmann::json();
}

// Numbers, arrays and null all become an empty object here, so callers can look up fields without
// checking the type.
nlohmann::json World::setting(int id) const {
    auto value = settingValue(id);
    return value.is_object() ? value : nlohmann::json::object();
}

// Without a state path the world lives in memory alone, and the mark is simply cleared.
void World::saveIfChanged() {
    if (!dirty_ || statePath_.empty()) {
        dirty_ = false;
        return;
    }
    dirty_ = false;
    // Written beside the file and renamed over it, so a reader never sees half a state.
    auto tmp = statePath_;
    // The suffix keeps the temporary file in the same directory, and so on the same file system,
    // which rename() needs to replace the state in one step.
    tmp += ".tmp";
    auto text = state_.dump(1);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    // write() may take fewer bytes than asked, so the loop goes on from the count already done; a
    // result of zero or less ends it as a failure.
    for (std::size_t done = 0; ok && done < text.size();) {
        auto n = ::write(fd, text.data() + done, text.size() - done);
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    // Flushed to disk before the rename, so that the new name does not come to point at data still
    // unwritten after a crash.
    ok = ok && ::fsync(fd) == 0;
    if (fd >= 0) {
        // close() stands left of the && so that it runs even after a failed write, and the
        // descriptor is not leaked.
        ok = ::close(fd) == 0 && ok;
    }
    // On failure the temporary file is removed and the previous state file stays in place.
    if (!ok || std::rename(tmp.c_str(), statePath_.c_str()) != 0) {
        std::perror("sandbox: saving the state");
        std::remove(tmp.c_str());
    }
}

// Milliseconds since the Unix epoch, or the fixed time for as long as one is set.
std::int64_t World::now() const {
    if (fixedClock_) {
        return *fixedClock_;
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A path such as "/notice/1.html" gets the web root in front; other text, the empty string
// included, passes unchanged.
std::string World::absoluteUrl(const std::string& url) const {
    return url.starts_with('/') ? webRoot_ + url : url;
}

// Walks the whole message in place, to any depth. Strings under other keys are left alone, and a
// portrait key whose value is not a string is searched like any other value.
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

// Both ends are included: random(1, 6) can give 1 and 6. An empty or reversed range returns lo
// without using up a draw.
long long World::random(long long lo, long long hi) {
    if (hi <= lo) {
        return lo;
    }
    return std::uniform_int_distribution<long long>(lo, hi)(rng_);
}

// Creates the account on first mention, so a mere lookup of an unknown name also changes the
// state.
nlohmann::json& World::account(const std::string& name) {
    auto& accounts = state_["accounts"];
    if (!accounts.contains(name)) {
        accounts[name] = {{"teams", nlohmann::json::array()}, {"lastServer", ""}};
        dirty_ = true;
    }
    return accounts[name];
}

// Clubs are keyed by the team number as text, since JSON object keys are strings: 10001 is found
// under "10001". An unknown number gives null, and nothing is created.
nlohmann::json* World::club(std::int64_t teamId) {
    auto& clubs = state_["clubs"];
    auto it = clubs.find(std::to_string(teamId));
    return it == clubs.end() ? nullptr : &*it;
}

std::int64_t World::createClub(const std::string& accountName, const std::string& teamName, int lineupId) {
    auto teamId = state_["nextTeamId"].get<std::int64_t>();
    state_["nextTeamId"] = teamId + 1;
    // The club goes under its text key, while the account's "teams" list below holds the same id
    // as a number.
    state_["clubs"][std::to_string(teamId)] = Clubs::newClub(*this, accountName, teamId, teamName, lineupId);
    account(accountName)["teams"].push_back(teamId);
    dirty_ = true;
    return teamId;
}

void World::record(nlohmann::json entry) {
    // Numbers start at 1 and go on rising when old entries are dropped, so after 20,001 records
    // the log runs from 2 to 20001.
    entry["seq"] = ++receivedSeq_;
    received_.push_back(std::move(entry));
    if (received_.size() > kMaxReceived) {
        received_.pop_front();
    }
}

nlohmann::json World::received(const std::string& serviceId) const {
    auto list = nlohmann::json::array();
    for (const auto& entry : received_) {
        // The name may match either an entry's "si" or its "path"; an empty name returns the whole
        // log, oldest first.
        if (serviceId.empty() || entry.value("si", "") == serviceId || entry.value("path", "") == serviceId) {
            list.push_back(entry);
        }
    }
    return list;
}

// Uses up one turn of the first fault that fits; a fault with an empty service fits every call. A
// count of 3 serves three matching calls and is then removed, and the order of the list decides
// when several fit.
std::optional<World::Fault> World::takeFault(const std::string& serviceId) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (!it->service.empty() && it->service != serviceId) {
            continue;
        }
        // Copied before the count drops, because erase() may destroy the element; the caller sees
        // the count as it was before this turn.
        Fault fault = *it;
        if (--it->count <= 0) {
            faults_.erase(it);
        }
        return fault;
    }
    return std::nullopt;
}

}  // namespace sandbox
