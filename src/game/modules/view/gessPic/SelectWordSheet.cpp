/*
 * Lays out the candidate buttons and trades events with the answer sheet. A tap sends SELECT_WORD
 * with the place and its character; the button is hidden only when SELECT_WORD_SUCCEED comes back,
 * and RETURN_WORD shows it again. The place number ties the three events together, so it must stay
 * the index into words_. Boards have to come from create(), which makes the buttons and registers
 * the listeners.
 */
#include "game/modules/view/gessPic/SelectWordSheet.h"

#include "game/events/EventDrive.h"
#include "game/modules/view/gessPic/AnswerEvent.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

// A factory rather than a constructor, because the callbacks are bound to the shared_ptr, which
// does not exist until construction is over.
std::shared_ptr<SelectWordSheet> SelectWordSheet::create() {
    auto board = std::make_shared<SelectWordSheet>();
    for (int i = 0; i < kCandidates; ++i) {
        // Column is the remainder and row the whole quotient: place 13 is column 3, row 2, at x
        // 252 and y 168.
        auto word = UiFactory::creatButton(board.get(), (i % kColumns) * kPitchX, (i / kColumns) * kPitchY,
                                           UiFactory::texture("defaultWordBg"),
                                           ButtonL::Click(board, &SelectWordSheet::onTap), "", Value(i), 0x10305A, 46);
        word->setDownState(UiFactory::texture("selectedWordBg"));
        // The label is made here: a button made without text has none, and would make a small one later.
        auto& label = word->ensureLabel();
        label.setFontSize(46);
        label.setBold(true);
        label.setColor(0x10305A);
        word->setName("word" + std::to_string(i));
        board->words_[static_cast<std::size_t>(i)] = word;
    }
    EventDrive::registerEvent(AnswerEvent::SELECT_WORD_SUCCEED, EventHandler(board, &SelectWordSheet::onTaken));
    EventDrive::registerEvent(AnswerEvent::RETURN_WORD, EventHandler(board, &SelectWordSheet::onReturned));
    return board;
}

// Runs over the places, not the list, so texts beyond the last place are ignored.
void SelectWordSheet::updateTxt(const std::vector<std::string>& list) {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        words_[i]->setText(i < list.size() ? list[i] : std::string());
        words_[i]->setVisible(true);
    }
}

void SelectWordSheet::onTap(const Value& id) {
    const int index = id.asInt();
    if (index < 0 || index >= kCandidates) return;
    auto& word = words_[static_cast<std::size_t>(index)];
    // Places left empty by a short list offer nothing.
    if (word->text().empty()) return;
    EventDrive::doEvent(AnswerEvent::SELECT_WORD, WordPick{index, word->text()});
}

void SelectWordSheet::onTaken(const std::any& payload) {
    // The pointer form of any_cast yields null for a payload of another type instead of throwing.
    // Hiding keeps the text, so a returned character needs no refill.
    if (const auto* pick = std::any_cast<WordPick>(&payload); pick && pick->id >= 0 && pick->id < kCandidates)
        words_[static_cast<std::size_t>(pick->id)]->setVisible(false);
}

void SelectWordSheet::onReturned(const std::any& payload) {
    if (const auto* pick = std::any_cast<WordPick>(&payload); pick && pick->id >= 0 && pick->id < kCandidates)
        words_[static_cast<std::size_t>(pick->id)]->setVisible(true);
}

void SelectWordSheet::onDispose() {
    EventDrive::removeEvent(AnswerEvent::SELECT_WORD_SUCCEED, EventHandler(this, &SelectWordSheet::onTaken));
    EventDrive::removeEvent(AnswerEvent::RETURN_WORD, EventHandler(this, &SelectWordSheet::onReturned));
    Sprite::onDispose();
}

}  // namespace dugout
