// The server list, over the enter-game screen: the player's last server, the recommended and special
// servers, and the servers of each region in ten slots, with their load and the merged servers of a
// region.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"

namespace dugout {

class Button;
class ScrollSprint;
class Sprite;
class TextField;
struct ServerInfoVO;

class BrioSelecteView : public BaseView {
public:
    enum Tab { MY_SERVER = 1, RECOMMENDED = 2, SPECIAL = 3 };

    BrioSelecteView();

    // What the slots show now, in slot order.
    const std::vector<std::shared_ptr<ServerInfoVO>>& shownServers() const { return shown_; }
    void selectTab(int tab);
    void selectRegion(int region);
    // The column of region buttons, newest on top; it scrolls when they do not all fit.
    ScrollSprint& regionColumn() { return *regionColumn_; }

protected:
    void initView() override;

private:
    void addLegend();
    void addTabs();
    void addRegions();
    void addSlots();
    void showServers(std::vector<std::shared_ptr<ServerInfoVO>> servers, bool withDescription);
    void showCombinePanel(int region);
    void highlightRegion(int region);
    void pick(int slot);

    class RegionButton;

    std::vector<std::shared_ptr<Button>> tabs_;
    std::vector<std::shared_ptr<TextField>> tabLabels_;
    std::vector<std::shared_ptr<Button>> slots_;
    std::vector<std::shared_ptr<Sprite>> slotInfos_;  // what a slot shows, inside its button
    std::vector<std::shared_ptr<ServerInfoVO>> shown_;
    std::shared_ptr<Sprite> combinePanel_;
    std::shared_ptr<ScrollSprint> regionColumn_;
    std::vector<std::shared_ptr<RegionButton>> regions_;
    std::shared_ptr<TextField> emptyNote_;
};

}  // namespace dugout
