// The connection's needs of the screens, met by the game's own widgets: the wait overlay, toasts, the
// message box and the login screen.
#pragma once

#include "game/net/NetUi.h"

namespace dugout {

class GameNetUi : public NetUi {
public:
    void showWait(const std::string& caption) override;
    void hideWait() override;
    void toast(const std::string& text) override;
    void alert(const std::string& text, const std::string& button, Callback<> onButton) override;
    void openLogin() override;
};

}  // namespace dugout
