// A row of the overtaken-friend pop-up: a club's crest and portrait, its manager's nick name, its name
// and its strength. The own club's row and a friend's differ only in their background.
#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class Image;
class ImageL;
class TextField;
struct Friend;

class CapRankChangeItem : public Sprite {
public:
    static constexpr int KIND_OWN = 1, KIND_FRIEND = 2;
    static std::shared_ptr<CapRankChangeItem> create();

    // Kind 2 fills the row from a friend; any other kind from the own club.
    void setData(int kind, const Friend* data);
    int teamId() const { return teamId_; }
    TextField* nameText() const { return name_.get(); }
    TextField* capText() const { return cap_.get(); }
    void release();

private:
    void build();
    std::shared_ptr<Image> bg_;
    std::shared_ptr<ImageL> logo_, portrait_;
    std::shared_ptr<TextField> nick_, name_, cap_;
    int teamId_ = 0;
};

}  // namespace dugout
