// The shapes of a club in the saved state (team, statistics, squad, fragments, lists) and the login
// snapshot made from them. A new club starts small; the account "veteran" owns one with every feature
// open and something in every list that the tables can fill.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

class World;

class Clubs {
public:
    // Clubs of the accounts the sandbox plays itself: the player's rivals, the arena's and the rankings'.
    static bool isComputer(const std::string& account);
    // The manager's picture of a club, a path at the web side's root; one of kManagerFaces faces.
    static constexpr int kManagerFaces = 12;
    static std::string figureOf(std::int64_t teamId);
    // Stamina comes back a point each recovery period (the settings' "timePerRecover" minutes) up to the
    // maximum: the points due by now are added, and the time of the next one is kept while it is below.
    static void settleStamina(World& world, nlohmann::json& club);
    // The day's counts come back whole on each new day of the server clock (and at a club's making): the
    // arena's challenges and its refills, the ladder's challenges, the friendly matches, the stamina
    // refills bought and (from the day after its making) the normal pack's free draws. A challenge count above the
    // day's, from arena tickets, is kept. Gives whether a new day began; a clock set back to an earlier day begins
    // none.
    static bool settleDay(World& world, nlohmann::json& club);
    static constexpr int kArenaRefillsADay = 10, kFriendlyMatchesADay = 10;
    static nlohmann::json newClub(World& world, const std::string& account, std::int64_t teamId,
                                  const std::string& teamName, int lineupId);
    static void makeVeteran(World& world);
    // The squad a player's own new club starts with: an eleven of the roles of its formation and a bench.
    static void giveFirstSquad(World& world, nlohmann::json& club);

    // A card's strength for a role (0 keeper, 1 back, 2 midfield, 3 forward; -1 for its own position), in
    // the units of its `cap`, a hundred times the strength shown. A role weighs its own group of attributes
    // by 0.3, the keeping group (for a keeper, the attacking one) by 0.05 and the other two by 0.1 each, and
    // the sum is rounded up; any other role is worth nothing. The client reads a card's strength without
    // its equipment by the same rule, so every figure the sandbox sends agrees with the screens.
    static long long cardStrength(const nlohmann::json& card, int role = -1);

    // A copy of the card with the attributes of the pieces it wears added (a piece exclusive to the card's
    // footballer at the exclusive rate in per mille), truncated to whole numbers.
    static nlohmann::json withEquipment(const World& world, const nlohmann::json& club, const nlohmann::json& card);

    // A squad card for a catalogue player, as the server sends cards.
    static nlohmann::json card(World& world, std::int64_t teamId, const nlohmann::json& catalogueRow, int grade);

    // What a card gives the card that consumes it in training: an ordinary card its worth by quality and
    // grade, a baby card (catalogue type 2) much more, whatever its grade.
    static long long outExp(const nlohmann::json& catalogueRow, int grade);
    // Gives every card of the club that a state saved before cards had their worth what it gives in training.
    static void valueCards(World& world, nlohmann::json& club);
    // The experience a card needs in all to stand at a grade: 100 for each grade above the first.
    static long long gradeExp(int grade);
    // Adds experience to a card as training does: it rises while its experience passes the next grade's
    // threshold, up to its maximum level (where the experience stops at that level's threshold), and each
    // grade gained adds to its four group values their share of the quality's growth. Gives the grades gained.
    static int growCard(World& world, const nlohmann::json& club, nlohmann::json& card, long long experience);

    // The catalogue's players as plain objects, the form that card() takes.
    static nlohmann::json catalogue(const World& world);

    // The club's strength and salary in use, from the eleven of the lineup in use (the cards' currPosition).
    static void countLineupInUse(const World& world, nlohmann::json& club);
    // The club's strength for an eleven in its formation in use, as every screen shows a club's strength:
    // each card with the pieces it wears (an exclusive piece on its own footballer counts at the exclusive
    // rate), weighed by its slot's role and the formation's level, then the morale boost and the coach's
    // bonus for the formation, then the player combinations the eleven completes. `cardOnSlot(slot)` gives
    // the card on each slot 1 to 11, or null for an empty one.
    static long long elevenStrength(const World& world, const nlohmann::json& club,
                                    const std::function<const nlohmann::json*(int)>& cardOnSlot);

    // The crest of a computer club, by any number of its own (its id, its place): one of the logo table's
    // crests that no player's club starts in, so that a rival never wears the veteran's crest nor one a new
    // club chooses at its making. Numbers in a row give different crests, kComputerLogos of them.
    static constexpr int kComputerLogos = 31;
    static int computerLogo(long long n);

    // The names of the computer clubs that the sandbox makes beyond its few fixed ones: a place and a
    // nickname, each pair given once, so that no two clubs share a name. The first 256 are the career's
    // stage rivals (stage id n is name n, the all-star stages after the leagues); the rest go to the clubs
    // the ladder makes, one at a time as they are first met (`freshComputerName`).
    static constexpr int kComputerNames = 480, kStageNames = 256;
    static std::string computerName(int n);
    // The place of a name in that table, or -1 for any other name.
    static int computerNameIndex(const std::string& name);
    // The next name of the table's second part that no club of the world holds yet.
    static std::string freshComputerName(World& world);
    // A club of a computer account, made on first use apart from the world's draws (so that asking for it
    // changes no match or draw that follows), its squad as strong as `strength` and wearing `logoId`; later
    // calls give the same club, whatever they pass. Gives the club's record.
    static const nlohmann::json& computerClub(World& world, const std::string& account, const std::string& name,
                                              long long strength, int logoId, int lineupId = 1);

    // The world's strongest clubs, of computer accounts made on first use: the rankings, the arena's top ten
    // and the ladder's rankings list them, and their cards open. Place i from 0 (strongest) to kFieldSize - 1;
    // gives the club's record.
    static constexpr int kFieldSize = 12;
    static const nlohmann::json& fieldClub(World& world, int i);
    // The world's clubs ranked by `score` of their records, the field's first ten always among them: the
    // highest first, an equal score by the older club first. Each entry is a club's id and its place.
    static std::vector<std::pair<std::int64_t, int>> ranked(
        World& world, const std::function<long long(const nlohmann::json& team)>& score);
    // A club's place by strength in that ranking: one place for a club, whether the login, its card or the
    // strength ranking tells it.
    static int strengthPlace(World& world, std::int64_t teamId);

    // Raises (or lowers) every card's attributes in proportion, so that the club's strength comes near
    // `target`; the club's record then shows the strength its squad really has.
    static void strengthenTo(const World& world, nlohmann::json& club, long long target);

    // The morale boost, set on the club when the boosting is finished: it counts in the club's strength
    // until the next match ends or its half hour runs out. Ends a running boost when `matchOver` or its
    // time has come, putting the club and its coach in use back to no boost; true when it did.
    static constexpr long long kBoostMs = 30LL * 60 * 1000;
    // The boosts a coach allows at a time: a hundred paid with coupons, ten with coins.
    static constexpr int kCouponBoosts = 100, kCoinBoosts = 10;
    static bool endBoost(nlohmann::json& club, long long now, bool matchOver);

    // The reply body of the team login.
    static nlohmann::json snapshot(World& world, const nlohmann::json& club);

    static constexpr const char* kVeteran = "veteran";
    static constexpr int kVeteranGrade = 60;
    // The veteran's purse as a long-played club holds it at his first login: rich, but a sum earned rather
    // than a round one. It includes what his away report tells: coins his players earned helping friends,
    // less what a friend's win took, and arena points won meanwhile.
    static constexpr long long kVeteranCoins = 8640250;
    static constexpr long long kVeteranAssistCoins = 1200, kVeteranLostCoins = 300, kVeteranAwayArenaPoints = 36;
    // Days 1 to 3 of the sign-in cycle, today's included.
    static constexpr long long kVeteranSignStreak = 7;
    // What the away report tells has happened to the club since its last login, paid as it is told: the coins
    // earned helping friends, less those a friend's win took, and the arena points won. Called at login,
    // before the report goes out with the club.
    static void settleAwayReport(nlohmann::json& club);
    // The online gift's clock runs only while the club plays. The server keeps the seconds still to go; a
    // login starts the count for its connection and sends what is left in whole minutes, rounded up so the
    // gift never falls due before its time; the end of that connection stops it. A count that no end
    // stopped (the server went down meanwhile) is settled at the next login up to the club's last
    // heartbeat, so the time away is not counted as played.
    static void startOnlineGift(World& world, nlohmann::json& club, std::uint64_t connection);
    static void stopOnlineGift(World& world, nlohmann::json& club, std::uint64_t connection);
    // A newly offered gift of this many minutes, counted from now on the same connection.
    static void offerOnlineGift(World& world, nlohmann::json& club, int minutes);
    // The club is still online at this moment.
    static void seenOnline(World& world, nlohmann::json& club);
    static constexpr int kVeteranCoupons = 52680;
};

}  // namespace sandbox
