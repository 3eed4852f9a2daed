// A two-state toggle button: each release over it flips its status, and every assignment of the status
// (by a touch or by the screen) shows the matching texture and calls the callback.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Callback.h"
#include "platform/display/Button.h"
#include "platform/text/TextField.h"

namespace dugout {

class StatusButtonL : public Button {
public:
    StatusButtonL(std::shared_ptr<Texture> normal, std::shared_ptr<Texture> selected, Callback<int> callback = {});
    static std::shared_ptr<StatusButtonL> create(std::shared_ptr<Texture> normal, std::shared_ptr<Texture> selected,
                                                 Callback<int> callback = {}, const std::string& text = {});

    int id = -1;
    bool status() const { return status_; }
    void setStatus(bool value);
    void updateTexture(std::shared_ptr<Texture> normal, std::shared_ptr<Texture> selected);
    TextField* textField() const { return label_.get(); }

protected:
    void onDispose() override;

private:
    void onTouch(Event& event);
    std::shared_ptr<Texture> normal_, selected_;
    Callback<int> callback_;
    std::shared_ptr<TextField> label_;
    bool status_ = false;
};

}  // namespace dugout
