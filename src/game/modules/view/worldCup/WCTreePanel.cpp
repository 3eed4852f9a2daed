/*
 * Turns the server's flat list of knockout entries into a two-sided bracket that reveals itself
 * round by round. bracketOrder() sorts and rearranges the entries so that slots 2j-1 and 2j hold
 * the opponents of match j; showItem() then walks the matches, decides each from goals() and calls
 * drawSlot() and connect() with a stage number that becomes a delay in later(). Everything drawn
 * for one showing lives in layer_ and is noted in drawn_, and show() resets both before it draws
 * the prize and the bracket.
 */
#include "game/modules/view/worldCup/WCTreePanel.h"

#include <algorithm>
#include <cmath>

#include "game/gameConfigData/WCTeamCofObj.h"
#include "game/modules/view/worldCup/WCAward.h"
#include "game/modules/view/worldCup/WCCommon.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

namespace {
constexpr double kX = 68, kY = 20;
constexpr double kBadge = 110, kBadgeX = 445, kBadgeY = 372;
// Exchanged in this order, candidates counted from 1, to put the sorted list in slot order.
constexpr std::pair<int, int> kExchanges[] = {{3, 5},   {4, 6}, {11, 13}, {12, 14}, {19, 21},
                                              {20, 22}, {5, 9}, {6, 10},  {7, 11},  {8, 12}};

// Covers both a value that is no object and an object without members, such as the padding added
// by bracketOrder().
bool isEmpty(const Value& v) {
    return !v.isObject() || v.empty();
}
}  // namespace

WCTreePanel::WCTreePanel() {
    UiFactory::creatImage(this, kX, kY, UiFactory::texture("wc_knockout_bg"));
    // The overlay closes the panel on any tap; the button only shows how.
    UiFactory::creatImage(this, kX + 1000 - 72, kY + 8, UiFactory::texture("containerclosebtn"));
    UiFactory::creatImage(this, kX + kBadgeX, kY + kBadgeY, UiFactory::texture("wc_award_badge"), false, kBadge,
                          kBadge);
    // What changes between showings goes into its own layer, so show() can clear it without losing
    // the background, close button and badge. The layer is shifted by kX and kY, hence the
    // positions from place() count from the background's corner.
    layer_ = std::make_shared<Sprite>();
    layer_->setPosition(kX, kY);
    addChild(layer_);
}

// Gives the top-left corner of a slot inside layer_ and the half it belongs to. Slots 1 to 8 and
// 17 to 20 are on the left, 9 to 16 and 21 to 24 on the right; numbers not listed, 31 among them,
// get the champion's place.
WCTreePanel::Place WCTreePanel::place(int slot) {
    // Each later round sits near the middle of the pair that feeds it: rows 162 and 201 lead to
    // 180, rows 180 and 280 to 227.
    static const double r16Rows[] = {162, 201, 257, 296, 360, 399, 455, 494};
    static const double qfRows[] = {180, 280, 380, 480};
    if (slot >= 1 && slot <= 8) return {81, r16Rows[slot - 1], true};
    if (slot >= 9 && slot <= 16) return {842, r16Rows[slot - 9], false};
    if (slot >= 17 && slot <= 20) return {185, qfRows[slot - 17], true};
    if (slot >= 21 && slot <= 24) return {738, qfRows[slot - 21], false};
    if (slot == 25 || slot == 26) return {288, slot == 25 ? 227.0 : 427.0, true};
    if (slot == 27 || slot == 28) return {634, slot == 27 ? 227.0 : 427.0, false};
    if (slot == 29) return {393, 325, true};
    if (slot == 30) return {530, 325, false};
    return {462, 280, true};
}

// Pads to 28 entries before sorting, so rounds not yet drawn end up as empty slots. The finalists
// are not padded: a list of 28 has no slots 29 and 30, and showItem() treats these as open.
std::vector<Value> WCTreePanel::bracketOrder(const Value& info) {
    std::vector<Value> list;
    for (const auto& e : info.elements()) list.push_back(e);
    while (list.size() < 28) list.push_back(Value::object());
    // An empty entry sorts behind a filled one and two empty ones count as equal, which keeps the
    // ordering consistent for the sort. Entries of the same rank stay in the order the server
    // sent.
    std::stable_sort(list.begin(), list.end(), [](const Value& a, const Value& b) {
        const bool ea = isEmpty(a), eb = isEmpty(b);
        if (ea || eb) return !ea && eb;
        return a["rank"].asNumber() < b["rank"].asNumber();
    });
    // The order matters, since some entries move twice: the third goes to 5 and from there to 9.
    // By sorted position slots 1 to 8 end up with 1, 2, 5, 6, 9, 10, 13, 14 and slots 9 to 16 with
    // 3, 4, 7, 8, 11, 12, 15, 16; opponents stay side by side.
    for (const auto& [k, m] : kExchanges) {
        if (static_cast<std::size_t>(std::max(k, m)) <= list.size())
            std::swap(list[static_cast<std::size_t>(k - 1)], list[static_cast<std::size_t>(m - 1)]);
    }
    return list;
}

void WCTreePanel::show(const Value& reply, int number, int teamId) {
    // showItem() draws on top of what the layer holds, so the clearing has to happen here. Reveals
    // still waiting from an earlier showing hold their objects weakly.
    layer_->removeChildren(0, -1, true);
    drawn_.assign(CHAMPION, Drawn{});
    if (auto team = WCTeamCofObj::getTeamByTeamId(teamId)) {
        // The badge's middle: 445 + 110 / 2 = 500. Picture and text lines are centred on it.
        const double cx = kBadgeX + kBadge / 2;
        // The first three prize steps have a champion's award of their own; from the fourth on the
        // fragment card is shown.
        if (number >= 4) {
            WCAward::addFragmentCard(*layer_, WCAward::fragments(*team), cx, kBadgeY + 4);
        } else if (auto prize = WCAward::getChampionAward(*team, number)) {
            if (!prize->picture.empty()) {
                // At scale 1 the picture is 86 wide and starts at 500 - 43 = 457, with (110 - 86)
                // / 2 = 12 pixels of the badge above and below it.
                const double size = 86 * prize->scale;
                worldcup::namedImage(layer_.get(), prize->picture, cx - size / 2, kBadgeY + (kBadge - size) / 2, size,
                                     size);
            }
            UiFactory::creatTextField(layer_.get(), cx - 130, kBadgeY + kBadge + 2, 260, 26, prize->line1, 20, 0x9FE6FF,
                                      true, "center");
            UiFactory::creatTextField(layer_.get(), cx - 130, kBadgeY + kBadge + 28, 260, 26, prize->line2, 20,
                                      0xFFE27A, true, "center")
                ->setName("wc_tree_prize");
        }
    }
    showItem(reply);
}

// An entry's goals for deciding its match: the score, and for a level match decided from the spot the
// shoot-out's goals after it. A level score alone has no winner, as before the match is played.
int WCTreePanel::goals(const Value& entry) {
    // The factor keeps the score ahead of the shoot-out as long as the latter stays below 100: a
    // 1-1 match with 4-3 from the spot compares 104 to 103, a 2-1 match 200 to 100.
    return entry["score"].asInt() * 100 + (entry.has("penalty") ? entry["penalty"].asInt() : 0);
}

// The stage starts at 0 and steps up at slots 17, 25 and 29 when both sides of that match are
// known. In a finished cup the last sixteen thus show at stage 0, the quarter-finals at 1, the
// semi-finals at 2, the final at 3 and the champion at 4.
void WCTreePanel::showItem(const Value& reply) {
    const auto list = bracketOrder(reply["info"]);
    if (drawn_.size() != CHAMPION) drawn_.assign(CHAMPION, Drawn{});
    int stage = 0;
    // Hands out pointers into the local list, or null for an empty entry or a slot past its end.
    // They hold until showItem() returns, which is long enough because drawSlot() keeps none of
    // them.
    auto at = [&](int slot) -> const Value* {
        const auto i = static_cast<std::size_t>(slot - 1);
        return i < list.size() && !isEmpty(list[i]) ? &list[i] : nullptr;
    };
    for (int j = 1; j <= 15; ++j) {
        const int upper = 2 * j - 1, lower = 2 * j;
        const Value *u = at(upper), *l = at(lower);
        // A match needs both sides: with one of them missing, both slots are drawn as open.
        if (u && l) {
            const int su = goals(*u), sl = goals(*l);
            for (int slot : {upper, lower}) {
                if (slot == 17 || slot == 25 || slot == 29) ++stage;
                // Equal goals make neither side the winner, so no slot is highlighted and no
                // connector leads on.
                const bool winner = slot == upper ? su > sl : sl > su;
                drawSlot(slot, slot == upper ? u : l, winner, true, stage);
                if (winner && slot <= 28) connect(slot, stage);
            }
        } else {
            drawSlot(upper, nullptr, false, false, stage);
            drawSlot(lower, nullptr, false, false, stage);
        }
    }
    const Value *f1 = at(29), *f2 = at(30);
    // The champion needs two known finalists and a decided final; otherwise the centre keeps its
    // question mark.
    if (list.size() >= 30 && f1 && f2 && goals(*f1) != goals(*f2)) {
        ++stage;
        drawSlot(CHAMPION, goals(*f1) > goals(*f2) ? f1 : f2, true, false, stage);
    } else {
        drawSlot(CHAMPION, nullptr, false, false, stage);
    }
}

// Hides the object now and shows it after the delay; a delay of zero leaves it visible at once.
// The weak pointer lets a cleared layer give up its objects before the time has come.
void WCTreePanel::later(const std::shared_ptr<DisplayObject>& object, double seconds) {
    if (seconds <= 0) return;
    object->setVisible(false);
    // Bound to the panel: a disposed panel reveals nothing more.
    Juggler::main().delayCall(Callback<>::bind(this,
                                               [weak = std::weak_ptr<DisplayObject>(object)] {
                                                   if (auto o = weak.lock()) o->setVisible(true);
                                               }),
                              seconds);
}

// The slot's plate appears immediately, highlighted or not, while flag, score or question mark
// wait for the stage. A null entry and one whose pkTeamId is not positive are both drawn as open.
void WCTreePanel::drawSlot(int slot, const Value* entry, bool winner, bool withScore, int stage) {
    const Place p = place(slot);
    auto& d = drawn_[static_cast<std::size_t>(slot - 1)];
    d = Drawn{};
    d.stage = stage;
    UiFactory::creatImage(layer_.get(), p.x, p.y,
                          UiFactory::texture(winner ? "wc_knockout_white" : "wc_knockout_black"));
    const double reveal = stage * REVEAL_STEP;
    const int team = entry ? (*entry)["pkTeamId"].asInt() : 0;
    if (team > 0) {
        d.teamId = team;
        d.winner = winner;
        // The score faces the centre: right of the flag on the left side, left of it on the right.
        const bool scoreRight = p.left;
        // On the left, slot 1 at x 81 has its flag from 85 to 123 and its score from there to 151.
        // On the right, slot 9 at x 842 has the score from 844 to 872 and the flag after it.
        const double flagX = slot == CHAMPION ? p.x + (SLOT_W - 38) / 2 : (scoreRight ? p.x + 4 : p.x + SLOT_W - 42);
        auto flag = worldcup::teamImage(layer_.get(), team, 0, flagX, p.y + 3, 38, 28);
        later(flag, reveal);
        // Shoot-out goals are not written out, so a match decided from the spot shows two level
        // scores and the highlight alone tells who won.
        if (withScore && slot != CHAMPION) {
            auto score =
                UiFactory::creatTextField(layer_.get(), scoreRight ? p.x + 42 : p.x + 2, p.y, 28, SLOT_H,
                                          std::to_string((*entry)["score"].asInt()), 22, 0x000000, true, "center");
            later(score, reveal);
        }
    } else {
        d.open = true;
        auto frame = UiFactory::creatImage(layer_.get(), p.x + (SLOT_W - 40) / 2, p.y + 1,
                                           UiFactory::texture("wc_calendar_question_frame"), false, 40, 32);
        auto mark = UiFactory::creatImage(layer_.get(), p.x + (SLOT_W - 26) / 2, p.y + 4,
                                          UiFactory::texture("wc_calendar_question"), false, 26, 26);
        later(frame, reveal);
        later(mark, reveal);
    }
}

void WCTreePanel::connect(int slot, int stage) {
    const Place from = place(slot);
    // Whole-number division sends both slots of a match to the same next slot: 1 and 2 to 17, 9
    // and 10 to 21, 27 and 28 to 30. It is called for slots up to 28.
    const int next = 16 + (slot + 1) / 2;
    const Place to = place(next);
    // Out of the edge that faces the centre, into the next slot's outer edge, middle to middle.
    const double sx = from.left ? from.x + SLOT_W : from.x, ex = from.left ? to.x : to.x + SLOT_W;
    const double sy = from.y + SLOT_H / 2, ey = to.y + SLOT_H / 2;
    const char* name = slot <= 16 ? "wc_knockout_1" : slot <= 24 ? "wc_knockout_2" : "wc_knockout_3";
    // The extra 6 leaves 3 pixels above and below the two middles. From slot 1 to slot 17 the link
    // runs from x 153 to 185 and y 179 to 197, so it is 32 wide and 24 high.
    const double w = std::abs(ex - sx), h = std::abs(ey - sy) + 6;
    auto link = UiFactory::creatImage(layer_.get(), 0, 0, UiFactory::texture(name), false, w, h);
    // The first two are drawn leading leftwards, the third rightwards; all three lead downwards.
    const bool drawnLeftwards = slot <= 24;
    const bool leadsLeft = ex < sx;
    const double bx = std::min(sx, ex), by = std::min(sy, ey) - 3;
    // A negative scale mirrors the picture about its own x, so it then extends leftwards and must
    // be placed by its right edge. Slot 1 leads right with a picture drawn leftwards: it is
    // mirrored and put at 153 + 32 = 185. Negating the present scale keeps the stretch to w.
    if (drawnLeftwards != leadsLeft) {
        link->setScaleX(-link->scaleX());
        link->setX(bx + w);
    } else {
        link->setX(bx);
    }
    // The same turn for links that lead up: slot 2 goes from y 218 to 197, so the picture is
    // flipped and placed by its lower edge, 194 + 27 = 221.
    if (ey < sy) {
        link->setScaleY(-link->scaleY());
        link->setY(by + h);
    } else {
        link->setY(by);
    }
    drawn_[static_cast<std::size_t>(slot - 1)].connector = true;
    // One second after its slot and one before the next stage: at stage 1 the slot shows after 2
    // seconds, its link after 3 and the next round after 4.
    later(link, stage * REVEAL_STEP + 1.0);
}

void WCTreePanel::onDispose() {
    Juggler::main().removeTweens(this);
    if (layer_) layer_->removeChildren(0, -1, true);
    BaseSprint::onDispose();
}

}  // namespace dugout
