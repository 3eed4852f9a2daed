// The welfare gifts: a row of gifts, four a page, each claimed once by a club that has reached its club
// level and its VIP level. The server keeps what has been claimed; the contents fly in with its push.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/uiComponent/pageList/PageBaseItem.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class Image;
class PageListSprint;
class TextField;

// One gift: what it needs and whether the club has it.
struct WelfareGiftData {
    int id = 0;
    std::string title;
    int leveal = 0;
    int vipLeveal = 0;
    std::string desc;
    std::string introduce;
    bool flag = false;
    void init(const Value& obj);
};

class WelkfareGiftItem : public PageListBaseItem {
public:
    static constexpr double kWidth = 190, kHeight = 290;
    void setData(const std::any& value) override;
    std::shared_ptr<WelfareGiftData> wgd;
    ButtonL& claimButton() { return *claim_; }
    ButtonL& claimedButton() { return *claimed_; }
    // The open screen's answer to a claim button; it lapses with the screen.
    static inline Callback<WelkfareGiftItem&> onClaim;

private:
    std::shared_ptr<TextField> title_;
    std::shared_ptr<ButtonL> claim_, claimed_;
    std::shared_ptr<Image> mark_;
    void build();
};

class WelfareGiftView : public BaseView {
public:
    static constexpr int kPerPage = 4;

    // Marks the gifts whose ids the server's text of ids joined by "," names.
    static void markClaimed(std::vector<std::shared_ptr<WelfareGiftData>>& gifts, const Value& gifids);
    // The refusal of a claim for a level too low, or empty when the club may claim.
    static std::string refusal(const WelfareGiftData& gift, int grade, int vip);

    WelfareGiftView();
    void close() override;

    const std::vector<std::shared_ptr<WelfareGiftData>>& gifts() const { return gifts_; }
    PageListSprint& list() { return *list_; }
    TextField& introduceLine() { return *introduce_; }
    // The line under the list before any gift is tapped.
    static std::string openingLine(const std::vector<std::shared_ptr<WelfareGiftData>>& gifts);

protected:
    void initView() override;

private:
    void onConfig(const Value& reply);
    void onClaimed(const Value& reply);
    void onGift(WelkfareGiftItem& item);
    void onClaim(WelkfareGiftItem& item);
    void onPage();

    std::vector<std::shared_ptr<WelfareGiftData>> gifts_;
    std::shared_ptr<PageListSprint> list_;
    std::shared_ptr<Sprite> dots_;
    std::shared_ptr<TextField> introduce_;
    bool told_ = false;  // a tapped gift's line stands until another is tapped
};

}  // namespace dugout
