// The players' market-value ranking: the catalogue's players by salary in four position groups, each with
// its place, portrait, position and quality, name and salary, lit red when the salary rose and green when
// it fell. Fetched on the first opening and again on the first opening from 15:00 on when the kept one is
// older, and kept for the rest of the run.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/NewTeamRankInfo.h"

namespace dugout {

class Image;
class ImageL;
class ScrollSprint;
class StatusButtonL;
class TextField;

class PriceRankItem : public Sprite {
public:
    static constexpr std::uint32_t UP_COLOR = 0xFF9393, DOWN_COLOR = 0x93FF98, NORMAL_COLOR = 0xCDCDCD;
    static constexpr double WIDTH = 360, HEIGHT = 90;

    PriceRankItem();
    // Shows one ranked player.
    void setData(const PlayerRankSimple& value);
    // The background of a salary change, for a card whose backgrounds start with `base`.
    static std::string backgroundOf(const PlayerRankSimple& value, const std::string& up, const std::string& down,
                                    const std::string& same);
    static std::uint32_t colorOf(const PlayerRankSimple& value);
    static const char* positionIcon(int position);
    const std::string& background() const { return bgName_; }
    TextField& salaryText() { return *salary_; }
    int shownPlayer() const { return playerId_; }
    const ImageL& portrait() const { return *portrait_; }
    // What tells the card's place: the digits on a plain card, the title on the first two.
    const DisplayObject* placeMark() const;
    std::string placeTitle() const { return title_; }

protected:
    virtual void initUI();
    void layoutTopPlace();
    virtual std::string backgroundFor(const PlayerRankSimple& value) const;
    virtual bool showsPlace() const { return true; }
    void onDispose() override;

    double w_ = WIDTH, h_ = HEIGHT, portraitScale_ = 0.6, nameSize_ = 22;
    double portraitX_ = 70, portraitY_ = 6;
    // The first two places carry no digits: a cup and the place's title stand at the card's top right.
    std::string cup_, title_;
    std::shared_ptr<Image> bg_, frame_, icon_, titleImage_;
    std::shared_ptr<ImageL> portrait_;
    std::shared_ptr<Sprite> place_;
    std::shared_ptr<TextField> name_, salary_;
    std::string bgName_;
    int playerId_ = 0;
};

class PriceRankNo1Item : public PriceRankItem {
public:
    PriceRankNo1Item();

protected:
    std::string backgroundFor(const PlayerRankSimple& value) const override;
    bool showsPlace() const override { return false; }
};

class PriceRankNo2Item : public PriceRankItem {
public:
    PriceRankNo2Item();

protected:
    std::string backgroundFor(const PlayerRankSimple& value) const override;
    bool showsPlace() const override { return false; }
};

class PriceRankView : public BaseView {
public:
    static constexpr int GROUP_GK = 0, GROUP_B = 1, GROUP_M = 2, GROUP_ST = 3;
    static constexpr int REFRESH_HOUR = 15;
    static constexpr double ROW_PITCH = 95;

    // The ranking as last fetched, by position group, and the hour of the server clock it was fetched in.
    static inline std::optional<std::array<std::vector<PlayerRankSimple>, 4>> data;
    static inline std::optional<int> getDataHour;

    // Whether an opening at `hour` fetches the ranking.
    static bool needsFetch(int hour);
    // Keeps a reply's ranking, numbering each group from 1 in reply order.
    static void keep(const Value& playerRank, int hour);

    PriceRankView();
    void close() override;
    void showGroup(int group);
    int groupInView() const { return lastID; }
    const std::vector<std::shared_ptr<PriceRankItem>>& cards() const { return items_; }
    // The cards on show in the scroll area.
    std::vector<PriceRankItem*> shownCards() const;

protected:
    void initView() override;

private:
    void onGroupButton(int group);
    std::shared_ptr<PriceRankItem> cardAt(std::size_t i);

    std::shared_ptr<ScrollSprint> area_;
    std::array<std::shared_ptr<StatusButtonL>, 4> buttons_;
    std::vector<std::shared_ptr<PriceRankItem>> items_;
    int lastID = -1;
    bool marking_ = false;
};

}  // namespace dugout
