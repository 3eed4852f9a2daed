/*
 * Fills one set of slot buttons from whichever list the player picks in the left column, a tab or
 * a region. selectTab() and selectRegion() both hand their list to showServers(), which keeps it
 * in shown_; pick() later finds the tapped server in that same list by the slot's index. Tabs and
 * region buttons act as one group of choices, so choosing in one part resets the look of the
 * other. An accepted pick stores the server in selectManager, fires the selection event and closes
 * the view.
 */
#include "game/modules/view/login/BrioSelecteView.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/login/LoginManager.h"
#include "game/modules/view/login/SelectManager.h"
#include "game/uiComponent/ScrollSprint.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

constexpr std::array<TextId, 3> kTabTexts{TextId{80000051}, TextId{80000052}, TextId{80000053}};
constexpr std::array<const char*, 5> kStatusNames{"流畅", "拥挤", "火爆", "爆满", "维护"};
constexpr std::string_view kMaintained = "服务器正在维护";
constexpr std::string_view kFull = "此服务器已爆满，请稍后进入";
constexpr std::string_view kPickAnother = "选择其他服务器";
constexpr double kSlotsX = 300;
constexpr double kSlotsY = 150;
constexpr double kSlotDx = 400;
constexpr double kSlotDy = 82;
constexpr double kColumnX = 40;
constexpr double kRegionsY = 340;

// The column of tabs and regions keeps to what is seen of the stage and, on a screen narrower than the game
// area, shrinks so as to end before the server slots.
struct ColumnFit {
    double x, scale;
};
// Returns the column's left edge and a scale that never enlarges. The column must end 8 short of
// the slots at 300: from x 100 there are 192 left, so a picture 240 wide is scaled to 0.8, while
// one 150 wide keeps its size. A width of 0, passed when the picture is not loaded, gives scale 1
// and avoids the division.
ColumnFit columnFit(double width) {
    const double x = std::max(kColumnX, Core::leftEdge(14));
    return {x, width > 0 ? std::min(1.0, (kSlotsX - 8 - x) / width) : 1.0};
}
constexpr double kRegionDy = 72;  // the tabs' pitch: the 66-high buttons stand apart
// Four region buttons show at once, down to the stage's foot; more scroll.
constexpr double kRegionsH = 4 * kRegionDy;
constexpr std::string_view kNoServers = "serverListEmpty";
// The slot's text starts at x 0 and its status icon stands at x 20, so every line of the text is
// indented to clear the icon.
const std::string kNameIndent(12, ' ');

TextFormat textFormat(float size, std::uint32_t color = 0xFFFFFF, HAlign align = HAlign::Left) {
    TextFormat f;
    f.style.size = size;
    f.style.color = color;
    f.hAlign = align;
    f.wordWrap = false;
    return f;
}

}  // namespace

// One button of the region column: its picture and label change with the chosen region.
class BrioSelecteView::RegionButton : public Sprite {
public:
    // The button starts in its inactive look; setActive() swaps the picture and the text colour
    // together, since black text belongs to the active picture and white to the other.
    explicit RegionButton(int region) : region(region) {
        auto& assets = AssetManager::main();
        skin = std::make_shared<Image>(assets.getTexture("btn_bg_2"));
        addChild(skin);
        label = std::make_shared<TextField>(skin->width(), skin->height(), SelectManager::regionLabel(region),
                                            textFormat(24, 0xFFFFFF, HAlign::Center));
        label->setTouchable(false);
        addChild(label);
        setName("region" + std::to_string(region));
    }
    void setActive(bool active) {
        skin->setTexture(AssetManager::main().getTexture(active ? "btn_bg_1" : "btn_bg_2"));
        label->setFormat(textFormat(24, active ? 0x000000 : 0xFFFFFF, HAlign::Center));
    }
    const int region;
    std::shared_ptr<Image> skin;
    std::shared_ptr<TextField> label;
};

BrioSelecteView::BrioSelecteView() : BaseView(UIType::BRIO_SELECT_VIEW) {
    setName("servers");
    addAtlas("LoginResource");
}

void BrioSelecteView::initView() {
    auto& assets = AssetManager::main();
    addChild(std::make_shared<Image>(assets.getTexture("loginImg1")));
    auto caption = std::make_shared<TextField>(600, 40, "点击选择你需要登陆的服务器", textFormat(26, 0xFFF4B0));
    caption->setPosition(kSlotsX, 90);
    addChild(caption);

    auto back = Button::create(assets.getTexture("funBtn_back"));
    back->setName("back");
    back->setPosition(Core::rightEdge(1136 - 100), 20);
    back->onTriggered.add(Callback<>::bind(this, [this] {
        if (gm.viewManager) gm.viewManager->closeView(viewId);
    }));
    addChild(back);

    addLegend();
    addTabs();
    addRegions();
    addSlots();
    // The opening choice comes last because selectTab() restyles the tabs and region buttons and
    // fills the slots, all of which must exist by then. A player with a known server starts on it,
    // others on the recommended list.
    selectTab(gm.selectManager && gm.selectManager->myServerInfo ? MY_SERVER : RECOMMENDED);
}

void BrioSelecteView::addLegend() {
    auto& assets = AssetManager::main();
    for (int i = 0; i < 5; ++i) {
        auto icon = std::make_shared<Image>(assets.getTexture("sqstatu_" + std::to_string(i + 1)));
        double x = kSlotsX + 120 * i;
        icon->setPosition(x, 40);
        addChild(icon);
        auto label = std::make_shared<TextField>(80, 24, kStatusNames[i], textFormat(20));
        label->setPosition(x + 28, 39);
        addChild(label);
    }
}

void BrioSelecteView::addTabs() {
    auto& assets = AssetManager::main();
    for (int i = 0; i < 3; ++i) {
        auto tab = Button::create(assets.getTexture("btn_bg_2"));
        auto label = std::make_shared<TextField>(tab->width(), tab->height(), LanguageBag::getWords(kTabTexts[i]),
                                                 textFormat(26, 0xFFFFFF, HAlign::Center));
        tab->setLabel(label);
        tab->setName("tab" + std::to_string(i + 1));
        const ColumnFit fit = columnFit(tab->width());
        tab->setScale(fit.scale);
        // The tabs stand at 120, 192 and 264; the last ends at 330 when unscaled, 10 above the
        // region column.
        tab->setPosition(fit.x, 120 + i * 72.0);
        // Ids count from 1 to match the Tab values, and the copy lets each callback keep its own
        // id after the loop moves on.
        int id = i + 1;
        tab->onTriggered.add(Callback<>::bind(this, [this, id] { selectTab(id); }));
        addChild(tab);
        tabs_.push_back(tab);
        tabLabels_.push_back(label);
    }
}

void BrioSelecteView::addRegions() {
    // Without a selectManager the column is still created, but empty, so regionColumn() has an
    // object to return once the view is built.
    int count = gm.selectManager ? gm.selectManager->regionCount() : 0;
    regionColumn_ = ScrollSprint::create(300, static_cast<int>(kRegionsH), false, 0, 0, -1, -1, false);
    regionColumn_->setName("regions");
    const auto skin = AssetManager::main().getTexture("btn_bg_2");
    // The fit is worked out from the region buttons' picture, which the inactive tabs use too, so
    // both parts of the column get the same edge and scale.
    const ColumnFit fit = columnFit(skin ? skin->width() : 0);
    regionColumn_->setScale(fit.scale);
    regionColumn_->setPosition(fit.x, kRegionsY);
    addChild(regionColumn_);
    regionColumn_->addClickFunction<RegionButton>(Callback<DisplayObject&>::bind(this, [this](DisplayObject& o) {
        if (auto* button = dynamic_cast<RegionButton*>(&o)) selectRegion(button->region);
    }));
    // The newest region on top.
    for (int i = 0; i < count; ++i) {
        // Regions are numbered from 1 up to count. With five of them, region 5 stands at y 0 and
        // region 1 at 288, just below the four that show at once.
        auto button = std::make_shared<RegionButton>(count - i);
        button->setY(i * kRegionDy);
        regionColumn_->addItem(button);
        regions_.push_back(button);
    }
}

void BrioSelecteView::addSlots() {
    auto& assets = AssetManager::main();
    for (std::size_t i = 0; i < SelectManager::kSlots; ++i) {
        auto slot = Button::create(assets.getTexture("qsqitembg"));
        slot->setName("slot" + std::to_string(i));
        int index = static_cast<int>(i);
        slot->onTriggered.add(Callback<>::bind(this, [this, index] { pick(index); }));
        // Slots fill two columns row by row: slot 3 is the right one of the second row, at x 300 +
        // 400 = 700 and y 150 + 82 = 232.
        slot->setPosition(kSlotsX + (i % 2) * kSlotDx, kSlotsY + static_cast<double>(i / 2) * kSlotDy);
        // What a slot shows lives in a sprite of its own, so that showServers() can empty and
        // refill it without touching the button's picture or its callback.
        auto info = std::make_shared<Sprite>();
        slot->contents().addChild(info);
        addChild(slot);
        slots_.push_back(slot);
        slotInfos_.push_back(info);
    }
}

// Shows the servers of one tab, without merge descriptions. The look is updated even when there is
// no selectManager; the slots then stay as they were.
void BrioSelecteView::selectTab(int tab) {
    auto& assets = AssetManager::main();
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        bool active = static_cast<int>(i) + 1 == tab;
        tabs_[i]->setUpState(assets.getTexture(active ? "btn_bg_1" : "btn_bg_2"));
        tabLabels_[i]->setFormat(textFormat(26, active ? 0x000000 : 0xFFFFFF, HAlign::Center));
    }
    // Regions count from 1, so 0 matches none and turns every region button inactive.
    highlightRegion(0);
    // The merge panel belongs to a region. It is just hidden here, and the next selectRegion()
    // removes it and builds another if needed.
    if (combinePanel_) combinePanel_->setVisible(false);
    auto& select = gm.selectManager;
    if (!select) return;
    std::vector<std::shared_ptr<ServerInfoVO>> servers;
    // With no known server the list stays empty, and showServers() puts up its note instead of
    // slots.
    if (tab == MY_SERVER && select->myServerInfo) servers.push_back(select->myServerInfo);
    if (tab == RECOMMENDED) servers = SelectManager::firstSlots(select->suggestList);
    if (tab == SPECIAL) servers = SelectManager::firstSlots(select->worldCupList);
    showServers(std::move(servers), false);
}

// Shows the servers of one region with their merge descriptions, after turning all three tabs
// inactive.
void BrioSelecteView::selectRegion(int region) {
    auto& assets = AssetManager::main();
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i]->setUpState(assets.getTexture("btn_bg_2"));
        tabLabels_[i]->setFormat(textFormat(26, 0xFFFFFF, HAlign::Center));
    }
    highlightRegion(region);
    if (!gm.selectManager) return;
    showServers(gm.selectManager->regionEntries(region), true);
    showCombinePanel(region);
}

// The chosen region's button looks like the active tab, so that the player sees which region the slots
// show; no tab looks active meanwhile.
void BrioSelecteView::highlightRegion(int region) {
    for (const auto& button : regions_) button->setActive(button->region == region);
}

// Makes the slots match the given list, index for index. Slots past its end are emptied and
// hidden, and servers past the last slot are not drawn. The note for an empty list is made on the
// first call and from then on only shown or hidden.
void BrioSelecteView::showServers(std::vector<std::shared_ptr<ServerInfoVO>> servers, bool withDescription) {
    auto& assets = AssetManager::main();
    shown_ = std::move(servers);
    // A tab without servers says so where its slots would stand.
    if (!emptyNote_) {
        emptyNote_ = std::make_shared<TextField>(2 * kSlotDx, 60, LanguageBag::getWords(kNoServers),
                                                 textFormat(26, 0xFFF4B0, HAlign::Center));
        emptyNote_->setName("servers_empty");
        emptyNote_->setTouchable(false);
        emptyNote_->setPosition(kSlotsX, kSlotsY + 2 * kSlotDy);
        addChild(emptyNote_);
    }
    emptyNote_->setVisible(shown_.empty());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        auto& slot = slotInfos_[i];
        // The old text, icon and flag go first, for hidden slots too; otherwise each change of
        // list would draw over the one before.
        slot->removeChildren(0, -1, true);
        slots_[i]->setVisible(i < shown_.size());
        if (i >= shown_.size()) continue;
        const auto& server = *shown_[i];
        std::string text = kNameIndent + server.name;
        if (withDescription && server.manageStatus == SelectManager::MANAGE_STATUS_COMBINE_NEW) {
            text += "\n" + kNameIndent + server.description;
        }
        auto format = textFormat(24);
        format.wordWrap = true;
        slot->addChild(std::make_shared<TextField>(300, 70, text, format));
        // A load state for which no picture is found leaves the slot without an icon, its name
        // still indented.
        if (auto icon = assets.getTexture("sqstatu_" + std::to_string(server.runStatus))) {
            auto status = std::make_shared<Image>(icon);
            status->setPosition(20, 24);
            slot->addChild(status);
        }
        if (server.manageStatus == SelectManager::MANAGE_STATUS_NEW) {
            auto flag = std::make_shared<Image>(assets.getTexture("sqnew"));
            flag->setPosition(300 - 50, 4);
            slot->addChild(flag);
        }
    }
}

// Replaces the panel of the region shown before. A region without a text gets no panel, so the old
// one has to go before that is known. It is called from selectRegion(), which has already checked
// selectManager.
void BrioSelecteView::showCombinePanel(int region) {
    if (combinePanel_) {
        combinePanel_->removeFromParent();
        combinePanel_->dispose();
        combinePanel_.reset();
    }
    auto text = gm.selectManager->combinePanelText(region);
    if (!text) return;
    auto& assets = AssetManager::main();
    // Lines are counted by their breaks, plus one. Each is allotted 60: a text with two breaks
    // gets 180, while a single line is raised to the minimum of 80.
    int lines = 1 + static_cast<int>(std::count(text->begin(), text->end(), '\n'));
    double height = std::max(80, 60 * lines);
    combinePanel_ = std::make_shared<Sprite>();
    combinePanel_->setName("combine");
    auto bg = std::make_shared<Scale9Image>(assets.getTexture("combineBg"), Rectangle{30, 30, 640, 360});
    bg->setSize(650, height);
    combinePanel_->addChild(bg);
    auto title = std::make_shared<Image>(assets.getTexture("combineTitle"));
    // The title is centred on the panel and straddles its top edge, half of it above.
    title->setPosition((650 - title->width()) / 2, -title->height() / 2);
    combinePanel_->addChild(title);
    auto body = std::make_shared<TextField>(610, height - 20, *text, textFormat(22));
    body->setPosition(20, 10);
    combinePanel_->addChild(body);
    // The panel's foot is fixed at 528 and it grows upwards: at a height of 180 its top is at 348.
    combinePanel_->setPosition(kSlotsX, 640 - 112 - height);
    addChild(combinePanel_);
}

// Takes the player's choice of slot. The index is checked against shown_, since there may be fewer
// servers than slots.
void BrioSelecteView::pick(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= shown_.size()) return;
    // A copy of the pointer keeps the record alive even if shown_ is replaced while the event or
    // the closing runs.
    auto server = shown_[static_cast<std::size_t>(slot)];
    auto& login = gm.loginManager;
    // Maintenance is asked about before fullness, so a server that is both gets the maintenance
    // message. Either refusal leaves the list open and the stored server unchanged.
    if (server->isMaintained()) {
        if (login) login->ask(std::string(kMaintained), std::string(kPickAnother), {});
        return;
    }
    if (server->isFull()) {
        if (login) login->ask(std::string(kFull), std::string(kPickAnother), {});
        return;
    }
    // The server is stored before the event fires, so that listeners already find the new choice
    // in selectManager. Reaching this line means shown_ has entries, and those are set only after
    // selectManager was found.
    gm.selectManager->myServerInfo = server;
    EventDrive::doEvent(SelectManager::SELECT_SERVER_EVENT);
    if (gm.viewManager) gm.viewManager->closeView(viewId);
}

}  // namespace dugout
