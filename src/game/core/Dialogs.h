// The message box and the toast that the client core asks for. The UI kit installs the real ones at
// start-up; until then a box or toast is only logged, and tests install recorders.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/text/TextFormat.h"

namespace dugout {

struct AlertRequest {
    std::string text;
    std::string okLabel;
    std::function<void()> onOk;
    // False keeps the box up after OK, so that the player cannot go on (a forced update).
    bool closeOnOk = true;
    // A cancel button, labelled `cancelLabel` or, when that is empty, with the box's own word for it.
    bool withCancel = false;
    std::string cancelLabel;
    std::function<void()> onCancel;
    std::string fontName;
    // How the message lines up; the box's own centring when unset.
    std::optional<HAlign> hAlign;
};

class Dialogs {
public:
    static inline std::function<void(const AlertRequest&)> alert;
    static inline std::function<void(const std::string&)> toast;
    // Whether a message box is up and waiting for its answer.
    static inline std::function<bool()> alertOpen;

    static void showAlert(const AlertRequest& request);
    static void showToast(const std::string& text);
};

}  // namespace dugout
