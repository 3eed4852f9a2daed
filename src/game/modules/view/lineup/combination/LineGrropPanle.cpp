/*
 * Shows the table of combinations one to a page, with a detail block and page dots. A filter
 * change flows through handleData: the filtered list goes to the dots as lights and to the pager
 * as page data. The pager fills LineGrropInfoItem pages and reports through updateCurGrop, which
 * reads the id and owned count the page left in gropIndexs and looks the record up in the table.
 * init creates all these parts, so it must run before the filter setters.
 */
#include "game/modules/view/lineup/combination/LineGrropPanle.h"

#include <algorithm>
#include <cmath>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/effect/MovieClipL.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerGropCofObj.h"
#include "game/modules/DataModules/PlayerGropData.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/alert/GuideSourceAlert.h"
#include "game/modules/view/lineup/LineupArt.h"
#include "game/modules/view/lineup/LineupCard.h"
#include "game/modules/view/lineup/combination/PlayerGrop.h"
#include "game/modules/view/teamplayer/QQualitySelect.h"
#include "game/modules/view/teamplayer/TypeSelect.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {
constexpr TextId kTitle{90000015};
constexpr TextId kHint{90000016};
constexpr TextId kOwnedLabel{102901};
constexpr TextId kEffectLabel{102902};
constexpr double kPageW = 1150;
constexpr int kPageH = 400;
constexpr double kCardScale = 0.45;
constexpr double kDotsScale = 0.7;
constexpr double kFilterScale = 0.8;
const char* const kPeak = "巅峰";
const char* const kLegend = "传奇";
// Staggered rows for two to four members, inside the page to the right of the detail block.
constexpr double kRows[4][4][2] = {{{690, 110}},
                                   {{560, 70}, {820, 150}},
                                   {{470, 150}, {690, 60}, {910, 150}},
                                   {{430, 160}, {610, 60}, {790, 160}, {970, 60}}};
}  // namespace

Point LineGrropInfoItem::memberPoint(std::size_t count, std::size_t index) {
    // Both arguments are clamped, so no input reads outside kRows. Index 1 of 3 gives (690, 60), a
    // count of 0 uses the row for one card, and index 5 of 2 falls back to the second card at
    // (820, 150).
    const std::size_t row = std::clamp<std::size_t>(count, 1, 4) - 1;
    const auto& p = kRows[row][std::min(index, row)];
    return {p[0], p[1]};
}

void LineGrropInfoItem::removeEffect() {
    // The beams are children of the lines sprite held in effects_, so they leave the page with it
    // and need no list of their own.
    for (auto& e : effects_) e->removeFromParent(true);
    effects_.clear();
    beams_ = 0;
}

void LineGrropInfoItem::update(const std::any& value) {
    // A page can be filled again, so everything from the last record goes first. Clearing
    // gropIndexs also marks the page as empty for updateCurGrop should the new value hold no
    // record.
    removeEffect();
    for (auto& c : cards_) c->removeFromParent(true);
    cards_.clear();
    gropIndexs.clear();
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The value
    // must hold exactly a GropPtr; anything else leaves the page empty.
    const auto* record = std::any_cast<GropPtr>(&value);
    if (!record || !*record || (*record)->players.empty()) return;
    const PlayerGropData& grop = **record;
    const auto ownership = GropOwnership::of(grop);
    const std::size_t n = std::min(grop.players.size(), GropOwnership::kShown);
    auto lines = std::make_shared<Sprite>();  // beneath the cards
    addChild(lines);
    effects_.push_back(lines);
    std::optional<Point> previous;
    for (std::size_t i = 0; i < n; ++i) {
        auto card = LineupCard::create(kCardScale);
        card->update(DataModules::TeamPlayer::getTeamPlayerByPlayerId(grop.players[i]));
        Point at = memberPoint(n, i);
        card->setPosition(at.x, at.y);
        card->setName("member." + std::to_string(i));
        // Where the footballer can be won, whether the club owns him or not.
        card->onTap = Callback<const LineupCard::CardPtr&>::bind(
            this, [](const LineupCard::CardPtr& c) { GuidePlayerAlert::show("", c->player()); });
        addChild(card);
        cards_.push_back(card);
        const Point centre{at.x + card->cardWidth() / 2, at.y + card->cardHeight() / 2};
        if (ownership.owned[i]) {
            // The ring turns round the portrait, clear of the name band at the card's foot.
            constexpr double kGlowScale = 1.25, kPortraitCentre = 0.42;
            auto glow = LineupArt::loop("player_grop1_");
            glow->setScale(kGlowScale);
            // The pivot is in unscaled units while width() includes the scale, so the scale is
            // divided out. A ring 200 wide reports 250 at scale 1.25, and 250 / 1.25 / 2 gives the
            // true middle, 100.
            glow->setPivot(glow->width() / kGlowScale / 2, glow->height() / kGlowScale / 2);
            // For a card 200 high at y 60 the ring sits at 60 + 84 = 144, above the card's centre
            // at 160.
            glow->setPosition(centre.x, at.y + card->cardHeight() * kPortraitCentre);
            addChild(glow);
            effects_.push_back(glow);
            // A beam joins each owned member to the owned one before it, passing over those not
            // owned. With the first and third of three owned, one beam runs from the first to the
            // third beneath the second card.
            if (previous) {
                auto beam = LineupArt::loop("player_grop2_");
                LineupArt::stretch(*beam, centre, *previous);
                lines->addChild(beam);
                ++beams_;
            }
            previous = centre;
        } else {
            card->setVeil(0x000000, true);
        }
    }
    gropIndexs = {grop.id, ownership.ownedCount};
}

void LineGrropInfoItem::onDispose() {
    removeEffect();
    for (auto& c : cards_) c->dispose();
    cards_.clear();
    PageBaseItem::onDispose();
}

// The container is kept as a weak pointer because the panel owns this object and passes itself in;
// a shared one would form a cycle and neither would be freed.
LineGrropSelecter::LineGrropSelecter(std::string selectedTexture, std::string unselectedTexture,
                                     std::string lightTexture, std::shared_ptr<DisplayObjectContainer> container,
                                     double offesetY, double centerX)
    : selected_(std::move(selectedTexture)),
      unselected_(std::move(unselectedTexture)),
      light_(std::move(lightTexture)),
      container_(container),
      offesetY_(offesetY),
      centerX_(centerX) {
    row_->setName("pageDots");
    if (container) container->addChild(row_);
}

double LineGrropSelecter::dotStep(int total, double dotWidth, double centerX) {
    // A single dot has no neighbour, and the formula below would divide by zero.
    if (total <= 1) return 0;
    // Spreads the dots over a width of 2 * centerX - 20. With centerX 525 that is 1030: 10 dots of
    // width 30 would get a step of 111 and are held to 50, while 40 dots get about 25.6 and
    // overlap slightly to fit.
    const double d = (2 * centerX - 20 - total * dotWidth) / (total - 1) + dotWidth;
    return std::min(50.0, d);
}

bool LineGrropSelecter::lit(std::size_t index) const {
    return index < glows_.size() && index < static_cast<std::size_t>(shown_) && glows_[index]->visible();
}

void LineGrropSelecter::reflesh(int curPage, int totalPage) {
    // At least one dot is kept, which makes dots_[0] below valid. An empty filter result therefore
    // shows one dot, unlit because lights_ is empty.
    totalPage = std::max(1, totalPage);
    // The pool only grows here; surplus dots from a longer list are hidden below and used again
    // later. Each glow is created before its dot and so lies beneath it.
    while (dots_.size() < static_cast<std::size_t>(totalPage)) {
        auto glow = UiFactory::creatImage(row_.get(), 0, 0, LineupArt::texture(light_));
        auto dot = UiFactory::creatImage(row_.get(), 0, 0, LineupArt::texture(unselected_));
        glows_.push_back(glow);
        dots_.push_back(dot);
    }
    const double dotW = dots_[0]->width();
    const double step = dotStep(totalPage, dotW, centerX_);
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        const bool used = i < static_cast<std::size_t>(totalPage);
        dots_[i]->setVisible(used);
        // Every dot goes back to the unselected texture, so the one selected before needs no
        // separate reset.
        dots_[i]->setTexture(LineupArt::texture(unselected_));
        dots_[i]->setPosition(static_cast<double>(i) * step, 0);
        // Centres the glow on its dot: a glow 36 wide on a dot 20 wide starts 8 to the left of it.
        glows_[i]->setPosition(static_cast<double>(i) * step + (dotW - glows_[i]->width()) / 2,
                               (dots_[i]->height() - glows_[i]->height()) / 2);
        glows_[i]->setVisible(used && i < lights_.size());
    }
    shown_ = totalPage;
    // Pages count from 1 and dots from 0. A page out of range leaves no dot selected.
    if (curPage >= 1 && curPage <= totalPage)
        dots_[static_cast<std::size_t>(curPage - 1)]->setTexture(LineupArt::texture(selected_));
    lastPage_ = curPage;
    const double width = (totalPage - 1) * step + dotW;
    // The step and dot width are in the row's own units, so the row's scale is applied before
    // centring. Five dots of width 20 at step 50 span 220; at scale 0.7 that is 154, and the row
    // starts at 525 - 77 = 448.
    row_->setPosition(centerX_ - width * row_->scaleX() / 2, offesetY_);
    if (auto c = container_.lock()) c->addChild(row_);  // to the front
}

void LineGrropSelecter::dispose() {
    row_->removeFromParent(true);
    dots_.clear();
    glows_.clear();
}

std::shared_ptr<LineGrropPanle> LineGrropPanle::create() {
    auto p = std::make_shared<LineGrropPanle>();
    p->setName("grropPanel");
    return p;
}

std::vector<GropPtr> LineGrropPanle::filter(const std::vector<GropPtr>& all, int kind, int effect) {
    std::vector<GropPtr> out;
    for (const auto& g : all) {
        if (!g) continue;
        const int t = g->type;
        // Effect 4 takes every type outside the three named ones. A number outside 0 to 4 matches
        // nothing.
        const bool byEffect = effect == 0 || (effect == 1 && t == PlayerGropData::TYPE_USE_AT) ||
                              (effect == 2 && t == PlayerGropData::TYPE_USE_OR) ||
                              (effect == 3 && t == PlayerGropData::TYPE_USE_DE) ||
                              (effect == 4 && t != PlayerGropData::TYPE_USE_AT && t != PlayerGropData::TYPE_USE_OR &&
                               t != PlayerGropData::TYPE_USE_DE);
        if (!byEffect) continue;
        const std::size_t members = g->players.size();
        // Single-member combinations are told apart only by a word in their name. One with neither
        // word shows up under kind 0 alone. The input order is kept.
        const bool byKind = kind == 0 || (kind == 1 && members > 1) ||
                            (kind == 2 && members == 1 && g->name.find(kPeak) != std::string::npos) ||
                            (kind == 3 && members == 1 && g->name.find(kLegend) != std::string::npos);
        if (byKind) out.push_back(g);
    }
    return out;
}

std::string LineGrropPanle::plainName(std::string name) {
    for (const char* mark : {"\u201C", "\u201D"}) {
        // A mark takes several bytes in UTF-8, so its whole length is erased. Only the first of
        // each kind goes: “A”+“B” becomes A+“B”.
        if (auto at = name.find(mark); at != std::string::npos) name.erase(at, std::string(mark).size());
    }
    return name;
}

std::string LineGrropPanle::effectLines(std::string text) {
    const std::string comma = "\uFF0C";
    // Later commas stay as they are, so a，b，c becomes two lines, "a" and "b，c".
    if (auto at = text.find(comma); at != std::string::npos) text.replace(at, comma.size(), "\n");
    return text;
}

void LineGrropPanle::init() {
    UiFactory::creatImage(this, 268, 14, LineupArt::texture("lineGrropTitle"));
    UiFactory::creatImage(this, 284, 17, LineupArt::texture("lineGrropIcon"));
    UiFactory::creatTextField(this, 356, 26, 220, 44, LanguageBag::getWords(kTitle), 34, 0xFFFFFF, true);
    UiFactory::creatTextField(this, 560, 474, 560, 30, LanguageBag::getWords(kHint), 22, 0xCFE0FF, false, "right");
    pager_ = PageSprint::make(
        kPageW, kPageH, [] { return std::make_shared<LineGrropInfoItem>(); }, static_cast<int>(kPageW),
        Callback<PageBaseItem&>(this, &LineGrropPanle::updateCurGrop), true, 0);
    pager_->setPosition(-7, 100);
    addChild(pager_);
    UiFactory::creatImage(this, Core::leftEdge(22), 200, LineupArt::texture("lineGrropArrowL"));
    UiFactory::creatImage(this, Core::rightEdge(1060), 200, LineupArt::texture("lineGrropArrowR"));
    // The combination's details, right of the left arrow wherever the window puts it.
    const double kInfoX = std::max(60.0, Core::leftEdge(22) + 38);
    // kInfoX is never less than 60: a left edge of 22 gives exactly 60, one of -30 still gives 60,
    // and one of 50 gives 88.
    UiFactory::creatImage(this, kInfoX, 96, LineupArt::texture("lineGrropInfo"));
    name_ = UiFactory::creatTextField(this, kInfoX + 20, 112, 290, 40, "", 30, 0xFFE27A, true);
    name_->setAutoScale(true);
    desc_ = UiFactory::creatTextField(this, kInfoX + 20, 158, 290, 110, "", 22, 0xDFE8F5);
    desc_->setWordWrap(true);
    UiFactory::creatTextField(this, kInfoX + 20, 282, 150, 32, LanguageBag::getWords(kOwnedLabel), 24, 0xCFE0FF);
    owned_ = UiFactory::creatTextField(this, kInfoX + 126, 282, 50, 32, "", 26, 0x8EF58E, true, "right");
    need_ = UiFactory::creatTextField(this, kInfoX + 178, 282, 100, 32, "", 26, 0xFFFFFF, true);
    UiFactory::creatTextField(this, kInfoX + 20, 326, 290, 32, LanguageBag::getWords(kEffectLabel), 24, 0xCFE0FF);
    effect_ = UiFactory::creatTextField(this, kInfoX + 20, 362, 290, 80, "", 24, 0xFFD34D, true);
    effect_->setWordWrap(true);
    selecter_ = std::make_unique<LineGrropSelecter>("lineGrrop_pg1", "lineGrrop_pg2", "lineGrrop_pg3",
                                                    std::static_pointer_cast<DisplayObjectContainer>(sharedFrom(this)),
                                                    525, 568);
    // Set before handleData, since reflesh uses the row's scale to centre it.
    selecter_->row().setScale(kDotsScale);
    pagesData = PlayerGropCofObj::dataList();
    colorSelect = QQualitySelect::create();
    colorSelect->setName("filter.kind");
    // The entries stand in the order of the kind numbers that filter takes, and those of
    // typeSelect below in the order of its effect numbers. Change the order in both places or
    // neither.
    colorSelect->setItems({"全部", "组合", "巅峰", "传奇"});
    typeSelect = TypeSelect::create();
    typeSelect->setName("filter.effect");
    typeSelect->setItems({"全部", "进攻", "组织", "防御", "其他"});
    // Both filters sit on the title strip, beside the title and clear of its right end.
    colorSelect->setPosition(556, 20);
    typeSelect->setPosition(712, 20);
    for (BaseSelect* f : {static_cast<BaseSelect*>(colorSelect.get()), static_cast<BaseSelect*>(typeSelect.get())}) {
        f->setScale(kFilterScale);
        addChild(sharedFrom(f));
    }
    colorSelect->clickFunction = Callback<int>(this, &LineGrropPanle::setQuality);
    typeSelect->clickFunction = Callback<int>(this, &LineGrropPanle::setZuzhi);
    // Comes last because it drives the pager, whose callback writes to the text fields and dots
    // created above.
    handleData();
}

void LineGrropPanle::setQuality(int index) {
    currQualityType = index;
    handleData();
}

void LineGrropPanle::setZuzhi(int index) {
    currZuzhiType = index;
    handleData();
}

void LineGrropPanle::handleData() {
    shown_ = filter(pagesData, currQualityType, currZuzhiType);
    // Each element is wrapped as a GropPtr, the exact type that LineGrropInfoItem::update casts
    // back to.
    PageSprint::Data data(shown_.begin(), shown_.end());
    // The lights are set before the pager changes, because reflesh, called from the pager's
    // callback, reads them to decide which dots glow.
    selecter_->showLightIndexs(shown_);
    pager_->updateDatas(std::move(data));
    // Returns to the first page, as the page shown before may not exist in a shorter list.
    pager_->setCurrentPage(1);
}

void LineGrropPanle::updateCurGrop(PageBaseItem& item) {
    // Blanks the fields first, so an empty page or an unknown id does not keep the details of the
    // page before. The dots are refreshed ahead of the early returns for the same reason.
    name_->setText("");
    desc_->setText("");
    owned_->setText("");
    need_->setText("");
    effect_->setText("");
    selecter_->reflesh(pager_->currentPage(), pager_->maxPage());
    auto* page = dynamic_cast<LineGrropInfoItem*>(&item);
    if (!page || page->gropIndexs.empty()) return;
    auto it = PlayerGropCofObj::dataHash.find(page->gropIndexs[0]);
    if (it == PlayerGropCofObj::dataHash.end()) return;
    const PlayerGropData& grop = *it->second;
    name_->setText(plainName(grop.name));
    desc_->setText(grop.desc);
    // The count is split over two fields so each has its own colour: two owned of three reads "2"
    // and then "/3".
    owned_->setText(std::to_string(page->gropIndexs[1]));
    need_->setText("/" + std::to_string(grop.players.size()));
    effect_->setText(effectLines(LanguageBag::getPlayerGropInfo(grop.type, grop.value)));
}

void LineGrropPanle::onDispose() {
    // The null checks allow a panel to be disposed of before init has created its parts.
    if (pager_) pager_->dispose();
    if (selecter_) selecter_->dispose();
    if (colorSelect) colorSelect->dispose();
    if (typeSelect) typeSelect->dispose();
    BaseSprint::onDispose();
}

}  // namespace dugout
