// The game guide: short help entries under five tabs, each with a go-to button that opens the screen it
// is about through the feature gate. The entries come from the server's settings at login, and an entry
// is listed only once the club has reached its grade.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class GuidItem;
class ScrollSprint;
class TabBarL;
class TextField;

class GameGuidView : public BaseView {
public:
    static constexpr int kTabs = 5;
    static constexpr std::uint32_t kSelectedColor = 0xFFFD00;

    // How the guide prepares the screens some entries open: the world circuit's opening tab, and the
    // squad list's mode for the list it is about to build (10 decompose, 1 sell). The screens install them.
    struct Routes {
        std::function<void(int tab)> worldCircuitTab;
        std::function<void(int mode)> squadListMode;
    };
    static inline Routes routes;

    // The entries of tab `type` that a club of `grade` sees, in the settings' order.
    static std::vector<Value> entriesFor(const Value& list, int type, int grade);

    GameGuidView();

    int selectedTab() const { return tab_; }
    std::size_t rowCount() const;
    // The go-to button of an entry.
    void goTo(const Value& entry);

protected:
    void initView() override;

private:
    void onTab(const Value& id);
    void onBack(const Value& id);

    int tab_ = 0;
    std::shared_ptr<TabBarL> tabs_;
    std::shared_ptr<ScrollSprint> list_;
    std::vector<std::shared_ptr<GuidItem>> rows_;
};

}  // namespace dugout
