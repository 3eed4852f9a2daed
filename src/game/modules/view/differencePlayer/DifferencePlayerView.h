// Player replacement: a card of quality 5 or more that has not been replaced is given its "'14" edition,
// paid for with wildcard fragments, soul dust (prop 206) and the experience of baby cards. The screen shows
// the chosen card, a preview of the replaced one and the three requirements; a picker laid over it chooses
// the card and the baby cards. The server applies the replacement and pushes what changed.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class NewPlayerCardPanel;
class PageSelecter;
class PlayerListSprint;
class ProgressBar;
class TextField;

// The card picker: mode 1 chooses the card, mode 2 the baby cards.
class SelectChangePlayer : public BaseSprint {
public:
    using Card = std::shared_ptr<DataModules::TeamPlayer>;
    static constexpr int kPageSize = 6;

    static std::shared_ptr<SelectChangePlayer> create();
    // The cards mode 1 offers: quality 5 or more, not replaced, with an exchange row, by slot and strength.
    static std::vector<Card> replaceable(const std::vector<Card>& cards);
    static bool isBaby(const DataModules::TeamPlayer& card);

    void initList(int mode, Callback<NewPlayerCardPanel&> callback);
    // Mode 2's tap: selects or unselects a baby card; false when refused because the need is met.
    bool toggleBaby(const Card& card);
    std::string getSelectedBabays() const;
    void reset();
    void hide();

    int mode() const { return mode_; }
    const std::vector<Card>& shownList() const { return shown_; }
    const std::vector<Card>& cardList() const { return cards_; }
    const std::vector<Card>& babyList() const { return babies_; }
    const std::set<int>& babayDic() const { return babayDic_; }
    Card chosen;
    int currentExp = 0;
    int maxBabyExp = 0;
    PlayerListSprint& list() { return *list_; }

protected:
    void onDispose() override;

private:
    void rebuild();
    void onPlayers(const EventPayload&);
    void onPage();
    void onTap(NewPlayerCardPanel& panel);
    void onClose(const Value&);
    void markBabies();
    std::vector<Card> cards_, babies_, shown_;
    std::set<int> babayDic_;  // by card id
    int mode_ = 1;
    Callback<NewPlayerCardPanel&> callback_;
    std::shared_ptr<PlayerListSprint> list_;
    std::shared_ptr<PageSelecter> dots_;
    std::shared_ptr<TextField> empty_;
};

class DifferencePlayerView : public BaseView {
public:
    using Card = std::shared_ptr<DataModules::TeamPlayer>;
    static constexpr int kChooseButton = 0, kBabyButton = 1, kReplaceButton = 2, kBackButton = 160;
    static constexpr int kSoulDust = 206;
    static constexpr int kQualityTooLow = 1600041, kMaterialsShort = 1600042;

    DifferencePlayerView();
    void close() override;

    // The replaced card as the screen previews it: the eight detailed attributes raised by the quality's
    // share of the catalogue values, the strength recounted, equipment's part of it kept.
    static Card preview(const DataModules::TeamPlayer& card);
    void showPlayerCard(const Card& card);
    void onButton(const Value& id);

    SelectChangePlayer& picker() { return *picker_; }
    TextField& valueText(int i) { return *values_[static_cast<std::size_t>(i)]; }
    ProgressBar& bar(int i) { return *bars_[static_cast<std::size_t>(i)]; }
    NewPlayerCardPanel* chosenPanel() const { return left_.get(); }
    NewPlayerCardPanel* previewPanel() const { return right_.get(); }
    // What each requirement has and needs, as last shown: fragments, soul dust, baby experience.
    std::array<int, 3> have{}, need{};

protected:
    void initView() override;

private:
    void drawRequirement(int i);
    void drawBabies();
    void onPicked(NewPlayerCardPanel& panel);
    void onBabyTap(NewPlayerCardPanel& panel);
    void replace();
    void onReplaced(const Value& reply);
    void onRefused(const Value& reply);
    void resetScreen();
    void openPicker(int mode);

    std::shared_ptr<SelectChangePlayer> picker_;
    std::shared_ptr<NewPlayerCardPanel> left_, right_;
    std::array<std::shared_ptr<TextField>, 3> values_;
    std::array<std::shared_ptr<ProgressBar>, 3> bars_;
    std::shared_ptr<Sprite> needs_;
    std::shared_ptr<TextField> waiting_;
};

}  // namespace dugout
