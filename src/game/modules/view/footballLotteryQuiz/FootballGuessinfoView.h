// The lottery quiz's pick sheet: the seven matches of one quiz game, a page each, with the seven match
// markers in the header and the one control at the bottom right that submits the sheet or claims its
// prize. A sheet left unsent is kept for the game until the player comes back to it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/uiComponent/pageList/PageBaseItem.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class FootballLotteryQuizList;
class Image;
class ImageL;
class TextField;

class FootballGuessinfoView : public BaseView {
public:
    static constexpr int kMatches = 7;

    FootballGuessinfoView();
    void close() override;

    // The picks being shown, -1 where none is made.
    std::vector<int> _curArr;
    // The results of a settled game, in match order.
    std::vector<int> _CheckWin;
    // The match on the current page, 0-6.
    int _curId = 0;
    bool isSub = false;
    int _count = 0;
    bool _specalAward = false;

    // The game entry the sheet was opened from.
    const Value& game() const;
    int gameState() const;
    // Whether the pick buttons take taps.
    bool picksEnabled() const;

    // The bottom-right control and the status text.
    void showBtn();
    // -1: recounts the right picks and recolours the markers; 0-6: whether that pick is right.
    bool CheckWin(int index);
    // Recolours the markers for the current page.
    void colourMarkers(int currentPage);
    // Writes a pick code into a marker ("" for none).
    void setMarkerText(int index, int code);
    // A tap on a pick button of the current match.
    void pick(int code);
    // Leaves for the list, keeping an unsent sheet.
    void goBack();

    FootballLotteryQuizList& list() { return *list_; }
    ButtonL* marker(int index) const;
    TextField* markerText(int index) const;
    TextField& statusText() { return *status_; }
    ButtonL* control() const { return control_.get(); }
    Image* controlPicture() const { return controlPicture_.get(); }

protected:
    void initView() override;

private:
    std::shared_ptr<FootballLotteryQuizList> list_;
    std::array<std::shared_ptr<ButtonL>, kMatches> _curBall;
    std::array<std::shared_ptr<TextField>, kMatches> _curTxt;
    std::shared_ptr<TextField> status_;
    std::shared_ptr<ButtonL> control_;
    std::shared_ptr<Image> controlPicture_;
};

// One match page of the sheet.
class FootballGuessinfoItemUI : public PageBaseItem {
public:
    static constexpr double kWidth = 760, kHeight = 330;
    struct Data {
        Value match;
        int index = 0;
    };
    void update(const std::any& value) override;
    // A pick button's tap.
    void showID(int code);
    int index() const { return index_; }

private:
    void redraw();
    Value match_;
    int index_ = 0;
};

}  // namespace dugout
