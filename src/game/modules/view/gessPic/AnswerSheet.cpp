/*
 * Turns tapped candidates into an answer and has the server judge it. The sheet and its slots
 * share one record per slot: the sheet fills it, a tap on the slot empties it, and the answer is
 * read straight from the records. A pick runs from the bus into the first gap, is confirmed to the
 * board, and sends the answer if it was the last one needed.
 */
#include "game/modules/view/gessPic/AnswerSheet.h"

#include <algorithm>
#include <vector>

#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/modules/view/gessPic/AnswerItem.h"
#include "game/modules/view/gessPic/GessPicManger.h"
#include "game/net/NetManager.h"
#include "services/GessPicService.h"

namespace dugout {

std::shared_ptr<AnswerSheet> AnswerSheet::create() {
    auto sheet = std::make_shared<AnswerSheet>();
    // All ten slots are made once; setCount later only shows, hides and places them.
    for (std::size_t i = 0; i < kSlots; ++i) {
        sheet->records_[i] = std::make_shared<WordPick>();
        auto item = AnswerItem::create();
        item->setName("answer" + std::to_string(i));
        item->setObj(sheet->records_[i]);
        item->setVisible(false);
        sheet->addChild(item);
        sheet->slots_[i] = item;
    }
    EventDrive::registerEvent(AnswerEvent::SELECT_WORD, EventHandler(sheet, &AnswerSheet::onSelect));
    return sheet;
}

void AnswerSheet::setCount(int count) {
    count_ = std::clamp(count, 0, kSlots);
    // Four slots take 312 of the 560, so the row starts at 124 and the slots stand at 124, 202,
    // 280 and 358. Ten take 780 and start at -110, reaching equally far past both sides.
    const double left = (kRowWidth - count_ * kPitch) / 2;
    for (int i = 0; i < kSlots; ++i) {
        auto& item = slots_[static_cast<std::size_t>(i)];
        item->setVisible(i < count_);
        item->setPosition(left + i * kPitch, 0);
    }
}

void AnswerSheet::clear() {
    for (auto& item : slots_) item->clear();
}

std::string AnswerSheet::answer() const {
    std::vector<std::string> characters;
    for (int i = 0; i < count_; ++i) {
        const auto& record = records_[static_cast<std::size_t>(i)];
        // One gap voids the whole answer, and a count of 0 gives "" too, so trySend sends nothing
        // in either case.
        if (record->txt.empty()) return {};
        characters.push_back(record->txt);
    }
    return characters.empty() ? std::string() : GessPicManger::answerText(characters);
}

void AnswerSheet::onSelect(const std::any& payload) {
    // A sheet that is not on the stage ignores picks, though it stays registered until it is
    // disposed.
    if (!stage()) return;
    const auto* pick = std::any_cast<WordPick>(&payload);
    if (!pick) return;
    for (int i = 0; i < count_; ++i) {
        auto& record = records_[static_cast<std::size_t>(i)];
        if (!record->txt.empty()) continue;
        *record = *pick;
        // The slot already holds this record; setting it again redraws the text and resets the
        // colour to white.
        slots_[static_cast<std::size_t>(i)]->setObj(record);
        // Confirmed before sending, so the board hears of the pick ahead of any verdict on the
        // answer.
        EventDrive::doEvent(AnswerEvent::SELECT_WORD_SUCCEED, *pick);
        trySend();
        return;
    }
    // Every shown slot is filled: the candidate stays on the board.
}

void AnswerSheet::trySend() {
    const std::string text = answer();
    if (text.empty() || !NetManager::gessPicService) return;
    // examId must already name the current question. Each refill of the last gap sends the answer
    // again.
    NetManager::gessPicService->validateAnswer(Value(examId), Value(text),
                                               ServiceManager::Reply(this, &AnswerSheet::onJudged));
}

void AnswerSheet::onJudged(const Value& reply) {
    if (reply["rsp"]["result"]["right"].asBool()) {
        if (auto& quiz = GameManager::getInstance().gessPicManager) quiz->openGuessCorrectlyView(reply);
        return;
    }
    // The characters stay in their slots, so the player can take back single ones and try again.
    EventDrive::doEvent(AnswerEvent::ANSWER_ERROE);
}

void AnswerSheet::onDispose() {
    EventDrive::removeEvent(AnswerEvent::SELECT_WORD, EventHandler(this, &AnswerSheet::onSelect));
    Sprite::onDispose();
}

}  // namespace dugout
