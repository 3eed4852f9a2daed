/*
 * Shows both clubs before a match and then opens the live match by itself. Loading comes first:
 * the pictures both clubs need are collected and fetched, and the base class's own step is held
 * back until they are all in. Building the view then lays out the backdrop and the hidden board,
 * and the filling step checks both line-ups, draws the club blocks, hands the players to the board
 * and starts the timer. Closing the view stops that timer. The match data belongs to the match
 * manager and is read through it at each step, so a missing manager or match leaves the view
 * unfilled.
 */
#include "game/modules/view/pk/prologue/PKInfoView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr int kFormationPending = 104300;
constexpr int kCoachLevel = 102355;
// Seconds between filling the view and opening the live match.
constexpr double kToMatch = 1.5;

// Gives a borrowed pointer that is null while the game has no match manager, so callers test it
// before use.
PKManager* manager() {
    return GameManager::getInstance().pkManager.get();
}

// The slot points, home then away, for 4-3-3, 4-4-2 and 5-4-1. The away 4-4-2 lists a forward in slot 8
// and a midfielder in slot 9, as its board is drawn.
const PKPostionView::Slots kSlots[2][3] = {
    {{{{305, 460},
       {153, 380},
       {244, 391},
       {366, 390},
       {458, 380},
       {303, 311},
       {226, 287},
       {382, 284},
       {303, 244},
       {244, 197},
       {362, 197}}},
     {{{305, 460},
       {153, 381},
       {244, 391},
       {367, 390},
       {458, 382},
       {193, 287},
       {265, 307},
       {344, 307},
       {419, 293},
       {252, 218},
       {367, 218}}},
     {{{305, 460},
       {153, 395},
       {241, 391},
       {371, 390},
       {458, 391},
       {308, 360},
       {179, 287},
       {251, 300},
       {352, 300},
       {432, 293},
       {305, 240}}}},
    {{{{795, 459},
       {643, 380},
       {734, 390},
       {856, 390},
       {948, 379},
       {714, 285},
       {799, 321},
       {877, 285},
       {795, 262},
       {739, 197},
       {853, 197}}},
     {{{795, 459},
       {643, 380},
       {734, 390},
       {856, 390},
       {948, 379},
       {689, 285},
       {754, 302},
       {833, 303},
       {846, 214},
       {896, 285},
       {744, 213}}},
     {{{795, 459},
       {643, 396},
       {734, 390},
       {856, 393},
       {943, 396},
       {795, 360},
       {690, 296},
       {755, 296},
       {834, 297},
       {907, 297},
       {800, 210}}}},
};
}  // namespace

// Redraws the token from nothing on each call, after dropping the children of the previous one.
// Drawing order is stacking order: shirt, plate, then the two texts on top.
void PKPostionItem::update(const PKPlayer& p) {
    current_ = p;
    removeChildren(0, -1, true);
    const int colour = DataModules::TeamPlayer::getColorByBreakCount(p.quality, p.breakCount);
    auto bg = pkdraw::image(this, "pkinfoq_" + std::to_string(colour), -22, -44);
    // This look-up by name may find the smaller tag, so the board's own shirt replaces it when its
    // atlas is loaded. The size has to be read again because the image was built for the first
    // texture.
    if (auto own = shirt(colour)) {
        bg->setTexture(own);
        bg->readjustSize();
    }
    pkdraw::image(this, "pkinfoimg4", -38, 0);
    // On the shirt's chest.
    position_ = pkdraw::text(this, -14, -32, 28, 22, LanguageBag::getPostionStr(p.position), 16, 0xFFFFFF, true,
                             HAlign::Center);
    name_ = pkdraw::text(this, -38, 0, 76, 22, "", kPlateNameSize, 0xFFFFFF, false, HAlign::Center);
    name_->setText(plateName(p.name()));
}

// The board's shirts come from its own atlas: the main atlas holds smaller position tags of the same
// names, which a plain look-up finds first.
std::shared_ptr<Texture> PKPostionItem::shirt(int colour) {
    // The result is null while the atlas is not loaded or lacks that colour, and the token then
    // keeps the picture it was built with.
    auto board = AssetManager::main().getTextureAtlas("pkinfoResource");
    return board ? board->texture("pkinfoq_" + std::to_string(colour)) : nullptr;
}

std::string PKPostionItem::plateName(const std::string& full) {
    // The tokens of a board stand close together and their names should read at one size: a name too
    // long for the plate at that size shows its last part, the family name after the last middle dot.
    TextFormat f;
    // Measured in the plate's own size and without wrapping, so the width is that of one unbroken
    // line.
    f.style.size = kPlateNameSize;
    f.wordWrap = false;
    TextField measure(0, 22, full, f);
    const auto dot = full.rfind("\u00B7");
    if (measure.textWidth() <= kPlateWidth || dot == std::string::npos) return full;
    // Skips the whole dot, which is more than one byte in UTF-8. A name "Ann·Bo·Lee" that is too
    // wide gives "Lee"; a name without a dot comes back whole however wide it is.
    return full.substr(dot + std::string("\u00B7").size());
}

// Types outside the table are pulled to its nearest end: 0 reads the 4-3-3 row and 7 reads the
// 5-4-1 row.
const PKPostionView::Slots& PKPostionView::slots(bool home, int lineupType) {
    int t = std::clamp(lineupType, 1, 3) - 1;
    return kSlots[home ? 0 : 1][t];
}

// Sorts the caller's own lists in place, so the match data keeps the new order after the call. A
// player's index after the sort is his slot: the lowest order stands in slot 0, the keeper's
// point.
void PKPostionView::update(int homeType, std::vector<PKPlayer>& home, int awayType, std::vector<PKPlayer>& away,
                           const PKCoach& homeCoach, const PKCoach& awayCoach) {
    removeChildren(0, -1, true);
    tokens_.clear();
    auto left = pkdraw::image(this, "pkinfoimg9", 70, 150);
    auto right = pkdraw::image(this, "pkinfoimg9", 1066, 150);
    // Mirrored about its own x, the picture extends to the left from 1066. That is 70 in from the
    // right of the 1136 wide stage, as the left one is from the other side.
    right->setScaleX(-1);
    auto byOrder = [](const PKPlayer& a, const PKPlayer& b) { return a.order < b.order; };
    // Stable, so players who share an order value keep the sequence they came in and the board
    // looks the same each time.
    std::stable_sort(home.begin(), home.end(), byOrder);
    std::stable_sort(away.begin(), away.end(), byOrder);
    auto side = [&](std::vector<PKPlayer>& players, bool isHome, int type) {
        const Slots& s = slots(isHome, type);
        // Substitutes beyond the eleventh get no token, and a short list leaves its last slots
        // empty.
        for (std::size_t i = 0; i < 11 && i < players.size(); ++i) {
            auto token = std::make_shared<PKPostionItem>();
            token->setPosition(s[i][0], s[i][1] - 1);
            addChild(token);
            token->update(players[i]);
            tokens_.push_back(token);
        }
    };
    side(home, true, homeType);
    side(away, false, awayType);
    auto coach = [&](const PKCoach& c, double x) {
        pkdraw::image(this, "pkinfoimg5", x, 500);
        auto head = pkdraw::image(this, PictureName::coachHead(c.coachId), x + 6, 504);
        head->setWidth(56);
        head->setHeight(56);
        pkdraw::text(this, x + 64, 504, 80, 28, c.name, 16, 0xFFFFFF, true);
        // A grade of 0 draws no level line, only the head and the name.
        if (c.grade > 0) {
            pkdraw::text(this, x + 64, 532, 80, 24, LanguageBag::getWords(kCoachLevel) + std::to_string(c.grade), 14,
                         0xFFD34D);
        }
    };
    coach(homeCoach, 80);
    coach(awayCoach, 916);
}

PKInfoView::PKInfoView() : BaseView(UIType::PK_INFO) {
    addAtlas("viewBg2Resource");
    addAtlas("pkinfoResource");
    isDestroyAts = true;
}

// The pointer leads into the club's own list, so it holds only until that list is sorted or
// changed. An empty list gives null.
const PKPlayer* PKInfoView::bestPlayer(const PKClub& club) {
    const PKPlayer* best = nullptr;
    for (std::size_t i = 0; i < club.playerList.size() && i < 11; ++i) {
        if (!best || club.playerList[i].cap > best->cap) best = &club.playerList[i];
    }
    return best;
}

// Replaces the base step with the picture loading; the base step follows from onImages. With no
// match at hand the list stays empty.
void PKInfoView::loadResourceOver() {
    if (!openState) return;
    if (auto* m = manager(); m && m->pkMain) {
        for (const PKClub* club : {&m->pkMain->homeClub, &m->pkMain->awayClub}) {
            images_.push_back(PictureName::crest(club->clubLogo));
            images_.push_back(PictureName::coachHead(club->coach.coachId));
            if (const PKPlayer* best = bestPlayer(*club)) images_.push_back(PictureName::portrait(best->playerId));
        }
    }
    pkdraw::loadImages(images_, Callback<double>(this, &PKInfoView::onImages));
}

void PKInfoView::onImages(double ratio) {
    // Called with the progress of the loading, so anything below 1 is ignored. The other tests
    // stop a second build and a build after closing.
    if (ratio < 1 || isInit || !openState) return;
    // Names the base class on purpose: the override would begin the loading again.
    BaseView::loadResourceOver();
}

void PKInfoView::initView() {
    pkdraw::image(this, "viewBg2");
    auto strip = std::make_shared<Quad>(1136, 120, 0x0c1a33);
    strip->setAlpha(0.75);
    addChild(strip);
    pkdraw::image(this, "pkinfoimg1", 358, 12);
    pkdraw::image(this, "pkinfoimg3", 68, 140);
    board = std::make_shared<PKPostionView>();
    // Hidden until fill() shows it, since it has no content before that.
    board->setVisible(false);
    addChild(board);
    fill();
}

void PKInfoView::addClub(const PKClub& club, bool home) {
    // Home on the left reads toward the centre: texts, crest, best player; the away block mirrors it. Each
    // block stands on its plate, 340 px wide, its inner end beside the title; a window that cuts the stage's
    // sides draws it smaller about that end, so that the club's name stays whole inside the window.
    constexpr double kPlateW = 340, kPlateH = 120, kPlateY = 14, kInset = 6;
    // The inner ends are 354 for home and 782 for away, equally far from the middle of the 1136
    // stage.
    const double inner = home ? 14 + kPlateW : 782;
    const double room = home ? inner - (Core::leftEdge(0) + kInset) : Core::rightEdge(1136) - kInset - inner;
    // On an uncut stage the room is 354 - 6 = 348, which clamps to scale 1. If the left edge lies
    // at 100, the room is 248 and the scale about 0.73. It never drops below 0.5.
    const double scale = std::clamp(room / kPlateW, 0.5, 1.0);
    auto block = std::make_shared<Sprite>();
    block->setScale(scale);
    // Scaling works from the top left corner, so the home block moves right to keep its inner end
    // at 354, and both move down to stay centred on the plate's height. At scale 0.5 home stands
    // at x 184, y 44.
    block->setPosition(home ? inner - kPlateW * scale : inner, kPlateY + kPlateH * (1 - scale) / 2);
    block->setName(home ? "pkInfo.home" : "pkInfo.away");
    addChild(block);
    DisplayObjectContainer* b = block.get();
    pkdraw::image(b, "pkinfoimg2", 0, 0)->setAlpha(0.9);
    auto crest = pkdraw::image(b, PictureName::crest(club.clubLogo), home ? 172 : 92, 8);
    crest->setScale(0.7);
    HAlign align = home ? HAlign::Right : HAlign::Left;
    double tx = home ? 8 : 180;
    pkdraw::text(b, tx, 6, 156, 34, club.clubName, 26, 0xFFFFFF, true, align);
    pkdraw::text(b, tx, 42, 156, 26, std::to_string(club.actualStrength), 22, 0xFFD34D, true, align);
    pkdraw::text(b, tx, 70, 156, 26, LanguageBag::getLineUpStr(club.lineupModel), 20, 0xCFE0FF, false, align);
    if (const PKPlayer* best = bestPlayer(club)) {
        auto face = pkdraw::image(b, PictureName::portrait(best->playerId), home ? 250 : 6, 8);
        face->setScale(0.8);
    }
}

// Without match data it stops with the bare board. The timer starts only after both clubs pass the
// check, so a refused match cannot open later.
void PKInfoView::fill() {
    auto* m = manager();
    board->setVisible(true);
    if (!m || !m->pkMain) return;
    PKMain& main = *m->pkMain;
    // The board needs eleven players and one of its three formations; slots() would otherwise draw
    // an unknown type as a neighbouring one.
    auto playable = [](const PKClub& c) {
        return c.playerList.size() >= 11 && c.lineupModel >= 1 && c.lineupModel <= 3;
    };
    if (!playable(main.homeClub) || !playable(main.awayClub)) {
        // A match that cannot be played leads back to where it was started.
        PKLinks::get().toast("球员数量不正确");
        m->quitPK();
        return;
    }
    addClub(main.homeClub, true);
    addClub(main.awayClub, false);
    // Comes after both addClub() calls because it sorts the lists, and bestPlayer() looks at the
    // first eleven in the order they were sent.
    board->update(main.homeClub.lineupModel, main.homeClub.playerList, main.awayClub.lineupModel,
                  main.awayClub.playerList, main.homeClub.coach, main.awayClub.coach);
    filled_ = true;
    // The handle is kept so that close() can take the call off the juggler.
    next_ =
        Juggler::main().delayCall(Callback<>::bind(this, [] { PKLinks::get().openView(UIType::PK, true); }), kToMatch);
}

// The handle is null when fill() stopped early or the view was closed before it was filled.
void PKInfoView::close() {
    // Closing cancels the way on to the match.
    if (next_) Juggler::main().remove(next_.get());
    next_.reset();
    BaseView::close();
}

}  // namespace dugout
