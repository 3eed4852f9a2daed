// The copy panels of the player market: another card of a top player the club owns (PlayerBuy), or more
// fragments of a top player whose fragments it collects (ChipBuy), each paid in coupons. The lists are
// rebuilt from the records whenever a panel opens; a panel counts its own purchases until then.
#pragma once

#include <memory>
#include <vector>

#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/transfer/PlayerMarketView.h"

namespace dugout {

class ButtonL;
class TextField;
class ScrollSprint;
class NewPlayerCardPanel;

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

}  // namespace dugout
