/*
 * Exchanges a chosen player card for a stronger version of it, paid for with fragments, soul dust
 * and the experience of baby cards. The picker owns the chosen card, the marked baby ids and their
 * sum; the screen owns the amounts held and needed. Picking a card fills both card panels and the
 * needs and sets the picker's limit for babies, so a card must come before babies. replace()
 * checks the amounts and asks the server; only a success resets the screen and the picker.
 */
#include "game/modules/view/differencePlayer/DifferencePlayerView.h"

#include <algorithm>
#include <cmath>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/PlayerConfigData.h"
#include "game/modules/DataModules/PlayerUtile.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/teamplayer/PlayerListSprint.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ProgressBar.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "game/uiComponent/pageList/PageSelecter.h"
#include "platform/text/TextField.h"
#include "services/TeamPlayerService.h"

namespace dugout {

namespace {
constexpr int kBabyType = 2;
constexpr int kMinQuality = 5;
constexpr double kCardScale = 0.6;
constexpr double kBarX = 420, kBarW = 296;
// The index means the same in these arrays and in have, need, bars_ and values_: 0 fragments, 1
// soul dust, 2 baby experience.
constexpr double kRowY[3] = {176, 270, 364};
const char* const kLabels[3] = {"百搭碎片", "灵魂尘", "宝贝经验"};
const char* const kShort[3] = {"百搭碎片不足!", "灵魂尘不足!", "宝贝经验不足!"};
constexpr const char* kChooseFirst = "请先选择一张球员卡片!";
// What stands where the requirements come before a card is chosen, and what the picker says when it has
// nothing to offer.
constexpr const char* kPickFirst = "选择一张球员卡片后，\n这里列出置换所需的材料";
constexpr const char* kNoCards = "暂无可置换的球员";
constexpr const char* kNoBabies = "暂无足球宝贝卡，足球宝贝可在球员市场获得";

// A quality without an exchange row cannot be offered, since its needs and its raise are read from
// that row.
bool hasExchangeRow(int quality) {
    auto it = PlayerConfigCofobj::dataHash.find(quality);
    return it != PlayerConfigCofobj::dataHash.end() && it->second && it->second->exchangeData.isObject();
}

// The slot's digits followed by the strength's, read as one number: slot 3 and strength 95 give 395.
long long slotThenCap(const DataModules::TeamPlayer& c) {
    // Negative values count as 0, which keeps a minus sign out of the digits.
    const std::string digits = std::to_string(std::max(c.currPosition, 0)) + std::to_string(std::max(c.cap, 0));
    // Eighteen digits fit a long long. Longer strings could make stoll throw, so they count as 0
    // and sort last.
    return digits.size() > 18 ? 0 : std::stoll(digits);
}
}  // namespace

// ---- picker ----

bool SelectChangePlayer::isBaby(const DataModules::TeamPlayer& card) {
    // A card without a catalogue player is not a baby and stays among the ordinary cards.
    auto p = card.player();
    return p && p->type == kBabyType;
}

// Keeps cards of quality 5 and up that have an exchange row and have not been exchanged. Slot 3
// with strength 95 (395) comes before slot 2 with 99 (299); equal cards keep the order of the team
// list.
std::vector<SelectChangePlayer::Card> SelectChangePlayer::replaceable(const std::vector<Card>& cards) {
    std::vector<Card> out;
    for (const auto& c : cards) {
        if (c && !isBaby(*c) && c->quality() >= kMinQuality && c->replaceStatus == 0 && hasExchangeRow(c->quality()))
            out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Card& a, const Card& b) { return slotThenCap(*a) > slotThenCap(*b); });
    return out;
}

// The callbacks bind to the shared pointer, so the picker is set up here and not in a constructor.
// It starts filled but hidden.
std::shared_ptr<SelectChangePlayer> SelectChangePlayer::create() {
    auto s = std::make_shared<SelectChangePlayer>();
    s->setName("replace.picker");
    // The dim layer takes the touches meant for the screen beneath.
    UiFactory::creatQuad(s.get(), 0, 0, 1136, 640, 0.5, 0x000000, true);
    UiFactory::creatImage(s.get(), 78, 150, UiFactory::texture("differencePlayer_5"));
    UiFactory::creatImage(s.get(), 60, 130, UiFactory::texture("differencePlayer_7"));
    auto right = UiFactory::creatImage(s.get(), 1076, 130, UiFactory::texture("differencePlayer_7"));
    right->setScaleX(-1);
    auto close = UiFactory::creatButton(s.get(), 1010, 132, UiFactory::texture("differencePlayer_2"),
                                        ButtonL::Click(s, &SelectChangePlayer::onClose));
    close->setName("replace.pickerClose");
    s->list_ = PlayerListSprint::create(930, 260, 155, kPageSize, 1, 0.5, Callback<>(s, &SelectChangePlayer::onPage));
    s->list_->setPosition(103, 190);
    s->list_->addClickFunction(PlayerListSprint::CardCallback(s, &SelectChangePlayer::onTap));
    s->addChild(s->list_);
    s->dots_ = PageSelecter::create(nullptr, UiFactory::texture("pageSelecterSelect"),
                                    UiFactory::texture("pageSelecterUnselect"), *s, 470, 568);
    s->empty_ = UiFactory::creatTextField(s.get(), 103, 280, 930, 80, "", 28, 0xFFFFFF, true, "center");
    s->empty_->setName("replace.pickerEmpty");
    s->empty_->setVisible(false);
    // Stays registered while the picker is hidden, so its cards follow the team until onDispose()
    // removes the handler.
    EventDrive::registerEvent("playerManager_update_players", EventHandler(s, &SelectChangePlayer::onPlayers));
    s->rebuild();
    s->setVisible(false);
    return s;
}

// Splits the team into ordinary and baby cards. It does not touch chosen or the list on view,
// which is filled from the new cards at the next initList().
void SelectChangePlayer::rebuild() {
    cards_.clear();
    babies_.clear();
    for (const auto& c : gm.playerManager->teamPlayerList) {
        if (!c) continue;
        (isBaby(*c) ? babies_ : cards_).push_back(c);
    }
    // The selection is kept; a baby card that is gone leaves it.
    std::set<int> kept;
    // The sum is counted afresh from the cards still held. With 7 (100) and 9 (50) marked, losing
    // 9 leaves 7 and a sum of 100.
    int exp = 0;
    for (const auto& b : babies_) {
        if (babayDic_.count(b->id)) {
            kept.insert(b->id);
            exp += b->outExp;
        }
    }
    babayDic_ = std::move(kept);
    currentExp = exp;
}

void SelectChangePlayer::onPlayers(const EventPayload&) {
    rebuild();
}

// Mode 1 offers the cards to exchange, any other mode the babies, least experience first. The
// callback replaces the one from the last opening, so a tap reaches the handler that belongs to
// the mode.
void SelectChangePlayer::initList(int mode, Callback<NewPlayerCardPanel&> callback) {
    mode_ = mode;
    callback_ = std::move(callback);
    if (mode == 1) {
        shown_ = replaceable(cards_);
    } else {
        shown_ = babies_;
        std::stable_sort(shown_.begin(), shown_.end(),
                         [](const Card& a, const Card& b) { return a->outExp < b->outExp; });
    }
    list_->updateDatas(std::vector<PlayerListSprint::Entry>(shown_.begin(), shown_.end()), 1);
    // An empty list says why it is empty.
    empty_->setText(mode == 1 ? kNoCards : kNoBabies);
    empty_->setVisible(shown_.empty());
    // Called directly, because a new list needs its dots and marks before any page is turned.
    onPage();
}

void SelectChangePlayer::onPage() {
    dots_->reflesh(list_->currentPage(), list_->maxPage());
    markBabies();
}

// Brings the panels on view in line with the selection. It runs after a page turn, a new list or a
// changed selection; panels without a card are skipped.
void SelectChangePlayer::markBabies() {
    for (const auto& panel : list_->showItems()) {
        if (!panel->teamPlayer()) continue;
        panel->setName("card" + std::to_string(panel->teamPlayer()->id));
        if (mode_ != 2) {
            // Clears a mark that the panel may still carry from the baby list.
            panel->unSelect();
            continue;
        }
        babayDic_.count(panel->teamPlayer()->id) ? panel->select() : panel->unSelect();
    }
}

// Returns whether the selection changed. With a need of 100 and a sum of 90, a card of 50 is
// accepted and gives 140; the next is refused until one is taken out. Taking out is possible at
// any sum.
bool SelectChangePlayer::toggleBaby(const Card& card) {
    if (babayDic_.erase(card->id)) {
        currentExp -= card->outExp;
        return true;
    }
    // The test comes before the addition, so the last card may take the sum past the need.
    if (currentExp >= maxBabyExp) {
        UpClew::addClew("已选的宝贝经验已满！");
        return false;
    }
    babayDic_.insert(card->id);
    currentExp += card->outExp;
    return true;
}

void SelectChangePlayer::onTap(NewPlayerCardPanel& panel) {
    if (!panel.teamPlayer()) return;
    if (mode_ == 2) {
        // The selection changes before the callback below, because the screen's handler reads the
        // new sum.
        if (toggleBaby(panel.teamPlayer())) markBabies();
    }
    if (callback_) callback_(panel);
}

// Ids joined by commas, such as "12,15", in the order of babies_ and not of the taps; an empty
// string when none is marked.
std::string SelectChangePlayer::getSelectedBabays() const {
    std::string out;
    for (const auto& b : babies_) {
        if (babayDic_.count(b->id)) out += (out.empty() ? "" : ",") + std::to_string(b->id);
    }
    return out;
}

// Drops the spent cards at once, without waiting for the team's update. The two erasures must come
// first, as they read chosen and babayDic_, which are cleared after them.
void SelectChangePlayer::reset() {
    if (chosen) std::erase_if(cards_, [id = chosen->id](const Card& c) { return c->id == id; });
    std::erase_if(babies_, [this](const Card& c) { return babayDic_.count(c->id) > 0; });
    chosen.reset();
    babayDic_.clear();
    currentExp = 0;
    // With a limit of 0 no baby can be marked until the next card sets its need.
    maxBabyExp = 0;
}

void SelectChangePlayer::hide() {
    setVisible(false);
}

void SelectChangePlayer::onClose(const Value&) {
    hide();
}

void SelectChangePlayer::onDispose() {
    // Names the same event and method as create(), so that the handler registered there is the one
    // removed.
    EventDrive::removeEvent("playerManager_update_players", EventHandler(this, &SelectChangePlayer::onPlayers));
    if (list_) list_->dispose();
    BaseSprint::onDispose();
}

// ---- screen ----

DifferencePlayerView::DifferencePlayerView() : BaseView(UIType::DIFFERENCE_PLAYER) {
    setName("replace");
    addAtlas("differencePlayer");
    addAtlas("newCard");
}

// Works out the exchanged card on a copy, so the team's own card keeps its values. The row's
// fourth number is the raise in thousandths of the catalogue value.
DifferencePlayerView::Card DifferencePlayerView::preview(const DataModules::TeamPlayer& card) {
    auto copy = card.copy();
    const auto row = PlayerConfigCofobj::getExchangeCondition(card.quality());
    const double rate = row[3].asNumber() / 1000;
    auto p = card.player();
    if (p) {
        struct Pair {
            int DataModules::TeamPlayerFields::*card;
            int Player::*catalogue;
        };
        // Each pair names one stat on the card and the same stat in the catalogue; a stat not
        // listed here is not raised. At 250 thousandths, 80 on the card and 70 in the catalogue
        // give 97.5, cut to 97.
        static constexpr Pair kRaised[] = {
            {&DataModules::TeamPlayerFields::breakThrough, &Player::breakThrough},
            {&DataModules::TeamPlayerFields::shoot, &Player::shoot},
            {&DataModules::TeamPlayerFields::velocity, &Player::velocity},
            {&DataModules::TeamPlayerFields::pass, &Player::pass},
            {&DataModules::TeamPlayerFields::slideTackle, &Player::slideTackle},
            {&DataModules::TeamPlayerFields::interception, &Player::interception},
            {&DataModules::TeamPlayerFields::hitOut, &Player::hitOut},
            {&DataModules::TeamPlayerFields::save, &Player::save},
        };
        for (const auto& r : kRaised) {
            (*copy).*r.card = static_cast<int>(std::trunc((*copy).*r.card + (*p).*r.catalogue * rate));
        }
    }
    // Taken after the stats are raised, because it is computed from them.
    int cap = DataModules::PlayerUtile::getBaseCap(*copy);
    if (card.isHaveEqup()) {
        // The part of the shown strength that the card's equipment gives.
        const int base = static_cast<int>(std::floor(DataModules::PlayerUtile::getBaseCap(card) / 100.0 + 0.5));
        // Strength is kept in hundredths and shown in whole points. A base of 7650 rounds to 77;
        // if the card shows 80, its equipment gives 3 and adds 300 here.
        cap += 100 * (card.displayCapValue() - base);
    }
    copy->cap = cap;
    // replaceable() accepts 0 in this field, so the preview counts as already exchanged.
    copy->replaceStatus = 1;
    return copy;
}

void DifferencePlayerView::initView() {
    auto bg = UiFactory::creatImage(this, 0, 0, UiFactory::texture("differencePlayer_bg"), false, 1136, 640);
    bg->setBlendMode(BlendMode::None);
    UiFactory::creatImage(this, 96, 70, UiFactory::texture("differencePlayer_1"));
    UiFactory::creatTextField(this, 160, 76, 300, 44, "球员置换", 34, 0xFFFFFF, true);
    // The three requirements show once a card is chosen, for it; until then the place says what comes there.
    needs_ = std::make_shared<Sprite>();
    needs_->setName("replace.needs");
    needs_->setVisible(false);
    addChild(needs_);
    waiting_ = UiFactory::creatTextField(this, kBarX - 40, kRowY[0] + 60, kBarW + 80, 120, kPickFirst, 26, 0xDFE8F5,
                                         true, "center");
    waiting_->setName("replace.waiting");
    for (int i = 0; i < 3; ++i) {
        const double y = kRowY[i];
        UiFactory::creatTextField(needs_.get(), kBarX, y, 200, 30, kLabels[i], 24, 0xDFE8F5, true);
        auto back = UiFactory::creatImage(nullptr, 0, 0, UiFactory::texture("differencePlayer_3"));
        auto fill = UiFactory::creatImage(nullptr, 0, 0, UiFactory::texture("differencePlayer_4"));
        bars_[static_cast<std::size_t>(i)] = ProgressBar::create(back, fill);
        bars_[static_cast<std::size_t>(i)]->setPosition(kBarX, y + 40);
        bars_[static_cast<std::size_t>(i)]->setCurrentValue(0, 0);
        needs_->addChild(bars_[static_cast<std::size_t>(i)]);
        values_[static_cast<std::size_t>(i)] = UiFactory::creatTextField(needs_.get(), kBarX + kBarW - 200, y + 2, 200,
                                                                         30, "", 24, 0xFFE27A, true, "right");
        values_[static_cast<std::size_t>(i)]->setName("replace.value" + std::to_string(i));
    }
    // The four buttons share one handler; the id travels as the button's value and tells them
    // apart.
    auto button = [&](double x, double y, const char* texture, int id, const char* name) {
        auto b = UiFactory::creatButton(this, x, y, UiFactory::texture(texture),
                                        ButtonL::Click(this, &DifferencePlayerView::onButton), {}, Value(double(id)));
        b->setName(name);
        return b;
    };
    button(160, 452, "differencePlayer_8", kChooseButton, "replace.choose");
    button(468, 452, "differencePlayer_9", kBabyButton, "replace.babies");
    button(808, 452, "differencePlayer_6", kReplaceButton, "replace.replace");
    button(Core::leftEdge(98), 556, "funBtn_back", kBackButton, "replace.back");
    addChild(TeamInfoFace::getInstance());
    picker_ = SelectChangePlayer::create();
    addChild(picker_);
}

// Fills the list before showing it, so the cards of the last opening are not seen.
void DifferencePlayerView::openPicker(int mode) {
    picker_->initList(mode, mode == 1 ? Callback<NewPlayerCardPanel&>(this, &DifferencePlayerView::onPicked)
                                      : Callback<NewPlayerCardPanel&>(this, &DifferencePlayerView::onBabyTap));
    // Above everything, the club bar included.
    addChild(picker_);
    picker_->setVisible(true);
}

void DifferencePlayerView::onButton(const Value& id) {
    switch (id.asInt()) {
        case kChooseButton: openPicker(1); break;
        case kBabyButton:
            // The limit for babies comes from the chosen card's need, so there is nothing to fill
            // before that.
            if (!picker_->chosen) {
                UpClew::addClew(kChooseFirst);
                return;
            }
            openPicker(2);
            break;
        case kReplaceButton: replace(); break;
        case kBackButton: gm.viewManager->openView(UIType::TEAMPLAYER_CULTIVATE); break;
        default: break;
    }
}

// Sets chosen before the card is drawn. Babies marked for an earlier card stay marked and count
// towards this one.
void DifferencePlayerView::onPicked(NewPlayerCardPanel& panel) {
    auto card = panel.teamPlayer();
    if (!card) return;
    picker_->chosen = card;
    picker_->hide();
    showPlayerCard(card);
}

// The picker stays open for more taps; the third bar behind it follows the sum.
void DifferencePlayerView::onBabyTap(NewPlayerCardPanel&) {
    drawBabies();
}

void DifferencePlayerView::showPlayerCard(const Card& card) {
    auto make = [this](std::shared_ptr<NewPlayerCardPanel>& panel, double x, const char* name) {
        // The panels are borrowed for the first card and refilled for later ones, until
        // resetScreen() lets them go.
        if (panel) return;
        panel = NewPlayerCardPanel::borrow();
        panel->setScale(kCardScale);
        panel->setPosition(x, 142);
        panel->setTouchable(false);
        panel->setName(name);
        // Low in the child order, so that the needs, the buttons and the picker are drawn above
        // the card.
        addChildAt(panel, 1);
    };
    make(left_, 152, "replace.card");
    make(right_, 800, "replace.preview");
    left_->setTeamPlayer(card->copy());
    right_->setTeamPlayer(preview(*card));
    const auto row = PlayerConfigCofobj::getExchangeCondition(card->quality());
    // Same order as need below. Without an item manager the soul dust counts as 0.
    have = {gm.playerManager->getAllMatchChipCount(), gm.itemManager ? gm.itemManager->getUserPropNum(kSoulDust) : 0,
            picker_->currentExp};
    need = {row[0].asInt(), row[1].asInt(), row[2].asInt()};
    picker_->maxBabyExp = need[2];
    needs_->setVisible(true);
    waiting_->setVisible(false);
    for (int i = 0; i < 3; ++i) drawRequirement(i);
}

// Shows no more than the need: 150 held of 120 reads "120/120" with a full bar, 30 of 120 fills 25
// percent and is dimmed. A need of 0 leaves the bar empty but the text bright.
void DifferencePlayerView::drawRequirement(int i) {
    const auto k = static_cast<std::size_t>(i);
    const int n = need[k], s = std::min(have[k], n);
    bars_[k]->setCurrentValue(n > 0 ? s * 100 / n : 0);
    values_[k]->setText(std::to_string(s) + "/" + std::to_string(n));
    values_[k]->setAlpha(s < n ? 0.5 : 1);
}

void DifferencePlayerView::drawBabies() {
    have[2] = picker_->currentExp;
    if (picker_->chosen) drawRequirement(2);
}

// Names the first shortage in row order and stops there. Nothing is spent on this side before the
// server's answer; a refusal leaves the card and the babies selected for another try.
void DifferencePlayerView::replace() {
    auto card = picker_->chosen;
    if (!card) {
        UpClew::addClew(kChooseFirst);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (have[static_cast<std::size_t>(i)] < need[static_cast<std::size_t>(i)]) {
            UpClew::addClew(kShort[i]);
            return;
        }
    }
    if (!NetManager::teamPlayerService) return;
    NetManager::teamPlayerService->replaceTeamPlayer(Value(double(card->id)), Value(picker_->getSelectedBabays()),
                                                     BaseService::Reply(this, &DifferencePlayerView::onReplaced),
                                                     BaseService::Reply(this, &DifferencePlayerView::onRefused));
}

void DifferencePlayerView::onReplaced(const Value&) {
    UpClew::addClew("置换成功!");
    resetScreen();
}

// The server can still refuse after the local checks have passed; codes without a text of their
// own get the general message.
void DifferencePlayerView::onRefused(const Value& reply) {
    switch (reply["rsp"]["code"].asInt()) {
        case kQualityTooLow: UpClew::addClew("玩家品质不够!"); break;
        case kMaterialsShort: UpClew::addClew("置换所需的材料不足!"); break;
        default: UpClew::addClew("置换失败!"); break;
    }
}

// Returns to the state before a card was chosen.
void DifferencePlayerView::resetScreen() {
    for (std::size_t i = 0; i < 3; ++i) {
        values_[i]->setText("");
        bars_[i]->setCurrentValue(0);
    }
    have = {};
    need = {};
    needs_->setVisible(false);
    waiting_->setVisible(true);
    for (auto* p : {&left_, &right_}) {
        if (*p) (*p)->removeFromParent(true);
        // An empty pointer makes showPlayerCard() borrow a new panel for the next card.
        p->reset();
    }
    picker_->reset();
}

void DifferencePlayerView::close() {
    // Both are null when no card was chosen or after a successful exchange.
    if (left_) left_->dispose();
    if (right_) right_->dispose();
    BaseView::close();
}

}  // namespace dugout
