// One entry of the game guide: its icon, title and one-line description on a dark strip, and a go-to
// button that hands the entry back to the guide.
#pragma once

#include <functional>
#include <memory>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ImageL;
class ButtonL;

class GuidItem : public BaseSprint {
public:
    static constexpr double kWidth = 637, kHeight = 70, kPitch = 71;
    static constexpr double kIconWidth = 72, kIconHeight = 82;

    static std::shared_ptr<GuidItem> create(Value entry, std::function<void(const Value& entry)> onGo);
    GuidItem(Value entry, std::function<void(const Value& entry)> onGo);

    const Value& entry() const { return entry_; }
    ButtonL* goButton() const { return go_.get(); }

protected:
    void onDispose() override;

private:
    void build();
    void onGo(const Value& id);

    Value entry_;
    std::function<void(const Value&)> onGo_;
    std::shared_ptr<ImageL> icon_;
    std::shared_ptr<ButtonL> go_;
};

}  // namespace dugout
