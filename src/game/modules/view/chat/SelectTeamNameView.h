// The sender menu over the chat panel: the tapped club's name, a button to befriend it and one to look at
// it. Both buttons close the menu at once; the answer to a friend request comes as a toast later.
#pragma once

#include <string>

#include "game/core/BaseView.h"

namespace dugout {

class SelectTeamNameView : public BaseView {
public:
    static void show(int teamId, const std::string& teamName);

    SelectTeamNameView();
    int teamId() const { return teamId_; }
    const std::string& teamName() const { return teamName_; }

protected:
    void initView() override;

private:
    void onButton(int id);
    static inline int pendingId_ = 0;
    static inline std::string pendingName_;
    int teamId_ = 0;
    std::string teamName_;
};

}  // namespace dugout
