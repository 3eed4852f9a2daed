/*
 * Shows the form for a new question and sends it to the server as a work order. Four inputs with
 * character limits are built by one helper, and the question's length is shown in a counter that
 * follows typing and resets. Submitting joins the four texts into a single description through
 * WorkOrder::describe(), the string from which the list's rows later take the question by its
 * position. The reply brings a notice and opens the work-order list.
 */
#include "game/modules/view/customerservice/CustomerServiceQuizView.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/TextId.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/customerservice/WorkOrder.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "net/ServiceManager.h"
#include "platform/text/TextField.h"
#include "platform/text/TextInput.h"
#include "platform/text/Utf8.h"

namespace dugout {

namespace {
constexpr TextId kHint{50002115}, kEmpty{50002116}, kSent{50002117}, kDateLabel{50002125}, kNameLabel{50002126},
    kNumberLabel{50002127}, kQuestionLabel{50002124}, kReset{50002131}, kSubmit{50002132};
// The corner from which the form's labels, inputs, counter and its two lower buttons are placed;
// the back button and the shared header do not move with it.
constexpr double kFormX = 300, kFormY = 160;
}  // namespace

CustomerServiceQuizView::CustomerServiceQuizView() : BaseView(UIType::CUSTOMERSERVICEQUIZ_VIEW) {
    setName("customerQuiz");
    addAtlas("customerServiceResource");
    isDestroyAts = true;
}

void CustomerServiceQuizView::initView() {
    addCustomerServiceHeader(*this);
    UiFactory::creatImage(this, kFormX, kFormY, UiFactory::texture("cs_form_bg"));
    // Makes one line of the form: label, box and input. The input is inset by 10 on the left and
    // right of its box: with w = 280 the box runs from x 440 to 720 and the input from 450 to 710.
    // The y given is measured from the top of the form.
    auto field = [&](double y, TextId label, int chars, double w, double h = 44) {
        UiFactory::creatTextField(this, kFormX + 24, kFormY + y + 6, 110, 34, LanguageBag::getWords(label), 22,
                                  0x1B2F52, true);
        UiFactory::creatImage(this, kFormX + 140, kFormY + y, UiFactory::texture("cs_input_bg"), false, w, h);
        auto input = UiFactory::creatTextInput(this, kFormX + 150, kFormY + y + 6, w - 20, h - 10, 22, 0x000000);
        input->setMaxChars(static_cast<std::size_t>(chars));
        return input;
    };
    // The lines are 56 apart, a box of 44 and a gap of 12, so a taller box needs the offsets below
    // it moved as well.
    txtDate_ = field(20, kDateLabel, kDateChars, 280);
    txtName_ = field(76, kNameLabel, kNameChars, 280);
    txtNumber_ = field(132, kNumberLabel, kNumberChars, 420);
    txtDes_ = field(188, kQuestionLabel, kQuestionChars, 540);
    txtDate_->setName("customerQuiz.date");
    txtName_->setName("customerQuiz.name");
    txtNumber_->setName("customerQuiz.number");
    txtDes_->setName("customerQuiz.question");
    // Only the question has a counter, so only its changes are listened to.
    txtDes_->addEventListener(Event::kChange, EventListener(this, &CustomerServiceQuizView::onChange));
    auto hint =
        UiFactory::creatTextField(this, kFormX + 24, kFormY + 244, 520, 60, LanguageBag::getWords(kHint), 20, 0x4F6A8F);
    hint->setWordWrap(true);
    // The starting text matches an empty question. The 200 is written out here and in
    // updateCounter(), apart from the kQuestionChars limit on the input, so a new limit has to be
    // carried to all three.
    counter_ =
        UiFactory::creatTextField(this, kFormX + 560, kFormY + 244, 120, 30, "0/200", 20, 0x4F6A8F, false, "right");
    UiFactory::creatScale3Button(this, kFormX + 140, kFormY + 310, "buttonImg1",
                                 Callback<int>(this, &CustomerServiceQuizView::onReset), 200,
                                 LanguageBag::getWords(kReset), 1, 0x000000, -4, 28)
        ->setName("customerQuiz.reset");
    UiFactory::creatScale3Button(this, kFormX + 400, kFormY + 310, "buttonImg2",
                                 Callback<int>(this, &CustomerServiceQuizView::onSubmit), 200,
                                 LanguageBag::getWords(kSubmit), 2, 0xFFFFFF, -4, 28)
        ->setName("customerQuiz.submit");
    UiFactory::creatButton(
        this, Core::leftEdge(30), 548, UiFactory::texture("funBtn_back"),
        Callback<const Value&>::bind(this,
                                     [this](const Value&) {
                                         if (gm.viewManager) gm.viewManager->openView(UIType::CUSTOMERSERVICEMAIN_VIEW);
                                     }))
        ->setName("customerQuiz.back");
    addChild(TeamInfoFace::getInstance());
}

void CustomerServiceQuizView::onChange(Event&) {
    updateCounter();
}

void CustomerServiceQuizView::updateCounter() {
    // Characters are counted, not bytes: ten Chinese characters take 30 bytes in UTF-8 but show as
    // 10/200.
    counter_->setText(std::to_string(utf8::length(txtDes_->text())) + "/200");
}

void CustomerServiceQuizView::onReset(int) {
    for (auto* input : {txtDate_.get(), txtName_.get(), txtNumber_.get(), txtDes_.get()}) input->setText("");
    // Called directly, so the counter goes back to 0/200 whether or not setText() raises a change
    // event.
    updateCounter();
}

void CustomerServiceQuizView::onSubmit(int) {
    // The question is the one field that must be filled; date, name and number may be sent empty.
    if (txtDes_->text().empty()) {
        UpClew::addClew(LanguageBag::getWords(kEmpty));
        return;
    }
    // Checked before the texts are joined; with no service manager the form stays open with its
    // texts as typed.
    if (!NetManager::serviceManager) return;
    Value params = Value::object();
    // The order of the four texts matters, because the list reads the question back as part 3. A
    // new field put before it would make the rows show the wrong text.
    params.set("description",
               Value(WorkOrder::describe(txtDate_->text(), txtName_->text(), txtNumber_->text(), txtDes_->text())));
    // The reply is not bound to this form and captures nothing from it, so it does not rely on the
    // form still being there when the answer comes. For the same reason it reaches the view
    // manager through GameManager::getInstance() and must not use members of the form.
    NetManager::serviceManager->invoke("WorkOrderService.saveWorkOrder", std::move(params),
                                       ServiceManager::Reply::unowned([](const Value&) {
                                           UpClew::addClew(LanguageBag::getWords(kSent));
                                           auto& views = GameManager::getInstance().viewManager;
                                           if (views) views->openView(UIType::CUSTOMERSERVICEMAIN_VIEW);
                                       }));
}

}  // namespace dugout
