// The union store: four offers of the day, one per position (gold ball, union badge, tactical points,
// equipment), each bought once a day with the club's contribution points.
#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include "game/modules/DataModules/Union.h"
#include "platform/data/Value.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class ButtonL;
class ImageL;
class TextField;

class UnionItem : public Sprite {
public:
    static constexpr double kWidth = 220, kHeight = 270;
    static std::shared_ptr<UnionItem> create(const UnionMallBoon& boon);
    // Disables the buy button when the club's statistics list the offer as bought today.
    void refreshExchanged();
    ButtonL& buyButton() { return *buy_; }
    const UnionMallBoon& boon() const { return boon_; }
    // The equipment picture of a position-4 offer, or empty when the equipment is unknown.
    static std::string equipmentImage(const UnionMallBoon& boon);
    // What the offer sells, as its card names it.
    static std::string itemName(const UnionMallBoon& boon);

private:
    void build();
    void onBuy(const Value&);
    UnionMallBoon boon_;
    std::shared_ptr<ButtonL> buy_;
    std::shared_ptr<TextField> label_;
};

class UnionStorePanel : public Sprite {
public:
    // The four cards stand in a row from x 10, one every 232: the row ends at 926.
    static constexpr double kFirstX = 10, kPitch = 232, kRowEnd = kFirstX + 3 * kPitch + UnionItem::kWidth;
    static std::shared_ptr<UnionStorePanel> create();
    // Fetches the offers when none are held, the held list is empty or the day has changed.
    void update();
    bool needsFetch(const std::tm& now) const;
    // The offers as they are shown: valid positions only, by position, at most four.
    static std::vector<UnionMallBoon> shownOffers(const Value& list);
    const std::vector<std::shared_ptr<UnionItem>>& items() const { return items_; }

protected:
    void onDispose() override;

private:
    void onOffers(const Value& reply);
    std::optional<Value> offers_;
    std::tm lastFetch_{};
    std::vector<std::shared_ptr<UnionItem>> items_;
};

}  // namespace dugout
