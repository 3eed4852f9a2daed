// The rules of a draw in the player market: which pack a tap asks for, the bench, cooldown, daily-cap and
// money checks before anything is sent, the one request per draw, and handing the server's cards and
// fragments to the reveal screen. The drawn cards reach the club's records only through the update pushes.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/PlayerChip.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/data/Value.h"

namespace dugout {

class PlayerManager;

class PlayerMarketManager : public BaseManager {
public:
    // Pack codes, shared with the pack buttons and the reveal screen's showType.
    static constexpr int BAG1 = 1;      // normal pack, coins
    static constexpr int BAG5 = 5;      // sutra pack, coupons
    static constexpr int BAG10 = 10;    // extreme pack, ten cards, coupons
    static constexpr int BAG100 = 100;  // fragment pack, coupons
    static constexpr std::string_view DRAW_CARD_EVENT = "draw_card_event";
    // The tutorial group of the card-draw lesson.
    static constexpr int GUIDE_DRAW = 4;
    static constexpr int DAILY_NORMAL_CAP = 10;
    static constexpr int DAILY_NORMAL_CAP_MEMBER = 13;

    // One thing drawn: a fragment stack or a card.
    using DrawItem = std::variant<PlayerChip, std::shared_ptr<DataModules::TeamPlayer>>;
    using DrawResult = std::vector<DrawItem>;

    // The tutorial's hooks; each may be unset when no tutorial runs.
    struct Tutorial {
        std::function<int()> currentGuideId;  // 0 when no step is current
        std::function<void(int group)> setCurrentStep;
        std::function<void(int group)> nextGuide;
    };

    // Toasts and the money checks go through the club manager.
    explicit PlayerMarketManager(PlayerManager& playerManager);

    Tutorial tutorial;
    // Opens the reveal screen over the market and hands it the pack code it shows.
    std::function<void(int showType)> openReveal;

    int lastType() const { return lastType_; }
    int lastId() const { return lastId_; }

    // A tap on a pack; id is the tapped control's, handed back by draw-again.
    void getCard(int type, int id);
    // Repeats the last tap that passed the bench and limit checks, checking everything again.
    void getCardAgain() { getCard(lastType_, lastId_); }

    // The reply's fragments first, then its cards, each in reply order.
    static DrawResult resultList(const Value& rsp);
    // The most a draw gives: the ten cards of the extreme pack. The reveal lays out two rows of five.
    static constexpr std::size_t MOST_DRAWN = 10;

private:
    bool benchAllows(int type) const;
    bool limitsAllow(int type) const;
    void toast(std::int64_t textId) const;
    void onGetCard(const Value& message);

    PlayerManager& playerManager_;
    int lastType_ = 0;
    int lastId_ = 0;
};

}  // namespace dugout
