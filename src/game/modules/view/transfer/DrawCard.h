// The draw panel of the player market: the four packs that fly in when it opens, the normal pack's daily
// draws and cooldown, the extreme-pack bonus counter with its claim, and the two buttons to the copy panels.
#pragma once

#include <memory>
#include <string>

#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/transfer/PlayerMarketView.h"

namespace dugout {

class ButtonL;
class TextField;
class Quad;
class NewPlayerCardPanel;
class Tween;

// One pack button; the normal pack also shows its draws left today and its cooldown.
class BagItem : public BaseSprint {
public:
    static constexpr int BAG1 = 1;
    static constexpr int BAG5 = 5;
    static constexpr int BAG10 = 10;
    static constexpr int BAG100 = 100;

    static std::shared_ptr<BagItem> create(int code);
    explicit BagItem(int code) : code(code) {}
    const int code;
    // The daily cap minus today's draws, over the cap fixed when the pack was made.
    std::string remainingText() const;
    const std::string& countdownText() const;
    bool coolingDown() const;
    // The normal pack's count of draws left, and the plate its cooldown stands on.
    TextField& remainingField() const { return *remaining_; }
    const Quad& countdownPlate() const { return *countdownBg_; }
    // Called on every frame while the pack is on the stage.
    void checkCooldown();

protected:
    void onDispose() override;

private:
    void build();
    void onTap();
    void onTeamStat(const EventPayload&);
    std::shared_ptr<Image> art_;
    std::shared_ptr<TextField> remaining_, countdown_;
    std::shared_ptr<Quad> countdownBg_;
    std::shared_ptr<DelayedCall> frame_;
    int cap_ = 0;
};

// The overlay that presents the bonus card of the extreme packs: a card spinning in over a dim layer.
class getPlayersEffect : public Sprite {
public:
    static std::shared_ptr<getPlayersEffect> create(std::shared_ptr<DataModules::TeamPlayer> card);
    NewPlayerCardPanel* card() const { return card_.get(); }
    bool closable() const { return closable_; }

protected:
    void onDispose() override;

private:
    void build(std::shared_ptr<DataModules::TeamPlayer> card);
    void onTouch(Event& event);
    std::shared_ptr<NewPlayerCardPanel> card_;
    bool closable_ = false;
};

// The extreme-pack bonus counter: draws so far over the target, a bar, and the claim button.
class getPlayers : public Sprite {
public:
    static constexpr double kBarWidth = 170;
    static std::shared_ptr<getPlayers> create();
    void refresh();
    // The filled part of the bar for a count and a target.
    static int barWidth(int times, int target);
    const std::string& counterText() const;
    ButtonL& claimButton() { return *claim_; }

protected:
    void onDispose() override;

private:
    void build();
    void onTeamStat(const EventPayload&);
    void onClaim(const Value&);
    void onAward(const Value& message);
    std::shared_ptr<TextField> text_;
    std::shared_ptr<Image> fill_;
    std::shared_ptr<Quad> cover_;
    std::shared_ptr<ButtonL> claim_;
};

class DrawCard : public BaseDrawCard {
public:
    // The copy buttons switch the market's panel through `changShow`.
    static std::shared_ptr<DrawCard> create(Callback<int> changShow);
    DrawCard() : BaseDrawCard(PlayerMarketView::DRAW_PANEL) {}
    void open() override;
    BagItem* bag(int code) const;
    getPlayers& counter() { return *counter_; }

private:
    struct Rest {
        int code;
        double x, y, seconds, tilt;
    };
    void build();
    void onCopy(const Value& id);
    static double counterX();
    Callback<int> changShow_;
    std::vector<std::shared_ptr<BagItem>> bags_;
    std::shared_ptr<getPlayers> counter_;
    std::shared_ptr<ButtonL> copyPlayer_, copyChip_;
    std::vector<std::shared_ptr<Tween>> flyIns_;
};

}  // namespace dugout
