// A row or column of tab buttons of which one at a time is shown selected and cannot be pressed again.
// The screen learns the selected tab's id through the select callback.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/uiComponent/ButtonL.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class TabBarL : public Sprite {
public:
    static constexpr std::uint32_t kKeepColor = 0xFFFFFFFF;

    static std::shared_ptr<TabBarL> create(std::shared_ptr<Texture> normal, std::shared_ptr<Texture> selected,
                                           Callback<const Value&> onSelect, double gap = 5, bool line = true);

    std::shared_ptr<ButtonL> addBtn(const Value& id, const std::string& text = {}, std::uint32_t color = 0xFFFFFF,
                                    float size = 32, bool bold = true, double labelY = 0);
    void selectBtnByIndex(int index);
    void selectBtnById(const Value& id);
    void cancelSelectBtn();
    void changTexture(std::shared_ptr<Texture> normal, std::shared_ptr<Texture> selected);
    std::shared_ptr<ButtonL> getBtnById(const Value& id) const;
    std::shared_ptr<ButtonL> getBtnByIndex(int index) const;
    // The selected tab's id; null when none is selected.
    Value selectId() const;
    ButtonL* selected() const { return selected_; }
    int count() const { return static_cast<int>(tabs_.size()); }
    void removeAll();

    std::uint32_t selectColor = kKeepColor;

protected:
    void onDispose() override;

private:
    void onRelease(ButtonL& tab);
    void selectTab(ButtonL& tab, bool force);
    void toNormal(ButtonL& tab);
    std::shared_ptr<Texture> normal_, selectedTex_;
    Callback<const Value&> onSelect_;
    double gap_ = 5;
    bool line_ = true;
    std::vector<std::shared_ptr<ButtonL>> tabs_;
    ButtonL* selected_ = nullptr;
    std::uint32_t normalColor_ = 0xFFFFFF;
    double normalLabelY_ = 0;
};

}  // namespace dugout
