// A number field that counts: its value is a real, and it shows the value's whole part, so that a tween of
// the value makes the figure run from one number to the next.
#pragma once

#include <string>

#include "platform/text/TextField.h"

namespace dugout {

class MyDynamicTextfield : public TextField {
public:
    using TextField::TextField;

    double strValue() const { return strValue_; }
    void setStrValue(double value);

private:
    double strValue_ = 0;
};

}  // namespace dugout
