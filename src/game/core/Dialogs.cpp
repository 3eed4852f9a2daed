/*
 * Passes each request straight to its installed handler; without one only the text is logged, so
 * neither onOk nor onCancel runs from here.
 */
#include "game/core/Dialogs.h"

#include "platform/core/Log.h"

namespace dugout {

void Dialogs::showAlert(const AlertRequest& request) {
    if (alert) {
        alert(request);
        return;
    }
    log::warn("Dialogs", "no message box yet for: {}", request.text);
}

void Dialogs::showToast(const std::string& text) {
    if (toast) {
        toast(text);
        return;
    }
    log::info("Dialogs", "toast: {}", text);
}

}  // namespace dugout
