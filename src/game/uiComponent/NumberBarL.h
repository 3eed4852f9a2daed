// The minus/plus stepper for a quantity. A tap steps by one; a held button steps again after 300 ms and
// then every 100 ms (minus) or 50 ms (plus) until the end of the range. The change callback runs after a
// click and after every release, so a short tap reports twice.
#pragma once

#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "platform/core/Callback.h"
#include "platform/data/Value.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class ButtonL;
class DelayedCall;

class NumberBarL : public BaseSprint {
public:
    static std::shared_ptr<NumberBarL> create(int minimum, int maximum, const Callback<>& change);

    int num() const { return num_; }
    void setNum(int value);
    void setMinAndMax(int minimum, int maximum);
    void upSkin(std::string_view minusName, std::string_view plusName, std::string_view boxName, double totalWidth);

    ButtonL& minusButton() { return *minus_; }
    ButtonL& plusButton() { return *plus_; }
    TextField& numberText() { return *text_; }

protected:
    void onDispose() override;

private:
    void onClick(const Value& id);
    void onDown(const Value& id);
    void onUp(ButtonL& button);
    void repeatStep();
    void schedule(double seconds);
    void show();
    int clamp(int v) const;

    std::shared_ptr<ButtonL> minus_, plus_;
    std::shared_ptr<Image> box_;
    std::shared_ptr<TextField> text_;
    std::shared_ptr<DelayedCall> pending_;
    Callback<> change_;
    int num_ = 1;
    int min_ = 1;
    int max_ = 99;
    int held_ = 0;
};

}  // namespace dugout
