// Exclusive-equipment synthesis: what one footballer's exclusive piece gives, what it costs, and the
// club's coins, prop, two sets of general equipment and fragments against what is needed.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/view/equip/EquipRules.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class TextField;

class EquipSynthesisView : public BaseView {
public:
    static constexpr int GUIDE_GROUP = 24;
    static constexpr int GAME_GUIDE_VIEW = 1045;
    static constexpr double EFFECT_SECONDS = 5;
    static inline std::shared_ptr<Player> player;
    static inline int equipId = 0;
    static inline int _currViewId = 0;
    static void openView(std::shared_ptr<Player> footballer, int catalogueId, int returnView);

    // The row shown when the screen is opened by its id alone: the first exclusive row of grade 1.
    static std::shared_ptr<Equipment> getSpecailEquip();
    // The row's attribute lines at the quality the synthesis gives.
    static std::string getPropertyText(const Equipment& row);
    // Unworn pieces of a type and quality in the storage or the making bag.
    static int checkMyEquipNum(int type, int quality);
    // The pictures of the piece made (by its footballer) and of a set of general pieces it takes; empty when the
    // catalogue has none.
    static std::string exclusiveIcon(int footballer);
    static std::string setIcon(int type, int quality);

    EquipSynthesisView();
    void close() override;

    const std::shared_ptr<Equipment>& row() const { return equip_; }
    const std::optional<EquipRules::Material>& material() const { return material_; }
    ButtonL* composeButton() { return compose_.get(); }
    TextField& chipText() { return *chipText_; }
    TextField& propText() { return *propText_; }
    TextField& setText(int i) { return *setTexts_[static_cast<std::size_t>(i)]; }
    void composeBtnHandler(const Value& id);

protected:
    void initView() override;

private:
    void drawChips(const EventPayload& = {});
    void drawProp(const EventPayload& = {});
    void drawSets(const EventPayload& = {});
    void onComposed(const Value&);
    void onRefused(const Value&);
    void onEffectOver();
    void addEffect();
    void onBack(const Value&);
    std::shared_ptr<Equipment> equip_;
    std::optional<EquipRules::Material> material_;
    std::shared_ptr<ButtonL> compose_;
    std::shared_ptr<TextField> chipText_, propText_;
    std::array<std::shared_ptr<TextField>, 2> setTexts_;
};

}  // namespace dugout
