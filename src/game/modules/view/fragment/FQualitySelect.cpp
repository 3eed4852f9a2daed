/*
 * A drop-down for choosing a quality: a header bar with a column of entries under it. build()
 * makes all parts once, and from then on setOpen() and highlight() only switch visibility and
 * colours. A touch is handled in two steps, where its beginning notes what was pressed and its end
 * acts on it. Choosing an entry copies its text to the header, folds the column and passes the
 * matching quality to the host's clickFunction.
 */
#include "game/modules/view/fragment/FQualitySelect.h"

#include <algorithm>
#include <numbers>

#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Touch.h"

namespace dugout {

namespace {
// The order counts: the text at index i belongs to entry i and to kQualities[i]. The ids are not
// one unbroken run (50000187 is left out), so they cannot be counted up from the first.
constexpr std::int64_t kTexts[] = {50000181, 50000182, 50000183, 50000184, 50000185, 50000186, 50000188};
constexpr std::int64_t kUnchosen = 50000189;
constexpr double kCap = 20;  // the fixed ends of the entry bars
constexpr double kBackingW = 180, kBackingH = 285;

std::shared_ptr<Scale3Image> bar(const std::string& name) {
    auto t = UiFactory::texture(name);
    // A missing picture becomes one transparent pixel, so the entry still works. Its middle part
    // would be 1 - 2 * 20 = -39 wide, which the max below lifts to 1.
    if (!t) t = Texture::fromColor(1, 1, 0x00000000);
    auto img = UiFactory::creatScale3Image(t, kCap, std::max(1.0, t->width() - 2 * kCap));
    img->setSize(kBackingW, FQualitySelect::kHeaderH);
    img->setTouchable(false);
    return img;
}

// Climbs from the touched object to its ancestors, so a touch on any part inside the box counts as
// the box. A null target gives false.
bool within(const DisplayObject* target, const DisplayObject& box) {
    for (auto* o = target; o; o = o->parent().get())
        if (o == &box) return true;
    return false;
}
}  // namespace

std::vector<std::string> FQualitySelect::textArr() {
    std::vector<std::string> out;
    for (auto id : kTexts) out.push_back(LanguageBag::getWords(id));
    return out;
}

std::shared_ptr<FQualitySelect> FQualitySelect::create() {
    auto s = std::make_shared<FQualitySelect>();
    // Done after make_shared, not in a constructor, where no shared owner exists yet for the
    // parenting and listener calls to refer to.
    s->build();
    return s;
}

void FQualitySelect::build() {
    face_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("fragment_unSelectedTab"), true, kWidth, kHeaderH);
    label_ = UiFactory::creatTextField(this, 10, 0, kWidth - 50, kHeaderH, LanguageBag::getWords(kUnchosen), 24,
                                       0xFFFFFF, false, "center");
    label_->setAutoScale(true);
    // The label and the arrow let touches through to face_, because onHeader() accepts that one
    // object and nothing lying on it.
    label_->setTouchable(false);
    arrow_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("templayertri"));
    // The pivot in the middle lets setOpen() turn the arrow on the spot, and makes the position
    // below that of its centre.
    arrow_->setPivot(arrow_->width() / 2, arrow_->height() / 2);
    arrow_->setPosition(kWidth - 24, kHeaderH / 2);
    arrow_->setTouchable(false);
    // Added before the entries, so it lies behind them. A press on it belongs to no entry and
    // chooses nothing.
    backing_ = UiFactory::creatQuad(this, 0, kPitch, kBackingW, kBackingH, 0.7, 0x000000, true);
    const auto texts = textArr();
    for (int i = 0; i < kEntries; ++i) {
        auto& e = entries_[static_cast<std::size_t>(i)];
        e.box = std::make_shared<Sprite>();
        e.box->setY(kPitch * (i + 1));
        e.box->setName("fragment.quality" + std::to_string(i));
        e.plain = bar("templayertriseletedef");
        e.lit = bar("templayertriselected");
        e.box->addChild(e.plain);
        e.box->addChild(e.lit);
        e.text = UiFactory::creatTextField(e.box.get(), 12, 0, kBackingW - 60, kHeaderH,
                                           texts[static_cast<std::size_t>(i)], 24, 0xFFFFFF, false, "left");
        e.text->setAutoScale(true);
        e.text->setTouchable(false);
        // The marker pictures are numbered against the entries: entry 0 takes number 6, entry 1
        // takes 5.
        auto marker = UiFactory::creatImage(e.box.get(), 0, 0,
                                            UiFactory::texture("player_list_postion_" + std::to_string(6 - i)));
        marker->setPosition(kBackingW - marker->width() - 12, (kHeaderH - marker->height()) / 2);
        // The entry's own sheet takes its touches, whatever its pictures cover.
        UiFactory::creatQuad(e.box.get(), 0, 0, kBackingW, kHeaderH, 0.0001, 0x000000, true);
        addChild(e.box);
    }
    // The first entry starts out lit although the header still shows the unchosen text;
    // clickFunction is not called for it.
    highlight(0);
    setOpen(false);
    addEventListener(Event::kTouch, EventListener(this, &FQualitySelect::onTouch));
}

bool FQualitySelect::onHeader(const DisplayObject* target) const {
    return target == face_.get();
}

int FQualitySelect::entryOf(const DisplayObject* target) const {
    for (int i = 0; i < kEntries; ++i)
        if (within(target, *entries_[static_cast<std::size_t>(i)].box)) return i;
    return -1;
}

void FQualitySelect::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    // The host's clickFunction may drop this control, so a reference is held until the handler
    // returns.
    auto keep = sharedFrom(this);
    if (const Touch* t = te->getTouch(*this, TouchPhase::Began)) {
        auto target = t->target.lock();
        pressedHeader_ = target && onHeader(target.get());
        // Entries count only while the column is open. A target that is already gone gives -1, as
        // does a press outside the entries.
        pressed_ = openStatu == 1 && target ? entryOf(target.get()) : -1;
        if (pressed_ >= 0) highlight(pressed_);
        return;
    }
    // The end acts on what was pressed at the beginning; where the finger lifts is not looked at.
    if (!te->getTouch(*this, TouchPhase::Ended)) return;
    if (pressedHeader_) {
        pressedHeader_ = false;
        setOpen(openStatu != 1);
        return;
    }
    // Read and cleared at once, so an end without a new beginning chooses nothing.
    const int chosen = pressed_;
    pressed_ = -1;
    if (chosen < 0) return;
    label_->setText(entries_[static_cast<std::size_t>(chosen)].text->text());
    highlight(chosen);
    setOpen(false);
    // Passed on also when the entry was the chosen one already: the host redraws its list.
    if (clickFunction) clickFunction(kQualities[static_cast<std::size_t>(chosen)]);
}

void FQualitySelect::setOpen(bool open) {
    openStatu = open ? 1 : 0;
    arrow_->setRotation(open ? std::numbers::pi : 0);
    backing_->setVisible(open);
    for (auto& e : entries_) e.box->setVisible(open);
}

// Lights exactly one entry by showing one of its two bars, with black text on the lit bar and
// white on the plain ones.
void FQualitySelect::highlight(int index) {
    lit_ = index;
    for (int i = 0; i < kEntries; ++i) {
        auto& e = entries_[static_cast<std::size_t>(i)];
        const bool on = i == index;
        e.plain->setVisible(!on);
        e.lit->setVisible(on);
        e.text->setColor(on ? 0x000000 : 0xFFFFFF);
    }
}

void FQualitySelect::onDispose() {
    removeEventListener(Event::kTouch, EventListener(this, &FQualitySelect::onTouch));
    // Releases the host's callback and whatever it holds, before the base class finishes the
    // disposal.
    clickFunction.reset();
    BaseSprint::onDispose();
}

}  // namespace dugout
