// The copy panels of the player market: another card of a top player the club owns (PlayerBuy), or more
// fragments of a top player whose fragments it collects (ChipBuy), each paid in coupons. The lists are
// rebuilt from the records whenever a panel opens; a panel counts its own purchases until then.
#pragma once

#include <memory>
#include <vector>

#include "game/modules/DataModules/PlayerChip.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/transfer/PlayerMarketView.h"

namespace dugout {

class ButtonL;
class TextField;
class ScrollSprint;
class NewPlayerCardPanel;
class FragmentPanel;

// One card that can be copied: how many the club owns, the card, the price.
class PlayerBuyItem : public Sprite {
public:
    static std::shared_ptr<PlayerBuyItem> create(std::shared_ptr<DataModules::TeamPlayer> card, int owned);
    const std::shared_ptr<DataModules::TeamPlayer>& card() const { return card_; }
    int owned() const { return owned_; }
    int price() const;
    void onBuy(const Value&);

protected:
    void onDispose() override;

private:
    void build();
    void onBought(const Value&);
    void showCount();
    std::shared_ptr<DataModules::TeamPlayer> card_;
    int owned_ = 0;
    std::shared_ptr<TextField> count_;
    std::shared_ptr<NewPlayerCardPanel> face_;
};

class PlayerBuy : public BaseDrawCard {
public:
    static std::shared_ptr<PlayerBuy> create();
    PlayerBuy() : BaseDrawCard(PlayerMarketView::COPY_PLAYER_PANEL) {}
    void open() override;
    void close() override;
    const std::vector<std::shared_ptr<PlayerBuyItem>>& items() const { return items_; }
    // The owned cards that may be copied, highest quality first, each with its count over the squad.
    static std::vector<std::pair<std::shared_ptr<DataModules::TeamPlayer>, int>> copyable(
        const std::vector<std::shared_ptr<DataModules::TeamPlayer>>& squad);

private:
    void build();
    std::shared_ptr<ScrollSprint> list_;
    std::vector<std::shared_ptr<PlayerBuyItem>> items_;
};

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
