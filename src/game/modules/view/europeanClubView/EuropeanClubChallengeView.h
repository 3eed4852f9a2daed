// The European club tower: the floor gauge, the refreshes left today, the club's stamina, its best and
// current floor, and the buttons to challenge the floor, skip floors, refresh back to floor 1 and read the
// rules. The way in (the competition hub's tile, the way back from a floor) asks for the state first and
// opens the screen on it; the state outlives the screen.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "platform/core/Callback.h"
#include "platform/data/Value.h"

namespace dugout {

class ConsumeAlert;
class Image;
class Scale3ButtonL;
class TextField;

// The gauge: a tower with the number of floors at its top and 1 at its foot, and an arrow with the current
// floor that climbs it.
class FloorItem : public Sprite {
public:
    static constexpr double TRAVEL = 388, TOP = 2;

    FloorItem();
    void setValue(int curValue, int maxValue, int minValue = 1);
    // How far below the top the arrow stands for floor `cur` of `max`; the ends hold what lies past them.
    static double arrowY(int cur, int max);
    Sprite& arrow() { return *arrow_; }
    Sprite& topNumber() { return *top_; }

private:
    static void writeNumber(Sprite& into, const std::string& text);
    std::shared_ptr<Sprite> top_, bottom_, arrow_, arrowText_;
};

class EuropeanClubChallengeView : public BaseView {
public:
    static constexpr int VIEW_ID = 4008;
    enum Button { RULES = 1, CHALLENGE = 2, SKIP = 3, REFRESH = 4 };
    static constexpr const char* NO_REFRESH_LEFT = "今日已无刷新次数！";

    // The tower's state as the server last sent it: currentLayer, highestLayer, refreshTimes, buyTimesFlag.
    static inline Value teamEuropeClubStat;

    // Asks for the state; on the reply keeps it, sets the automatic play's floor to the current floor and
    // opens the tower. A refusal opens nothing: the server's reason is shown and `failed` runs.
    static void open(const Callback<>& failed = {});
    // The refreshes of the day: one, or two once one was bought.
    static int refreshTotal(const Value& stat);
    // What a tap on refresh does: 0 toast on floor 1, 1 toast none left, 2 refresh, 3 ask to buy.
    static int refreshStep(const Value& stat);

    EuropeanClubChallengeView();
    void close() override;
    void btnHandler(int id);

    FloorItem& gauge() { return *gauge_; }
    TextField& refreshText() { return *refresh_; }
    TextField& currentText() { return *current_; }
    TextField& bestText() { return *best_; }
    Scale3ButtonL& refreshButton() { return *refreshBtn_; }

protected:
    void initView() override;

private:
    void updateShow();
    void skipSucess(int curFloor);
    void keep(const Value& message);

    std::shared_ptr<FloorItem> gauge_;
    std::shared_ptr<TextField> refresh_, current_, best_;
    std::shared_ptr<Scale3ButtonL> refreshBtn_;
    std::shared_ptr<ConsumeAlert> rules_;
    StaminaTexts stamina_;
};

// The skip dialog: by coins to the floor after the coin skip's last, or by coupons to the floor after the
// coupon skip's last, each after the sweep and its price check.
class EuropeanClubSkipView : public BaseView {
public:
    static constexpr int VIEW_ID = 4009;
    enum Choice { NONE = 0, COINS = 1, COUPONS = 2 };

    static inline int skipCostFp = 0, skipCostFk = 0, skipCostFkLayer = 0, skipCostFpLayer = 0;
    static inline int curLayer = 0, higthestLayer = 0;
    static inline Callback<int> success;

    // Reads the prices and opens the dialog, unless the floors rule it out (a toast then says why).
    static void open(int curLayer, int higthestLayer, const Callback<int>& success);

    EuropeanClubSkipView();
    void close() override;
    void choose(int choice);
    void confirm();
    int choice() const { return choice_; }
    Scale3ButtonL& coinButton() { return *coins_; }
    Scale3ButtonL& couponButton() { return *coupons_; }
    TextField& tipText() { return *tip_; }

protected:
    void initView() override;

private:
    static void skip(int choice);
    std::shared_ptr<Scale3ButtonL> coins_, coupons_;
    std::shared_ptr<TextField> tip_;
    int choice_ = NONE;
};

}  // namespace dugout
