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

protected:
    void onDispose() override;

private:
    std::shared_ptr<Image> bg_, win_;
    std::shared_ptr<ImageL> logo_;
    std::shared_ptr<TextField> name_, cap_;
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
