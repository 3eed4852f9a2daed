/*
 * Lays buttons out along one line and keeps at most one of them selected. addBtn wires each tab's
 * release to onRelease, which either reports the id at once or hands over to selectTab, where the
 * old tab is restored, the new one marked and disabled, and the callback told. Selection by index
 * or id enters the same selectTab, with force set. tabs_ owns the buttons while selected_ only
 * points at one of them, so the two have to change together.
 */
#include "game/uiComponent/TabBarL.h"

#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<TabBarL> TabBarL::create(std::shared_ptr<Texture> normal, std::shared_ptr<Texture> selected,
                                         Callback<const Value&> onSelect, double gap, bool line) {
    auto bar = std::make_shared<TabBarL>();
    bar->normal_ = std::move(normal);
    bar->selectedTex_ = std::move(selected);
    bar->onSelect_ = std::move(onSelect);
    bar->gap_ = gap;
    bar->line_ = line;
    return bar;
}

std::shared_ptr<ButtonL> TabBarL::addBtn(const Value& id, const std::string& text, std::uint32_t color, float size,
                                         bool bold, double labelY) {
    normalColor_ = color;
    normalLabelY_ = labelY;
    double k = count();
    // The gap runs from one tab's origin to the next, not between their edges: with a gap of 120
    // the third tab (k = 2) stands at 240.
    double x = line_ ? k * gap_ : 0;
    double y = line_ ? 0 : k * gap_;
    auto tab = UiFactory::creatButton(this, x, y, normal_, {}, text, id, color, size, bold, "SimHei");
    if (tab->textField()) tab->setFontY(labelY);
    tab->touchUpFun = Callback<ButtonL&>(this, &TabBarL::onRelease);
    // The selected tab is disabled to block a second press, and must not fade for it.
    tab->setAlphaWhenDisabled(1);
    tabs_.push_back(tab);
    return tab;
}

void TabBarL::onRelease(ButtonL& tab) {
    // A tab whose data is a positive number acts as a plain button: its id is reported, but the
    // selection stays where it was.
    if (tab.data.isNumber() && tab.data.asNumber() > 0) {
        if (onSelect_) onSelect_(tab.id);
        return;
    }
    selectTab(tab, false);
}

void TabBarL::toNormal(ButtonL& tab) {
    tab.setAlpha(1);
    tab.changTexture(normal_);
    if (tab.textField()) {
        tab.textField()->setColor(normalColor_);
        tab.setFontY(normalLabelY_);
    }
    tab.setEnabled(true);
}

void TabBarL::selectTab(ButtonL& tab, bool force) {
    if (&tab != selected_) {
        if (selected_) toNormal(*selected_);
        // Set before the callback runs, so that selectId already gives the new id inside it.
        selected_ = &tab;
        tab.setEnabled(false);
        if (selectedTex_) {
            tab.changTexture(selectedTex_);
            if (selectColor != kKeepColor && tab.textField()) tab.textField()->setColor(selectColor);
        }
        if (onSelect_) onSelect_(tab.id);
    } else if (force && onSelect_) {
        // Asking in code for the tab already selected reports it again; a press passes force as
        // false.
        onSelect_(tab.id);
    }
}

void TabBarL::selectBtnByIndex(int index) {
    if (auto tab = getBtnByIndex(index)) selectTab(*tab, true);
}

void TabBarL::selectBtnById(const Value& id) {
    if (auto tab = getBtnById(id)) selectTab(*tab, true);
}

void TabBarL::cancelSelectBtn() {
    if (selected_) toNormal(*selected_);
    selected_ = nullptr;
}

void TabBarL::changTexture(std::shared_ptr<Texture> normal, std::shared_ptr<Texture> selected) {
    normal_ = std::move(normal);
    selectedTex_ = std::move(selected);
    for (auto& tab : tabs_) tab->changTexture(tab.get() == selected_ && selectedTex_ ? selectedTex_ : normal_);
}

std::shared_ptr<ButtonL> TabBarL::getBtnById(const Value& id) const {
    for (const auto& tab : tabs_)
        if (tab->id == id) return tab;
    return nullptr;
}

std::shared_ptr<ButtonL> TabBarL::getBtnByIndex(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return tabs_[static_cast<std::size_t>(index)];
}

Value TabBarL::selectId() const {
    return selected_ ? selected_->id : Value();
}

void TabBarL::removeAll() {
    for (auto& tab : tabs_) tab->removeFromParent(true);
    tabs_.clear();
    // The selection went with the tabs; keeping it would leave a pointer to a disposed tab.
    selected_ = nullptr;
}

void TabBarL::onDispose() {
    removeAll();
    onSelect_.reset();
    Sprite::onDispose();
}

}  // namespace dugout
