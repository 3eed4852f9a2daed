/*
 * Collects a name, an abbreviation and a way of paying, then asks the server to found the union.
 * An edit of either input goes through its change handler, which cuts the text to its byte limit
 * and then redraws both marks and the preview badge. The create button runs the local checks
 * first, then a confirmation, and only accepting that reaches the service. The payment is kept as
 * a number that picks the lit mark, the confirmation text and the value sent. When the server
 * replies, the view changes to the union's page.
 */
#include "game/modules/view/union/creatunion/CreatUnionView.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Union.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/union/UnionManager.h"
#include "game/modules/view/union/UnionWidgets.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/StringUtil.h"
#include "net/FilterEmoji.h"
#include "platform/display/Touch.h"
#include "platform/text/TextInput.h"
#include "services/UnionService.h"

namespace dugout {

namespace {

constexpr TextId kTitle{106978}, kNameLabel{106970}, kNameHint{106976}, kAbbrLabel{106971}, kAbbrHint{106977},
    kPayFk{106974}, kPayFp{106975}, kNoName{106979}, kNoAbbr{106980}, kInUnion{106981}, kAskFk{106982}, kAskFp{106983},
    kFounded{106984}, kOk{100451}, kCancel{100355};
// What founding costs, as texts 106982 and 106983 ask the player to confirm it.
constexpr int kFoundFk = 500, kFoundFp = 500000;

// The byte length of the last UTF-8 character of a text.
std::size_t lastCharBytes(const std::string& s) {
    // Needs a non-empty text: for an empty one it would return 1, more than there is to erase. It
    // walks back over UTF-8 continuation bytes (10xxxxxx). For "a中", bytes 61 E4 B8 AD, it passes
    // AD and B8, stops at E4 and returns 3.
    std::size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[s.size() - n]) & 0xC0) == 0x80) ++n;
    return n;
}

std::shared_ptr<TextInput> input(DisplayObjectContainer* parent, double x, double y, double w,
                                 const std::string& hint) {
    // The frame is added before the input so that it is drawn behind it, and it is 24 wider than
    // the input to leave a margin of 12 on each side of the text.
    UiFactory::creatImage(parent, x - 12, y - 6, UiFactory::texture("unionInputBg"), false, w + 24, 56);
    TextFormat format;
    format.style.size = 28;
    format.wordWrap = false;
    auto in = std::make_shared<TextInput>(w, 44, format);
    in->setPosition(x, y);
    in->setPrompt(hint);
    parent->addChild(in);
    return in;
}

}  // namespace

CreatUnionView::CreatUnionView() : BaseView(UIType::UNION_CREAT) {
    setName("creatUnion");
    addAtlas("unionResource");
    isDestroyAts = true;
}

// Length is measured in GBK but the cut is made in UTF-8, a whole character at a time, so no
// broken sequence is left. With a limit of 10, six Chinese characters measure 12; the last one,
// three bytes here, is erased and five remain at exactly 10. With a limit of 2, one Chinese
// character or two Latin letters fit.
std::string CreatUnionView::limitBytes(std::string text, int limit) {
    while (!text.empty() && StringUtil::getANSILength(text) > limit) text.erase(text.size() - lastCharBytes(text));
    return text;
}

// Applied only when the request is sent, so the input keeps showing what was typed.
std::string CreatUnionView::nameToSend(const std::string& typed) {
    return StringUtil::clearBlank(FilterEmoji::filterEmoji(typed));
}

void CreatUnionView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    UiFactory::creatImage(this, 128, 100, UiFactory::texture("unionPanelBg"), false, 880, 450);
    unionui::title(this, 148, 112, LanguageBag::getWords(kTitle));

    UiFactory::creatTextField(this, 170, 200, 200, 40, LanguageBag::getWords(kNameLabel), 28, 0xDFE8F5, true);
    name_ = input(this, 350, 196, 300, LanguageBag::getWords(kNameHint));
    name_->setName("name");
    name_->addEventListener(Event::kChange, EventListener(this, &CreatUnionView::onNameChange));
    nameMark_ = UiFactory::creatImage(this, 676, 196, UiFactory::texture("redcross"));
    UiFactory::creatTextField(this, 170, 280, 200, 40, LanguageBag::getWords(kAbbrLabel), 28, 0xDFE8F5, true);
    abbreviation_ = input(this, 350, 276, 300, LanguageBag::getWords(kAbbrHint));
    abbreviation_->setName("abbreviation");
    abbreviation_->addEventListener(Event::kChange, EventListener(this, &CreatUnionView::onAbbreviationChange));
    abbreviationMark_ = UiFactory::creatImage(this, 676, 276, UiFactory::texture("redcross"));

    preview_ = UnionGradeIcon::create();
    preview_->setPosition(780, 176);
    preview_->updateIcon(1, "");
    addChild(preview_);

    // Each option shows its price beside its currency: the amounts that the confirmation texts name.
    const struct {
        TextId label;
        const char* icon;
        int price;
    } pays[] = {{kPayFk, "mainmoneyicon", kFoundFk}, {kPayFp, "maingoldicon", kFoundFp}};
    // The loop index is also the payment type that onPayTouch hands to selectPay, so the order of
    // this table must stay in step with it: coupons 0, coins 1. The options stand at x 170 and
    // 580.
    for (int i = 0; i < 2; ++i) {
        auto option = std::make_shared<Sprite>();
        option->setName(i == 0 ? "payFk" : "payFp");
        option->setPosition(170 + i * 410, 370);
        // An almost transparent quad gives the option one touchable area of 380 by 56, gaps
        // between its mark, label and icon included.
        UiFactory::creatQuad(option.get(), 0, 0, 380, 56, 0.01, 0x000000, true);
        payMarks_[i] = UiFactory::creatImage(option.get(), 0, 8, UiFactory::texture("grayCircle"));
        UiFactory::creatTextField(option.get(), 52, 10, 170, 40, LanguageBag::getWords(pays[i].label), 26, 0xFFFFFF);
        UiFactory::creatImage(option.get(), 222, 6, UiFactory::texture(pays[i].icon));
        UiFactory::creatTextField(option.get(), 270, 10, 110, 40, std::to_string(pays[i].price), 26, 0xFFE27A, true)
            ->setName("price");
        option->addEventListener(Event::kTouch, EventListener(this, &CreatUnionView::onPayTouch));
        addChild(option);
        payOptions_[i] = option;
    }
    // Has to follow the loop, because selectPay sets textures on both marks that the loop creates.
    selectPay(Union::UNION_CREATE_FK);

    auto create =
        UiFactory::creatScale3Button(this, 458, 458, "buttonImg3", Callback<int>(this, &CreatUnionView::onCreate), 220,
                                     LanguageBag::getWords(kTitle), 1);
    create->setName("create");
    auto back = UiFactory::creatButton(this, Core::leftEdge(30), 556, UiFactory::texture("funBtn_back"),
                                       ButtonL::Click::bind(this, [this](const Value&) {
                                           if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
                                       }));
    back->setName("back");
    addChild(TeamInfoFace::getInstance());
}

// Lights the mark whose index equals the type and greys the other, so exactly one is lit for 0 or
// 1. Another value would grey both and still be sent as the payment.
void CreatUnionView::selectPay(int type) {
    payType_ = type;
    for (int i = 0; i < 2; ++i) payMarks_[i]->setTexture(UiFactory::texture(i == type ? "blueCircle" : "grayCircle"));
}

// Both options share this handler, so it looks for a finished touch on each of them in turn.
void CreatUnionView::onPayTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    for (int i = 0; i < 2; ++i) {
        const Touch* t = te->getTouch(*payOptions_[i], TouchPhase::Ended);
        if (!t) continue;
        // A finger may slide away before it lifts, so the release point is converted to the
        // option's own coordinates and tested there. Releases right of x 270, where the price text
        // begins, do not select.
        const Point local = payOptions_[i]->globalToLocal(Point{t->globalX, t->globalY});
        if (local.x >= 0 && local.y >= 0 && local.x <= 270 && local.y <= 56) selectPay(i);
    }
}

// Reads the inputs as they stand, so the change handlers call it after they have cut the text;
// otherwise the badge could show characters that are about to be removed.
void CreatUnionView::refreshMarks() {
    nameMark_->setTexture(UiFactory::texture(name_->text().empty() ? "redcross" : "bluehook"));
    abbreviationMark_->setTexture(UiFactory::texture(abbreviation_->text().empty() ? "redcross" : "bluehook"));
    preview_->updateIcon(1, abbreviation_->text());
}

void CreatUnionView::onNameChange(Event&) {
    const auto limited = limitBytes(name_->text(), kNameBytes);
    // Writes back only when something was cut, so an ordinary edit leaves the input untouched.
    // Should setText raise another change, the text is already within the limit and the second
    // pass writes nothing.
    if (limited != name_->text()) name_->setText(limited);
    refreshMarks();
}

void CreatUnionView::onAbbreviationChange(Event&) {
    const auto limited = limitBytes(abbreviation_->text(), kAbbreviationBytes);
    if (limited != abbreviation_->text()) abbreviation_->setText(limited);
    refreshMarks();
}

// Stops at the first problem, so only one message shows at a time: the name, then the
// abbreviation, then membership of a union.
void CreatUnionView::onCreate(int) {
    if (name_->text().empty()) return Alert::show(LanguageBag::getWords(kNoName), {}, LanguageBag::getWords(kOk));
    if (abbreviation_->text().empty())
        return Alert::show(LanguageBag::getWords(kNoAbbr), {}, LanguageBag::getWords(kOk));
    // A club with a union id above 0 already belongs to one, so it is taken to that union's page
    // instead of being asked to pay.
    if (gm.playerManager && gm.playerManager->team->unionId > 0) {
        UpClew::addClew(LanguageBag::getWords(kInUnion));
        if (gm.viewManager) gm.viewManager->openView(UIType::UNION_INFO);
        return;
    }
    // Nothing is sent yet: send runs only when the player confirms, and it reads the inputs and
    // the payment type at that moment.
    Alert::show(LanguageBag::getWords(payType_ == Union::UNION_CREATE_FK ? kAskFk : kAskFp),
                Callback<>(this, &CreatUnionView::send), LanguageBag::getWords(kOk), LanguageBag::getWords(kCancel));
}

void CreatUnionView::send() {
    if (!NetManager::unionService) return;
    // The reply handler captures nothing and is bound to the union manager, so it uses only the
    // global managers and does not need this form to be open when the answer comes.
    NetManager::unionService->addUnion(
        Value(nameToSend(name_->text())), Value(""), Value(FilterEmoji::filterEmoji(abbreviation_->text())), Value(""),
        Value(payType_), ServiceManager::Reply::bind(GameManager::getInstance().unionManager, [](const Value&) {
            UpClew::addClew(LanguageBag::getWords(kFounded));
            if (auto& vm = GameManager::getInstance().viewManager) vm->openView(UIType::UNION_INFO);
        }));
}

// The inputs are null if the view closes before initView has run, hence the checks. A listener is
// matched by object and method, so these pairs must stay the same as those added in initView.
void CreatUnionView::close() {
    if (name_) name_->removeEventListener(Event::kChange, EventListener(this, &CreatUnionView::onNameChange));
    if (abbreviation_)
        abbreviation_->removeEventListener(Event::kChange, EventListener(this, &CreatUnionView::onAbbreviationChange));
    BaseView::close();
}

}  // namespace dugout
