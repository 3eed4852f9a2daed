// The formation chooser: the three formations side by side, each with its level, the formation it restrains,
// the tactical points the next level needs against those the club has, and buttons to upgrade it and to put
// it in use.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class Image;
class Scale3ButtonL;
class TextField;

class ChangLineUpItem : public BaseSprint {
public:
    static constexpr int kUpgrade = 0;
    static constexpr int kUse = 1;

    // Builds the card on the first call and shows the current values.
    void update(int type);
    int type = 0;
    TextField& levelText() { return *level_; }
    TextField& needZXJFTxt() { return *need_; }
    TextField& curZXJFTxt() { return *cur_; }
    Scale3ButtonL& useButton() { return *use_; }

private:
    void build();
    void onButton(int id);
    std::shared_ptr<Image> diagram_;
    std::shared_ptr<TextField> name_, restrain_, level_, need_, cur_;
    std::shared_ptr<Scale3ButtonL> upgrade_, use_;
};

class ChangLineUpView : public BaseView {
public:
    // Marks a tutorial group as done; installed by the tutorial, skipped until then.
    static inline std::function<void(int group)> setCurrentStep;

    ChangLineUpView();

    void closeBtnHandler(int id) override;
    void close() override;
    ChangLineUpItem& card(int type) { return *items_[static_cast<std::size_t>(type - 1)]; }

protected:
    void initView() override;

private:
    void refresh(const EventPayload& = {});
    void onButton(const Value& id);
    std::array<std::shared_ptr<ChangLineUpItem>, 3> items_;
    bool listening_ = false;
};

}  // namespace dugout
