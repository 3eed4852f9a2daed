/*
 * Forwards the network code's wait, toast, alert and login requests to the game's shared widgets
 * and keeps no state of its own. Waits and the login screen are skipped silently while their
 * container or view manager is unset.
 */
#include "game/net/GameNetUi.h"

#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"

namespace dugout {

void GameNetUi::showWait(const std::string& caption) {
    // hideWait carries the same guard, so the pair stays balanced without a container.
    if (Game::waitContainer) Game::waitContainer->show(caption);
}

void GameNetUi::hideWait() {
    if (Game::waitContainer) Game::waitContainer->hide();
}

void GameNetUi::toast(const std::string& text) {
    UpClew::addClew(text);
}

void GameNetUi::alert(const std::string& text, const std::string& button, Callback<> onButton) {
    // One button only: no cancel label.
    Alert::show(text, onButton, button, "");
}

void GameNetUi::openLogin() {
    if (auto& views = GameManager::getInstance().viewManager) views->openView(UIType::LOGIN);
}

}  // namespace dugout
