// The stage list of one circuit type: a carousel of its stages, the circuit's progress and stars, the
// club's strength and stamina, the first club to clear the centred stage and the plays left today. A tap
// on an open stage passes the daily limit, the main-mission reminder and the stamina, then opens the
// challenge dialog over the list.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "platform/data/Value.h"

namespace dugout {

class CircuitItem;
class Image;
class ImageL;
class NBList;
class NBListItem;
class TextField;
class Tween;

class CircuitView : public BaseView {
public:
    CircuitView();

    NBList* list() const { return list_.get(); }
    CircuitItem* centredItem() const { return centred_; }
    TextField* progressText() const { return progress_.get(); }
    TextField* starText() const { return stars_.get(); }
    TextField* playsLeftText() const { return playsLeft_.get(); }
    TextField* firstClearText() const { return firstName_.get(); }
    TextField* nameText() const { return name_.get(); }
    const std::string& iconName() const { return icon_; }
    bool highlightPulsing() const;

    void close() override;

protected:
    void initView() override;

private:
    void fill(const EventPayload&);
    void onSelect(NBListItem& item);
    void onTap(NBListItem& item);
    void onMove();
    void stopHighlight();
    void onBottom(const Value& id);

    std::shared_ptr<NBList> list_;
    CircuitItem* centred_ = nullptr;
    std::shared_ptr<TextField> progress_, stars_, cap_, name_, playsLeft_, firstName_, firstLabel_;
    std::shared_ptr<Image> typeIcon_, highlight_;
    std::shared_ptr<ImageL> firstLogo_;
    std::shared_ptr<Tween> pulse_;
    StaminaTexts stamina_;
    std::string icon_;
    bool listening_ = false;
};

}  // namespace dugout
