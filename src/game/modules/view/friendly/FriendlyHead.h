// A club's crest and its manager's portrait in a frame, side by side at the left of a friendly-match row;
// a tap on either runs the tap callback. A club without a portrait shows the plain head.
#pragma once

#include <memory>
#include <string>

#include "game/uiComponent/imgTobren/ImageL.h"
#include "platform/core/Callback.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class FriendlyHead : public Sprite {
public:
    static std::shared_ptr<FriendlyHead> create();
    void setClub(int logoId, const std::string& figureUrl);
    // Lets the downloaded pictures go; the next setClub loads them again.
    void clear();
    Callback<> onTap;

protected:
    void onDispose() override;

private:
    void build();
    void onTouch(Event& event);
    std::shared_ptr<ImageL> logo_, portrait_;
    std::shared_ptr<DisplayObject> standIn_;  // the figure drawn for a club that has no picture
};

}  // namespace dugout
