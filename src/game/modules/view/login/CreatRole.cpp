/*
 * Runs the creation of a club: the player chooses one of three starters, then names the team.
 * _step says which of the two the single confirm button acts on. Timers, tweens and end-of-clip
 * callbacks chain the stages together: entries, choice, the starter's move, the formation picture,
 * naming, the welcome line, the bar's spin and the film. The film's atlas loads in the background
 * during the welcome, and filmReady_ and filmDue_ let whichever finishes last start the film. The
 * chain ends by asking loginManager for the role list.
 */
#include "game/modules/view/login/CreatRole.h"

#include <cmath>
#include <numbers>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/effect/MovieClipL.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/guide/layer/InfoLayer.h"
#include "game/modules/view/login/LoginManager.h"
#include "game/modules/view/login/NameAnimation.h"
#include "game/modules/view/login/RexFilm.h"
#include "game/modules/view/login/ShadowAnimation.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/DateUtil.h"
#include "game/utils/StringUtil.h"
#include "net/FilterEmoji.h"
#include "net/ServiceManager.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/assets/AssetManager.h"
#include "services/TeamService.h"
#include "soccerengine/util/Random.h"

namespace dugout {
namespace {

constexpr TextId kChooseHeading{50000079};
constexpr TextId kNameHeading{50000078};
constexpr double kHeadingY = 4;
constexpr TextId kWelcome{50001025};
constexpr const char* kFilmAtlas = "creatRoleResource_rex";
// Both limits are inclusive and apply to the length getANSILength() gives for the cleaned name,
// not to the characters typed.
constexpr int kMinBytes = 4;
constexpr int kMaxBytes = 12;
constexpr const char* kWelcomeMovie = "creatNewUserShow";

// Where each starter stands: the left edge of his picture, left to right by type.
constexpr double kStarX[3] = {130, 388, 646};
constexpr double kStarY = 70;
constexpr double kStarW = 240, kStarH = 300;
// The bars lie under the starters while choosing, and frame the name field while naming.
constexpr double kFloorBarY[2] = {404, 416};
constexpr double kFieldBarY[2] = {250, 382};
constexpr double kEntryDelay[3] = {0.1, 0, 4.0 / 30};
// Where the chosen starter rises to on confirm, and how fast.
constexpr double kMoveX[3] = {743, 730, 580};
constexpr double kMoveY = 20;
constexpr double kMoveSeconds[3] = {0.3, 0.2, 0.1};
constexpr double kFieldY = 276;

// Each starter's own pictures: the star that selects him and the decoration beside him.
struct StarterPictures {
    const char* star;
    const char* decoration;
};
constexpr StarterPictures kPictures[3] = {
    {"player_dorvik", "cigarette_dorvik"},
    {"player_saltreo", "cigarette_saltreo"},
    {"player_gulmoran", "cigarette_gulmoran"},
};

// The generator is seeded once, on the first call, and kept for later ones, so repeated taps on
// the random button go on along one sequence.
double nextRandom() {
    static auto source = soccerengine::Random::fromEntropy();
    return source.nextDouble();
}

}  // namespace

// The name serves as the starter's atlas name and as the prefix of his entry frames, and ends the
// name of his formation picture. A type outside 0 to 2 gives the first name, which keeps the index
// inside the table.
std::string CreatRole::typeNmae(int type) {
    static const char* const names[] = {"dorvik", "saltreo", "gulmoran"};
    return names[type < 0 || type > 2 ? 0 : type];
}

// Lists the entry animation's frames in playing order. Frames 1 to 14 are followed by ten more of
// frame 14, a pause made by repetition, and then by 15 to 33: 14 + 10 + 19 = 43 entries.
std::vector<std::shared_ptr<Texture>> CreatRole::getTextuesByType(int type) {
    const std::string name = typeNmae(type);
    auto frame = [&](int n) { return UiFactory::texture(name + "_" + DateUtil::to2string(n)); };
    std::vector<std::shared_ptr<Texture>> frames;
    for (int n = 1; n <= 14; ++n) frames.push_back(frame(n));
    for (int hold = 0; hold < 10; ++hold) frames.push_back(frame(14));
    for (int n = 15; n <= 33; ++n) frames.push_back(frame(n));
    // Pictures that were not found are dropped, so the clip gets no null frame; it is shorter by
    // that many.
    std::erase(frames, nullptr);
    return frames;
}

// Blanks and emoji are removed before measuring, so a name made up of them counts as too short.
// The cleaned text, not the typed one, is what gets returned; nothing is returned when the length
// is out of range.
std::optional<std::string> CreatRole::cleanName(const std::string& typed) {
    std::string name = FilterEmoji::filterEmoji(StringUtil::clearBlank(typed));
    int bytes = StringUtil::getANSILength(name);
    if (bytes < kMinBytes || bytes > kMaxBytes) return std::nullopt;
    return name;
}

CreatRole::CreatRole() : BaseView(UIType::CREAT_ROLE) {
    setName("creatRole");
    addAtlas("creatRoleResource");
    for (int type = 0; type < 3; ++type) addAtlas(typeNmae(type));
    addAtlas("creatRoleResource_zhenxing");
    // The welcome line is shown on the tutorial's text panel, whose atlas stays for the session.
    GuideManager::loadPictures();
    // The film's atlas, the largest picture of the screen, is not read before the first frame but once
    // the club is created (loadFilm).
    isDestroyAts = true;
}

void CreatRole::initView() {
    auto factory = [](const std::string& name) { return UiFactory::texture(name); };
    bg_ = UiFactory::creatImage(this, 0, 0, factory("creatRoleImg_1"), false, 1136, 640);
    blueBar_ = UiFactory::creatImage(this, 0, kFloorBarY[0], factory("blueBar"));
    greenBar_ = UiFactory::creatImage(this, 0, kFloorBarY[1], factory("greenBar"));
    // The heading and the confirm button keep to the window's edges where it cuts the stage's sides. The
    // heading stands above the left floodlight's lamps, not across them.
    heading_ = UiFactory::creatTextField(this, Core::leftEdge(30), kHeadingY, 800, 46,
                                         LanguageBag::getWords(kChooseHeading), 32, 0xFFF4B0, true);
    heading_->setName("heading");
    lamplight_ = UiFactory::creatImage(this, 0, 0, factory("lamplightImg"));
    lamplight_->setVisible(false);

    for (int type = 0; type < 3; ++type) {
        auto i = static_cast<std::size_t>(type);
        const std::string name = typeNmae(type);
        rings_[i] = std::make_shared<ShadowAnimation>(name);
        rings_[i]->setPosition(kStarX[i] + kStarW / 2, kStarY + kStarH + 20);
        addChild(rings_[i]);
        stars_[i] = UiFactory::creatButton(this, kStarX[i], kStarY, factory(kPictures[i].star),
                                           ButtonL::Click(this, &CreatRole::onStarTap), {}, Value(type));
        stars_[i]->setName("star" + std::to_string(type));
        // The star and his decoration stay hidden until his entry clip, played at the same place,
        // has ended.
        stars_[i]->setVisible(false);
        cigarettes_[i] =
            UiFactory::creatImage(this, kStarX[i] + kStarW - 70, kStarY + 190, factory(kPictures[i].decoration));
        cigarettes_[i]->setVisible(false);
        std::function<void()> last;
        // One plate alone reports its end, the one of the starter whose entry begins last.
        if (type == TYPE_GULMORAN) last = [this] { onLastPlateEnded(); };
        plates_[i] = std::make_shared<NameAnimation>(name, type, std::move(last));
        plates_[i]->setPosition(kStarX[i] + 40, kStarY + kStarH + 14);
        addChild(plates_[i]);
    }

    nameBar_ = std::make_shared<Sprite>();
    nameBar_->setName("nameBar");
    inputBg_ = UiFactory::creatImage(nameBar_.get(), 0, 0, factory("inputBg"));
    nameInput_ = UiFactory::creatTextInput(nameBar_.get(), 20, 0, inputBg_->width() - 40, inputBg_->height(), 30);
    nameInput_->setName("name");
    nameInput_->setMaxChars(kMaxChars);
    // The pivot is the bar's middle, so that the later spin and stretch turn about its centre. The
    // position therefore names the centre too: 568 is half of 1136, and the top edge still comes
    // out at kFieldY.
    nameBar_->setPivot(inputBg_->width() / 2, inputBg_->height() / 2);
    nameBar_->setPosition(568, kFieldY + inputBg_->height() / 2);
    nameBar_->setVisible(false);
    addChild(nameBar_);
    random_ = UiFactory::creatButton(this, 568 + inputBg_->width() / 2 + 20, kFieldY, factory("creatRoleImg_3"),
                                     ButtonL::Click(this, &CreatRole::onRandomTap));
    random_->setName("random");
    random_->setVisible(false);

    confirm_ = UiFactory::creatButton(this, Core::rightEdge(900), 530, factory("confirmBtn"),
                                      ButtonL::Click(this, &CreatRole::onConfirmTap));
    confirm_->setName("confirm");
    // A generous touch area, twice the button each way, for a button that is pressed once.
    auto area = std::make_shared<Quad>(confirm_->width() * 2, confirm_->height() * 2, 0x000000);
    // The area is made transparent through its corners rather than hidden, because it still has to
    // receive touches. It goes in at index 0, beneath the button's own picture.
    for (int corner = 0; corner < 4; ++corner) area->setVertexAlpha(corner, 0);
    area->setPosition(-confirm_->width() / 2, -confirm_->height() / 2);
    confirm_->addChildAt(area, 0);
    // There is nothing to confirm until a starter is selected; onEntryEnded() enables the button
    // together with the first selection.
    confirm_->setEnabled(false);
    pulseConfirm();

    // The field is filled before the service is asked, so there is a name in it even if no reply
    // comes or the request is refused.
    randomName();
    if (NetManager::teamService) {
        NetManager::teamService->getBrioNickName(ServiceManager::Reply(this, &CreatRole::onNickName),
                                                 ServiceManager::Reply(this, &CreatRole::onNickNameRefused));
    }
    for (int type = 0; type < 3; ++type) {
        // The middle starter enters at once, the left one after 0.1 s and the right one after 4/30
        // s, about 0.13 s.
        Juggler::main().delayCall(Callback<>::bind(sharedFrom(this), [this, type] { playerCard(type); }),
                                  kEntryDelay[type]);
    }
}

void CreatRole::pulseConfirm() {
    auto pulse = Juggler::main().tween(confirm_, 0.5);
    pulse->fadeTo(0.5).setReverse(true).setRepeatCount(0);
}

bool CreatRole::confirmEnabled() const {
    return confirm_ && confirm_->enabled();
}

bool CreatRole::ringPlaying(int type) const {
    return rings_[static_cast<std::size_t>(type)]->playing();
}

std::string CreatRole::welcomeText() const {
    return welcome_ ? welcome_->currentText() : std::string();
}

// Plays a starter's entry once, in the place of his hidden star. The clip goes in directly beneath
// the star in the drawing order, and the end callback is set before playing starts so that the end
// cannot be missed.
void CreatRole::playerCard(int type) {
    auto i = static_cast<std::size_t>(type);
    auto clip = std::make_shared<MovieClipL>(getTextuesByType(type), kEntryFps);
    clip->setName("entry" + std::to_string(type));
    clip->setPosition(kStarX[i], kStarY);
    clip->playerOverFun = [this, type](MovieClipL&) { onEntryEnded(type); };
    addChildAt(clip, childIndex(stars_[i].get()));
    entries_[i] = clip;
    clip->playL(1);
}

void CreatRole::onEntryEnded(int type) {
    auto i = static_cast<std::size_t>(type);
    if (entries_[i]) entries_[i]->removeFromParent(true);
    entries_[i].reset();
    // After the confirm tap the screen shows just the chosen starter, so an entry ending later
    // removes its clip and reveals nothing.
    if (_step != 1) return;
    stars_[i]->setVisible(true);
    cigarettes_[i]->setVisible(true);
    plates_[i]->play();
    // This entry starts last of the three, so its end is taken as the moment when the choice can
    // open, with the middle starter selected.
    if (type == TYPE_GULMORAN) {
        select(TYPE_SALTREO);
        confirm_->setEnabled(true);
    }
}

void CreatRole::onLastPlateEnded() {
    // If the middle starter is still selected, select() returns early and his ring goes on
    // undisturbed.
    if (_step == 1) select(TYPE_SALTREO);
}

void CreatRole::select(int type) {
    // Tapping the selected starter again must not restart his ring. The extra flag lets the very
    // first selection through even if its type equals the value _selectedType already holds.
    if (anySelected_ && type == _selectedType) return;
    anySelected_ = true;
    _selectedType = type;
    auto i = static_cast<std::size_t>(type);
    // The light is centred on the starter: for the middle one around x 388 + 120 = 508.
    lamplight_->setPosition(kStarX[i] + kStarW / 2 - lamplight_->width() / 2, 0);
    lamplight_->setVisible(true);
    // All three are dimmed and their rings stopped first, then the chosen one is lifted again, so
    // the previous choice need not be remembered.
    for (std::size_t k = 0; k < 3; ++k) {
        stars_[k]->setAlpha(0.8);
        plates_[k]->setAlpha(0.5);
        rings_[k]->stop();
    }
    stars_[i]->setAlpha(1);
    plates_[i]->setAlpha(1);
    rings_[i]->play();
}

void CreatRole::onStarTap(const Value& id) {
    if (_step == 1) select(static_cast<int>(id.asInt()));
}

void CreatRole::onConfirmTap(const Value&) {
    btnHandler();
}

void CreatRole::btnHandler() {
    // The button's enabled state guards both steps: it is off until the entries are done and again
    // once the club is created.
    if (!confirm_->enabled()) return;
    if (_step == 1) {
        playPlayerMove();
    } else {
        creatTeamName();
    }
}

void CreatRole::playPlayerMove() {
    // The step changes before anything moves, so star taps and late entry or plate callbacks no
    // longer alter the choice.
    _step = 2;
    // Everything is hidden, then the background and the chosen star are shown again. The confirm
    // button is hidden as well and returns in showNameInput().
    for (const auto& child : children()) child->setVisible(false);
    bg_->setVisible(true);
    auto i = static_cast<std::size_t>(_selectedType);
    for (auto& ring : rings_) ring->stop();
    auto star = stars_[i];
    star->setVisible(true);
    star->setAlpha(1);
    star->setTouchable(false);
    Juggler::main()
        .tween(star, kMoveSeconds[i])
        ->moveTo(kMoveX[i], kMoveY)
        .scaleTo(1.8)
        .onComplete(Callback<>(this, &CreatRole::onPlayerArrived));
}

// Swaps the enlarged star for his formation picture, centred on the 1136 by 640 stage. The welcome
// movie then leads on to the name field; without a Game instance there is no stage to play it on,
// and the field appears at once.
void CreatRole::onPlayerArrived() {
    auto i = static_cast<std::size_t>(_selectedType);
    stars_[i]->setVisible(false);
    formation_ = std::make_shared<Image>(UiFactory::texture("zhenxing_" + typeNmae(_selectedType)));
    formation_->setName("formation");
    formation_->setTouchable(false);
    formation_->setPosition((1136 - formation_->width()) / 2, (640 - formation_->height()) / 2);
    addChildAt(formation_, childIndex(stars_[i].get()));
    if (Game* game = Game::instance()) {
        game->addSwfToGameStage(kWelcomeMovie, Callback<>(this, &CreatRole::showNameInput), 3000, true, true);
    } else {
        showNameInput();
    }
}

// Brings back the pieces playPlayerMove() hid, now arranged for naming. The two bars move from the
// floor to 250 and 382, with the name field at 276 between them.
void CreatRole::showNameInput() {
    if (formation_) formation_->removeFromParent(true);
    formation_.reset();
    heading_->setText(LanguageBag::getWords(kNameHeading));
    heading_->setVisible(true);
    nameBar_->setVisible(true);
    blueBar_->setPosition(0, kFieldBarY[0]);
    greenBar_->setPosition(0, kFieldBarY[1]);
    blueBar_->setVisible(true);
    greenBar_->setVisible(true);
    random_->setVisible(true);
    confirm_->setVisible(true);
}

void CreatRole::randomName() {
    nameInput_->setText(LanguageBag::initText(nextRandom));
}

void CreatRole::onRandomTap(const Value&) {
    randomName();
}

void CreatRole::onNickName(const Value& reply) {
    // An empty suggestion is no use as a name, so another random one is drawn in its place.
    std::string nick = reply["rsp"]["result"].asString();
    if (nick.empty()) {
        randomName();
    } else {
        nameInput_->setText(nick);
    }
}

void CreatRole::onNickNameRefused(const Value&) {
    // The random name set at opening stays; the connection has said why.
}

// A name that fails the check is answered with a message, and the button stays enabled for another
// try. A good one is kept in cleanedName_, because the welcome line shows it after the club is
// created.
void CreatRole::creatTeamName() {
    auto name = cleanName(nameInput_->text());
    if (!name) {
        if (gm.loginManager) gm.loginManager->tell(std::string(LanguageBag::MSG_0023));
        return;
    }
    cleanedName_ = *name;
    if (gm.loginManager)
        gm.loginManager->creatRole(cleanedName_, _selectedType, Callback<>(this, &CreatRole::onCreated));
}

// Confirm is turned off first, so that a further tap cannot ask for a second club. Loading starts
// before the welcome so that it can use the seconds the line is on screen.
void CreatRole::onCreated() {
    confirm_->setEnabled(false);
    loadFilm();
    showMeizi();
}

bool CreatRole::filmWanted() {
    return Config::debug != 1 && !Config::isLowEndMachine();
}

void CreatRole::loadFilm() {
    // playFilm() may call this again while the load is running; the flag keeps the files from
    // being queued twice.
    if (!filmWanted() || filmLoading_) return;
    filmLoading_ = true;
    addAtlas(kFilmAtlas);  // let go of with the screen's other atlases
    auto& assets = AssetManager::main();
    // An atlas that is already loaded makes the film ready at once, with no queue and no callback.
    if (assets.getTextureAtlas(kFilmAtlas)) {
        filmReady_ = true;
        return;
    }
    assets.enqueue(Config::localPath(Config::getViewResourceUrl(kFilmAtlas)));
    assets.enqueue(Config::localPath(Config::getViewResourceUrlXML(kFilmAtlas)));
    assets.loadQueue(Callback<double>(this, &CreatRole::onFilmLoaded));
}

void CreatRole::onFilmLoaded(double progress) {
    // The callback also reports partial progress; the atlas counts as ready from 1 on.
    if (progress < 1) return;
    filmReady_ = true;
    // The film is due if the closing animation ended before the load did. In the other order
    // playFilm() finds filmReady_ set and does not wait.
    if (filmDue_) playFilm();
}

void CreatRole::showMeizi() {
    // Nothing on the screen reacts from here on: the remaining stages run on timers and tweens
    // alone.
    setTouchable(false);
    confirm_->setVisible(false);
    welcome_ = std::make_shared<InfoLayer>();
    welcome_->update({LanguageBag::getWords(kWelcome, {Value(cleanedName_)})}, false);
    addChild(welcome_);
    Juggler::main().delayCall(Callback<>(this, &CreatRole::hideMeizi), 3);
}

void CreatRole::hideMeizi() {
    // The line slides left by the stage's full width, which takes it out of view before the bar
    // starts to spin.
    Juggler::main().tween(welcome_, 0.5)->moveTo(-1136, 0).onComplete(Callback<>(this, &CreatRole::startGoldenCudgel));
}

void CreatRole::startGoldenCudgel() {
    random_->setVisible(false);
    auto bar = nameBar_;
    auto spin = Juggler::main().tween(bar, 0.3);
    // The bar turns by -225 degrees while widening to 1024. The scale is the target size over the
    // picture's own: a picture 512 wide would need 2.
    spin->rotateTo(-5 * std::numbers::pi / 4).animate(TweenProperty::ScaleX, 1024 / inputBg_->width());
    auto stretch = std::make_shared<Tween>(bar, 0.1);
    stretch->animate(TweenProperty::ScaleY, 6000 / inputBg_->height());
    stretch->onComplete(Callback<>::bind(bar, [this] {
        nameBar_->setVisible(false);
        playFilm();
    }));
    // The stretch to a height of 6000 is chained, not started here, so it begins when the spin is
    // over; its end hides the bar and calls playFilm().
    spin->setNextTween(stretch);
}

// Starts the film, or goes straight to the role list where none is wanted. If the atlas is not
// ready, it notes that the film is due and returns; onFilmLoaded() then calls it again.
void CreatRole::playFilm() {
    if (filmWanted()) {
        if (!filmReady_) {
            filmDue_ = true;
            loadFilm();
            return;
        }
        filmDue_ = false;
        // Everything built for the choice and the naming is removed first, leaving the film alone
        // on the screen.
        removeChildren(0, -1, true);
        film_ = RexFilm::create(_selectedType, [this] {
            if (gm.loginManager) gm.loginManager->getRoleList();
        });
        addChild(film_);
        return;
    }
    if (gm.loginManager) gm.loginManager->getRoleList();
}

void CreatRole::close() {
    for (auto& entry : entries_) {
        if (!entry) continue;
        // The end callback is cleared before the clip is stopped, so that stopping cannot call
        // onEntryEnded() on a screen that is closing.
        entry->playerOverFun = nullptr;
        entry->stopL();
    }
    for (auto& ring : rings_) {
        // The rings are missing if the screen closes before initView() has built them.
        if (ring) ring->stop();
    }
    BaseView::close();
}

}  // namespace dugout
