// A plain information dialog: a title, a long text shrunk to fit and one OK button. Screens use it for
// their rules and introductions; each opening is a new dialog, added by the screen that shows it.
#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class Scale3ButtonL;
class TextField;

class ConsumeAlert : public Sprite {
public:
    void show(const std::string& info, const std::string& title);
    void close(int id = 0);

    std::shared_ptr<TextField> textFiled;
    std::shared_ptr<Scale3ButtonL> okBtn;
    Sprite* panel() const { return panel_.get(); }

private:
    void onClosed();
    std::shared_ptr<Sprite> panel_;
};

}  // namespace dugout
