// The stretchable labelled button of dialogs and forms: a three-slice skin of any width. It clicks on
// every release of a press that was not dragged more than 50 stage pixels out, however long it was held.
#pragma once

#include <memory>
#include <string>

#include "game/uiComponent/PressButton.h"
#include "platform/core/Callback.h"
#include "platform/display/SliceImage.h"

namespace dugout {

// A texture and where it is cut into three horizontal parts.
struct Scale3Textures {
    std::shared_ptr<Texture> texture;
    double firstSize = 25;
    double middleSize = 10;
};

class Scale3ButtonL : public PressButton {
public:
    // Throws std::invalid_argument("Texture cannot be null") without a texture.
    Scale3ButtonL(const Scale3Textures& textures, double width, const std::string& text = {}, Callback<int> click = {},
                  double height = -1);
    static std::shared_ptr<Scale3ButtonL> create(const Scale3Textures& textures, double width,
                                                 const std::string& text = {}, Callback<int> click = {},
                                                 double height = -1);

    int id = 0;
    Callback<int> clickFun;

    const std::shared_ptr<Scale3Image>& background() const { return background_; }
    void setBackground(const Scale3Textures& textures);
    void setEnabled(bool value) override;
    void setTextOffy(double y);
    double textOffy() const { return offY_; }

    // Takes the button off its parent, disposes it and everything in it.
    void destroy();
    // Disposes the skin.
    void clear();

protected:
    double dragOutMargin() const override { return 50; }
    const DisplayObject* skinObject() const override { return background_.get(); }
    double labelOffsetY() const override { return offY_; }
    void onPressed(const Touch&) override;
    void onReleased(const Touch&) override;
    void onTouchEvent(Event& event, const Touch*) override { event.stopPropagation(); }
    void onDispose() override;

private:
    std::shared_ptr<Scale3Image> background_;
    double offY_ = -10;
};

}  // namespace dugout
