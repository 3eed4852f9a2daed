// The leader's settings: the union's group number (digits, 13 at most) and its announcement (80 weighted
// characters typed, 60 bytes saved).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/data/Value.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class TextField;
class TextInput;
class UnionGradeIcon;

class UnionSetPanel : public Sprite {
public:
    static constexpr int kMaxWeighted = 80, kMaxBytes = 60, kGroupDigits = 13;
    static std::shared_ptr<UnionSetPanel> create();

    // Fills the badge and both inputs from the union record.
    void update();
    // The typing length: every character, common Chinese characters twice.
    static int weightedLength(const std::string& text);
    // Trimmed at both ends, then characters off the end while the weighted length is above the limit.
    static std::string limitAnnouncement(const std::string& text);

    std::function<void()> backFun;
    std::function<void()> updateFun;
    TextInput& groupInput() { return *group_; }
    TextInput& announcementInput() { return *announcement_; }

private:
    void build();
    void onAnnouncementChange(Event&);
    void onButton(int id);
    void save();

    std::shared_ptr<UnionGradeIcon> icon_;
    std::shared_ptr<TextField> name_;
    std::shared_ptr<TextInput> group_, announcement_;
};

}  // namespace dugout
