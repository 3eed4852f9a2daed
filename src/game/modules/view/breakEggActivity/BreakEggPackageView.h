// The golden eggs: ten eggs to break for coupons, one at a time or all at once, the three kinds of
// treasure box the breaks bring, and the box's card picker. The server draws every prize; they come with
// the club's update push and fly in one after another.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class Image;
class NewPlayerCardPanel;
class TextField;
class Texture;

namespace breakegg {

// One egg: a button that plays the break burst on itself.
class EggUnit : public Sprite {
public:
    void init();
    std::string id;
    void breakEggFunc();
    ButtonL& button() { return *button_; }
    Callback<EggUnit&> onTap;

private:
    std::shared_ptr<ButtonL> button_;
};

// One treasure box with the count the club owns.
class BoxComponent : public Sprite {
public:
    struct Data {
        std::shared_ptr<Texture> common, single;
        std::string title;
        Callback<const std::string&> touchFunc;
    };
    void setData(const Data& data);
    int currNum() const { return currNum_; }
    void setCurrNum(int n);
    std::shared_ptr<Texture> boxTexture;
    std::string title;

private:
    std::shared_ptr<TextField> count_;
    int currNum_ = 0;
};

// The picker of an opened box: the cards offered, of which one may be chosen.
class AwardPopPanel : public Sprite {
public:
    static AwardPopPanel& Instance();
    static void disposeInstance();
    AwardPopPanel();
    void update(const Value& reward);
    const std::vector<std::shared_ptr<NewPlayerCardPanel>>& cards() const { return cards_; }
    std::shared_ptr<NewPlayerCardPanel> selectItem;
    int selectType = -1;

private:
    void onCard(NewPlayerCardPanel& card);
    std::shared_ptr<Sprite> strip_;
    std::vector<std::shared_ptr<NewPlayerCardPanel>> cards_;
};

}  // namespace breakegg

class BreakEggPackageView : public BaseView {
public:
    static constexpr const char* BREAKEGGSPANELUPDATE = "breakeggspanelupdate";
    static constexpr const char* BOXFLYENENT = "box_fly_event";
    // Coupons for one egg, for the whole run: 20 until the server names its price.
    static inline int PerFK = 20;

    BreakEggPackageView();
    void close() override;

    bool isBroken() const { return isBroken_; }
    void setBroken(bool idle);
    // Whether every place a prize may need is free: the equipment bag, the babies' and the players' bench.
    bool equipConditionCheck() const;
    void breakCallBack(const Value& reply = {});

    const std::vector<std::shared_ptr<breakegg::EggUnit>>& eggs() const { return eggs_; }
    const std::array<std::shared_ptr<breakegg::BoxComponent>, 3>& boxes() const { return boxes_; }
    TextField& priceText() { return *price_; }
    TextField& windowText() { return *window_; }

    // The box counts of a break's push; every box whose count changed, up or down, flies in.
    void onPanelUpdate(const EventPayload& payload);

protected:
    void initView() override;

private:
    void onInit(const Value& reply);
    void onEgg(breakegg::EggUnit& egg);
    void onBreakAll(const Value&);
    void confirmAll();
    void confirmEgg();
    void onBox(const std::string& title);
    void onBoxOpened(const Value& reply);
    void onPickerOk();
    void onRecords(const Value&);
    void onRules(const Value&);
    void onRecharge(const Value&);
    int boxIdOf(const std::string& title) const;

    bool isBroken_ = true;
    Value lastInit_;
    std::vector<std::shared_ptr<breakegg::EggUnit>> eggs_;
    std::shared_ptr<Sprite> eggGrid_;
    std::shared_ptr<ButtonL> breakAll_;
    std::array<std::shared_ptr<breakegg::BoxComponent>, 3> boxes_;
    std::shared_ptr<TextField> price_, window_;
    std::shared_ptr<breakegg::EggUnit> pendingEgg_;
    int pickedBox_ = 0;
    // The club's cards as the screen opened, babies apart from the others: not counted again while it is open.
    int babiesAtOpen_ = 0, othersAtOpen_ = 0;
};

}  // namespace dugout
