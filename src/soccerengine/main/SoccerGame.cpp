/*
 * Checks the match input, builds the match world from it and plays it round by round. The
 * constructor refuses bad input before it creates anything, then makes the pitch, hands its
 * pointer to the teams, ball and referee, and links them all through the setup calls before the
 * first states are entered. From then on update only passes control to the pitch, until the pitch
 * reports its end state.
 */
#include "soccerengine/main/SoccerGame.h"

#include <array>

#include <fmt/format.h>

#include "soccerengine/main/Referee.h"
#include "soccerengine/main/SoccerBall.h"
#include "soccerengine/main/SoccerPitch.h"
#include "soccerengine/main/SoccerTeam.h"

namespace soccerengine {

namespace {

// The set pieces ask for players by order and the formation tables place orders 1 to 11: a side that lacks
// one, or has one twice, cannot be played.
std::string checkSide(const char* side, const domain::PKGameInitTeamInfo& info) {
    // A negative strength would turn the stronger side's speed bonus into a penalty and its ratios upside down.
    if (info.team.cap < 0) return fmt::format("{} side: strength {} is negative", side, info.team.cap);
    // Indexed by the order itself, so slot 0 stays unused.
    std::array<int, 12> seen{};
    for (const domain::TeamPlayer& p : info.playerList) {
        // Players with order 0 or below are not starters; they are neither counted nor limited in
        // number.
        if (p.order <= 0) continue;
        // Has to come before the count below, where order 12 would index past the end of the
        // array.
        if (p.order > 11) return fmt::format("{} side: player {} has order {}, beyond 11", side, p.playerId, p.order);
        if (++seen[p.order] > 1) return fmt::format("{} side: order {} is given twice", side, p.order);
    }
    // Duplicates are already ruled out, so finding each order here proves that it is given exactly
    // once.
    for (int order = 1; order <= 11; ++order)
        if (seen[order] == 0) return fmt::format("{} side: nobody has order {}", side, order);
    return {};
}

}  // namespace

// Reports one problem at a time: the away side is looked at only when the home side passes.
std::string SoccerGame::checkInput(const domain::PKGameInitInfo& info) {
    std::string error = checkSide("home", info.homeTeamInfo);
    if (error.empty()) error = checkSide("away", info.awayTeamInfo);
    return error;
}

// Takes in the whole list, players without a starting order included. Each model chosen lies
// within the 1 to 11 that the formation tables accept, and an unknown type gets model 3.
domain::PKLineup SoccerGame::getPKLineup(int lineupType, const std::vector<domain::TeamPlayer>& players) {
    domain::PKLineup lineup;
    for (const domain::TeamPlayer& p : players)
        lineup.getPlayers().put(p.playerId, domain::PKLineupPlayer(p.playerId, p.order));
    lineup.setLineupType(lineupType);
    switch (lineupType) {
        case domain::PKLineup::LINEUP_TYPE_ATTACK: lineup.setLineupModel(1); break;
        case domain::PKLineup::LINEUP_TYPE_ORGANISE: lineup.setLineupModel(2); break;
        case domain::PKLineup::LINEUP_TYPE_DEFEND: lineup.setLineupModel(7); break;
        default: lineup.setLineupModel(3); break;
    }
    return lineup;
}

SoccerGame::SoccerGame(domain::PKGameInitInfo info, Random random, MatchTexts texts, int type)
    : info_(std::move(info)) {
    // Reads the member, since the parameter has been moved from by now.
    if (std::string error = checkInput(info_); !error.empty()) throw InvalidMatchInput(error);
    if (type != SoccerPitch::TYPE_LEAGUE && type != SoccerPitch::TYPE_KNOCKOUT)
        throw InvalidMatchInput(fmt::format("match type {} is neither league nor knockout", type));

    // Comes first because the others take its pointer, and Referee's constructor already reads the
    // pitch's referee states.
    pitch_ = std::make_unique<SoccerPitch>(std::move(random));
    const domain::PKGameInitTeamInfo& home = info_.homeTeamInfo;
    const domain::PKGameInitTeamInfo& away = info_.awayTeamInfo;
    auto homeLineup = getPKLineup(home.team.lineupType, home.playerList);
    auto awayLineup = getPKLineup(away.team.lineupType, away.playerList);
    homeTeam_ = std::make_unique<SoccerTeam>(home.team.teamId, home.team.teamName, 0, 0, home.team.cap, home.coach,
                                             pitch_.get(), std::move(homeLineup), true, std::move(texts.homeSide));
    awayTeam_ = std::make_unique<SoccerTeam>(away.team.teamId, away.team.teamName, 0, 0, away.team.cap, away.coach,
                                             pitch_.get(), std::move(awayLineup), false, std::move(texts.awaySide));
    ball_ = std::make_unique<SoccerBall>(pitch_.get());
    referee_ = std::make_unique<Referee>("referee", pitch_.get(), "refereeName");
    pitch_->setup(referee_.get(), ball_.get(), homeTeam_.get(), awayTeam_.get(), type);
    homeTeam_->setup(home.playerList);
    awayTeam_->setup(away.playerList);
    pitch_->changeState(pitch_->pitchStates.kickOff);
    // Replaces the open-play state that Referee's constructor set.
    referee_->changeState(pitch_->refereeStates.refereeJudge);
}

// Defined here, where the entity types are complete; the header only declares them, and unique_ptr
// needs the full type to delete.
SoccerGame::~SoccerGame() = default;

SoccerPitch* SoccerGame::update() {
    if (pitch_->getState() == SoccerPitch::STATE_END) {
        pitch_->log.print("GameOver");
        return nullptr;
    }
    pitch_->update();
    return pitch_.get();
}

}  // namespace soccerengine
