// What the connection needs of the screens: the wait overlay, toasts, the one-button message box and
// the login screen. The game wires it to its widgets; tests record what it was asked to show.
#pragma once

#include <string>

#include "platform/core/Callback.h"

namespace dugout {

class NetUi {
public:
    virtual ~NetUi() = default;

    // The modal overlay that swallows touches while the client waits, with an optional caption.
    virtual void showWait(const std::string& caption) = 0;
    virtual void hideWait() = 0;
    // A short text that rises and fades.
    virtual void toast(const std::string& text) = 0;
    // A message box with a single button labelled `button`; pressing it runs onButton.
    virtual void alert(const std::string& text, const std::string& button, Callback<> onButton) = 0;
    // Back to the login screen.
    virtual void openLogin() = 0;
};

}  // namespace dugout
