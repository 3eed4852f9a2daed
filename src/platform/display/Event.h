// Events of the display tree: a type name, an optional payload, and bubbling from target to stage.
#pragma once

#include <any>
#include <string>
#include <string_view>

namespace dugout {

class DisplayObject;

class Event {
public:
    // The types the platform itself raises.
    static constexpr std::string_view kAdded = "added";
    static constexpr std::string_view kAddedToStage = "addedToStage";
    static constexpr std::string_view kRemoved = "removed";
    static constexpr std::string_view kRemovedFromStage = "removedFromStage";
    static constexpr std::string_view kTriggered = "triggered";
    static constexpr std::string_view kComplete = "complete";
    static constexpr std::string_view kChange = "change";
    static constexpr std::string_view kTouch = "touch";
    static constexpr std::string_view kKeyDown = "keyDown";
    static constexpr std::string_view kKeyUp = "keyUp";

    explicit Event(std::string type, bool bubbles = false, std::any data = {})
        : type_(std::move(type)), data_(std::move(data)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }

    // Valid while the event is being dispatched; the dispatch keeps both alive.
    DisplayObject* target() const { return target_; }
    DisplayObject* currentTarget() const { return currentTarget_; }

    // No parent hears it; the other listeners of the current object still do.
    void stopPropagation() { stopsPropagation_ = true; }
    // Nobody else hears it, not even the remaining listeners of the current object.
    void stopImmediatePropagation() {
        stopsPropagation_ = true;
        stopsImmediately_ = true;
    }
    bool stopsPropagation() const { return stopsPropagation_; }
    bool stopsImmediatePropagation() const { return stopsImmediately_; }

    // Cancels the system's own reaction, such as leaving the game on the back key.
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    template <class T>
    T* as() {
        return dynamic_cast<T*>(this);
    }

private:
    friend class DisplayObject;
    std::string type_;
    std::any data_;
    bool bubbles_ = false;
    bool stopsPropagation_ = false;
    bool stopsImmediately_ = false;
    bool defaultPrevented_ = false;
    DisplayObject* target_ = nullptr;
    DisplayObject* currentTarget_ = nullptr;
};

// A key press or release, dispatched on the stage. The back key of phones arrives as kBackKey; on the
// desktop, Escape stands for it.
class KeyboardEvent : public Event {
public:
    static constexpr int kBackKey = 16777238;

    KeyboardEvent(std::string_view type, int keyCode, bool shift = false, bool ctrl = false)
        : Event(std::string(type), false), keyCode_(keyCode), shift_(shift), ctrl_(ctrl) {}
    int keyCode() const { return keyCode_; }
    bool shift() const { return shift_; }
    bool ctrl() const { return ctrl_; }

private:
    int keyCode_;
    bool shift_;
    bool ctrl_;
};

}  // namespace dugout
