// The card flip: face-down cards, each hiding one of the gifts shown first; the first flip is free, a
// second costs coupons after a question, and there is no third. After a won match it draws the match's
// gifts; as a full-star reward it draws the league's.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/pk/HalfPassConfig.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class FanpaiView;

// One card: 1 waiting, 2 turned and waiting for the server's gift, 3 showing the gift won.
class PaiItem : public Sprite {
public:
    void build(FanpaiView* owner, int index);
    // Shows the gift face up, and turns the card face down a second later.
    void udpate(const HalfPassConfig* gift);
    void startSelect();
    void clear();
    void showGift(const HalfPassConfig& gift);
    void turnBlank();
    int state = 1;
    bool selectable() const { return selectable_; }

private:
    void onTouch(Event& event);
    void flip(bool toBack);
    FanpaiView* owner_ = nullptr;
    int index_ = 0;
    bool selectable_ = false;
    std::shared_ptr<Sprite> front_;
    std::shared_ptr<Image> back_;
    std::shared_ptr<Image> icon_;
    std::shared_ptr<TextField> text_;
};

class FanpaiView : public BaseView {
public:
    // The face of an equipment or player gift: its icon, or empty when the tables lack it.
    static std::string giftIcon(const HalfPassConfig& gift);
    // Where the cards of n gifts stand (their centre lines) and where they gather.
    static std::vector<double> cardXs(int n);
    static double gatherX(int n);

    // Stores the gifts and the mode (0 after a match, else the circuit of a full-star reward) and opens
    // the screen.
    static void showFanPai(std::vector<HalfPassConfig>* list, int type);
    static inline std::vector<HalfPassConfig>* gifts = nullptr;
    static inline int type = 0;

    FanpaiView();
    void close() override;
    void onCardTapped(PaiItem& card);
    void draw(PaiItem& card);
    const std::vector<std::shared_ptr<PaiItem>>& cards() const { return cards_; }
    bool buttonsShown() const { return continue_ && continue_->visible(); }
    const std::shared_ptr<Button>& continueButton() const { return continue_; }
    void onContinue();
    void onTask();
    void onMain();

protected:
    void loadResourceOver() override;
    void initView() override;

private:
    void onImages(double ratio);
    std::vector<std::shared_ptr<PaiItem>> cards_;
    std::shared_ptr<Button> main_;
    std::shared_ptr<Button> task_;
    std::shared_ptr<Button> continue_;
};

}  // namespace dugout
