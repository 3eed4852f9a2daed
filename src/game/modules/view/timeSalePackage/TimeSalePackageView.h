// The time-limited discount packs: the running pack activity's packs, four cards a page, with the activity's
// dates; a tap on a pack with pieces left opens its purchase dialog. How many of each the club has bought
// comes from the server at every opening and is kept for the dialog to add to.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/uiComponent/pageList/PageBaseItem.h"
#include "platform/data/Value.h"

namespace dugout {

class Image;
class PageListSprint;
class TextField;

// One pack of the activity's settings, its prices as the settings give them.
struct TimeSalePack {
    int id = 0;
    std::string title, desc;
    int count = 0;
    Value defaultValue, discountValue;

    int unitCost() const { return discountValue.asInt(); }
};

// One pack's card: its name, the normal price struck through, the discounted price and its limit.
class TimeSaleItem : public PageListBaseItem {
public:
    static constexpr double kWidth = 220, kHeight = 300;
    TimeSaleItem();
    void setData(const std::any& value) override;
    const TimeSalePack* pack() const { return std::any_cast<TimeSalePack>(&data()); }

private:
    std::shared_ptr<TextField> title_, defaultValue_, discountValue_, count_;
    std::shared_ptr<Image> line_;
};

class TimeSalePackageView : public BaseView {
public:
    static constexpr int kPerPage = 4;

    // Pieces bought by pack id, for the whole run; rebuilt at every opening, raised after each purchase.
    static inline std::unique_ptr<std::map<int, int>> buyTimes;
    static int bought(int packId);
    static int left(const TimeSalePack& pack) { return pack.count - bought(pack.id); }

    // The packs of the activity's settings in their order; none when the settings do not read.
    static std::vector<TimeSalePack> packsOf(const std::string& activityConfig);
    // Empties buyTimes, gives every pack 0, then takes the bought counts from the server's text of
    // "id-count" pairs joined by ","; a pair that is not two numbers is skipped.
    static void takeBought(const std::vector<TimeSalePack>& packs, const std::string& gifids);

    TimeSalePackageView();
    void close() override;

    PageListSprint& list() { return *list_; }
    const std::vector<TimeSalePack>& packs() const { return packs_; }
    bool pagingShown() const;
    void tapPack(const TimeSalePack& pack);

protected:
    void initView() override;

private:
    void onBought(const Value& reply);
    void onCard(DisplayObject& card);
    void onPageChanged();

    std::vector<TimeSalePack> packs_;
    std::string config_;
    std::shared_ptr<PageListSprint> list_;
    std::shared_ptr<Sprite> dots_;
    std::shared_ptr<DisplayObject> left_, right_;
};

}  // namespace dugout
