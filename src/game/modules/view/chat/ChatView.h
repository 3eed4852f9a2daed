// The chat panel: slides in from the right over whatever is open, with the loudspeaker channel (its
// messages also run on the banner; sending spends a loudspeaker) and the union channel (sending needs a
// union). It shows the chat store's history, newest on top, and adds what arrives while it is open. A
// tap on another club's name opens the sender menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class Quad;
class CountShow;
class Image;
class TabBarL;
class TextField;
class TextInput;
class ScrollSprint;
class Sprite;
class UnionLevelIcon;
struct ChatInfo;

// One line of the chat: "[club]" as a link, then the message.
class ChatRow : public Sprite {
public:
    static constexpr double kWidth = 540;
    static std::shared_ptr<ChatRow> create();
    // Takes another message: its club, text, colour and whether the name answers taps.
    void setMessage(int teamId, const std::string& teamName, const std::string& content, bool own);
    int teamId() const { return teamId_; }
    const std::string& teamName() const { return teamName_; }
    bool nameTappable() const;
    TextField* nameText() const { return name_.get(); }
    TextField* contentText() const { return content_.get(); }
    double rowHeight() const { return height_; }

private:
    void build();
    void onNameTouch(Event& event);
    std::shared_ptr<TextField> name_, content_;
    int teamId_ = 0;
    std::string teamName_;
    double height_ = 0;
};

class ChatView : public BaseView {
public:
    static constexpr int kLoudspeakerProp = 116;
    static constexpr int kMaxInputChars = 40;
    static constexpr int kMaxBytes = 40;  // counted in the GBK encoding
    static constexpr int kLiveRows = 25;  // rows kept under a message that arrives while open
    static constexpr int TAB_SPEAKER = 1, TAB_UNION = 2;

    // Opens the panel over the current screens, on the union tab when asked.
    static void show(bool isShowUnionChat);
    static bool isShowUnionChat() { return showUnion_; }

    // What a press of send does with the text typed.
    enum class SendCheck { Ignore, Unlock, TooLong, Send };
    // `unlockText` is the debug unlock setting; while it is empty nothing unlocks.
    static SendCheck checkSend(const std::string& typed, const std::string& unlockText);

    ChatView();

    int sendType = TAB_SPEAKER;
    int speakerCount = 0;

    const std::vector<std::shared_ptr<ChatRow>>& rows() const { return rows_; }
    TextInput* input() const { return input_.get(); }
    CountShow* countBadge() const { return count_.get(); }
    UnionLevelIcon* unionBadge() const { return unionIcon_.get(); }
    TextField* unionLevelText() const { return unionLevel_.get(); }
    Sprite* body() const { return body_.get(); }
    void selectTab(int tab);
    void close() override;

protected:
    void initView() override;
    void onDispose() override;

private:
    void buildHeader();
    void buildInput();
    void onTab(const Value& id);
    void fillRows();
    void layoutRows();
    std::shared_ptr<ChatRow> rowAt(std::size_t index);
    void addRow(const ChatInfo& message);
    void onChat(const EventPayload& payload);
    void onLeagueChat(const EventPayload& payload);
    void onProps(const EventPayload& payload);
    void onTeam(const EventPayload& payload);
    void updateUnionHeader();
    void updateCount();
    void onSend(const Value& id);
    void onCloseButton(const Value& id);
    void unlisten();
    void finishClose();

    static inline bool showUnion_ = false;
    std::shared_ptr<Sprite> body_;
    std::shared_ptr<Quad> dim_;
    std::shared_ptr<TabBarL> tabs_;
    std::shared_ptr<Image> speakerPicture_;
    std::shared_ptr<CountShow> count_;
    std::shared_ptr<TextField> hint_, unionLevel_, unionName_;
    std::shared_ptr<UnionLevelIcon> unionIcon_;
    std::shared_ptr<ScrollSprint> scroll_;
    std::shared_ptr<TextInput> input_;
    std::shared_ptr<ButtonL> send_;
    std::vector<std::shared_ptr<ChatRow>> rows_;  // shown, newest first
    std::vector<std::shared_ptr<ChatRow>> spare_;
    bool listening_ = false;
    bool closing_ = false;
};

}  // namespace dugout
