// The copy-fragments panel of the player market: more fragments of a top player whose fragments the club
// collects, one at a time or up to half or all of what a card needs, paid in coupons. The list is rebuilt
// from the records whenever the panel opens; the panel counts its own purchases until then.
#pragma once

#include <memory>
#include <vector>

#include "game/modules/DataModules/Player.h"
#include "game/modules/view/transfer/PlayerMarketView.h"

namespace dugout {

class ButtonL;
class TextField;
class ScrollSprint;
class FragmentPanel;

// One fragment stack that can be topped up: count over need, the fragment, copy one and fill.
class ChipBuyItem : public Sprite {
public:
    static std::shared_ptr<ChipBuyItem> create(std::shared_ptr<Player> player, int count, int need);
    int count() const { return count_; }
    int need() const { return need_; }
    int price() const;
    // How many a fill buys: up to the need from half of it, else up to half; never below 0.
    static int fillCount(int count, int need);
    static bool fillsAll(int count, int need) { return 2 * count >= need; }
    ButtonL& fillButton() { return *fill_; }
    void onCopyOne(const Value&);
    void onFill(const Value&);

protected:
    void onDispose() override;

private:
    void build();
    void onCopiedOne(const Value&);
    void sendFill();
    void onFilled(const Value&);
    void refresh();
    std::shared_ptr<Player> player_;
    int count_ = 0;
    int need_ = 0;
    int pendingFill_ = 0;
    std::shared_ptr<TextField> countText_;
    std::shared_ptr<FragmentPanel> face_;
    std::shared_ptr<ButtonL> one_, fill_;
};

class ChipBuy : public BaseDrawCard {
public:
    static std::shared_ptr<ChipBuy> create();
    ChipBuy() : BaseDrawCard(PlayerMarketView::COPY_CHIP_PANEL) {}
    void open() override;
    void close() override;
    const std::vector<std::shared_ptr<ChipBuyItem>>& items() const { return items_; }

private:
    void build();
    std::shared_ptr<ScrollSprint> list_;
    std::vector<std::shared_ptr<ChipBuyItem>> items_;
};

}  // namespace dugout
