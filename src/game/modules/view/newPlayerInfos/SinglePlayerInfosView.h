// One card's details over the screen that is open: a shade that takes every touch, the card's page in the
// middle and a close button.
#pragma once

#include <memory>

#include "game/core/BaseView.h"

namespace dugout {

class NewPlayerInfosPanel;

class SinglePlayerInfosView : public BaseView {
public:
    SinglePlayerInfosView();
    NewPlayerInfosPanel* page() const { return page_.get(); }

protected:
    void initView() override;
    void onDispose() override;

private:
    std::shared_ptr<NewPlayerInfosPanel> page_;
};

}  // namespace dugout
