/*
 * Builds the pieces of layout that the career screens have in common and returns the texts a
 * screen fills or releases later. Each piece is added straight to the parent it is given, and
 * nothing is kept here between calls. The stamina texts need a matching pair of calls: addStamina
 * hands them to the circuit manager, so a screen keeps the returned set and gives it to
 * releaseStamina when it leaves.
 */
#include "game/modules/view/wordCircuit/CareerFrame.h"

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/manager/CircuitManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/PictureName.h"

namespace dugout {

namespace {
constexpr double kPairGap = 6;
}  // namespace

StaminaTexts CareerFrame::addStamina(DisplayObjectContainer& parent, double x, double y) {
    UiFactory::creatImage(&parent, x, y, UiFactory::texture("circuitPowerBg"));
    UiFactory::creatImage(&parent, x + 2, y, UiFactory::texture("circuitPowerIcon"));
    StaminaTexts t;
    t.power = UiFactory::creatTextField(&parent, x + 44, y + 6, 56, 32, "0", 24, 0xFFE27A, true, "right");
    t.max = UiFactory::creatTextField(&parent, x + 100, y + 6, 60, 32, "/0", 24, 0xFFFFFF, true);
    t.time = UiFactory::creatTextField(&parent, x + 160, y + 8, 66, 30, "", 20, 0x9FE6FF, false, "center");
    t.power->setName("stamina_power");
    t.max->setName("stamina_max");
    t.time->setName("stamina_time");
    // Bound last, once all three texts exist; with no circuit manager they keep their starting
    // "0", "/0" and empty time.
    if (auto& career = GameManager::getInstance().circuitManager) career->handlerPower(t.power, t.max, t.time);
    return t;
}

void CareerFrame::releaseStamina(const StaminaTexts& texts) {
    // The power text alone identifies the binding, so the set passed in must be the one addStamina
    // returned.
    if (auto& career = GameManager::getInstance().circuitManager) career->closeShowPower(texts.power.get());
}

void CareerFrame::addBottomButtons(DisplayObjectContainer& parent, int backId, const Callback<const Value&>& onClick) {
    // Both buttons share one handler, which tells them apart by the id it receives: 100 here,
    // backId below.
    auto main =
        UiFactory::creatButton(&parent, Core::leftEdge(14), 540, UiFactory::texture("funBtn_main"), onClick, {}, 100);
    main->setName("career_main");
    auto back = UiFactory::creatButton(&parent, Core::leftEdge(120), 540, UiFactory::texture("funBtn_back2_up"),
                                       onClick, {}, backId);
    back->setName("career_back");
}

// With the default label width of 90, the label's box is 84 wide and the value starts at x + 90.
std::shared_ptr<TextField> CareerFrame::addPair(DisplayObjectContainer& parent, double x, double y,
                                                const std::string& label, double labelWidth, double valueWidth) {
    // The label keeps a gap before its figure: a label as wide as its box shrinks rather than touch it.
    UiFactory::creatTextField(&parent, x, y + 2, labelWidth - kPairGap, 28, label, 20, 0xCFE0FF)->setAutoScale(true);
    auto value = UiFactory::creatTextField(&parent, x + labelWidth, y, valueWidth, 30, "", 24, 0xFFE27A, true);
    // A long figure shrinks into its box rather than losing its last digits.
    value->setAutoScale(true);
    value->setWordWrap(false);
    return value;
}

std::string CareerFrame::crestUrl(int logoId) {
    return Config::localPath(PictureName::url(PictureName::crest(logoId)));
}

std::string CareerFrame::portraitUrl(int logoId) {
    return Config::localPath(Config::getPortraitResourceUrl("portrait" + std::to_string(logoId)));
}

void CareerFrame::addShade(DisplayObjectContainer& parent, double alpha) {
    UiFactory::creatQuad(&parent, 0, 0, 1136, 640, alpha, 0x000000, true);
}

}  // namespace dugout
