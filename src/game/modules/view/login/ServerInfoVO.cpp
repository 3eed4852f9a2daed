/*
 * Turns one JSON entry of the server list into a record. getData() starts from a record with
 * default values and lets reset() lay the entry's keys over it, so a key the entry lacks keeps its
 * default.
 */
#include "game/modules/view/login/ServerInfoVO.h"

namespace dugout {

std::shared_ptr<ServerInfoVO> ServerInfoVO::getData(const Value& obj) {
    auto record = std::make_shared<ServerInfoVO>();
    reset(*record, obj);
    return record;
}

void ServerInfoVO::reset(ServerInfoVO& record, const Value& obj) {
    auto text = [&](std::string_view key, std::string& field) {
        if (obj.has(key)) field = obj[key].asString();
    };
    auto number = [&](std::string_view key, int& field) {
        if (obj.has(key)) field = obj[key].asInt();
    };
    text("id", record.id);
    text("name", record.name);
    number("manageStatus", record.manageStatus);
    text("addr", record.addr);
    number("port", record.port);
    text("config", record.config);
    number("runStatus", record.runStatus);
    text("version", record.version);
    text("targetId", record.targetId);
    text("oldName", record.oldName);
    text("description", record.description);
    number("region", record.region);
    // isFull() compares the two counts, so they change as a pair: an object with onlineCount 900
    // but no maxCount leaves both as they were.
    if (obj.has("maxCount")) {
        record.maxCount = obj["maxCount"].asInt();
        record.onlineCount = obj["onlineCount"].asInt();
    }
    if (obj.has("isSuggest")) record.isSuggest = obj["isSuggest"].asBool();
    number("sort", record.sort);
}

}  // namespace dugout
