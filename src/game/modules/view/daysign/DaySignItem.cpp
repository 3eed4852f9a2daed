/*
 * Draws one reward cell from its kind, amount and membership, all in the constructor; the frame
 * name and amount text are kept for reading back.
 */
#include "game/modules/view/daysign/DaySignItem.h"

#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

DaySignItem::DaySignItem(Kind kind, int amount, bool member) : frame_(member ? "daygiftitem_3" : "daygiftitem_1") {
    struct Look {
        const char* icon;
        const char* name;
    };
    // Indexed by the value of Kind, so the rows must stay in the order of the enum.
    static constexpr Look kLooks[] = {{"daygift_3", "百搭碎片"}, {"daygift_1", "点卷"}, {"daygift_2", "金钱"}};
    const Look& look = kLooks[static_cast<int>(kind)];
    amount_ = kind == Kind::Fragments ? LanguageBag::countText(amount) : std::to_string(amount);
    UiFactory::creatImage(this, 0, 0, UiFactory::texture(frame_));
    UiFactory::creatImage(this, 10, 10, UiFactory::texture(look.icon));
    // Starts 6 left of the cell and ends 6 right of it, which keeps the text centred on the frame.
    auto name = UiFactory::creatTextField(this, -6, 80, kWidth + 12, 24, look.name, 18, 0xDFE8F5, false, "center");
    name->setAutoScale(true);
    auto count = UiFactory::creatTextField(this, -6, 102, kWidth + 12, 26, amount_, 22, 0xFFD34D, true, "center");
    count->setAutoScale(true);
}

}  // namespace dugout
