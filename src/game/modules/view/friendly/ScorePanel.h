// A pair's score, own first, on its plate, with a cup when the first is ahead and a cross otherwise
// (a draw included).
#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class ScorePanel : public Sprite {
public:
    static std::shared_ptr<ScorePanel> create();
    void setData(int first, int second);
    std::string shown() const { return text_->text(); }
    bool showsWin() const { return win_; }

private:
    void build();
    std::shared_ptr<TextField> text_;
    std::shared_ptr<Image> icon_;
    bool win_ = false;
};

}  // namespace dugout
