// The where-to-get dialog: a footballer (or his fragments) and one button per career or legend stage that
// drops him, with the way to the player market and a cancel at the bottom. A career stage opens its league
// at that stage (lowered to the club's frontier); a legend stage opens its copy when the club has reached
// it, else the legend hub. The player and fragment dialogs are its two kinds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class FragmentPanel;
class NewPlayerCardPanel;
class Scale3ButtonL;
class ScrollSprint;
class TextField;
struct Player;

// What one showing of the dialog holds.
struct GuidePlayerAlertData {
    std::string okBtnLable, cancelBtnLable, content, title, type;
    int id = 0;
    bool isClose = true;
    Callback<> okHandler, cancelHandler;
    std::shared_ptr<Player> dataObj;
    // Empties the labels, the title, the content and both handlers; the rest waits for the next showing.
    void clear();
};
using GuideFragmentAlertData = GuidePlayerAlertData;

class GuideSourceAlert : public Sprite {
public:
    // Which list of stages the dialog shows: the player's own drops or his fragments'.
    enum class Kind { Player, Fragment };

    explicit GuideSourceAlert(Kind kind);

    // Shows the dialog. "ok" and "cancel" stand for the dialog's own labels, an empty title for its own
    // title; an empty label hides its button.
    void showWith(const std::string& title, const std::shared_ptr<Player>& player, const Callback<>& okCallBack,
                  const std::string& okLable, const std::string& cancelLable, int id, bool isClose,
                  const Callback<>& cancelBack, bool isShowCloseBtn);
    void closeNow();
    // Closes both dialogs and lets them go, as the session ends; the next showing makes them anew.
    static void shutdown();
    // The label a career or legend stage's button carries; empty for a stage the table lacks.
    static std::string sourceLabel(int circuitId);
    // Where a source button leads: opens the stage list or the legend copy (or hub).
    static void goToSource(int circuitId);

    // The market panel that the dialog's own OK asks for: 1 the player copies, 2 the fragment copies. The
    // player market reads it when it opens.
    static inline int marketPanel = 0;

    bool openStaus = false;
    bool isShowCloseBtn = false;
    GuidePlayerAlertData showData;
    // The source buttons of this showing, by source row; null for a stage the table lacks.
    const std::vector<std::shared_ptr<Scale3ButtonL>>& btnList() const { return btnList_; }
    Scale3ButtonL* okButton() const { return okBtn_.get(); }
    Scale3ButtonL* cancelButton() const { return cancelBtn_.get(); }
    // The card of this showing: the player's in the player dialog, his fragments' in the other.
    std::shared_ptr<NewPlayerCardPanel> playerPanel;
    std::shared_ptr<FragmentPanel> fragmentPanel;

private:
    void build();
    void buildCard();
    void releaseCard();
    void onBottom(int id);
    void onSource(int id);
    Kind kind_;
    bool built_ = false;
    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<ScrollSprint> sources_;
    std::shared_ptr<TextField> title_;
    std::shared_ptr<Scale3ButtonL> okBtn_, cancelBtn_;
    std::shared_ptr<DisplayObject> closeBtn_;
    std::vector<std::shared_ptr<Scale3ButtonL>> btnList_;
};

class GuidePlayerAlert {
public:
    static void show(const std::string& title = {}, const std::shared_ptr<Player>& dataObj = nullptr,
                     const Callback<>& okCallBack = {}, const std::string& okLable = "ok",
                     const std::string& cancelLable = "cancel", int id = 0, bool isClose = true,
                     const Callback<>& cancelBack = {}, bool isShowCloseBtn = false);
    static void close(int id = 0);
    static GuideSourceAlert* instance();
};

class GuideFragmentAlert {
public:
    static void show(const std::string& title = {}, const std::shared_ptr<Player>& dataObj = nullptr,
                     const Callback<>& okCallBack = {}, const std::string& okLable = "ok",
                     const std::string& cancelLable = "cancel", int id = 0, bool isClose = true,
                     const Callback<>& cancelBack = {}, bool isShowCloseBtn = false);
    static void close(int id = 0);
    static GuideSourceAlert* instance();
};

}  // namespace dugout
