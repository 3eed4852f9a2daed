// The share offer after a won friend match against a friend on the publisher's messaging service: a
// message box with the match's message, a share button that has the server tell that friend, a second
// button, and the mark of the service the player logged in through. Its buttons call back and leave the
// box up: the screen their answer opens replaces it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/BaseView.h"

namespace dugout {

class ButtonL;
class Image;
class Scale3ButtonL;
class TextField;

class AlertWithTallo : public BaseView {
public:
    // Opens the box over the current screen (the open one when there is one) with that message; the share
    // button calls `okCallback`, the other `cancelCallBack`. A button without its callback closes the box.
    static void show(const std::string& tips, std::function<void()> okCallback, std::function<void()> cancelCallBack);

    AlertWithTallo();
    void setData(const std::string& tips, std::function<void()> okCallback, std::function<void()> cancelCallBack);

    TextField* message() const { return message_.get(); }
    ButtonL* shareButton() const { return share_.get(); }
    Scale3ButtonL* otherButton() const { return other_.get(); }
    Image* serviceIcon() const { return icon_.get(); }
    void close() override;

protected:
    void initView() override;

private:
    void fill();
    void onButton(int id);

    std::string tips_;
    std::function<void()> ok_, cancel_;
    std::shared_ptr<TextField> message_, iconText_;
    std::shared_ptr<ButtonL> share_;
    std::shared_ptr<Scale3ButtonL> other_;
    std::shared_ptr<Image> icon_;
    bool built_ = false;
};

}  // namespace dugout
