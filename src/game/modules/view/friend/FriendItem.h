// A row of the friends screen, in one of four kinds: a friend (rank badge, stamina-gift button), a friend
// request (agree and reject), a stamina gift received (days left, claim button) or a search result
// (request button). Taps on what the row's buttons do change the row's data, so that a page turn shows
// the row as it was left.
#pragma once

#include <memory>
#include <string>

#include "game/uiComponent/pageList/PageBaseItem.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class Image;
class ImageL;
class TextField;

// What a row shows: its kind and its data, shared with the list so that changes outlive the row.
struct FriendRow {
    std::string kind;
    std::shared_ptr<Value> data;
};

// The rank badge: gold, silver and bronze for the first three, a plain one after, or a kind's badge.
class RankingsIcon : public Sprite {
public:
    static std::shared_ptr<RankingsIcon> create();
    // The suffix written after a rank: ".ST", ".ND", ".RD", else ".TH".
    static std::string suffix(int rank);
    static std::string pictureOf(int rank);
    // kind 1: a rank among friends; kind 2: a request's badge; kind 3: a search result's badge.
    void setData(int kind, int rank);
    const std::string& picture() const { return picture_; }
    TextField* label() const { return label_.get(); }

private:
    std::shared_ptr<Image> image_;
    std::shared_ptr<TextField> label_;
    std::string picture_;
};

// The stamina-gift button: 0 a gift can be sent, 1 sent today.
class blagEnergyBtn : public Sprite {
public:
    static std::shared_ptr<blagEnergyBtn> create(Callback<> onTap);
    void status(int state);
    int state() const { return state_; }
    ButtonL* button() const { return button_.get(); }

private:
    std::shared_ptr<ButtonL> button_;
    std::shared_ptr<TextField> top_, bottom_, done_;
    Callback<> onTap_;
    int state_ = 0;
};

// The claim button of a gift received: 0 claimable, 1 claimed.
class receiveEnergyBtn : public Sprite {
public:
    static std::shared_ptr<receiveEnergyBtn> create(Callback<> onTap);
    void status(int state);
    int state() const { return state_; }
    ButtonL* button() const { return button_.get(); }

private:
    std::shared_ptr<ButtonL> button_;
    std::shared_ptr<TextField> top_, bottom_;
    Callback<> onTap_;
    int state_ = 0;
};

class FriendItem : public PageBaseItem {
public:
    static constexpr double kWidth = 800, kHeight = 84;

    void update(const std::any& value) override;
    void setData(const std::string& kind, const std::shared_ptr<Value>& data);
    int teamId() const { return teamId_; }
    const std::string& type() const { return kind_; }
    const std::shared_ptr<Value>& data() const { return data_; }

    blagEnergyBtn* giftButton() const { return gift_.get(); }
    receiveEnergyBtn* claimButton() const { return claim_.get(); }
    ButtonL* agreeButton() const { return agree_.get(); }
    ButtonL* rejectButton() const { return reject_.get(); }
    ButtonL* requestButton() const { return request_.get(); }
    RankingsIcon* badge() const { return badge_.get(); }
    TextField* nameLine() const { return teamName_.get(); }
    TextField* daysLine() const { return days_.get(); }
    ImageL* portrait() const { return portrait_.get(); }
    void clear() override;

protected:
    void onDispose() override;

private:
    void build();
    void hideControls();
    void lookTeam();
    void onRowTouch(Event& event);
    void onHeadTouch(Event& event);
    void onOffStage(Event& event);
    void sendGift();
    void claimGift();
    void answerRequest(bool agree);
    void requestFriend();
    void releaseImages();

    std::string kind_;
    std::shared_ptr<Value> data_;
    int teamId_ = 0;
    std::shared_ptr<Image> bg_;
    std::shared_ptr<RankingsIcon> badge_;
    std::shared_ptr<ImageL> logo_, portrait_;
    std::shared_ptr<Sprite> head_;
    std::shared_ptr<TextField> level_, nick_, teamName_, cap_, days_;
    std::shared_ptr<blagEnergyBtn> gift_;
    std::shared_ptr<receiveEnergyBtn> claim_;
    std::shared_ptr<ButtonL> agree_, reject_, request_;
};

}  // namespace dugout
