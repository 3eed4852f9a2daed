// The arena's two row widgets: a rival's card in the carousel, and a line of the top list.
#pragma once

#include <memory>
#include <optional>

#include "game/modules/DataModules/AthleticsInfo.h"
#include "game/uiComponent/list/NBListItem.h"

namespace dugout {

class Image;
class ImageL;
class TextField;

class ArenaItem : public NBListItem {
public:
    static constexpr double WIDTH = 220, HEIGHT = 300;

    ArenaItem();
    // Shows the rival at its place in the carousel; the place chooses the card's colour.
    void update(const Rival& value, int at);
    // The card's background for its place.
    static const char* backgroundOf(int at);

    std::optional<Rival> data;
    int index = 0;
    bool winMarkShown() const;
    TextField& nameText() { return *name_; }
    TextField& capText() { return *cap_; }
    void placed(double offset, int gap, double drawnFrom, double drawnTo) override;
    // The part of the card left in sight by the card in front of it, in the card's own units.
    double shownFrom() const { return shownLo_; }
    double shownTo() const { return shownHi_; }

protected:
    void onDispose() override;

private:
    void layOut();

    std::shared_ptr<Image> bg_, win_;
    std::shared_ptr<ImageL> logo_;
    std::shared_ptr<TextField> name_, label_, cap_;
    double offset_ = 0, drawnFrom_ = -1e9, drawnTo_ = 1e9;
    int gap_ = 0;
    double shownLo_ = 0, shownHi_ = WIDTH;
};

class ArenaRankItem : public Sprite {
public:
    static constexpr double PITCH = 80;

    ArenaRankItem();
    void update(const Athletics& value);
    TextField& rankText() { return *rank_; }
    TextField& pointsText() { return *points_; }

private:
    std::shared_ptr<TextField> rank_, name_, points_, caption_;
};

}  // namespace dugout
