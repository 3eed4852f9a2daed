// The training in progress: the main card, the vice cards it will consume, the level, gains and costs that
// they would bring, and the upgrade request. The server decides the outcome; the figures here are a preview
// and the card that the server returns replaces the main card.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/PlayerCon.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/data/Value.h"

namespace dugout {

class PlayerManager;

class PlayersTrainingManager : public BaseManager {
public:
    static constexpr std::string_view UPGRADE_PLAYER_SUCCEED = "upgrade_player_succeed";
    static constexpr std::string_view SHOW_TRAINING_DETAIL = "show_training_detail";
    // The growth rows have arrived: previews chosen before them can now be shown.
    static constexpr std::string_view GROWTH_ROWS_ARRIVED = "players_training_growth_rows";
    static constexpr int MAX_VICE_CARDS = 5;
    // The tutorial's step group that a finished training completes.
    static constexpr int GUIDE_TRAINING_STEP = 9;

    using Card = std::shared_ptr<DataModules::TeamPlayer>;

    // Toasts and view changes go through the club manager's ports.
    explicit PlayersTrainingManager(PlayerManager& playerManager);

    // Marks a tutorial step group as completed; set by the tutorial.
    std::function<void(int step)> setGuideStep;

    // True from the sending of an upgrade until its result has been shown.
    bool isPlayingAnimation = false;

    void openPlayerTrainingView(Card card);
    void queryPlayerConfig();
    bool hasGrowthRows() const { return !growthRows_.empty(); }

    const Card& teamPlayer() const { return teamPlayer_; }
    void setTeamPlayer(Card card);
    const Card& selectPlayer() const { return selectPlayer_; }
    const std::vector<Card>& viceCardArr() const { return viceCardArr_; }
    int expendExe() const { return expendExe_; }
    int currentToLevel() const { return currentToLevel_; }

    // Adds the card to the vice cards, or removes it when listed; false when a sixth card is refused.
    bool modificationArr(const Card& card);
    void clearViceCard();

    // The experience threshold of level g, always by the current main card's quality and break-throughs.
    int getGradeExp(int g) const;
    // The level that the main card reaches with the vice cards.
    int gradeExps() const;
    // The gains of that level-up in the order attack, breakthrough, shoot, organisation, velocity, pass,
    // defence, interception, slide tackle, goalkeeping, save, hit-out; only the four group values move.
    std::array<int, 12> getAddPropertyByOrder() const;
    int expendFp() const;
    int expendFk() const;

    // The vice cards' ids as the server wants them: "12,15,20".
    std::string viceIds() const;
    void upgradePlayer();

    void destroy() override;

private:
    const PlayerCon* growthRow() const;
    void toast(int textId) const;
    void onPlayerConfig(const Value& message);
    void onUpgrade(const Value& message);
    void onUpgradeError(const Value& message);

    PlayerManager& playerManager_;
    Card teamPlayer_;
    Card selectPlayer_;
    Card oldTeamPlayer_;
    std::vector<Card> viceCardArr_;
    int expendExe_ = 0;
    int currentToLevel_ = 0;
    std::vector<PlayerCon> growthRows_;
};

}  // namespace dugout
