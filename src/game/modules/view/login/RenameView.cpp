/*
 * Shows a screen for renaming the club or the union and sends the new name to the matching
 * service. openView() records which of the two is meant, and initView(), onSubmit() and the name
 * check all follow that choice. A submitted name goes through checkName() first; a refused one is
 * reported and not sent. The reply arrives in onChangeName(), which moves the player on to the
 * next screen.
 */
#include "game/modules/view/login/RenameView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/login/LoginManager.h"
#include "game/net/NetManager.h"
#include "game/utils/StringUtil.h"
#include "net/FilterEmoji.h"
#include "net/ServiceManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextInput.h"
#include "services/TeamPlayerService.h"
#include "services/UnionService.h"
#include "soccerengine/util/Random.h"

namespace dugout {
namespace {

constexpr TextId kRenamed{90000051};
constexpr TextId kTeamHeading{90000053};
constexpr TextId kUnionHeading{90000054};
constexpr int kTeamMinBytes = 4;
constexpr int kTeamMaxBytes = 12;
constexpr int kUnionMaxBytes = 10;

// The generator is seeded once, on the first call, and later calls continue its sequence. The die
// hands this function to initText() as its source of randomness.
double nextRandom() {
    static auto source = soccerengine::Random::fromEntropy();
    return source.nextDouble();
}

}  // namespace

void RenameView::openView(int tab) {
    // Set before the view is opened, because initView() picks the heading and the old name from
    // it.
    tabType = tab;
    auto& gm = GameManager::getInstance();
    if (gm.viewManager) gm.viewManager->openView(UIType::RENAME_VIEW);
}

RenameView::RenameView() : BaseView(UIType::RENAME_VIEW) {
    setName("rename");
    addAtlas("creatRoleResource");
    isDestroyAts = true;
}

// Emoji are filtered out before anything is measured, so the limits apply to the name that is
// sent, not to the typed text. A club name must measure 4 to 12 by getANSILength(): "abc" gives 3
// and is refused, and an empty name falls under the same message. A union name is measured after
// its blanks are cleared, and has one message for empty and another for longer than 10.
RenameView::Checked RenameView::checkName(int tab, const std::string& typed) {
    std::string name = FilterEmoji::filterEmoji(typed);
    if (tab == TAB_TEAM) {
        int bytes = StringUtil::getANSILength(name);
        if (bytes < kTeamMinBytes || bytes > kTeamMaxBytes) return {std::nullopt, std::string(LanguageBag::MSG_0023)};
        return {name, ""};
    }
    name = StringUtil::clearBlank(name);
    int bytes = StringUtil::getANSILength(name);
    if (bytes == 0) return {std::nullopt, std::string(LanguageBag::MSG_3000)};
    if (bytes > kUnionMaxBytes) return {std::nullopt, std::string(LanguageBag::MSG_3001)};
    return {name, ""};
}

void RenameView::initView() {
    auto& assets = AssetManager::main();
    auto bg = std::make_shared<Image>(assets.getTexture("creatRoleImg_1"));
    bg->setWidth(1136);
    bg->setHeight(640);
    addChild(bg);

    TextFormat heading;
    heading.style.size = 32;
    heading.style.color = 0xFFF4B0;
    bool team = tabType == TAB_TEAM;
    auto title =
        std::make_shared<TextField>(800, 50, LanguageBag::getWords(team ? kTeamHeading : kUnionHeading), heading);
    title->setPosition(40, 30);
    addChild(title);

    auto blue = std::make_shared<Image>(assets.getTexture("blueBar"));
    blue->setPosition(0, 250);
    addChild(blue);
    auto green = std::make_shared<Image>(assets.getTexture("greenBar"));
    green->setPosition(0, 382);
    addChild(green);

    auto field = std::make_shared<Image>(assets.getTexture("inputBg"));
    field->setPosition((1136 - field->width()) / 2, 276);
    addChild(field);
    TextFormat format;
    format.style.size = 30;
    format.hAlign = HAlign::Center;
    format.wordWrap = false;
    nameInput_ = std::make_shared<TextInput>(field->width() - 40, field->height(), format);
    nameInput_->setName("name");
    // This limit counts characters and only bounds typing; checkName() applies the stricter byte
    // limits on submit.
    nameInput_->setMaxChars(kMaxChars);
    nameInput_->setPosition(field->x() + 20, field->y());
    // Without a loaded team the old name stays empty, and the field starts empty too.
    if (gm.playerManager && gm.playerManager->team) {
        _oladName = team ? gm.playerManager->team->teamName : gm.playerManager->team->unionName;
    }
    nameInput_->setText(_oladName);
    addChild(nameInput_);

    auto dice = Button::create(assets.getTexture("creatRoleImg_3"));
    dice->setName("random");
    dice->setPosition(field->x() + field->width() + 20, field->y());
    dice->onTriggered.add(Callback<>(this, &RenameView::onRandomName));
    addChild(dice);

    auto submit = Button::create(assets.getTexture("submitBtn"));
    submit->setName("submit");
    submit->setPosition(1136 - submit->width() - 60, 640 - submit->height() - 50);
    // A generous touch area, twice the button each way, as on the naming step of a new club.
    auto area = std::make_shared<Quad>(submit->width() * 2, submit->height() * 2, 0x000000);
    // All four corners are transparent, so the area takes up space without being seen.
    for (int corner = 0; corner < 4; ++corner) area->setVertexAlpha(corner, 0);
    // Shifting by half the button's size centres the area on it: for a button 100 wide, the area
    // runs from -50 to 150. It goes in at index 0 to lie beneath the button's own face.
    area->setPosition(-submit->width() / 2, -submit->height() / 2);
    submit->addChildAt(area, 0);
    submit->onTriggered.add(Callback<>(this, &RenameView::onSubmit));
    addChild(submit);
}

void RenameView::onRandomName() {
    // Only fills the field; the random name is checked and sent on submit like a typed one.
    nameInput_->setText(LanguageBag::initText(nextRandom));
}

void RenameView::onSubmit() {
    auto checked = checkName(tabType, nameInput_->text());
    // On refusal the screen and the typed text stay as they are, so the player can correct the
    // name and submit again.
    if (!checked.name) {
        if (gm.loginManager) gm.loginManager->tell(checked.refusal);
        return;
    }
    // Both services answer through the same handler, so what follows a rename is decided in one
    // place.
    ServiceManager::Reply done(this, &RenameView::onChangeName);
    if (tabType == TAB_TEAM) {
        if (NetManager::teamPlayerService) NetManager::teamPlayerService->changeTeamName(Value(*checked.name), done);
    } else if (NetManager::unionService) {
        NetManager::unionService->changeUnionName(Value(*checked.name), done);
    }
}

void RenameView::onChangeName(const Value&) {
    // A name left as it was brings no message, but the player still moves on below.
    if (nameInput_->text() != _oladName && gm.loginManager) gm.loginManager->tell(LanguageBag::getWords(kRenamed));
    // The screen the rename stood in for follows, also after a union's rename: the daily sign-in when its
    // reward is due (the login notices are fetched meanwhile), else the main face.
    if (!gm.entry.showDayReward || !gm.entry.showDayReward()) {
        if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
    } else if (gm.entry.getLoginNotice) {
        gm.entry.getLoginNotice();
    }
}

}  // namespace dugout
