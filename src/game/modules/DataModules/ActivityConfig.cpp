/*
 * Builds activity records from server objects. For a switch record, the two cron texts are reduced
 * to a time of day and then placed on the local calendar day of the server time passed in, which
 * gives the daily window in milliseconds. A bad cron text or unreadable settings fail that one
 * record, and getList goes on with the rest. Activity-centre entries are plain copies of the
 * server's fields, with no such checks.
 */
#include "game/modules/DataModules/ActivityConfig.h"

#include <charconv>
#include <cstdint>
#include <ctime>

#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace dugout {

namespace {

constexpr const char* kCronError = "cron is error";

// Reads the digits at the front and ignores what follows: "30/5" gives 30. A field without a
// leading number, such as "*", gives 0, as does one too large for an int.
int leadingNumber(const std::string& part) {
    int n = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
    return ec == std::errc() ? n : 0;
}

// `serverNowMs` with its local time of day replaced by `at`; date and milliseconds stay.
std::int64_t onSameDay(std::int64_t serverNowMs, const CronTime& at) {
    const std::time_t seconds = static_cast<std::time_t>(serverNowMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = at.hour;
    local.tm_min = at.minute;
    local.tm_sec = at.seconds;
    // The flag filled in by localtime_r belongs to the old hour. With -1, mktime works out
    // daylight saving for the new one; otherwise the result could be an hour off on a day when the
    // clocks change.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local)) * 1000 + serverNowMs % 1000;
}

}  // namespace

// "0 30 20 * * ?" gives 20:30:00. Only the number of fields can fail; their content cannot, since
// an unreadable one counts as 0.
Result<CronTime> CronTime::parse(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t blank = text.find(' ', from);
        // For the last field `blank` is npos, and the difference is still larger than what
        // remains, so substr takes the rest of the text.
        parts.push_back(text.substr(from, blank - from));
        if (blank == std::string::npos) break;
        from = blank + 1;
    }
    if (parts.size() < 6) return Result<CronTime>::failure(kCronError);
    CronTime at;
    at.seconds = leadingNumber(parts[0]);
    at.minute = leadingNumber(parts[1]);
    at.hour = leadingNumber(parts[2]);
    return Result<CronTime>::success(at);
}

Result<ActivityConfig> ActivityConfig::getData(const Value& obj, std::int64_t serverNowMs) {
    ActivityConfig ac;
    ac.id = obj["id"].asInt();
    ac.openActivity = obj["openActivity"].asInt();
    // A missing bound is an invalid date: no moment lies inside a window that has one.
    ac.openStartTime = obj.has("openStartTime") ? obj["openStartTime"].asInt64() : INT64_MAX;
    ac.openEndTime = obj.has("openEndTime") ? obj["openEndTime"].asInt64() : INT64_MIN;
    auto start = CronTime::parse(obj["startTime"].asString());
    auto end = CronTime::parse(obj["endTime"].asString());
    ac.startTime = obj["startTime"].asString();
    ac.endTime = obj["endTime"].asString();
    if (!start || !end) return Result<ActivityConfig>::failure(kCronError);
    ac.limitGread = obj["limitGread"].asInt();
    ac.activating = obj["activating"].asBool();
    ac.iconIndex = obj["iconIndex"].asInt();
    ac.order = obj["order"].asInt();
    // Both ends use the same server time, so they fall on the same date unless an hour such as 24
    // makes mktime roll over to the next day.
    ac.startDataTime = onSameDay(serverNowMs, start.value);
    ac.endDataTime = onSameDay(serverNowMs, end.value);
    ac.name = obj["name"].asString();
    ac.dropDescription = obj["dropDescription"].asString();
    ac.description = obj["description"].asString();
    // Settings sent with any other code are not parsed, so bad JSON there cannot fail the record;
    // a null here leaves the field null.
    if (!obj["activityConfig"].isNull() && hasSettings(ac.openActivity)) {
        auto settings = json::parse(obj["activityConfig"].asString());
        if (!settings) return Result<ActivityConfig>::failure(kCronError);
        ac.activityConfig = std::move(settings.value);
    }
    return Result<ActivityConfig>::success(std::move(ac));
}

std::vector<ActivityConfig> ActivityConfig::getList(const Value& list, std::int64_t serverNowMs) {
    std::vector<ActivityConfig> records;
    for (const auto& obj : list.elements()) {
        auto ac = getData(obj, serverNowMs);
        if (!ac) {
            // The code is read from the server object because no record was built to ask.
            log::warn("activity", "activity {} left out: {}", obj["openActivity"].asInt(), ac.error);
            continue;
        }
        records.push_back(std::move(ac.value));
    }
    return records;
}

// Only builds the entry; putting it into activeList is left to the caller. Its activityConfig
// stays the text as sent, unlike the parsed value in ActivityConfig.
std::shared_ptr<ActivityCenter> ActiveCenterManager::createActivityCenter(const Value& obj) {
    auto ac = std::make_shared<ActivityCenter>();
    ac->id = obj["id"].asInt();
    ac->name = obj["name"].asString();
    ac->status = obj["status"].asInt();
    ac->description = obj["description"].asString();
    ac->rewardDescription = obj["rewardDescription"].asString();
    ac->activityConfig = obj["activityConfig"].asString();
    ac->order = obj["order"].asInt();
    ac->position = obj["position"].asInt();
    ac->isClearOlddata = obj["clearOlddata"].asBool();
    ac->startTime = obj["startTime"].asInt64();
    ac->endTime = obj["endTime"].asInt64();
    ac->createTime = obj["createTime"].asInt64();
    ac->updateTime = obj["updateTime"].asInt64();
    ac->displayStartTime = obj["displayStartTime"].asInt64();
    ac->displayEndTime = obj["displayEndTime"].asInt64();
    // An entry without this key counts as 1, the field's own default, while a 0 that was sent
    // stays 0.
    ac->inCenter = obj.has("inCenter") ? obj["inCenter"].asInt() : 1;
    ac->firstCharges = obj["firstCharges"];
    return ac;
}

}  // namespace dugout
