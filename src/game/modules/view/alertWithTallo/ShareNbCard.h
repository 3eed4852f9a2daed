// The share offer of a newly gained top card: the card on the share picture, its quality and name, a close
// button that lets the next pop-up after login follow, and a share button where the platform can share.
#pragma once

#include <functional>
#include <memory>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/TeamPlayer.h"

namespace dugout {

class ButtonL;
class NewPlayerCardPanel;
class TextField;

class ShareNbCard : public BaseView {
public:
    // Whether the platform lets this player share, and the share itself (it opens the target picker over
    // the prompt). The platform bridge installs them; without them nothing can be shared and the share
    // button stays hidden.
    static inline std::function<bool()> canShare;
    static inline std::function<void()> share;

    // Opens the offer over the current screen for that card; nothing when it is open already.
    static void show(std::shared_ptr<DataModules::TeamPlayer> teamPlayer);

    ShareNbCard();
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> teamPlayer);
    const std::shared_ptr<DataModules::TeamPlayer>& teamPlayer() const { return teamPlayer_; }
    TextField* titleText() const { return title_.get(); }
    ButtonL* shareButton() const { return share_.get(); }
    void close() override;

protected:
    void initView() override;

private:
    void fill();
    void onButton(int id);

    std::shared_ptr<DataModules::TeamPlayer> teamPlayer_;
    std::shared_ptr<NewPlayerCardPanel> card_;
    std::shared_ptr<TextField> title_, name_;
    std::shared_ptr<ButtonL> share_;
    bool built_ = false;
};

}  // namespace dugout
