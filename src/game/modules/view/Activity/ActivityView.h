// The activity centre: a page for every activity that is switched on, from the server's activity switches
// and from the activities it runs, ordered by their order key; a strip of icons above the pages jumps
// between them, and a tap on a page opens that activity's screen. A gift-code button joins them while the
// redemption's window is open.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"

namespace dugout {

class PageSprint;
class PageBaseItem;
class SelectPanel;
struct ActivityConfig;
struct OperatingActivitiesVO;

class ActivityView : public BaseView {
public:
    enum class Source { Switch, Running };
    enum class DateLine { Labelled, DatesOnly, DatesOnlyLower };
    enum class PageText { None, DescriptionAndDrop, Description };

    // One kind of page: where its record comes from and under which key, its pictures, how its dates and
    // text are drawn, the button id its tap performs and the screen that opens.
    struct Entry {
        Source source;
        int key;
        const char* picture;
        const char* icon;
        DateLine dateLine;
        PageText text;
        int buttonId;
        int viewId;
    };
    // Every kind of page, in the order the candidates are taken. A screen that is not in the game yet
    // keeps its row: its page says the feature is not open.
    static const std::vector<Entry>& ConfigDic();

    static constexpr int BUTTON_GIFT_CODE = -1, BUTTON_BACK = 1;
    // The button id of the page whose activity the player went into, so that coming back from it shows
    // that page again; 0 once the player has left the centre by its back button.
    static inline int returnButtonId = 0;

    // A page to show: its entry and what its record says.
    struct Page {
        const Entry* entry = nullptr;
        int order = 0;
        std::int64_t openStartTime = 0, openEndTime = 0;
        std::string description, dropDescription;
    };
    using SwitchLookup = std::function<std::shared_ptr<ActivityConfig>(int code)>;
    using RunningLookup = std::function<std::shared_ptr<OperatingActivitiesVO>(int id)>;
    // The pages of the records present that qualify, sorted by their order key compared as text.
    static std::vector<Page> buildPages(const SwitchLookup& switches, const RunningLookup& running, int platformId);
    // The page's date line: both dates as year.month.day, joined by "-".
    static std::string dateLine(const Page& page);

    ActivityView();
    void close() override;

    // Performs a button id of the centre: a page's, the back button's or the gift code's.
    void perform(int buttonId);
    const std::vector<Page>& shownPages() const { return pages_; }
    PageSprint& pageStrip() { return *strip_; }
    SelectPanel& icons() { return *icons_; }
    void showPage(int number);

protected:
    void initView() override;

private:
    void onPageChanged(PageBaseItem& page);
    int pageToShow() const;

    std::vector<Page> pages_;
    std::shared_ptr<PageSprint> strip_;
    std::shared_ptr<SelectPanel> icons_;
};

}  // namespace dugout
