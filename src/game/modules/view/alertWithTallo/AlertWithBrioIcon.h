// The share offer after a stamina gift to a friend on the publisher's messaging service: a message box
// with the stamina prop's icon, a share button that has the server tell that friend, and a cancel. Either
// button closes it after its callback.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/BaseView.h"

namespace dugout {

class ButtonL;
class ImageL;
class Scale3ButtonL;
class TextField;

class AlertWithBrioIcon : public BaseView {
public:
    static constexpr int kStaminaProp = 189;
    static void show(const std::string& tips, std::function<void()> okCallback, std::function<void()> cancelCallBack);

    AlertWithBrioIcon();
    void setData(const std::string& tips, std::function<void()> okCallback, std::function<void()> cancelCallBack);
    TextField* message() const { return message_.get(); }
    ButtonL* shareButton() const { return share_.get(); }
    void close() override;

protected:
    void initView() override;

private:
    void onButton(int id);
    std::string tips_;
    std::function<void()> ok_, cancel_;
    std::shared_ptr<TextField> message_;
    std::shared_ptr<ButtonL> share_;
    std::shared_ptr<ImageL> prop_;
    bool built_ = false;
};

}  // namespace dugout
