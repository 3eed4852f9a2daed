/*
 * Fetches the ladder's data, and a part of its information chosen by type, start and num, under
 * the GamePracticetService prefix, which differs from the class name.
 */
#include "services/PracticetService.h"

namespace dugout {

void PracticetService::getGamePracticetData(Reply success) {
    invoke("GamePracticetService.getGamePracticetData", Value::object(), std::move(success));
}

void PracticetService::getGamePracticetInfo(const Value& type, const Value& start, const Value& num, Reply success) {
    invoke("GamePracticetService.getGamePracticetInfo", Value::object({{"type", type}, {"start", start}, {"num", num}}),
           std::move(success));
}

}  // namespace dugout
