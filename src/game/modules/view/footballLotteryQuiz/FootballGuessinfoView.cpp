/*
 * Draws the pick sheet of one quiz game and holds its picks while the player works on them.
 * initView builds the fixed frame once, then the embedded list requests the game, and its reply
 * fills _curArr and _CheckWin and ends in showBtn. A tap on a page's button runs showID and then
 * pick, which updates the array, the marker and the page. Pages find the sheet through the
 * manager's weak _m, so the sheet must be registered there before a page is drawn. Page numbers
 * start at 1, while picks, results and markers are indexed from 0.
 */
#include "game/modules/view/footballLotteryQuiz/FootballGuessinfoView.h"

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizList.h"
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizManager.h"
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/uiComponent/pageSprint/PageSprint.h"

namespace dugout {

namespace {
constexpr TextId kTitle{50000265};
constexpr TextId kHeader{50000294};
// At x 188 the 760 wide pager is centred in the 1136 wide layout, and its 330 height ends at 204 +
// 330 = 534, just above the bar at 556. Markers step by 72, so the seventh stands at 344 + 6 * 72
// = 776.
constexpr double kMarkersX = 344, kMarkersY = 124, kMarkerPitch = 72, kPagerX = 188, kPagerY = 204, kBarY = 556;
constexpr std::uint32_t kGold = 0xFFD34D;
// A match page, top to bottom: the sides' pictures, their names, and the row of picks, which ends inside the
// page's rim.
constexpr double kSideY = 44, kNameY = 222, kPickY = 256;

using Manager = FootballLotteryQuizManager;

// Can be null, so callers test the result; the pointer is borrowed, not owned.
Manager* manager() {
    return GameManager::getInstance().footballLotteryQuizManager.get();
}
}  // namespace

FootballGuessinfoView::FootballGuessinfoView() : BaseView(UIType::FOOTBALL_GUESS_INFORMATION) {
    setName("lotterySheet");
    addAtlas("footballLotteryQuiz");
    isDestroyAts = true;
    // Gives the array its seven open places before a reply has arrived, so it can be indexed by
    // match from the start.
    _curArr.assign(kMatches, Manager::PICK_NONE);
}

// Without a manager this returns one static empty value, so the reference stays valid after the
// call. With a manager it refers to the live _data, and a later change there is seen here too.
const Value& FootballGuessinfoView::game() const {
    static const Value none;
    auto* m = manager();
    return m ? m->_data : none;
}

int FootballGuessinfoView::gameState() const {
    return game()["state"].asInt();
}

// The game must be open and the manager must not hold a submitted sheet. onGuessinfo sets
// Quizmyguess before it fills the pages, so pages drawn from that reply already carry the right
// lock.
bool FootballGuessinfoView::picksEnabled() const {
    auto* m = manager();
    const int state = gameState();
    return state == Manager::STATE_OPEN && (!m || m->Quizmyguess != Manager::SHEET_SUBMITTED);
}

void FootballGuessinfoView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("fblq_bg"), false, 1136, 640);
    UiFactory::creatTextField(this, 0, 74, 1136, 50, LanguageBag::getWords(kTitle), 36, kGold, true, "center");
    UiFactory::creatTextField(this, Core::leftEdge(96), 136, 240, 40, LanguageBag::getWords(kHeader), 22, 0xCFE0FF,
                              true)
        ->setWordWrap(true);
    for (int i = 0; i < kMatches; ++i) {
        const double x = kMarkersX + i * kMarkerPitch;
        // The index is captured by value because the tap comes long after the loop has ended.
        // list_ is still null while the markers are built, so it is looked up at tap time; marker
        // index 2 turns to page 3.
        auto marker = UiFactory::creatButton(this, x, kMarkersY, UiFactory::texture("fblq_whitecircle"),
                                             ButtonL::Click::bind(this, [this, i](const Value&) {
                                                 if (list_) list_->ClickSetPage(i + 1);
                                             }));
        marker->setName("marker" + std::to_string(i + 1));
        _curBall[static_cast<std::size_t>(i)] = marker;
        auto text = UiFactory::creatTextField(this, x, kMarkersY + 8, 60, 44, "", 30, 0x1B2F52, true, "center");
        _curTxt[static_cast<std::size_t>(i)] = text;
        UiFactory::creatTextField(this, x, kMarkersY + 58, 60, 22, std::to_string(i + 1), 16, 0xCFE0FF, false,
                                  "center");
    }
    status_ =
        UiFactory::creatTextField(this, Core::rightEdge(1136 - 96 - 200), 136, 200, 40, "", 22, kGold, true, "right");
    status_->setName("status");
    status_->setAutoScale(true);

    list_ = FootballLotteryQuizList::create();
    list_->setPosition(kPagerX, kPagerY);
    addChild(list_);
    // This view owns the list, while the list and the manager hold the view only weakly, so no
    // ownership cycle keeps a closed sheet alive.
    list_->slideFromLeftToFight(std::static_pointer_cast<FootballGuessinfoView>(sharedFrom(this)),
                                FootballGuessinfoItemUI::kWidth, FootballGuessinfoItemUI::kHeight);

    UiFactory::creatButton(this, Core::leftEdge(20), kBarY, UiFactory::texture("funBtn_back"),
                           ButtonL::Click::bind(this, [this](const Value&) { goBack(); }))
        ->setName("back");
    UiFactory::creatButton(
        this, Core::leftEdge(120), kBarY + 10, UiFactory::texture("fblq_awardsBtn"),
        ButtonL::Click::bind(this, [](const Value&) { FootballLotteryQuizView::openPromt(Manager::PROMT_AWARDS); }))
        ->setName("awards");

    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();

    // Has to come last: the reply ends in showBtn, which writes to status_ and recolours the
    // markers, so both must exist by then.
    list_->showGuessinfo();
}

// An index outside 0-6 gives null rather than an out-of-range read; markerText does the same, and
// setMarkerText relies on it to ignore such an index.
ButtonL* FootballGuessinfoView::marker(int index) const {
    return index >= 0 && index < kMatches ? _curBall[static_cast<std::size_t>(index)].get() : nullptr;
}

TextField* FootballGuessinfoView::markerText(int index) const {
    return index >= 0 && index < kMatches ? _curTxt[static_cast<std::size_t>(index)].get() : nullptr;
}

void FootballGuessinfoView::setMarkerText(int index, int code) {
    if (auto* text = markerText(index)) text->setText(code == Manager::PICK_NONE ? "" : std::to_string(code));
}

// Works in two modes. An index from 0 up only compares that one pick with its result and returns
// before anything is stored or drawn. A negative index counts the whole sheet, stores the tally in
// _count and _specalAward and recolours the markers. colourMarkers calls back with indexes from 0
// up, so the early return is what keeps the two methods from calling each other without end.
bool FootballGuessinfoView::CheckWin(int index) {
    auto* m = manager();
    const std::vector<int> none;
    const auto& submitted = m ? m->myguessArr : none;
    if (index >= 0) return Manager::isRightPick(submitted, _CheckWin, static_cast<std::size_t>(index));
    const auto t = Manager::tally(submitted, _CheckWin);
    _count = t.count;
    _specalAward = t.specalAward;
    // Before the pager exists the first page counts as the current one.
    colourMarkers(list_ && list_->pager() ? list_->pager()->currentPage() : 1);
    return t.wins();
}

// The current page's marker takes the yellow picture even when its pick is right; the right-pick
// picture shows only on the other markers. Before a game is settled _CheckWin is empty, so no pick
// counts as right.
void FootballGuessinfoView::colourMarkers(int currentPage) {
    // Page 3 gives _curId 2. The clamp keeps _curId inside 0-6, since pick uses it to index the
    // picks.
    _curId = std::clamp(currentPage - 1, 0, kMatches - 1);
    for (int i = 0; i < kMatches; ++i) {
        const char* name = i == currentPage - 1 ? "fblq_yellowcircles"
                           : CheckWin(i)        ? "pblq_greencircle"
                                                : "fblq_whitecircle";
        _curBall[static_cast<std::size_t>(i)]->changTexture(UiFactory::texture(name));
    }
}

// Relies on the manager's Quizmyguess, QuizState and myguessArr and on _CheckWin being up to date,
// so it is called once a reply has been fully applied.
void FootballGuessinfoView::showBtn() {
    // Must run first, as the tally built below is read back from the _count and _specalAward it
    // stores.
    CheckWin(-1);
    auto* m = manager();
    if (!m) return;
    Manager::Tally t;
    t.count = _count;
    t.specalAward = _specalAward;
    const auto control = Manager::controlFor(gameState(), m->Quizmyguess, t, m->QuizState);
    const auto text = Manager::statusText(control);
    // A text id of 0 means the control has no status, and the line is blanked so an earlier text
    // does not linger.
    status_->setText(text ? LanguageBag::getWords(text) : "");
    // The previous button or picture is taken off the screen before its handle is dropped, so
    // repeated calls do not stack controls. At most one of the two handles is set afterwards, and
    // neither for Control::None.
    if (control_) control_->removeFromParent(true);
    if (controlPicture_) controlPicture_->removeFromParent(true);
    control_.reset();
    controlPicture_.reset();
    const double x = Core::rightEdge(1136 - 20 - 200), y = kBarY + 4;
    switch (control) {
        case Manager::Control::Submit:
            control_ = UiFactory::creatButton(this, x, y, UiFactory::texture("fblq_SubBtn"),
                                              ButtonL::Click::bind(this, [this](const Value&) {
                                                  if (list_) list_->SubmitQuizData();
                                              }));
            control_->setName("submit");
            break;
        case Manager::Control::Claim:
            control_ = UiFactory::creatButton(this, x, y, UiFactory::texture("fblq_awardBtn"),
                                              ButtonL::Click::bind(this, [this](const Value&) {
                                                  if (list_) list_->contestAward();
                                              }));
            control_->setName("claim");
            break;
        case Manager::Control::Submitted:
        case Manager::Control::Closed:
            // Uses the submit button's texture as a plain half-transparent image, so it looks like
            // the button but has no click handler.
            controlPicture_ = UiFactory::creatImage(this, x, y, UiFactory::texture("fblq_SubBtn"));
            controlPicture_->setAlpha(0.5);
            controlPicture_->setName("submitted");
            break;
        case Manager::Control::NoAward:
            controlPicture_ = UiFactory::creatImage(this, x, y, UiFactory::texture("fblq_noAward"));
            controlPicture_->setName("noAward");
            break;
        case Manager::Control::Received:
            controlPicture_ = UiFactory::creatImage(this, x, y, UiFactory::texture("fblq_Have_received"));
            controlPicture_->setName("received");
            break;
        case Manager::Control::None: break;
    }
}

// Checks picksEnabled again although the page already disables its buttons, so a call from
// elsewhere cannot change a locked sheet either.
void FootballGuessinfoView::pick(int code) {
    if (!picksEnabled() || _curId < 0 || _curId >= kMatches) return;
    // Pads a shorter array with open places, so the write below stays in range.
    _curArr.resize(kMatches, Manager::PICK_NONE);
    _curArr[static_cast<std::size_t>(_curId)] = code;
    setMarkerText(_curId, code);
    if (list_ && list_->pager())
        if (auto* page = list_->pager()->itemOfPage(_curId + 1)) {
            // Comes after _curArr is written, because the page reads its highlighted button from
            // that array when it redraws. Passing the match again along with the index keeps both
            // fields of the page in step.
            page->update(FootballGuessinfoItemUI::Data{list_->options()[static_cast<std::size_t>(_curId)], _curId});
        }
}

void FootballGuessinfoView::goBack() {
    auto* m = manager();
    // isSub is set when a reply carries a submitted sheet or a submission succeeds, and from then
    // on nothing is stored. Otherwise the picks are kept under the game's id, open places
    // included, and onGuessinfo finds them again.
    if (m && !isSub) m->storeUnsent(game()["gameId"].asString(), _curArr);
    if (gm.viewManager) gm.viewManager->openView(UIType::FOOTBALL_LOTTERY_QUIZ);
}

void FootballGuessinfoView::close() {
    // Passes itself along so that only its own registration is cleared; a newer sheet that has
    // taken over _m stays registered.
    if (auto* m = manager()) m->forgetSheet(this);
    BaseView::close();
}

void FootballGuessinfoItemUI::update(const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing, so such a
    // payload just redraws the match already held.
    if (const auto* data = std::any_cast<Data>(&value)) {
        match_ = data->match;
        index_ = data->index;
    }
    redraw();
}

// Rebuilds the whole page from match_, index_ and the sheet's state. The old children go first, or
// each pick would draw another set on top of the last.
void FootballGuessinfoItemUI::redraw() {
    removeChildren(0, -1, true);
    // The lock keeps the sheet alive for the whole redraw. With no sheet registered the page stays
    // blank.
    auto sheet = manager() ? manager()->_m.lock() : nullptr;
    if (!sheet) return;
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("fblq_pageBg"), false, kWidth, kHeight)->setName("quiz.page");
    UiFactory::creatTextField(this, 0, 10, kWidth, 40, match_["categoryName"].asString(), 28, 0xFFD34D, true, "center");
    const bool club = match_["categoryType"].asInt() == 0;
    auto side = [&](const Value& id, double x) {
        // A club's crest at one and a half times its size, or a national team's picture; none for a match
        // whose row names no side.
        const std::string name = id.asString();
        auto img = ImageL::getInstance(name.empty() ? std::string()
                                       : club       ? PictureName::url(PictureName::crest(id))
                                                    : Config::getPortraitResourceUrl("worldCupP_" + name));
        img->setShownSize(club ? 180 : 170, club ? 180 : 170);
        img->setPosition(x, kSideY);
        addChild(img);
    };
    side(match_["homeId"], 60);
    // The away picture mirrors the home one: 760 - 60 - 180 = 520, so a 180 wide crest ends 60
    // short of the right rim.
    side(match_["awayId"], kWidth - 60 - 180);
    UiFactory::creatTextField(this, 30, kNameY, 240, 34, match_["homeName"].asString(), 26, 0xFFFFFF, true, "center")
        ->setAutoScale(true);
    UiFactory::creatTextField(this, kWidth - 270, kNameY, 240, 34, match_["awayName"].asString(), 26, 0xFFFFFF, true,
                              "center")
        ->setAutoScale(true);
    // Only a settled game shows a score, such as 2:1; in other states the VS picture takes its
    // place.
    if (sheet->gameState() == Manager::STATE_SETTLED) {
        UiFactory::creatTextField(this, kWidth / 2 - 90, 108, 180, 70,
                                  match_["homeResult"].asString() + ":" + match_["awayResult"].asString(), 56, 0xFFD34D,
                                  true, "center")
            ->setName("result");
    } else {
        UiFactory::creatImage(this, kWidth / 2 - 45, 110, UiFactory::texture("fblq_VS"), false, 90, 64);
    }

    // An index the sheet has no entry for counts as unpicked, so no button is highlighted.
    const int current = index_ >= 0 && index_ < static_cast<int>(sheet->_curArr.size())
                            ? sheet->_curArr[static_cast<std::size_t>(index_)]
                            : Manager::PICK_NONE;
    struct Choice {
        int code;
        const char* name;
        const char* picture;
    };
    const Choice choices[3] = {{Manager::PICK_HOME, "home", "fblq_victorybtn"},
                               {Manager::PICK_DRAW, "draw", "fblq_drawbtn"},
                               {Manager::PICK_AWAY, "away", "fblq_failurebtn"}};
    const bool enabled = sheet->picksEnabled();
    for (int k = 0; k < 3; ++k) {
        const Choice& c = choices[k];
        // The chosen button's texture has a 1 added to its name: a picked draw uses fblq_drawbtn1,
        // the other two keep their plain names.
        const std::string picture = std::string(c.picture) + (c.code == current ? "1" : "");
        // The code is copied into the handler because c refers to a local array that is gone by
        // the time of a tap. The buttons stand at x 135, 305 and 475.
        auto button =
            UiFactory::creatButton(this, 135 + k * 170, kPickY, UiFactory::texture(picture),
                                   ButtonL::Click::bind(this, [this, code = c.code](const Value&) { showID(code); }));
        button->setName(c.name);
        button->setEnabled(enabled);
    }
}

void FootballGuessinfoItemUI::showID(int code) {
    auto sheet = manager() ? manager()->_m.lock() : nullptr;
    if (!sheet) return;
    // Points the sheet at the page that was tapped before pick runs, since pick takes its target
    // from _curId and not from an argument.
    sheet->_curId = index_;
    sheet->pick(code);
}

}  // namespace dugout
