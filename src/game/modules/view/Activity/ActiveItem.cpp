/*
 * Draws one page of the activity strip: a picture button filling the page, then the dates and an
 * optional text over it. Each update empties the item, takes the page out of the std::any it is
 * handed and rebuilds everything from the page's table entry. A tap looks the centre up through
 * the view manager and hands it the button id, so the item keeps no pointer to the view showing
 * it.
 */
#include "game/modules/view/Activity/ActiveItem.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr TextId kActivityTime{50000208};
// The date line stands in the dark band along the page picture's foot (from y 309 to 377), not across its top edge.
constexpr double kDateY = 320, kTextX = 40, kTextY = 180;
}  // namespace

void ActiveItem::update(const std::any& value) {
    removeChildren(0, -1, true);
    // The pointer form of any_cast gives null instead of throwing on another type, so such a
    // value, or a page without an entry, leaves the item empty.
    const auto* page = std::any_cast<ActivityView::Page>(&value);
    if (!page || !page->entry) return;
    page_ = *page;
    const auto& entry = *page_.entry;
    const int buttonId = entry.buttonId;
    auto button = UiFactory::creatButton(
        this, 0, 0, UiFactory::texture(entry.picture), ButtonL::Click::bind(this, [buttonId](const Value&) {
            auto& vm = GameManager::getInstance().viewManager;
            if (!vm) return;
            auto* view = dynamic_cast<ActivityView*>(vm->getView(UIType::ACTIVITY_CENTER).get());
            if (view) view->perform(buttonId);
        }));
    button->setName("activityPage" + std::to_string(entry.buttonId));
    // A swipe across the page turns the pages; only a tap opens the activity.
    button->stopTouch = false;
    button->setWidth(kWidth);
    button->setHeight(kHeight);

    const std::string dates = ActivityView::dateLine(page_);
    switch (entry.dateLine) {
        case ActivityView::DateLine::Labelled:
            UiFactory::creatTextField(this, kTextX, kDateY, 620, 36, LanguageBag::getWords(kActivityTime) + dates, 24,
                                      0xFFE8A8, true);
            break;
        case ActivityView::DateLine::DatesOnly:
        case ActivityView::DateLine::DatesOnlyLower: {
            // The lower variant starts at 320 + 10 = 330 and, 36 high, ends at 366, still inside
            // the band.
            const double y = kDateY + (entry.dateLine == ActivityView::DateLine::DatesOnlyLower ? 10 : 0);
            UiFactory::creatTextField(this, 420, y, 440, 36, dates, 24, 0xFFE8A8, true, "right");
            break;
        }
    }
    std::string text;
    if (entry.text == ActivityView::PageText::DescriptionAndDrop)
        text = page_.description + "\n" + page_.dropDescription;
    else if (entry.text == ActivityView::PageText::Description)
        text = page_.description;
    // PageText::None makes no field; DescriptionAndDrop always does, since its newline keeps the
    // text from being empty.
    if (!text.empty()) {
        auto field = UiFactory::creatTextField(this, kTextX, kTextY, 560, 110, text, 24, 0xFFFFFF);
        field->setWordWrap(true);
    }
}

}  // namespace dugout
