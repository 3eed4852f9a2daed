// The game's one modal message box: a message, one or two answers, an optional close button and an
// optional do-not-remind box. One box serves the whole run; a new message replaces the one on screen.
//
// A reminder ticked and answered with OK holds until the program ends: later messages with that id run
// their OK answer at once and show nothing.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/modules/view/alert/AlertData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextFormat.h"

namespace dugout {

class Quad;
class Scale3ButtonL;
class StatusButtonL;
class TextField;
class ButtonL;

class Alert : public Sprite {
public:
    static void show(const std::string& content, const Callback<>& okCallBack = {}, const std::string& okLable = "ok",
                     const std::string& cancelLable = "cancel", int id = 0, bool isClose = true,
                     const std::string& fontName = "SimHei", const Callback<>& cancelBack = {},
                     bool isShowCloseBtn = false);
    static void PopContent(const std::shared_ptr<DisplayObject>& pops, const std::string& content,
                           const std::string& title, const Callback<>& func1, const std::string& label1 = "ok",
                           const std::string& label2 = "cancel", const std::string& smallTitle = {},
                           std::string_view halign = "center", std::string_view valign = "center");
    static void clearFunc(const Callback<>& fun);
    static void close(int id = 0);

    // Alignment of the next message; reset by close.
    static inline std::optional<HAlign> hAlign;
    static inline std::optional<VAlign> vAlign;
    // Reminder id -> 1 (do not show again) or 0.
    static inline std::map<int, int> noClewHash;

    // The box, when one has been made; for the screens that look at it and for tests.
    static Alert* instance();
    // Lets go of the box and every reminder choice; for the end of the process (the display is going).
    static void shutdown();
    bool openStaus() const { return open_; }
    const AlertData& showData() const { return data_; }
    Sprite& panel() { return *panel_; }
    TextField& message() { return *message_; }
    TextField& title() { return *title_; }
    Scale3ButtonL& okButton() { return *ok_; }
    Scale3ButtonL& cancelButton() { return *cancel_; }
    StatusButtonL& tickBox() { return *tick_; }
    ButtonL& closeButton() { return *closeBtn_; }
    TextField* smallTitle() { return smallTitle_.get(); }

private:
    static Alert& ensure();
    void build();
    void refresh(const std::string& fontName, bool showClose);
    void onButton(int id);
    void onTickLabel(Event& event);
    void doClose();
    void onClosedShrink();

    std::shared_ptr<Quad> mask_;
    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<TextField> title_, message_, tickLabel_;
    std::shared_ptr<TextField> smallTitle_;
    std::shared_ptr<DisplayObject> pops_;
    std::shared_ptr<Scale3ButtonL> ok_, cancel_;
    std::shared_ptr<StatusButtonL> tick_;
    std::shared_ptr<ButtonL> closeBtn_;
    AlertData data_;
    bool open_ = false;
};

}  // namespace dugout
