// The common part of the tips: a clear layer over the whole stage that takes every touch, the panel on
// it, and the close that runs at the end of any touch on either and closes every open tip.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace dugout {

class BaseTips : public BaseSprint {
public:
    std::shared_ptr<Sprite> container = std::make_shared<Sprite>();
    bool destroyFlag = true;

    // Places the panel at a point of the stage (stage pixels), kept inside the design stage a little clear of
    // its edges.
    virtual void setXY(double valueX, double valueY);
    // Builds the layer and the panel background of the given size; kinds then add their rows.
    void build(double width, double height);
    // Makes the panel as tall as what it holds: `contentBottom` (the lowest row's bottom) and a margin below.
    void fitHeight(double contentBottom);

protected:
    virtual void closeFun(Event& event);
    // A caption (right-aligned, light blue) and its value (left-aligned) on one row of the panel.
    std::shared_ptr<TextField> addRow(double y, int captionId, const std::string& value,
                                      std::uint32_t valueColor = 0xFFFFFF, double valueWidth = 260,
                                      double valueHeight = 30);
    void onDispose() override;

private:
    std::shared_ptr<Quad> layer_;
    std::shared_ptr<Scale9Image> bg_;
    bool closing_ = false;
};

}  // namespace dugout
