// A row of three texts (a caption, a highlighted number, a unit or maximum) laid out by their drawn
// widths: abutting at first, 5 pixels apart once the middle text has been replaced.
#pragma once

#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "platform/text/TextField.h"

namespace dugout {

class ThreeTfs : public BaseSprint {
public:
    // `fieldHeight` is 40 for the common row and 60 for the guessing game's taller one.
    static std::shared_ptr<ThreeTfs> create(const std::string& text1, const std::string& text2,
                                            const std::string& text3, float size, std::uint32_t color1,
                                            std::uint32_t color2, std::uint32_t color3, double fieldHeight = 40);

    void setTxt2(const std::string& text);
    TextField& field(int index) { return *fields_[static_cast<std::size_t>(index)]; }

private:
    void layout(double gap);
    std::shared_ptr<TextField> fields_[3];
};

}  // namespace dugout
