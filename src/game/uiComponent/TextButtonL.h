// An underlined text link. A click is a release within half a second of the press and less than 20
// design pixels from it.
#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "platform/text/TextField.h"

namespace dugout {

class TextButtonL : public TextField {
public:
    TextButtonL(double width, double height, const std::string& text, const std::string& font = "Verdana",
                float size = 12, std::uint32_t color = 0x000000, bool bold = false);
    static std::shared_ptr<TextButtonL> create(double width, double height, const std::string& text,
                                               const std::string& font = "Verdana", float size = 12,
                                               std::uint32_t color = 0x000000, bool bold = false);

    int id = -1;
    Callback<int> clickFun;

protected:
    void onDispose() override;

private:
    void onTouch(Event& event);
    std::int64_t pressTime_ = 0;
    int pressX_ = 0, pressY_ = 0;
};

}  // namespace dugout
