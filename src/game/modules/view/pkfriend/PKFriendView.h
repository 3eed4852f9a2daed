// Friend assist before a career match: the own eleven on a pitch in the shape of the formation in use,
// a twelfth spot beside it, and the players other clubs offer to lend. Choosing an offer puts the
// borrowed player in place of the weakest own player of his role; cards can be swapped by dragging, and
// every change is sent as the lineup of the match. The start button plays the stage.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/Friend.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/wordCircuit/DareView.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class PKPostionItem;
class ScrollSprint;
class Tween;

// One offer of the list: the player's portrait, level, name and strength, the lending club, the role
// badge, and the mark of a club that is already a friend.
class PKFriendItem : public Sprite {
public:
    static constexpr double kHeight = 110;
    void update(const PKFriendVo& offer);
    const PKFriendVo& currentData() const { return data_; }
    bool isFriend = false;
    void setSelected(bool on);
    // The role badge on the portrait: a shirt of the player's quality.
    const Image* badge() const { return badge_.get(); }

private:
    PKFriendVo data_;
    std::shared_ptr<Image> highlight_;
    std::shared_ptr<Image> badge_;
};

// A card of the pitch: made for a position (its number), showing the player it is given.
class PKFriendCard : public Sprite {
public:
    explicit PKFriendCard(int number);
    int number() const { return number_; }
    void show(const std::shared_ptr<DataModules::TeamPlayer>& player);
    const std::shared_ptr<DataModules::TeamPlayer>& currentData() const { return player_; }
    // The card's top-left corner on the screen.
    void placeAt(double x, double y);

private:
    int number_;
    std::shared_ptr<DataModules::TeamPlayer> player_;
    std::shared_ptr<PKPostionItem> face_;
};

class PKFriendView : public BaseView {
public:
    static constexpr int kCards = 12;
    static constexpr int kBeside = 12;
    static constexpr double kCardScale = 1.3, kDragScale = 1.4;
    static constexpr double kBox = 65;
    // What the spot beside the pitch says while it is empty.
    static constexpr const char* kBesideHint = "选择右侧\n助战球员";

    const TextField& besideHint() const { return *besideHint_; }

    PKFriendView();
    // Listens for the match context from the moment it opens, before its atlases are in.
    void open() override;
    void close() override;

    // The role (0 keeper, 1 defender, 2 midfielder, 3 forward) of position 1 to 11 in formation 1 to 3.
    static int role(int formation, int position);
    // The screen point of position 1 to 12 in formation 1 to 3.
    static Point point(int formation, int position);
    // Where the borrowed player goes: the position of the weakest own player of his role whose strength is
    // not above the offer's (the later one among equals), else 12, beside the pitch.
    static int placeFor(int formation, const DataModules::TeamPlayer& assist,
                        const std::array<std::shared_ptr<DataModules::TeamPlayer>, 13>& onPosition);

    // Lays the cards out at the points of `formation`; with `reset` every card's player goes back to the
    // position of the card's number.
    void update(int formation, bool reset);

    const std::vector<std::shared_ptr<PKFriendItem>>& rows() const { return rows_; }
    PKFriendCard& card(int number) { return *cards_[static_cast<std::size_t>(number - 1)]; }
    const std::shared_ptr<DataModules::TeamPlayer>& assistCard() const { return assist_; }
    const PKFriendItem* chosen() const { return chosen_; }
    std::string countText() const { return count_ ? count_->text() : std::string(); }
    const PKFriendNeed& need() const { return need_; }

    void choose(PKFriendItem& row);
    void refresh();
    void start();
    void back();

protected:
    void loadResourceOver() override;
    void initView() override;

private:
    void onNeed(const EventPayload& payload);
    void onTeam(const EventPayload&);
    void onOffers(const Value& list);
    void buildRows();
    void onImages(double ratio);
    void onTouch(Event& event);
    PKFriendCard* cardAt(Point p);
    // Shows the empty spot's hint while no card stands beside the pitch.
    void markBeside();
    void sendLineup();
    int formation() const;

    PKFriendNeed need_;
    std::array<std::shared_ptr<PKFriendCard>, kCards> cards_;
    std::vector<std::shared_ptr<DataModules::TeamPlayer>> eleven_;
    std::shared_ptr<DataModules::TeamPlayer> assist_;
    std::vector<PKFriendVo> offers_;
    std::vector<std::shared_ptr<PKFriendItem>> rows_;
    PKFriendItem* chosen_ = nullptr;
    std::optional<PKFriendVo> chosenOffer_;
    bool chosenIsFriend_ = false;
    std::shared_ptr<ScrollSprint> list_;
    std::shared_ptr<Button> refresh_;
    std::shared_ptr<TextField> cap_, count_, besideHint_;
    std::shared_ptr<Image> marker_;
    PKFriendCard* dragging_ = nullptr;
    bool listening_ = false, leaving_ = false;
};

}  // namespace dugout
