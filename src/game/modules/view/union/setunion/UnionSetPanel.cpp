/*
 * Edits a union's group number and announcement. The owner calls update to fill the inputs from
 * the player's union, and sets backFun and updateFun to hear when the panel should close and when
 * a change is stored. Typing in the announcement trims it to a weighted length at once, and saving
 * applies a separate byte limit. The local union is changed only after the server has replied, so
 * a request without an answer leaves it as it was.
 */
#include "game/modules/view/union/setunion/UnionSetPanel.h"

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/union/UnionManager.h"
#include "game/modules/view/union/UnionWidgets.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/StringUtil.h"
#include "net/FilterEmoji.h"
#include "platform/text/TextInput.h"
#include "services/UnionService.h"

namespace dugout {

namespace {

constexpr TextId kGroup{106972}, kAnnouncement{107001}, kTooLong{70000004}, kSaved{107003};
constexpr int kBack = 1, kCancel = 2, kSave = 3;

// Decodes one UTF-8 character at `i`, moving `i` past it.
char32_t nextChar(const std::string& s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length, and the mask keeps its payload bits. For 中, bytes E4 B8 AD:
    // n is 3, the mask is 0F, so cp goes 4, 138, 4E2D in hex.
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
    // The bound on the text's size keeps a sequence cut short at the end from reading past it. The
    // index may then land beyond the end, so callers must loop with a less-than test.
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += static_cast<std::size_t>(n);
    return cp;
}

// The text must not be empty; limitAnnouncement checks that before each cut.
std::size_t lastCharBytes(const std::string& s) {
    std::size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[s.size() - n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace

std::shared_ptr<UnionSetPanel> UnionSetPanel::create() {
    auto p = std::make_shared<UnionSetPanel>();
    // Runs after make_shared, so the callbacks registered in build are bound to a panel that a
    // shared pointer already holds.
    p->build();
    return p;
}

int UnionSetPanel::weightedLength(const std::string& text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = nextChar(text, i);
        // Only characters from 4E00 to 9FA5 count double; everything else counts one, full-width
        // punctuation included. "中a，" gives 2 + 1 + 1 = 4.
        n += cp >= 0x4E00 && cp <= 0x9FA5 ? 2 : 1;
    }
    return n;
}

std::string UnionSetPanel::limitAnnouncement(const std::string& text) {
    std::string out = StringUtil::trim(text);
    while (!out.empty() && weightedLength(out) > kMaxWeighted) {
        out.erase(out.size() - lastCharBytes(out));
        // A cut can leave a blank at the end, so the text is trimmed again before it is measured.
        out = StringUtil::trim(out);
    }
    return out;
}

// Leaves both inputs empty; update fills them. The union's name is set here once, and update does
// not refresh it.
void UnionSetPanel::build() {
    setName("unionSet");
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("unionPanelBg"), false, 960, 420);
    icon_ = UnionGradeIcon::create();
    icon_->setPosition(30, 24);
    addChild(icon_);
    auto& pm = GameManager::getInstance().playerManager;
    name_ = UiFactory::creatTextField(this, 210, 70, 400, 60, pm ? pm->team->unionName : "", 44, 0xFFFFFF, true);

    UiFactory::creatTextField(this, 30, 206, 200, 36, LanguageBag::getWords(kGroup), 26, 0xDFE8F5, true);
    UiFactory::creatImage(this, 220, 198, UiFactory::texture("unionInputBg"), false, 320, 52);
    TextFormat one;
    one.style.size = 26;
    one.wordWrap = false;
    group_ = std::make_shared<TextInput>(296, 44, one);
    group_->setName("group");
    // The group number is kept as text, so digits are enforced by the input itself and save sends
    // it without a further check.
    group_->setRestrict("0-9");
    group_->setMaxChars(kGroupDigits);
    group_->setPosition(232, 202);
    addChild(group_);

    UiFactory::creatTextField(this, 30, 270, 200, 36, LanguageBag::getWords(kAnnouncement), 26, 0xDFE8F5, true);
    UiFactory::creatImage(this, 220, 262, UiFactory::texture("unionInputBg"), false, 700, 100);
    TextFormat many;
    many.style.size = 24;
    many.wordWrap = true;
    announcement_ = std::make_shared<TextInput>(676, 92, many);
    announcement_->setMultiline(true);
    announcement_->setName("announcement");
    announcement_->setPosition(232, 266);
    announcement_->addEventListener(Event::kChange, EventListener(this, &UnionSetPanel::onAnnouncementChange));
    addChild(announcement_);

    auto back =
        UiFactory::creatButton(this, 870, 16, UiFactory::texture("closeBtn"),
                               ButtonL::Click::bind(this, [this](const Value&) { onButton(kBack); }), {}, Value(kBack));
    back->setName("setBack");
    dialog::cancelButton(*this, 520, 370, 180, Callback<int>(this, &UnionSetPanel::onButton), "取消", kCancel)
        ->setName("setCancel");
    UiFactory::creatScale3Button(this, 720, 370, "buttonImg3", Callback<int>(this, &UnionSetPanel::onButton), 200,
                                 "确定修改", kSave)
        ->setName("setSave");
}

// Overwrites whatever is typed with the stored values, which is how cancel discards edits. Without
// a union it changes nothing.
void UnionSetPanel::update() {
    auto& um = GameManager::getInstance().unionManager;
    if (!um || !um->myUnion) return;
    icon_->update(*um->myUnion);
    announcement_->setText(um->myUnion->announcement);
    group_->setText(um->myUnion->brio);
}

void UnionSetPanel::onAnnouncementChange(Event&) {
    const auto limited = limitAnnouncement(announcement_->text());
    if (limited != announcement_->text()) announcement_->setText(limited);
}

// Cancel restores the stored values before closing, while the close button leaves the typed text
// in the inputs. Saving returns early because save calls backFun itself.
void UnionSetPanel::onButton(int id) {
    if (id == kSave) return save();
    if (id == kCancel) update();
    if (backFun) backFun();
}

void UnionSetPanel::save() {
    // This measures bytes, not the weighted length used while typing: a full-width comma weighs 1
    // there but takes two bytes in GBK. When the text is too long the panel stays open with it,
    // and nothing is sent.
    if (StringUtil::getANSILength(announcement_->text()) > kMaxBytes)
        return (void)UpClew::addClew(LanguageBag::getWords(kTooLong));
    const std::string announcement = FilterEmoji::filterEmoji(announcement_->text());
    const std::string brio = group_->text();
    if (NetManager::unionService) {
        // The handler holds its own copies of both texts, so what is stored is what was sent, even
        // if the inputs have changed since.
        NetManager::unionService->changeUnionInfo(
            Value(""), Value(announcement), Value(brio),
            ServiceManager::Reply::bind(this, [this, announcement, brio](const Value&) {
                UpClew::addClew(LanguageBag::getWords(kSaved));
                // The union is looked up again because it may have gone while the request was
                // under way.
                if (auto& um = GameManager::getInstance().unionManager; um && um->myUnion) {
                    um->myUnion->brio = brio;
                    um->myUnion->announcement = announcement;
                }
                // Comes after the union is changed, so the owner redraws from the new values.
                if (updateFun) updateFun();
            }));
    }
    // Closes without waiting for the reply; the saved message and updateFun follow when it
    // arrives.
    if (backFun) backFun();
}

}  // namespace dugout
