// The training screen: pick a main card from the squad, up to five cards for it to consume, see what the
// training would bring, and train. The rules and the request belong to the training manager; the screen
// decides which cards are offered, in which order, what a tap does and what is shown.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/uiComponent/pageList/PageBaseItem.h"

namespace dugout {

class AdvancedEffectFrame;
class NewPlayerCardPanel;
class PageListSprint;
class PageSelecter;
class PlayersTeamInfoFace;
class PlayersTrainingInformation;
class PlayersTrainingManager;
class TextField;

// A card of the list on the right.
class TrainingListCell : public PageListBaseItem {
public:
    TrainingListCell();
    void setData(const std::any& value) override;
    void clear() override;
    const std::shared_ptr<DataModules::TeamPlayer>& teamPlayer() const { return player_; }
    NewPlayerCardPanel& card() { return *card_; }

private:
    std::shared_ptr<NewPlayerCardPanel> card_;
    std::shared_ptr<DataModules::TeamPlayer> player_;
};

class PlayersTrainingView : public BaseView {
public:
    using Card = std::shared_ptr<DataModules::TeamPlayer>;
    static constexpr int kCloseButton = 160;
    static constexpr int kPageSize = 6;
    // Opens a card's equipment list; installed by the equipment screens.
    static inline std::function<void(Card)> showEquipList;

    PlayersTrainingView();
    void close() override;

    // The candidates the list offers in its current mode, in order.
    const std::vector<Card>& candidates() const { return candidates_; }
    static std::vector<Card> mainCandidates(const std::vector<Card>& squad);
    static std::vector<Card> viceCandidates(const std::vector<Card>& squad, const Card& main);

    void onCardTap(DisplayObject& cell);
    void oneKeySelect(const Value& = {});
    void onUpgrade();
    void onClose(const Value& = {});

    PlayersTrainingInformation& information() { return *info_; }
    PageListSprint& list() { return *list_; }
    AdvancedEffectFrame* resultFrame() const { return frame_.get(); }

protected:
    void initView() override;

private:
    void buildList();
    void afterPage();
    void onPageChanged();
    void markSelection();
    void flyToMain(TrainingListCell& cell, Card card);
    void onMainLanded(Card card);
    void chooseVice(const Card& card, TrainingListCell* cell);
    // The copy flies to vice slot `slot`, turning once on the way.
    void flyToVice(TrainingListCell& cell, Card card, std::size_t slot);
    void onViceLanded(Card card);
    void toggleVice(const Card& card);
    void showFirstPrompt(bool markSeen);
    void closeMask();
    void salaryCheckThenUpgrade();
    void onDetail(const EventPayload&);
    void onSucceed(const EventPayload& payload);
    void onPlayers(const EventPayload&);
    void onTeam(const EventPayload&);
    void onGrowthRows(const EventPayload&);
    void onFrameClosed();
    PlayersTrainingManager& training() const;
    std::shared_ptr<NewPlayerCardPanel> flyingCopy(TrainingListCell& cell);

    std::shared_ptr<PlayersTeamInfoFace> clubBar_;
    std::shared_ptr<Sprite> group_;
    std::shared_ptr<PlayersTrainingInformation> info_;
    std::shared_ptr<PageListSprint> list_;
    std::shared_ptr<PageSelecter> dots_;
    std::shared_ptr<TextField> rules_;
    std::shared_ptr<AdvancedEffectFrame> frame_;
    std::vector<Card> candidates_;
    bool fillPending_ = false;
    bool registered_ = false;
};

}  // namespace dugout
