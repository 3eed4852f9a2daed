#include "game/modules/view/playerTraining/MyDynamicTextfield.h"

#include <cmath>

namespace dugout {

void MyDynamicTextfield::setStrValue(double value) {
    strValue_ = value;
    // The whole part, toward zero, as the figure runs between two whole numbers.
    setText(std::to_string(static_cast<long long>(std::trunc(value))));
}

}  // namespace dugout
