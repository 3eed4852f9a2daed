/*
 * Sends the lineup requests, some with a merge of the answer and some without. getLineups,
 * getLineup, saveLineupAllPlayerPosition and upgradeTactics wrap the answer with mergedReply under
 * the request's name; the others give it to the caller's reply alone.
 */
#include "services/LineupService.h"

namespace dugout {

void LineupService::getLineups(Reply success) {
    invoke("LineupService.getLineups", Value::object(),
           mergedReply("LineupService.getLineups", {}, std::move(success)));
}

void LineupService::saveLineupAllPlayerPosition(const Value& playerPosition, Reply success) {
    invoke("LineupService.saveLineupAllPlayerPosition", Value::object({{"playerPosition", playerPosition}}),
           mergedReply("LineupService.saveLineupAllPlayerPosition", {}, std::move(success)));
}

// No caller's reply is taken, so the place for one in mergedReply stays empty.
void LineupService::upgradeTactics(const Value& type) {
    invoke("LineupService.upgradeTactics", Value::object({{"type", type}}),
           mergedReply("LineupService.upgradeTactics", {}, {}));
}

// The answer is not merged here, so the caller's reply is the one place to react to it.
void LineupService::updateCurrentLineup(const Value& type, Reply success) {
    invoke("LineupService.updateCurrentLineup", Value::object({{"type", type}}), std::move(success));
}

// The key names differ from the parameters: frindID is sent as frmTmId and fplID as id.
void LineupService::updateLineupPosition(const Value& type, const Value& position, const Value& frindID,
                                         const Value& fplID, Reply success) {
    invoke("LineupService.updateLineupPosition",
           Value::object({{"type", type}, {"position", position}, {"frmTmId", frindID}, {"id", fplID}}),
           std::move(success));
}

void LineupService::getLineup(const Value& type, Reply success) {
    invoke("LineupService.getLineup", Value::object({{"type", type}}),
           mergedReply("LineupService.getLineup", {}, std::move(success)));
}

void LineupService::getAllLineupPlayerPosition(Reply success) {
    invoke("LineupService.getAllLineupPlayerPosition", Value::object(), std::move(success));
}

}  // namespace dugout
