/*
 * Shows a small menu for one club, from which it can be asked for friendship or looked at. show()
 * leaves the club's id and name in static fields and the constructor copies them, so they must be
 * set before the view opens. The three buttons all lead to onButton(), which closes the menu first
 * and then acts.
 */
#include "game/modules/view/chat/SelectTeamNameView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/TextId.h"
#include "game/manager/FriendManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "net/ServiceManager.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr TextId kAddFriend{102551}, kLook{21600036}, kAlreadyFriends{21600035}, kRequestSent{107304};
constexpr int kAdd = 1, kLookAt = 2, kClose = 0;
constexpr double kW = 560, kH = 380;
}  // namespace

void SelectTeamNameView::show(int teamId, const std::string& teamName) {
    pendingId_ = teamId;
    pendingName_ = teamName;
    if (auto& views = GameManager::getInstance().viewManager) {
        // An open menu keeps the club it copied, so it is closed before one for the new club is
        // opened.
        views->closeView(UIType::SELECTTEAM_VIEW);
        views->openView(UIType::SELECTTEAM_VIEW, false);
    }
}

SelectTeamNameView::SelectTeamNameView() : BaseView(UIType::SELECTTEAM_VIEW) {
    setName("selectTeam");
    teamId_ = pendingId_;
    teamName_ = pendingName_;
}

void SelectTeamNameView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = UiFactory::creatNewViewBg1(*this, kW, kH);
    auto* p = panel.get();
    dialog::title(*p, kW, teamName_)->setName("selectTeam.title");
    UiFactory::creatScale3Button(p, 90, 130, "buttonImg2", Callback<int>(this, &SelectTeamNameView::onButton), 380,
                                 LanguageBag::getWords(kAddFriend), kAdd, 0xFFFFFF, -10, 28)
        ->setName("selectTeam.add");
    UiFactory::creatScale3Button(p, 90, 236, "buttonImg1", Callback<int>(this, &SelectTeamNameView::onButton), 380,
                                 LanguageBag::getWords(kLook), kLookAt, 0x000000, -10, 28)
        ->setName("selectTeam.look");
    // This button's callback carries a Value, not an int, so a lambda passes on kClose, for which
    // onButton() does nothing beyond closing.
    UiFactory::creatButton(p, kW - 86, 12, UiFactory::texture("containerclosebtn"),
                           Callback<const Value&>::bind(this, [this](const Value&) { onButton(kClose); }))
        ->setName("selectTeam.close");
}

void SelectTeamNameView::onButton(int id) {
    // The values the answer needs are taken before the menu goes.
    const int teamId = teamId_;
    if (gm.viewManager) gm.viewManager->closeView(viewId);
    // From here on no member of the view is read, because closing may have ended it.
    auto& g = GameManager::getInstance();
    if (id == kAdd) {
        // Without a friend manager this check is passed over and the request goes out.
        if (g.friendManager && g.friendManager->isFriend(teamId)) {
            UpClew::addClew(LanguageBag::getWords(kAlreadyFriends));
            return;
        }
        if (!NetManager::serviceManager) return;
        Value params = Value::object();
        params.set("friendId", Value(teamId));
        // The reply handler captures nothing and is bound to no view, as the menu is already
        // closed when the answer comes.
        NetManager::serviceManager->invoke(
            "FriendService.addFriend", std::move(params),
            ServiceManager::Reply::unowned([](const Value&) { UpClew::addClew(LanguageBag::getWords(kRequestSent)); }));
    } else if (id == kLookAt) {
        if (g.playerManager) g.playerManager->lookTeamInfo(teamId);
    }
}

}  // namespace dugout
