/*
 * Keeps the screens that are on show: it builds them by id, lets a new one take the place of the
 * old ones, and closes them. An opening passes the feature gates, falls back to the main face for
 * an unregistered id, then builds the screen or finds it already listed. Screens to be replaced
 * stay up in a queue until closeLast is called with the newcomer ready. The order of curShowView
 * is the order of opening, which also decides whose close buttons a modal dialog covers. When a
 * close leaves nothing open, a delayed check brings back the main face or the login screen.
 */
#include "game/core/ViewManager.h"

#include <algorithm>

#include "game/core/BaseView.h"
#include "game/core/Core.h"
#include "game/core/CoveredCloses.h"
#include "game/core/Dialogs.h"
#include "game/core/EmptyStage.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/core/UIType.h"
#include "game/events/EventDrive.h"
#include "game/modules/view/Activity/ActivityView.h"
#include "game/modules/view/activationcode/ActivationCodeView.h"
#include "game/modules/view/activities/ActivitiesCollectionView.h"
#include "game/modules/view/activities/ActivitiesRechargeView.h"
#include "game/modules/view/activityworldcup/WorldCupAnswerView.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alertWithTallo/AlertWithBrioIcon.h"
#include "game/modules/view/alertWithTallo/AlertWithTallo.h"
#include "game/modules/view/alertWithTallo/ShareFiveCircuitChengba.h"
#include "game/modules/view/alertWithTallo/ShareLegendChengba.h"
#include "game/modules/view/alertWithTallo/ShareNbCard.h"
#include "game/modules/view/appointmentAward/AppointmentAward.h"
#include "game/modules/view/arena/ArenaView.h"
#include "game/modules/view/bag/BagView.h"
#include "game/modules/view/breakEggActivity/BreakEggPackageView.h"
#include "game/modules/view/briovip/BrioVIPView.h"
#include "game/modules/view/capRankChange/CapRankChangeView.h"
#include "game/modules/view/charge/FirstChargeView.h"
#include "game/modules/view/charge/IOSRechargeView.h"
#include "game/modules/view/chat/ChatView.h"
#include "game/modules/view/chat/SelectTeamNameView.h"
#include "game/modules/view/coach/CoachAddExpView.h"
#include "game/modules/view/coach/CoachUpLevel.h"
#include "game/modules/view/coach/CoachView.h"
#include "game/modules/view/consumeReward/ConsumeRewardView.h"
#include "game/modules/view/crazyTurning/CrazyTurningView.h"
#include "game/modules/view/customerservice/CustomerServiceMainView.h"
#include "game/modules/view/customerservice/CustomerServiceQuizView.h"
#include "game/modules/view/daysign/DaySignView.h"
#include "game/modules/view/debug/Ceshi.h"
#include "game/modules/view/debug/TestView.h"
#include "game/modules/view/differencePlayer/DifferencePlayerView.h"
#include "game/modules/view/equip/EquipMakeView.h"
#include "game/modules/view/equipChange/EquipChangeView.h"
#include "game/modules/view/equipListView/EquipListView.h"
#include "game/modules/view/equipUpgrade/EquipUpgradeView.h"
#include "game/modules/view/equiphandbook/EquipHandbookView.h"
#include "game/modules/view/equiphandbook/EquipSynthesisView.h"
#include "game/modules/view/europeanClubView/EuropeanClubChallengeView.h"
#include "game/modules/view/footballLotteryQuiz/FootballGuessinfoView.h"
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizPromtInfoView.h"
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizView.h"
#include "game/modules/view/fragment/FragmentView.h"
#include "game/modules/view/friend/FriendView.h"
#include "game/modules/view/friendly/FriendlyMatchView.h"
#include "game/modules/view/gameguid/GameGuidView.h"
#include "game/modules/view/gamestar/GameStarCircuitView.h"
#include "game/modules/view/gamestar/GameStarMainView.h"
#include "game/modules/view/gessPic/GessPicSpecView.h"
#include "game/modules/view/gessPic/GessPicView.h"
#include "game/modules/view/gessPic/GessPicWarmTipsView.h"
#include "game/modules/view/gessPic/GuessCorrectlyView.h"
#include "game/modules/view/getPlayer/GetPlayerView.h"
#include "game/modules/view/giftcenter/GiftCenterView.h"
#include "game/modules/view/greenLegendRoad/GreenLegendRoadView.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/kuafurank/KuaFuRanksView.h"
#include "game/modules/view/kuafurank/KuaFuSideViews.h"
#include "game/modules/view/legend/LegendFBListView.h"
#include "game/modules/view/legend/LegendView.h"
#include "game/modules/view/lineup/AddMoraleView.h"
#include "game/modules/view/lineup/ChangLineUpView.h"
#include "game/modules/view/lineup/LineUpView.h"
#include "game/modules/view/lineup/combination/LineGrropView.h"
#include "game/modules/view/login/BrioSelecteView.h"
#include "game/modules/view/login/CreatRole.h"
#include "game/modules/view/login/Loading.h"
#include "game/modules/view/login/LoginView.h"
#include "game/modules/view/login/RenameView.h"
#include "game/modules/view/login/SelectView.h"
#include "game/modules/view/mainface/MainfaceView.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfosView.h"
#include "game/modules/view/newPlayerInfos/PlayerSkillView.h"
#include "game/modules/view/newPlayerInfos/SinglePlayerInfosView.h"
#include "game/modules/view/notice/NoticeView.h"
#include "game/modules/view/notice/NoticeWebView.h"
#include "game/modules/view/pk/fighting/PKView.h"
#include "game/modules/view/pk/jump/JumpAlertView.h"
#include "game/modules/view/pk/prologue/PKInfoView.h"
#include "game/modules/view/pkfriend/PKAddFriendView.h"
#include "game/modules/view/pkfriend/PKFriendView.h"
#include "game/modules/view/pkover/PKoverview.h"
#include "game/modules/view/pkover/fanpai/FanpaiView.h"
#include "game/modules/view/pkwipeout/PKWipeOutView.h"
#include "game/modules/view/pkwipeout/PkFailHandlerView.h"
#include "game/modules/view/playerTraining/PlayersTrainingView.h"
#include "game/modules/view/priceRank/PriceRankView.h"
#include "game/modules/view/quizOverseasEdition/QuizBettingguessInfoView.h"
#include "game/modules/view/quizOverseasEdition/QuizOurQuizListView.h"
#include "game/modules/view/quizOverseasEdition/QuizOverseasEditionView.h"
#include "game/modules/view/ranking/NewRankingView.h"
#include "game/modules/view/recharge/RechargeView.h"
#include "game/modules/view/secretShop/SecretShopView.h"
#include "game/modules/view/set/SetView.h"
#include "game/modules/view/share/ShareCircuitView.h"
#include "game/modules/view/share/ShareSelectView.h"
#include "game/modules/view/slot/SlotHistoryInfoView.h"
#include "game/modules/view/slot/SlotMachineView.h"
#include "game/modules/view/slot/SlotMainInfoView.h"
#include "game/modules/view/slot/SlotResultView.h"
#include "game/modules/view/slot/SlotSpecView.h"
#include "game/modules/view/store/StoreBuyView.h"
#include "game/modules/view/store/StoreView.h"
#include "game/modules/view/superfight/SuperFightView.h"
#include "game/modules/view/systemMessage/SystemMessageView.h"
#include "game/modules/view/task/TaskDetailUI.h"
#include "game/modules/view/task/TaskView.h"
#include "game/modules/view/teamTraining/TeamTrainingClewView.h"
#include "game/modules/view/teamTraining/TeamTrainingView.h"
#include "game/modules/view/teaminfo/ChangTeamLogoView.h"
#include "game/modules/view/teaminfo/TeamInfoView.h"
#include "game/modules/view/teamplayer/TeamplayerListView.h"
#include "game/modules/view/teamplayerbreak/TeamPlayerBreakView.h"
#include "game/modules/view/teamplayercultivate/TeamPlayerCultivateView.h"
#include "game/modules/view/timeSalePackage/TimeSaleBuyView.h"
#include "game/modules/view/timeSalePackage/TimeSalePackageView.h"
#include "game/modules/view/trainingandbreakmask/TrainingAndBreakMask.h"
#include "game/modules/view/transfer/PlayerMarketView.h"
#include "game/modules/view/transfer/TranferEffect.h"
#include "game/modules/view/union/UnionView.h"
#include "game/modules/view/union/creatunion/CreatUnionView.h"
#include "game/modules/view/union/recharge/AllianceRechargView.h"
#include "game/modules/view/union/unionDetailsView/UnionDetailsView.h"
#include "game/modules/view/union/unionList/UnionListView.h"
#include "game/modules/view/union/unionMan/UnionManagerView.h"
#include "game/modules/view/unionMatch/UnionMatchView.h"
#include "game/modules/view/update/UpdateAppView.h"
#include "game/modules/view/vip/VipView.h"
#include "game/modules/view/weekPack/WeekPackView.h"
#include "game/modules/view/welfaregift/WelfareGiftView.h"
#include "game/modules/view/wordCircuit/CircuitView.h"
#include "game/modules/view/wordCircuit/DareView.h"
#include "game/modules/view/wordCircuit/OpenNewCircuitView.h"
#include "game/modules/view/wordCircuit/SubPostionTipsView.h"
#include "game/modules/view/wordCircuit/WordCircuitView.h"
#include "game/modules/view/wordCircuit/newview/AssistView.h"
#include "game/modules/view/worldCup/WorldCupView.h"
#include "game/modules/view/worldCupContestQuiz/WorldCupContestQuizHistView.h"
#include "game/modules/view/worldCupContestQuiz/WorldCupContestQuizView.h"
#include "game/modules/view/worldCupContestQuiz/WorldCupNationalSelectionView.h"
#include "game/modules/view/worldboss/WorldBossView.h"
#include "game/uiComponent/PressButton.h"
#include "platform/anim/Juggler.h"
#include "platform/core/Log.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"

namespace dugout {

namespace {
// Toast text of refuseUnbuilt, for an id with no registered screen. Refusals by the feature gate
// do not use it.
constexpr const char* kNotOpenYet = "此功能暂未开放";
}

ViewManager::ViewManager() {
    init();
}

// Puts the manager in its starting state. Run again later, it would forget the listed screens
// without closing them and replace the whole registry, losing what registerView had added or
// removed.
void ViewManager::init() {
    curShowView.clear();
    // The table holds factories, not screens: nothing is built here, and openView calls a factory
    // when it needs a new object. Ids must be unique, since a map filled from such a list keeps
    // the first entry for a key and ignores a later one.
    needCloseView.clear();
    // The registry: view id to screen class. Each screen joins it as it is built.
    viewClass = {
        {UIType::LOADING, [] { return std::make_shared<Loading>(); }},
        {UIType::LOGIN, [] { return std::make_shared<LoginView>(); }},
        {UIType::SELECT_VIEW, [] { return std::make_shared<SelectView>(); }},
        {UIType::BRIO_SELECT_VIEW, [] { return std::make_shared<BrioSelecteView>(); }},
        {UIType::RENAME_VIEW, [] { return std::make_shared<RenameView>(); }},
        {UIType::TASK, [] { return std::make_shared<TaskView>(); }},
        {UIType::TASK_DETAIL, [] { return std::make_shared<TaskDetailUI>(); }},
        {UIType::DAY_SIGN, [] { return std::make_shared<DaySignView>(); }},
        {UIType::GIFT_CENTER_DATA, [] { return std::make_shared<GiftCenterView>(); }},
        {UIType::WEEK_PACK_CENTER, [] { return std::make_shared<WeekPackView>(); }},
        {UIType::APPOINTMENT_AWARD_VIEW, [] { return std::make_shared<AppointmentAward>(); }},
        {UIType::ACTIVATION_CODE_VIEW, [] { return std::make_shared<ActivationCodeView>(); }},
        {UIType::PK, [] { return std::make_shared<PKView>(); }},
        {UIType::PK_INFO, [] { return std::make_shared<PKInfoView>(); }},
        {UIType::PK_RESULT, [] { return std::make_shared<PKoverview>(); }},
        {UIType::PK_FANPAI, [] { return std::make_shared<FanpaiView>(); }},
        {UIType::PK_WIPE_OUT, [] { return std::make_shared<PKWipeOutView>(); }},
        {UIType::JUMP_PK_VIEW, [] { return std::make_shared<JumpAlertView>(); }},
        {UIType::PK_FAIL_HANDLER_VIEW, [] { return std::make_shared<PkFailHandlerView>(); }},
        {UIType::MAIN_FACE, [] { return std::make_shared<MainfaceView>(); }},
        {UIType::SUPER_FIGHT_VIEW, [] { return std::make_shared<SuperFightView>(); }},
        {UIType::NEW_WORD_CIRCUIT, [] { return std::make_shared<WordCircuitView>(); }},
        {UIType::OPEN_NEWCIRCUIT_VIEW, [] { return std::make_shared<OpenNewCircuitView>(); }},
        {UIType::CIRCUIT, [] { return std::make_shared<CircuitView>(); }},
        {UIType::DAREVIEW, [] { return std::make_shared<DareView>(); }},
        {UIType::SUBPOSTIONTIPSVIEW, [] { return std::make_shared<SubPostionTipsView>(); }},
        {UIType::ASSIST_VIEW, [] { return std::make_shared<AssistView>(); }},
        {UIType::SHARE_NB_CARD, [] { return std::make_shared<ShareNbCard>(); }},
        {UIType::SHARE_FIVE_CIRCUIT_CHENG_BA, [] { return std::make_shared<ShareFiveCircuitChengba>(); }},
        {UIType::ALERT_WITH_TALLO, [] { return std::make_shared<AlertWithTallo>(); }},
        {UIType::LEGEND_VIEW, [] { return std::make_shared<LegendView>(); }},
        {UIType::ECTYPE, [] { return std::make_shared<LegendFBListView>(); }},
        {UIType::GAME_STAR_MAIN, [] { return std::make_shared<GameStarMainView>(); }},
        {UIType::GAME_STAR_CIRCUIT, [] { return std::make_shared<GameStarCircuitView>(); }},
        {UIType::CREAT_ROLE, [] { return std::make_shared<CreatRole>(); }},
        {UIType::GAME_GUID_VIEW, [] { return std::make_shared<GameGuidView>(); }},
        {UIType::LINEUP, [] { return std::make_shared<LineUpView>(); }},
        {UIType::CHANG_LINEUP, [] { return std::make_shared<ChangLineUpView>(); }},
        {UIType::AddMorale, [] { return std::make_shared<AddMoraleView>(); }},
        {UIType::LINEUP_GRROP, [] { return std::make_shared<LineGrropView>(); }},
        {UIType::TRANSFER_VIEW, [] { return std::make_shared<PlayerMarketView>(); }},
        {UIType::TRANFER_EFFECT, [] { return std::make_shared<TranferEffect>(); }},
        {UIType::PLAYERS_TRAINING_VIEW, [] { return std::make_shared<PlayersTrainingView>(); }},
        {UIType::TRAINING_AND_BREAK_MASK, [] { return std::make_shared<TrainingAndBreakMask>(); }},
        {UIType::TEAMPLAYER_CULTIVATE, [] { return std::make_shared<TeamPlayerCultivateView>(); }},
        {UIType::TEAMPLAYER_BREAK, [] { return std::make_shared<TeamPlayerBreakView>(); }},
        {UIType::DIFFERENCE_PLAYER, [] { return std::make_shared<DifferencePlayerView>(); }},
        {UIType::FRAGMENT_VIEW, [] { return std::make_shared<FragmentView>(); }},
        {UIType::COACH, [] { return std::make_shared<CoachView>(); }},
        {UIType::COACH_LEVELUP, [] { return std::make_shared<CoachUpLevel>(); }},
        {UIType::COACHADDEXP_VIEW, [] { return std::make_shared<CoachAddExpView>(); }},
        {UIType::TEAM_TRAINING, [] { return std::make_shared<TeamTrainingView>(); }},
        {UIType::TEAM_TRAINING_CLEW, [] { return std::make_shared<TeamTrainingClewView>(); }},
        {UIType::GETPLAYER_VIEW, [] { return std::make_shared<GetPlayerView>(); }},
        {UIType::TEAM_INFO, [] { return std::make_shared<TeamInfoView>(); }},
        {UIType::TEAM_LOGO, [] { return std::make_shared<ChangTeamLogoView>(); }},
        {UIType::NEW_TEAMPLAYER_LIST, [] { return std::make_shared<TeamplayerListView>(); }},
        {UIType::NEW_PLAYER_INFOS_VIEW, [] { return std::make_shared<NewPlayerInfosView>(); }},
        {UIType::PLAYER_SKILL_VIEW, [] { return std::make_shared<PlayerSkillView>(); }},
        {UIType::SINGLE_NEW_PLAYER_INFOS_VIEW, [] { return std::make_shared<SinglePlayerInfosView>(); }},
        {UIType::FRIENDLY_MATCH, [] { return std::make_shared<FriendlyMatchView>(); }},
        {UIType::SET_VIEW, [] { return std::make_shared<SetView>(); }},
        {UIType::UNION_LIST, [] { return std::make_shared<UnionListView>(); }},
        {UIType::UNION_CREAT, [] { return std::make_shared<CreatUnionView>(); }},
        {UIType::UNION_RECHARGE, [] { return std::make_shared<AllianceRechargView>(); }},
        {UIType::UNION_MANAGER, [] { return std::make_shared<UnionManagerView>(); }},
        {UIType::UNION_INFO, [] { return std::make_shared<UnionView>(); }},
        {UIType::UNION_DETAILS_VIEW, [] { return std::make_shared<UnionDetailsView>(); }},
        {UIType::UNION_MATCH, [] { return std::make_shared<UnionMatchView>(); }},
        {UIType::RECHARGE_VIEW, [] { return std::make_shared<RechargeView>(); }},
        {UIType::FIRSTCHARGE_VIEW, [] { return std::make_shared<FirstChargeView>(); }},
        {UIType::IOS_RECHARGE_VIEW, [] { return std::make_shared<IOSRechargeView>(); }},
        {UIType::BRIO_SHARE_SELECT, [] { return std::make_shared<ShareSelectView>(); }},
        {UIType::UPDATE_APP_VIEW, [] { return std::make_shared<UpdateAppView>(); }},
        {UIType::WEB_NOTICE_VIEW, [] { return std::make_shared<NoticeWebView>(); }},
        {UIType::NOTICE_VIEW, [] { return std::make_shared<NoticeView>(); }},
        {UIType::ASSIST_ADDFRIEND_VIEW, [] { return std::make_shared<PKAddFriendView>(); }},
        {UIType::PK_FRIEND_VIEW, [] { return std::make_shared<PKFriendView>(); }},
        {UIType::STORE, [] { return std::make_shared<StoreView>(); }},
        {UIType::STORE_BUY, [] { return std::make_shared<StoreBuyView>(); }},
        {UIType::VIP_VIEW, [] { return std::make_shared<VipView>(); }},
        {UIType::SECRET_SHOP, [] { return std::make_shared<SecretShopView>(); }},
        {UIType::TIME_SALE_PACKAGE, [] { return std::make_shared<TimeSalePackageView>(); }},
        {UIType::TIME_SALE_BUY_VIEW, [] { return std::make_shared<TimeSaleBuyView>(); }},
        {UIType::ACTIVATE_TYPE_Collection, [] { return std::make_shared<ActivitiesCollectionView>(); }},
        {UIType::ACTIVATE_TYPE_RECHARGE, [] { return std::make_shared<ActivitiesRechargeView>(); }},
        {UIType::BREAK_EGG_PACKAGE, [] { return std::make_shared<BreakEggPackageView>(); }},
        {UIType::CRAZY_TURN_PANEL_VIEW, [] { return std::make_shared<CrazyTurningView>(); }},
        {UIType::CONSUME_REWARD, [] { return std::make_shared<ConsumeRewardView>(); }},
        {UIType::WELFARE_GIFT, [] { return std::make_shared<WelfareGiftView>(); }},
        {UIType::GREEN_LEGEND_ROAD, [] { return std::make_shared<GreenLegendRoadView>(); }},
        {UIType::ACTIVITY_CENTER, [] { return std::make_shared<ActivityView>(); }},
        {UIType::GESS_PIC, [] { return std::make_shared<GessPicView>(); }},
        {UIType::GESS_PIC_SPEC, [] { return std::make_shared<GessPicSpecView>(); }},
        {UIType::GESS_PIC_GESS_CORRECTLY, [] { return std::make_shared<GuessCorrectlyView>(); }},
        {UIType::GESS_PIC_WARM_TIPS, [] { return std::make_shared<GessPicWarmTipsView>(); }},
        {UIType::WORLDCUP_ANSWER_VIEW, [] { return std::make_shared<WorldCupAnswerView>(); }},
        {UIType::SLOT_MAIN_INFO, [] { return std::make_shared<SlotMainInfoView>(); }},
        {UIType::SLOT_MACHINE, [] { return std::make_shared<SlotMachineView>(); }},
        {UIType::SLOT_SPC_PANEL, [] { return std::make_shared<SlotSpecView>(); }},
        {UIType::SLOT_RESULT, [] { return std::make_shared<SlotResultView>(); }},
        {UIType::SLOT_RESULTINFO, [] { return std::make_shared<SlotHistoryInfoView>(); }},
        {UIType::FOOTBALL_LOTTERY_QUIZ, [] { return std::make_shared<FootballLotteryQuizView>(); }},
        {UIType::FOOTBALL_GUESS_INFORMATION, [] { return std::make_shared<FootballGuessinfoView>(); }},
        {UIType::FOOTBALL_LOTTERY_QUIZ_PROMT_INFO, [] { return std::make_shared<FootballLotteryQuizPromtInfoView>(); }},
        {UIType::QUIZ_OVERSEAS_EDITION, [] { return std::make_shared<QuizOverseasEditionView>(); }},
        {UIType::QUIZ_OUR_LIST_DATA, [] { return std::make_shared<QuizOurQuizListView>(); }},
        {UIType::QUIZ_OUR_GUESS_DATA, [] { return std::make_shared<QuizBettingguessInfoView>(); }},
        {UIType::WORLD_CUP_CONTEST_QUIZ, [] { return std::make_shared<WorldCupContestQuizView>(); }},
        {UIType::WORLD_CUP_NATIONAL_SELECT, [] { return std::make_shared<WorldCupNationalSelectionView>(); }},
        {UIType::WORLD_CUP_CONTEST_QUIZ__HIST, [] { return std::make_shared<WorldCupContestQuizHistView>(); }},
        {UIType::SPEAKER_VIEW, [] { return std::make_shared<ChatView>(); }},
        {UIType::SELECTTEAM_VIEW, [] { return std::make_shared<SelectTeamNameView>(); }},
        {UIType::SYSTEM_MESSAGE_VIEW, [] { return std::make_shared<SystemMessageView>(); }},
        {UIType::CUSTOMERSERVICEMAIN_VIEW, [] { return std::make_shared<CustomerServiceMainView>(); }},
        {UIType::CUSTOMERSERVICEQUIZ_VIEW, [] { return std::make_shared<CustomerServiceQuizView>(); }},
        {UIType::FUN_FRIEND, [] { return std::make_shared<FriendView>(); }},
        {UIType::CAP_RANK_CHANGE_VIEW, [] { return std::make_shared<CapRankChangeView>(); }},
        {UIType::ALERT_WITH_BRIO_ICON, [] { return std::make_shared<AlertWithBrioIcon>(); }},
        {UIType::SHARE_LEGEND_CHENG_BA, [] { return std::make_shared<ShareLegendChengba>(); }},
        {UIType::BRIO_SHARE_CIRCUIT, [] { return std::make_shared<ShareCircuitView>(); }},
        {UIType::BRIO_VIP_VIEW, [] { return std::make_shared<BrioVIPView>(); }},
        {UIType::ARENA, [] { return std::make_shared<ArenaView>(); }},
        {UIType::ARENAREWARD_VIEW, [] { return std::make_shared<ArenaRewardView>(); }},
        {UIType::RANKING, [] { return std::make_shared<NewRankingView>(); }},
        {UIType::PRICE_RANK_VIEW, [] { return std::make_shared<PriceRankView>(); }},
        {UIType::EUROPEAN_CLUB_CHALLENGE_VIEW, [] { return std::make_shared<EuropeanClubChallengeView>(); }},
        {UIType::EUROPEAN_CLUB_SKIP_VIEW, [] { return std::make_shared<EuropeanClubSkipView>(); }},
        {UIType::KUAFU_RANKS_VIEW, [] { return std::make_shared<KuaFuRanksView>(); }},
        {UIType::KUAFU_RULE_VIEW, [] { return std::make_shared<KuafuRuleView>(); }},
        {UIType::KUAFU_FIGHTINFO_VIEW, [] { return std::make_shared<KuaFuFightInfoView>(); }},
        {UIType::KUAFU_ALL_RANK_VIEW, [] { return std::make_shared<KuaFuAllRanksView>(); }},
        {UIType::KUAFU_MARKET_VIEW, [] { return std::make_shared<KuaFuJifenMarketView>(); }},
        {UIType::CURRENTFU_RANKS_VIEW, [] { return std::make_shared<CurrentFuRanksView>(); }},
        {UIType::WORLD_BOSS_VIEW, [] { return std::make_shared<WorldBossView>(); }},
        {UIType::BOSS_DAREVIEW, [] { return std::make_shared<WorldBossDareView>(); }},
        {UIType::PK_BOSS_WIPE_OUT, [] { return std::make_shared<WorldBossPKWipeOutView>(); }},
        {UIType::ACTIVITY_WORLDCUP, [] { return std::make_shared<WorldCupView>(); }},
        {UIType::EQUIP_MAKE, [] { return std::make_shared<EquipMakeView>(); }},
        {UIType::EQUIP_LIST_VIEW, [] { return std::make_shared<EquipListView>(); }},
        {UIType::EQUIP_CHANGE_VIEW, [] { return std::make_shared<EquipChangeView>(); }},
        {UIType::EQUIP_UPGRADE, [] { return std::make_shared<EquipUpgradeView>(); }},
        {UIType::EQUIP_HANDBOOK, [] { return std::make_shared<EquipHandbookView>(); }},
        {UIType::EQUIP_SYNTHESIS, [] { return std::make_shared<EquipSynthesisView>(); }},
        {UIType::BAG, [] { return std::make_shared<BagView>(); }},
        {2000, [] { return std::make_shared<TestView>(); }},
        {10000, [] { return std::make_shared<Ceshi>(); }},
    };
}

// Adds or replaces the factory of an id; an empty factory takes the id out of the registry. A
// screen already open under that id is left alone, as the registry is consulted when a new one has
// to be built.
void ViewManager::registerView(int id, Factory factory) {
    // An empty std::function must not be stored: openView calls whatever it finds in the registry,
    // and calling an empty one throws std::bad_function_call.
    if (!factory) {
        viewClass.erase(id);
        return;
    }
    viewClass[id] = std::move(factory);
}

// Returns a copy, so the caller may register or remove views while going through it. The ids come
// in the order in which the registry iterates.
std::vector<int> ViewManager::registeredIds() const {
    std::vector<int> ids;
    for (const auto& [id, factory] : viewClass) ids.push_back(id);
    return ids;
}

// Answers true when the opening has to stop, having told the player so with a toast. Because of
// that toast it is a step of an opening and not a silent query; isRegistered serves for that.
bool ViewManager::refuseUnbuilt(int id) const {
    if (isRegistered(id)) return false;
    Dialogs::showToast(kNotOpenYet);
    return true;
}

// Opens a screen without openView's fallback: an id that has no screen gives a toast and null
// here, where openView would lead to the main face. Use it where landing on the main face would
// puzzle the player.
std::shared_ptr<BaseView> ViewManager::openBuiltView(int id, bool closeOther) {
    // A closed feature tells its level first, as openView would.
    if (auto& fun = GameManager::getInstance().funManager; fun && !fun->isCanOpenView(id)) return nullptr;
    // Comes after the feature gate, so an id that is both closed and unregistered gets the gate's
    // own answer and not the general toast as well.
    if (refuseUnbuilt(id)) return nullptr;
    // openView asks the feature gate again and then the ScreenHooks gate, so null is still
    // possible here.
    return openView(id, closeOther);
}

namespace {
// The screens' manager that has shown the login screen in this run of the game.
std::weak_ptr<ViewManager>& loginSeenBy() {
    // A weak reference, so that remembering the manager does not keep it alive. Once it is gone,
    // lock() gives null, which matches no living manager, and a later manager has to ask for the
    // login screen itself before leadOn will bring it back.
    static std::weak_ptr<ViewManager> views;
    return views;
}

}  // namespace

// Opens a screen, or returns the one already open under that id. With closeOther the screens on
// show are queued to go once this one is ready; without it the screen is added over them and the
// queue, curOpenViewId and lastOpenViewId stay as they are. Returns null when a gate refuses or
// when neither the id nor the main face is registered.
std::shared_ptr<BaseView> ViewManager::openView(int id, bool closeOther) {
    // Noted before the gates are asked, so the request itself counts as having seen the login
    // screen.
    if (id == UIType::LOGIN) loginSeenBy() = std::static_pointer_cast<ViewManager>(sharedFrom(this));
    // A feature the club has not opened yet explains itself with a toast and changes nothing, whether or
    // not its screen is here.
    if (auto& fun = GameManager::getInstance().funManager; fun && !fun->isCanOpenView(id)) return nullptr;
    // From here on id may be the main face instead of what was asked for. The gate below, the
    // loudspeaker, the queue and the sound event all work with the replaced id, while the feature
    // gate above has judged the original one.
    if (!isRegistered(id)) {
        log::debug("ViewManager", "！！！找不到要打开的视图ID:{}", id);
        id = UIType::MAIN_FACE;
    }
    // An unset hook refuses nothing, so screens can open before the feature manager has installed
    // its gate.
    if (ScreenHooks::isCanOpenView && !ScreenHooks::isCanOpenView(id)) return nullptr;
    // The sharing dialogs stand over the screen they were opened from, also when opened by their id alone
    // (the game guide's entries carry ids): replacing it would leave them dimming an empty stage.
    static constexpr int kOverScreen[] = {UIType::ALERT_WITH_TALLO,      UIType::ALERT_WITH_BRIO_ICON,
                                          UIType::SHARE_NB_CARD,         UIType::SHARE_FIVE_CIRCUIT_CHENG_BA,
                                          UIType::SHARE_LEGEND_CHENG_BA, UIType::BRIO_SHARE_SELECT,
                                          UIType::BRIO_SHARE_CIRCUIT};
    // With an empty list there is no screen to stand over, so closeOther keeps its value and the
    // dialog is opened as a screen in its own right.
    if (closeOther && !curShowView.empty() && std::ranges::find(kOverScreen, id) != std::end(kOverScreen)) {
        closeOther = false;
    }
    std::shared_ptr<BaseView> view = getView(id);
    // Placed after the gates, so a refused opening leaves the tutorial's overlay where it was. It
    // runs for a screen that is already open too.
    if (ScreenHooks::guideDestroy) ScreenHooks::guideDestroy();
    // A screen that closed itself outside closeView is replaced by a new one.
    if (view && !view->openState) {
        // The dead entry has to leave the list before a new one is added: getView returns the
        // first match for an id, so it would go on finding the closed screen and hide the new one.
        std::erase(curShowView, view);
        view.reset();
    }
    if (closeOther) {
        if (Game* game = Game::instance()) {
            static constexpr int kNoSpeaker[] = {108, 109, 101, 99, 613, 119, 102};
            // Screens in this list put the loudspeaker away at whatever grade. For the others
            // grade 6 is the threshold: a team of grade 5 does not get it and one of grade 6 does.
            // Before a team has loaded, grade() is 0, which also keeps it away.
            bool quiet = std::find(std::begin(kNoSpeaker), std::end(kNoSpeaker), id) != std::end(kNoSpeaker);
            game->showOrCloseSpeaker(!quiet && ScreenHooks::grade() >= 6);
        }
        // Read before the list changes. The front is the screen opened longest ago, not the
        // topmost: with the main face and then the bag on show, opening the store records the main
        // face.
        lastOpenViewId = curShowView.empty() ? UIType::MAIN_FACE : curShowView.front()->viewId;
        // These two are not kept as the previous screen; the main face is recorded in their place.
        if (lastOpenViewId == UIType::TASK_DETAIL || lastOpenViewId == UIType::PK_FANPAI) {
            lastOpenViewId = UIType::MAIN_FACE;
        }
        curOpenViewId = id;
        // Queue the screens this one replaces; an earlier opening's stale entries for this id go, so
        // they cannot close the screen just opened.
        std::erase_if(needCloseView, [&](const std::weak_ptr<BaseView>& w) {
            // Example: A is open and B is replacing it, so the queue holds A. If A is asked for
            // again before B is ready, A's entry is dropped here and B is queued below, so B goes
            // and A stays. Expired entries are swept out in the same pass.
            auto v = w.lock();
            return !v || v->viewId == id;
        });
        // The old screens are queued, not closed: they stay on show while the new one is being
        // prepared, so the player does not look at an empty stage. The references are weak, and a
        // screen that goes earlier for another reason simply expires.
        for (const auto& open : curShowView) {
            if (open->viewId != id) needCloseView.push_back(open);
        }
    }
    if (!view) {
        auto it = viewClass.find(id);
        if (it == viewClass.end()) return nullptr;  // not even the main face is registered yet
        // The factory gives a new object, so no state is carried over from an earlier opening of
        // the same id.
        view = it->second();
        // Listed before open(), so that code reached from inside open() already finds the screen
        // through getView. The list also holds the shared reference that keeps it alive.
        curShowView.push_back(view);
        // Set before open() as well: should the screen be ready within that call, closeLast must
        // already know it as the one the queue waits for.
        if (closeOther) replacing_ = view;
        view->open();
    } else if (closeOther) {
        // The screen asked for is open already (the main face beneath the dialogs over it): what stands over
        // it goes now, or once it is built, as it would when a new screen takes their place.
        replacing_ = view;
        // A screen that is ready can take over at once. One still being prepared leaves the queue
        // waiting for its own closeLast, as a new screen does.
        if (view->isInit) closeLast(*view);
    }
    // Sent for a replacing opening, whether the screen was built now or was there already. A
    // pop-up leaves the background sound alone.
    if (closeOther) EventDrive::doEvent("CHANGE_BG_SOUND", id);
    return view;
}

// Closes the first open screen with that id. If there is none, nothing happens: the tutorial is
// not told and no check for an empty stage is started.
void ViewManager::closeView(int id) {
    for (auto it = curShowView.begin(); it != curShowView.end(); ++it) {
        if ((*it)->viewId == id && (*it)->openState) {
            // The copy keeps the screen alive after the erase below, which may drop the last other
            // owner, so that close() still runs on a living object.
            auto view = *it;
            // Taken off the list before close(), so that code reached from close() no longer finds
            // it there. The erase invalidates the iterator, which is why the loop is left by
            // return.
            curShowView.erase(it);
            view->close();
            // Worked out again after the close, as the screen just closed may have been the dialog
            // whose shade had put away the close buttons beneath it.
            hideCoveredCloses();
            if (ScreenHooks::guideCloseView) ScreenHooks::guideCloseView(id);
            // Last, so that a screen opened by the close or by the tutorial is already counted.
            keepOnShow();
            return;
        }
    }
}

namespace {
// A direct child that dims the whole design stage and takes its touches: the shade of a modal dialog (a full
// screen's own opaque background is no shade).
bool shadesStage(const BaseView& view) {
    for (const auto& child : view.children()) {
        if (!dynamic_cast<const Quad*>(child.get())) continue;
        // Alpha must lie strictly between 0 and 1: at 0.6 the quad dims, at 1 it is an opaque
        // background and at 0 it shows nothing. It must also take touches, since a quad that lets
        // them through does not block what lies below.
        if (!child->visible() || !child->touchable() || child->alpha() <= 0 || child->alpha() >= 1) continue;
        const Rectangle r = child->bounds();
        // The quad may reach past the stage but not fall short of it. From -10 to 1146 across and
        // -10 to 650 down counts as a shade; from 0 to 1135 across does not.
        if (r.left() <= 0 && r.top() <= 0 && r.right() >= 1136 && r.bottom() >= 640) return true;
    }
    return false;
}

// Recognises a close button by its class and by "close" anywhere in its name, in upper or lower
// case: "btnClose" and "CloseBtn" both match. A button meant to be put away under a dialog has to
// be named so.
bool isCloseButton(const DisplayObject& object) {
    if (!dynamic_cast<const Button*>(&object) && !dynamic_cast<const PressButton*>(&object)) return false;
    std::string name = object.name();
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold when a name has non-ASCII bytes.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("close") != std::string::npos;
}

// Walks the display tree below object, hides the close buttons that are visible and adds them to
// out. The object itself is not tested, just what it contains.
void collectCloses(DisplayObject& object, std::vector<std::weak_ptr<DisplayObject>>& out) {
    auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
    if (!container) return;
    for (const auto& child : container->children()) {
        if (isCloseButton(*child)) {
            // A button its screen had already hidden is not recorded; otherwise the later
            // restoring would show a button that was meant to stay hidden.
            if (child->visible()) {
                child->setVisible(false);
                out.push_back(child);
            }
            // The walk does not go into a close button: hiding it hides its contents too.
            continue;
        }
        collectCloses(*child, out);
    }
}

// The close buttons put away, to show again once nothing shades them.
std::vector<std::weak_ptr<DisplayObject>>& coveredCloses() {
    // One list for the whole program, kept between calls so that the next hideCoveredCloses can
    // undo what this one did. The references are weak, so it does not hold on to buttons of
    // screens that are gone.
    static std::vector<std::weak_ptr<DisplayObject>> list;
    return list;
}
}  // namespace

// Leaves close buttons hidden on the screens beneath the topmost shading dialog and shown
// elsewhere. It starts from scratch at each call, so it can be called after any change to the
// screens and calling it twice does no harm.
void hideCoveredCloses() {
    auto& covered = coveredCloses();
    // The restoring has to come first: collectCloses passes over invisible buttons, so one still
    // hidden from last time would be missed, and with the list cleared nothing would show it
    // again.
    for (const auto& weak : covered) {
        if (auto button = weak.lock()) button->setVisible(true);
    }
    covered.clear();
    Game* game = Game::instance();
    if (!game || !game->viewContainer) return;
    // Screens lie in the container in the order they are drawn; everything under the topmost shading
    // dialog is covered by it.
    const auto& layer = game->viewContainer->children();
    // Searched from the back, since the last child is drawn on top. Screens that are closed or not
    // yet ready do not count as a shade.
    auto top = std::find_if(layer.rbegin(), layer.rend(), [](const auto& child) {
        auto* view = dynamic_cast<const BaseView*>(child.get());
        return view && view->openState && view->isInit && shadesStage(*view);
    });
    if (top == layer.rend()) return;
    // Only what was opened before the dialog lies under it: a screen that opened earlier and was ready
    // later is drawn above it, whatever the layer's order says.
    const auto* views = GameManager::getInstance().viewManager.get();
    // Gives a screen's place in the order of opening, or -1 when it is not listed or there is no
    // manager.
    auto openedAt = [&](const DisplayObject* v) {
        if (!views) return std::ptrdiff_t{-1};
        const auto& open = views->openScreens();
        auto at = std::find_if(open.begin(), open.end(), [&](const auto& o) { return o.get() == v; });
        return at == open.end() ? std::ptrdiff_t{-1} : at - open.begin();
    };
    // If the dialog itself is not listed this is -1. No place from 0 up is smaller than that, so
    // no button is hidden.
    const auto dialogAt = openedAt(top->get());
    for (auto it = std::next(top); it != layer.rend(); ++it) {
        if (!dynamic_cast<const BaseView*>(it->get())) continue;
        const auto at = openedAt(it->get());
        // With the dialog at place 2, the screens at 0 and 1 lose their close buttons, while one
        // at 3, opened after it, keeps its own even if it lies lower in the container. Unlisted
        // screens, at -1, are left alone.
        if (at >= 0 && at < dialogAt) collectCloses(**it, covered);
    }
}

// Not the same as a non-empty list: a screen that closed itself can still be listed with openState
// false, and it must not count as something on show.
bool ViewManager::anyOpen() const {
    return std::any_of(curShowView.begin(), curShowView.end(), [](const auto& v) { return v->openState; });
}

// The check is put off with a delay of 0 instead of acting at once, so that a caller which closes
// one screen and then opens another does not get the main face in between.
void ViewManager::keepOnShow() {
    if (!anyOpen()) Juggler::main().delayCall(Callback<>(this, &ViewManager::neverEmpty), 0);
}

namespace {
// Decides what to open on an empty stage: the main face in the game, the login screen when logged
// out. In other states, such as before the login screen was first asked for, it does nothing.
void leadOn(ViewManager& views) {
    const auto& open = views.openScreens();
    // Asked again here because the call was delayed, and a screen may have opened since it was
    // ordered.
    if (std::any_of(open.begin(), open.end(), [](const auto& v) { return v->openState; }) || !Game::instance()) return;
    if (Core::status == GameStatus::NORMAL) {
        views.openView(UIType::MAIN_FACE);
        return;
    }
    // Out of the game, once the login screen has been seen: a session that ended leaves its message box
    // up, whose answer opens the login screen. A box closed otherwise (replaced by another message and
    // answered, closed by a screen or a key), or never put on show, would leave the player before an
    // empty stage.
    Alert* box = Alert::instance();
    // The box counts as up when it is both open and attached to a parent. One that was opened but
    // not put on show gives the player nothing to answer.
    const bool boxUp = box && box->openStaus() && box->rawParent();
    if (Core::status == GameStatus::LOGIN && loginSeenBy().lock().get() == &views && !boxUp)
        views.openView(UIType::LOGIN);
}
}  // namespace

// Orders the same check from outside the class. It does not look first whether a screen is open,
// as keepOnShow does; leadOn finds that out when the call comes. Without a manager it does
// nothing.
void keepAWayOn() {
    auto& views = GameManager::getInstance().viewManager;
    if (!views) return;
    ViewManager* vm = views.get();
    Juggler::main().delayCall(Callback<>::bind(vm, [vm] { leadOn(*vm); }), 0);
}

void ViewManager::neverEmpty() {
    // The last screen closed and none opened in its place within the frame: in the game the player would be
    // left before an empty layer, so the main face comes back.
    leadOn(*this);
}

// To be called with a screen that has become ready; closes the screens queued by openView. A ready
// pop-up must not trigger this while the replacing screen is still being prepared.
void ViewManager::closeLast(const BaseView& ready) {
    auto pending = replacing_.lock();
    // Example: B replaces A, then C is asked for before B is ready, so the queue holds A, A and B,
    // and C is pending. B becoming ready stops here; C becoming ready closes both. If the pending
    // screen has closed or expired, the next ready screen may empty the queue in its place.
    if (pending && pending.get() != &ready && pending->openState && !pending->isInit) return;
    // The loudspeaker stands over a screen that replaces the rest, and over the result of a match, which opens
    // over the match yet is a whole screen: a pop-up leaves it beneath.
    if (pending.get() == &ready || ready.viewId == UIType::PK_RESULT) {
        if (Game* game = Game::instance()) game->keepSpeakerOver(ready);
    }
    // The replacement is settled, even when there turns out to be nothing to close.
    replacing_.reset();
    if (needCloseView.empty()) return;
    // The queue is moved out before the loop, so that a close() which leads to another opening
    // fills a fresh queue and does not disturb the one being walked. The clear() gives the
    // moved-from vector a known state.
    auto queue = std::move(needCloseView);
    needCloseView.clear();
    for (const auto& entry : queue) {
        auto view = entry.lock();
        // Entries may have expired or been closed by other means since they were queued, and two
        // openings in a row can queue the same screen twice.
        if (!view || !view->openState) continue;
        auto it = std::find(curShowView.begin(), curShowView.end(), view);
        // Off the list before close(), as in closeView; the local shared reference keeps the
        // screen alive through the call.
        if (it != curShowView.end()) curShowView.erase(it);
        view->close();
    }
    keepOnShow();
}

// Calls off a replacement: the screens queued to go stay open and listed. It has an effect just
// for the screen the queue is waiting for, so a pop-up or an overtaken opening cannot cancel a
// newer one. It must come before closeLast, which forgets the pending screen and empties the
// queue.
void ViewManager::keepReplaced(const BaseView& view) {
    if (replacing_.lock().get() != &view) return;
    needCloseView.clear();
    replacing_.reset();
}

// Returns the first listed screen with that id, or null. The screen may already have closed
// itself, so check openState or use isOpenView where that matters.
std::shared_ptr<BaseView> ViewManager::getView(int viewId) const {
    for (const auto& v : curShowView) {
        if (v->viewId == viewId) return v;
    }
    return nullptr;
}

// True from the moment openState is set, which may be before the screen is ready; isInit tells the
// latter.
bool ViewManager::isOpenView(int viewId) const {
    auto v = getView(viewId);
    return v && v->openState;
}

// Adds a display object to a listed screen. False means no such screen was found and the child was
// not added, so the caller still has to deal with it.
bool ViewManager::addChildToView(int viewId, const std::shared_ptr<DisplayObject>& child) {
    auto v = getView(viewId);
    if (!v) return false;
    v->addChild(child);
    return true;
}

// Tells whether another listed screen names this resource, for a caller that wants to know if it
// is still needed. The url must match exactly.
bool ViewManager::isUseResource(const std::string& url, const BaseView* view) const {
    return std::any_of(curShowView.begin(), curShowView.end(), [&](const std::shared_ptr<BaseView>& v) {
        // The asking screen is left out, or its own list would make the answer true. With a null
        // view no screen is left out.
        if (v.get() == view) return false;
        const auto& list = v->resUrl();
        return std::find(list.begin(), list.end(), url) != list.end();
    });
}

// Closes what is open and drops the queue. The registry stays, so the manager can open screens
// again afterwards.
void ViewManager::destroy() {
    // The list is emptied before the first close(), so a closeView reached from there finds
    // nothing to erase and the loop keeps its own copy. A screen opened during the loop goes into
    // the new list and is not closed by it.
    auto open = std::move(curShowView);
    curShowView.clear();
    for (const auto& v : open) {
        if (v->openState) v->close();
    }
    // Cleared after the loop, which also removes what an opening during the closes may have
    // queued.
    needCloseView.clear();
    // The session's end puts its message up in their place; if none could be shown, the login screen comes.
    keepOnShow();
}

}  // namespace dugout
