// The player-received pop-up: one footballer shown as a reward card with a single claim button that runs
// the caller's step and closes.
#pragma once

#include <functional>
#include <memory>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/TeamPlayer.h"

namespace dugout {

class NewPlayerCardPanel;

class GetPlayerView : public BaseView {
public:
    // Opens the pop-up over the open screens with a grade-1 card of that catalogue player; a player the
    // catalogue does not hold opens nothing. True when the pop-up opens.
    static bool showGetPlayerById(int playerId, std::function<void()> callBack = {}, int type = 1);

    GetPlayerView();
    void close() override;
    void onClaim(int);
    NewPlayerCardPanel* card() const { return card_.get(); }

    std::shared_ptr<DataModules::TeamPlayer> teamPlayer;
    std::function<void()> callBack;
    int type = 1;

protected:
    void initView() override;

private:
    static std::shared_ptr<DataModules::TeamPlayer>& pendingCard() {
        static std::shared_ptr<DataModules::TeamPlayer> card;
        return card;
    }
    static std::function<void()>& pendingCallBack() {
        static std::function<void()> fn;
        return fn;
    }
    static int& pendingType() {
        static int kind = 1;
        return kind;
    }
    std::shared_ptr<NewPlayerCardPanel> card_;
};

}  // namespace dugout
