// The chooser of an account that owns several clubs on the chosen server: one row a club, the first
// selected, and a button that loads the selected club. One shared dialog laid over every screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class Button;
class Image;
class ScrollSprint;
class TextField;

// The settings of one showing of the chooser.
struct PlayerSelectAlertData {
    std::string okBtnLable;
    std::string cancelBtnLable;
    std::string title;
    std::string type;
    int id = 0;
    bool isClose = true;
    std::function<void()> okHandler;
    std::function<void()> cancelHandler;
    Value dataObj;

    // Empties the labels and the title and drops the handlers; the rest stays.
    void clear();
};

// One club of the chooser: its last server, its name and its level, with a radio mark.
class PlayerSelectItem : public BaseSprint {
public:
    explicit PlayerSelectItem(const Value& team);
    const int teamId;
    void setSelected(bool selected);

private:
    std::shared_ptr<Image> highlight_;
    std::shared_ptr<Image> radio_;
};

class PlayerSelectAlert : public Sprite {
public:
    static PlayerSelectAlert& instance();

    // "ok" and "cancel" become the login and cancel words; an empty title the chooser's own; without
    // okCallBack the OK button loads the selected club.
    void show(const std::string& title = "", const Value& dataObj = {}, std::function<void()> okCallBack = {},
              const std::string& okLable = "ok", const std::string& cancelLable = "cancel", int id = 0,
              bool isClose = true, std::function<void()> cancelBack = {}, bool isShowCloseBtn = false);
    void close();

    // Loads the selected club; set by the session loader.
    std::function<void(int teamId)> enterGame;

    int selectId = 0;
    bool openStaus = false;
    PlayerSelectAlertData data;

private:
    void build();
    void select(int teamId);
    // What OK does when the caller gives nothing: loads the selected club.
    void defOkHandler();
    void onOk();
    void onCancel();

    bool built_ = false;
    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<TextField> title_;
    std::shared_ptr<TextField> prompt_;
    std::shared_ptr<Button> ok_;
    std::shared_ptr<Button> cancel_;
    std::shared_ptr<TextField> okLabel_;
    std::shared_ptr<TextField> cancelLabel_;
    std::shared_ptr<Button> closeBtn_;
    std::shared_ptr<ScrollSprint> list_;
    std::vector<std::shared_ptr<PlayerSelectItem>> _itemList;
};

}  // namespace dugout
