// The card of a footballer's fragments: his quality's frame, his small portrait, the fragment mark, his
// name and, for a stack, how many fragments it holds.
#pragma once

#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/Player.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class FragmentPanel : public BaseSprint {
public:
    static std::shared_ptr<FragmentPanel> create(const Player& player, int count = 1);

    Image& background() { return *bg_; }
    ImageL* portrait() { return portrait_.get(); }
    TextField& nameText() { return *name_; }
    // Null for a single fragment.
    TextField* countText() { return count_.get(); }

    void clear();

    void render(Painter& painter) override;

protected:
    void onDispose() override;

private:
    // Lays the name out for the scale the card is drawn at on the stage.
    void fitName(double drawn);

    std::shared_ptr<Image> bg_, icon_;
    std::shared_ptr<ImageL> portrait_;
    std::shared_ptr<TextField> name_, count_;
    double fittedScale_ = -1;
    std::string fittedName_;
};

}  // namespace dugout
