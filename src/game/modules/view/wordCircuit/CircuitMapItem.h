// A button of the world-circuit map: one circuit type, its stars and crowns, and whether the club has
// reached it. The league, top and super circuits each draw their own button on this base.
#pragma once

#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class Image;
class TextField;

class CircuitMapItem : public BaseSprint {
public:
    // Makes the button with the item's parts; called once the item is held by a shared pointer.
    virtual void build() = 0;
    // The circuit type, 1 to 15.
    const int id;
    bool isLocked() const { return locked_; }
    ButtonL* button() const { return button_.get(); }

    // The circuit type of the club's current stage in this button's group, 0 when it has none.
    int reachedType() const;
    // The circuit's name as the map lists it.
    static std::string circuitName(int type);

protected:
    explicit CircuitMapItem(int type);
    void makeButton(const std::string& texture);
    virtual void onTap() = 0;

    std::shared_ptr<ButtonL> button_;
    bool locked_ = false;

private:
    void onClick(const Value&);
};

}  // namespace dugout
