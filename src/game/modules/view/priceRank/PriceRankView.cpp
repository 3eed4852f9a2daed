/*
 * Shows the salary ranking one position group at a time, as a scrolling set of cards. The ranking
 * sits in static data that outlives the view, so initView first asks needsFetch: a kept ranking is
 * shown at once, otherwise the team service is queried and keep stores the reply before showGroup
 * reads it. showGroup marks the group's button and lays out cards from a pool that cardAt grows. A
 * card builds its children on its first setData, and later calls replace their contents.
 */
#include "game/modules/view/priceRank/PriceRankView.h"

#include <ctime>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/NumberFontUtil.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/StatusButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "services/TeamService.h"

namespace dugout {

namespace {
constexpr int kSalary = 105000;
constexpr double kColumn = 372;
constexpr double kPortraitSide = 120;  // a portrait picture's side, at scale 1

// The server clock is divided by 1000 to get seconds, and the hour is taken in the device's local
// time zone. That is the hour needsFetch compares with REFRESH_HOUR.
int hourNow() {
    const std::time_t seconds = static_cast<std::time_t>(Core::getServerTime() / 1000);
    std::tm t{};
    localtime_r(&seconds, &t);
    return t.tm_hour;
}

// The portrait of a catalogue player: its small picture goes by the player's portrait number.
std::string portraitOf(const PlayerRankSimple& value) {
    // A catalogue player whose portrait number is 0 or less, or an unknown player, falls back to
    // the player id.
    auto player = value.player();
    const int id = player && player->logoId > 0 ? player->logoId : value.playerId;
    const std::string url = PictureName::url(PictureName::portrait(id));
    return url.empty() ? url : Config::localPath(url);
}
}  // namespace

PriceRankItem::PriceRankItem() = default;

// Runs from the first setData and not from the constructor, because the sizes, picture names and
// showsPlace of the derived cards are in force only once their constructors have run.
void PriceRankItem::initUI() {
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("priceNormal"), false, w_, h_);
    portrait_ = ImageL::getInstance();
    portrait_->setScale(portraitScale_);
    portrait_->setPosition(portraitX_, portraitY_);
    addChild(portrait_);
    setClipRect(Rectangle{0, 0, w_, h_});
    if (showsPlace()) {
        frame_ = UiFactory::creatImage(this, 160, h_ - 84, UiFactory::texture("pkinfoq_0"));
        icon_ = UiFactory::creatImage(this, 162, h_ - 82, UiFactory::texture("priceRank_pos3"), false, 40, 40);
        name_ = UiFactory::creatTextField(this, 210, h_ - 86, w_ - 218, nameSize_ + 12, "", nameSize_, 0xFFFFFF, true);
        salary_ = UiFactory::creatTextField(this, 160, h_ - 40, 190, 30, "", 20, NORMAL_COLOR, true);
    } else {
        layoutTopPlace();
    }
    name_->setAutoScale(true);
    place_ = std::make_shared<Sprite>();
    place_->setPosition(10, 24);
    addChild(place_);
    setTouchable(false);
}

// The first two places: the bust at the left, the cup and the place's title at the top right, the position
// and the salary in the column beside the bust. The first card is tall enough to give the name a band of its
// own across its foot; the second writes it beside the position.
void PriceRankItem::layoutTopPlace() {
    // For the first card the portrait is 120 * 1.62 = 194.4 wide and the column starts at 8 +
    // 194.4 + 10 = 212.4; for the second the two are 122.4 and 140.4.
    const double side = kPortraitSide * portraitScale_, column = portraitX_ + side + 10;
    auto title = UiFactory::texture(title_);
    const double titleW = title ? title->width() : 0;
    auto cup = UiFactory::creatImage(this, 0, 10, UiFactory::texture(cup_));
    // Placed from the right edge: the title ends 10 before it and the cup ends 4 before the title.
    // Without a title texture its width counts as 0.
    cup->setX(w_ - 14 - titleW - cup->width());
    titleImage_ = UiFactory::creatImage(this, w_ - 10 - titleW, 12, title);
    // The space left under the portrait decides the layout. The first card has 250 - 202.4 = 47.6
    // and gets the band, the second has 150 - 136.2 = 13.8 and does not.
    const bool nameBand = h_ - (portraitY_ + side) >= 40;
    const double iconY = nameBand ? 96 : 58;
    frame_ = UiFactory::creatImage(this, column, iconY, UiFactory::texture("pkinfoq_0"));
    icon_ = UiFactory::creatImage(this, column + 2, iconY + 2, UiFactory::texture("priceRank_pos3"), false, 40, 40);
    if (nameBand) {
        UiFactory::creatQuad(this, 0, h_ - 48, w_, 48, 0.55, 0x081326);
        name_ = UiFactory::creatTextField(this, 16, h_ - 46, w_ - 32, nameSize_ + 12, "", nameSize_, 0xFFFFFF, true);
    } else {
        name_ = UiFactory::creatTextField(this, column + 50, iconY - 2, w_ - column - 58, nameSize_ + 12, "", nameSize_,
                                          0xFFFFFF, true);
    }
    salary_ = UiFactory::creatTextField(this, column, iconY + 52, w_ - column - 8, 30, "", nameBand ? 24 : 20,
                                        NORMAL_COLOR, true);
}

// Equal salaries fall through to `same`. The names are passed in so that the three kinds of card
// share one comparison.
std::string PriceRankItem::backgroundOf(const PlayerRankSimple& value, const std::string& up, const std::string& down,
                                        const std::string& same) {
    if (value.lastSalary > value.salary) return down;
    if (value.lastSalary < value.salary) return up;
    return same;
}

std::uint32_t PriceRankItem::colorOf(const PlayerRankSimple& value) {
    return value.lastSalary > value.salary ? DOWN_COLOR : value.lastSalary < value.salary ? UP_COLOR : NORMAL_COLOR;
}

// The position badges live in this screen's own atlas: the match prologue's atlas, loaded beside it for the
// quality frames, already names one of its panels as the forwards' icon would be named.
const char* PriceRankItem::positionIcon(int position) {
    switch (position) {
        case 0: return "priceRank_pos0";
        case 1: return "priceRank_pos1";
        case 2: return "priceRank_pos2";
        // Covers position 3 and any number outside 0 to 2.
        default: return "priceRank_pos3";
    }
}

std::string PriceRankItem::backgroundFor(const PlayerRankSimple& value) const {
    return backgroundOf(value, "priceUp", "priceDown", "priceNormal");
}

void PriceRankItem::setData(const PlayerRankSimple& value) {
    if (!bg_) initUI();
    playerId_ = value.playerId;
    bgName_ = backgroundFor(value);
    bg_->setTexture(UiFactory::texture(bgName_));
    bg_->setWidth(w_);
    bg_->setHeight(h_);
    salary_->setColor(colorOf(value));
    salary_->setText(LanguageBag::getWords(kSalary) + std::to_string(value.salary));
    if (showsPlace()) NumberFontUtil::getFontSprite(std::to_string(value.rank), "num", 0, place_);
    place_->setVisible(showsPlace());
    portrait_->updateTextureByUrl(portraitOf(value));
    // For a player the catalogue lacks, the name, icon and frame stay as they were; showGroup
    // leaves such players out.
    if (auto player = value.player()) {
        name_->setText(player->name);
        icon_->setTexture(UiFactory::texture(positionIcon(player->position)));
        frame_->setTexture(UiFactory::texture("pkinfoq_" + std::to_string(player->quality)));
    }
}

// layoutTopPlace alone sets titleImage_, so a plain card falls through to place_. Before the first
// setData both are null, and so is the result.
const DisplayObject* PriceRankItem::placeMark() const {
    if (titleImage_) return titleImage_.get();
    return place_.get();
}

void PriceRankItem::onDispose() {
    if (portrait_) portrait_->clear();
    Sprite::onDispose();
}

PriceRankNo1Item::PriceRankNo1Item() {
    w_ = 360;
    h_ = 250;
    // 2.7 and 1.7 times a plain card's portrait: the bust stands whole on the card, its foot at the card's edge.
    portraitScale_ = 0.6 * 2.7;
    portraitX_ = 8;
    portraitY_ = 8;
    nameSize_ = 28;
    cup_ = "priceRank_cup1";
    title_ = "priceRank_no1";
}

std::string PriceRankNo1Item::backgroundFor(const PlayerRankSimple& value) const {
    return backgroundOf(value, "priceNO1Up", "priceNO1Down", "priceNO1");
}

PriceRankNo2Item::PriceRankNo2Item() {
    w_ = 360;
    h_ = 150;
    portraitScale_ = 0.6 * 1.7;
    portraitX_ = 8;
    // Centres the portrait vertically, (150 - 122.4) / 2 = 13.8, so the height and the scale must
    // be set first.
    portraitY_ = (h_ - kPortraitSide * portraitScale_) / 2;
    nameSize_ = 26;
    cup_ = "priceRank_cup2";
    title_ = "priceRank_no2";
}

std::string PriceRankNo2Item::backgroundFor(const PlayerRankSimple& value) const {
    return backgroundOf(value, "priceNO2Up", "priceNO2Down", "priceNO2");
}

// With a ranking fetched at 10, an opening at 14 uses it and one at 15 fetches again; a ranking
// fetched at 16 is still used at 20.
bool PriceRankView::needsFetch(int hour) {
    return !data || (hour >= REFRESH_HOUR && (!getDataHour || *getDataHour < REFRESH_HOUR));
}

// Replaces the whole kept ranking. The reply's keys are group numbers as text, so the list under
// "2" goes to data[2], and groups outside 0 to 3 are dropped.
void PriceRankView::keep(const Value& playerRank, int hour) {
    getDataHour = hour;
    data.emplace();
    for (const auto& [key, list] : playerRank.members()) {
        const int group = std::atoi(key.c_str());
        if (group < 0 || group > 3) continue;
        int place = 0;
        for (const auto& e : list.elements()) {
            auto p = PlayerRankSimple::getData(e);
            p.rank = ++place;
            (*data)[static_cast<std::size_t>(group)].push_back(p);
        }
    }
}

PriceRankView::PriceRankView() : BaseView(UIType::PRICE_RANK_VIEW) {
    setName("priceRank");
    addAtlas("priceRank");
    addAtlas("pkinfoResource");
    isDestroyAts = true;
}

void PriceRankView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    UiFactory::creatImage(this, 88, 80, UiFactory::texture("priceRank_menu"));
    UiFactory::creatImage(this, 98, 88, UiFactory::texture("priceRank_logo"));
    const struct {
        const char* name;
        int group;
        const char* label;
    } groups[] = {
        {"stBtn", GROUP_ST, "前锋"}, {"mBtn", GROUP_M, "中场"}, {"bBtn", GROUP_B, "后卫"}, {"gkBtn", GROUP_GK, "门将"}};
    // The buttons run down the screen from 212 in steps of 76, forwards first, but are stored by
    // group number, so that showGroup can compare an index in buttons_ with the group.
    for (int i = 0; i < 4; ++i) {
        auto b = UiFactory::creatStatusButton(this, 100, 212 + i * 76, UiFactory::texture(std::string(groups[i].name)),
                                              UiFactory::texture(std::string(groups[i].name) + "_on"),
                                              Callback<int>(this, &PriceRankView::onGroupButton), groups[i].label,
                                              groups[i].group);
        b->setName(std::string("priceRank_") + groups[i].name);
        buttons_[static_cast<std::size_t>(groups[i].group)] = b;
    }
    area_ = ScrollSprint::create(740, 540, false, 0, 10, -1, -1, false);
    area_->setPosition(300, 84);
    area_->setName("priceRank_cards");
    addChild(area_);
    CareerFrame::addBottomButtons(*this, UIType::TRANSFER_VIEW,
                                  Callback<const Value&>::bind(this, [this](const Value& id) {
                                      if (gm.viewManager) gm.viewManager->openView(id.asInt());
                                  }));
    addChild(TeamInfoFace::getInstance());

    if (!needsFetch(hourNow())) {
        showGroup(GROUP_ST);
        return;
    }
    if (auto service = NetManager::teamService)
        service->queryPlayerRank(ServiceManager::Reply::bind(this, [this](const Value& message) {
            keep(message["rsp"]["playerRank"], hourNow());
            showGroup(GROUP_ST);
        }));
}

void PriceRankView::onGroupButton(int group) {
    // Marking the buttons calls back here too.
    if (!marking_) showGroup(group);
}

// Fills the pool up to index i, so that index 0 is a first-place card, index 1 a second-place card
// and the rest plain ones. Asking an empty pool for index 4 makes five cards.
std::shared_ptr<PriceRankItem> PriceRankView::cardAt(std::size_t i) {
    while (items_.size() <= i) {
        const std::size_t k = items_.size();
        items_.push_back(k == 0   ? std::make_shared<PriceRankNo1Item>()
                         : k == 1 ? std::make_shared<PriceRankNo2Item>()
                                  : std::make_shared<PriceRankItem>());
    }
    return items_[i];
}

void PriceRankView::showGroup(int group) {
    // setStatus can call back into onGroupButton; with the flag set, that call does not start a
    // nested showGroup.
    marking_ = true;
    for (std::size_t g = 0; g < buttons_.size(); ++g)
        if (buttons_[g]) buttons_[g]->setStatus(static_cast<int>(g) == group);
    marking_ = false;
    if (group == lastID || !area_) return;
    // The cards stay owned by items_ after the area lets go of them, so that cardAt can hand them
    // out again.
    area_->clear(true, false);
    lastID = group;
    if (!data || group < 0 || group > 3) return;
    // Players the catalogue does not know have nothing to show; the others fill the cards in order.
    std::vector<PlayerRankSimple> shown;
    for (const auto& p : (*data)[static_cast<std::size_t>(group)])
        if (p.player()) shown.push_back(p);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        auto card = cardAt(i);
        card->setData(shown[i]);
        if (i == 0) {
            card->setPosition(0, 0);
        } else if (i == 1) {
            card->setPosition(kColumn, 0);
        } else if (i == 2) {
            card->setPosition(kColumn, 160);
        } else {
            // Index 3 gives k = 0 and lands at (0, 260), index 4 at (372, 260) and index 5 at (0,
            // 355). The first card ends at 250, so these rows start 10 below it.
            const std::size_t k = i - 3;
            card->setPosition((k % 2) * kColumn, 260 + static_cast<double>(k / 2) * ROW_PITCH);
        }
        area_->addItem(card);
    }
    area_->setScrollSize(static_cast<int>(shown.size()));
}

// Reads the area's children and not items_, since the pool may hold cards from a longer group that
// are not on show.
std::vector<PriceRankItem*> PriceRankView::shownCards() const {
    std::vector<PriceRankItem*> out;
    if (!area_) return out;
    for (const auto& c : area_->content().children())
        if (auto* card = dynamic_cast<PriceRankItem*>(c.get())) out.push_back(card);
    return out;
}

// Empties the pool and sets lastID back to -1, so the next showGroup builds its cards anew. The
// static ranking is left alone for the next opening.
void PriceRankView::close() {
    lastID = -1;
    for (auto& c : items_) c->removeFromParent(true);
    items_.clear();
    BaseView::close();
}

}  // namespace dugout
