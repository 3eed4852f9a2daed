// The small yellow label that the main face pins onto a feature button to say that something waits there
// ("可鼓舞", "可抽卡", ...).
#pragma once

#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "platform/text/TextField.h"

namespace dugout {

class TipsSp : public BaseSprint {
public:
    static std::shared_ptr<TipsSp> create(const std::string& text);
    TextField& text() { return *text_; }

private:
    std::shared_ptr<TextField> text_;
};

}  // namespace dugout
