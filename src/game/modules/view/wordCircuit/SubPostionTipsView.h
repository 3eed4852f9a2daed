// The bench-full dialog, opened instead of a match when a bench has fewer than five free places: train
// cards away, sell cards, or buy places for the fuller bench.
#pragma once

#include <memory>
#include <utility>

#include "game/core/BaseView.h"

namespace dugout {

class TextField;

class SubPostionTipsView : public BaseView {
public:
    SubPostionTipsView();

    // Whether the dialog speaks of the baby cards' bench; the squad list opens on that tab and clears it.
    static inline bool isBabyTip = false;
    // The purchase for free places [players, babies]: the places to buy and the bench (1 players,
    // 2 babies). The fuller bench is filled to five free places; a tie goes to the players.
    static std::pair<int, int> purchase(int freePlayers, int freeBabies);

    TextField* bodyText() const { return body_.get(); }

    enum Button { CLOSE = 0, TRAIN = 1, SELL = 2, BUY = 3 };

protected:
    void initView() override;

private:
    void onButton(int id);
    void buy();
    std::shared_ptr<TextField> body_;
};

}  // namespace dugout
