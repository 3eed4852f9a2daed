// The veteran's world as the sandbox builds it, asked in-process: the screens' fixtures seat the club, its
// squad, formations, coach, equipment and friends from the answers the sandbox gives the veteran, so that
// every picture of the club shows the one club that a played game shows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/data/Value.h"

namespace dugout {
class GameManager;
}

namespace dugout::test::veteran {

// The body (`rsp`) of the sandbox's answer to the veteran's request, as the client receives it. Each
// answer is given by a world as the sandbox starts it, so that no fixture sees what another has asked.
// `params` is the request's parameters as JSON text.
Value answer(const std::string& serviceId, const std::string& params = "{}");
// The bodies of the answers to requests made one after another in one such world, in order: for a screen that
// shows what a request leaves behind (a match started, then its description).
Value answers(const std::vector<std::pair<std::string, std::string>>& requests);

// Seats the veteran as the session load does, on every manager the game manager holds: the team login
// (the server's settings, club, statistics, squad, fragments, stages), the formations, the coach in use, the equipment
// and the friends.
void seatWorld(GameManager& gm);

// Seats only the veteran's squad, its formations, its equipment and its coach, and the club's strength, salary and
// formation in use: for a screen whose fixture keeps its own progress and figures beside them.
void seatSquad(GameManager& gm);

// A club made new, as the sandbox makes one for an account that has none (named kNewClubName) and sends it
// at its first login: for a screen that shows a club at its first level, with a new club's purse and squad.
inline constexpr const char* kNewClubName = "新人球队";
Value newClubAnswer(const std::string& serviceId, const std::string& params = "{}");
// The bodies of the new club's answers to requests made one after another in one world, in order (its first
// match started, then its description).
Value newClubAnswers(const std::vector<std::pair<std::string, std::string>>& requests);
Value newClubLogin();
// Seats that new club as the session load does: the server's settings, the club, its statistics, squad,
// stages, formations, props and friends; it has no coach and no equipment.
void seatNewClub(GameManager& gm);

// The manager face number (1 to 12) of a portrait address that the sandbox gives a club.
int faceOf(const std::string& figureUrl);

}  // namespace dugout::test::veteran
