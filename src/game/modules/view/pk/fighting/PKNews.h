// The ticker at the bottom left of the live match: the last event with the player who caused it, or else
// who has the ball, with his portrait, quality, position and club.
#pragma once

#include <memory>
#include <string>

#include "game/modules/view/pk/PKSoccerVideoFrame.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class PKNews : public Sprite {
public:
    void init();
    void update(const PKSoccerVideoFrame& frame);

    std::string infoText() const { return infoName->text(); }
    TextField& infoField() { return *infoName; }
    std::string nameText() const { return leftName->text(); }
    std::string symbol() const { return symbol_; }
    bool opened() const { return openState_; }
    TextField& nameField() { return *leftName; }
    const Image& portrait() const { return *leftIcon; }
    const Image& symbolImage() const { return *rightIcon; }

    // The portrait's box is 120 wide at x 4; the name starts a blank after it and ends on the band's dark plate,
    // which ends at 300. The event text's box, clear of the plate's slanted end.
    static constexpr double kNameX = 130, kPlateEnd = 300, kInfoX = 312, kInfoW = 164;

protected:
    void onDispose() override;

private:
    void open();
    void clearTexts();
    void showPlayer(int order, bool home);
    std::shared_ptr<Image> bg_;
    std::shared_ptr<Image> leftIcon;
    std::shared_ptr<Image> leftQImg;
    std::shared_ptr<TextField> postionTxt;
    std::shared_ptr<TextField> leftName;
    std::shared_ptr<TextField> infoName;
    std::shared_ptr<Image> rightIcon;
    std::shared_ptr<Image> teamLogoImg;
    std::string symbol_;
    bool openState_ = false;
};

}  // namespace dugout
