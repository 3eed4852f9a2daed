/*
 * Formats a player as one line for the ability log. It leaves out logoId, height, weight and exp,
 * so two players differing only in those print alike.
 */
#include "soccerengine/domain/TeamPlayer.h"

#include <fmt/format.h>

namespace soccerengine::domain {

std::string TeamPlayer::toString() const {
    return fmt::format(
        "TeamPlayer[playerId:{},grade:{},name:{},quality:{},order:{},shoot:{},breakThrough:{},pass:{},velocity:{},"
        "interception:{},slideTackle:{},save:{},hitOut:{},trainPoint:{},cap:{}]",
        playerId, grade, name, quality, order, shoot, breakThrough, pass, velocity, interception, slideTackle, save,
        hitOut, trainPoint, cap);
}

}  // namespace soccerengine::domain
