// The player collection: groups of footballers the server names, one page each; the cards the club owns
// are lit and linked, the others dimmed. The reward is claimed once the club owns a whole group.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class NewPlayerCardPanel;
class TextField;

namespace collection {

struct Group {
    std::vector<int> playerIds;
    std::string title, desc;
    Value reward;
};

// One group's page: its cards, glowing and linked where owned, dimmed where not.
class CollectionGrropInfoItem : public Sprite {
public:
    // The left edge of each card of a group of n.
    static std::vector<double> cardPositions(std::size_t n);
    void update(const Group& group);
    int currentHave = 0;
    std::size_t links() const { return links_; }
    std::size_t cards() const { return cards_.size(); }

private:
    std::vector<std::shared_ptr<NewPlayerCardPanel>> cards_;
    std::size_t links_ = 0;
};

}  // namespace collection

class ActivitiesCollectionView : public BaseView {
public:
    // The groups of the activity's configuration text; none when it does not read or lacks its list.
    static std::vector<collection::Group> groupsOf(const std::string& activityConfig);

    ActivitiesCollectionView();
    void close() override;

    const std::vector<collection::Group>& groups() const { return groups_; }
    int page() const { return page_; }
    void showPage(int page);
    ButtonL& claimButton() { return *claim_; }
    TextField& claimedText() { return *claimed_; }
    collection::CollectionGrropInfoItem* shownPage() const { return shown_.get(); }

protected:
    void initView() override;

private:
    void onData(const Value& reply);
    void onClaim(const Value&);
    void onShowReward(const Value&);

    std::vector<collection::Group> groups_;
    int page_ = 0;
    std::shared_ptr<collection::CollectionGrropInfoItem> shown_;
    std::shared_ptr<TextField> title_, desc_, have_, claimed_;
    std::shared_ptr<ButtonL> claim_;
};

}  // namespace dugout
