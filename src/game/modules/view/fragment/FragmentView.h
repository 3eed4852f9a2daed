// The fragments screen: a column of two tabs on the left chooses between composing cards from fragment
// stacks and breaking surplus cards into wildcard fragments; the main-face button and the player market's
// fragment copies sit at the bottom. Leaving it completes the fragments lesson of the tutorial.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class DecomposeFragmentPanel;
class FragmentCompositionPanel;
class TabBarL;

class FragmentView : public BaseView {
public:
    static constexpr int kCompose = 1, kDecompose = 2;
    static constexpr int kGuideGroup = 24;

    FragmentView();
    void close() override;

    int selectedTab() const { return tab_; }
    FragmentCompositionPanel& composePanel() { return *compose_; }
    DecomposeFragmentPanel& decomposePanel() { return *decompose_; }

protected:
    void initView() override;

private:
    void onTab(const Value& id);
    void onMain(const Value&);
    void onMarket(const Value&);
    void guideDone();

    int tab_ = 0;
    std::shared_ptr<TabBarL> tabs_;
    std::shared_ptr<FragmentCompositionPanel> compose_;
    std::shared_ptr<DecomposeFragmentPanel> decompose_;
};

}  // namespace dugout
