// The best player's card on the main face: his portrait, name, quality badge with his position and his
// strength, with the tips that equipment can be put on or a fragment stack composed. A tap leads to the
// squad; the face turns the tap off while the squad is locked.
#pragma once

#include <memory>

#include "game/core/BaseView.h"

namespace dugout {

namespace DataModules {
class TeamPlayer;
}
class Image;
class ImageL;
class TextField;
class TipsSp;

class BestPlayerSP : public BaseSprint {
public:
    static constexpr double kWidth = 209, kHeight = 460;

    // A null card gives the empty panel: the card face and nothing on it.
    static std::shared_ptr<BestPlayerSP> create(std::shared_ptr<DataModules::TeamPlayer> card);

    const std::shared_ptr<DataModules::TeamPlayer>& teamplayer() const { return teamplayer_; }
    bool showsEquipTip() const;
    bool showsChipTip() const;
    const Sprite* equipTip() const { return equipTip_.get(); }
    const Sprite* chipTip() const { return chipTip_.get(); }
    // The y on the panel below which the portrait shows only his shirt.
    static double chinY();
    TextField* nameText() const { return name_.get(); }
    TextField* capText() const { return cap_.get(); }
    Image* badge() const { return badge_.get(); }

protected:
    void onDispose() override;

private:
    void init(const std::shared_ptr<DataModules::TeamPlayer>& card);
    std::shared_ptr<Sprite> addTip(double y, const std::string& text);

    std::shared_ptr<DataModules::TeamPlayer> teamplayer_;
    std::shared_ptr<ImageL> portrait_;
    std::shared_ptr<TextField> name_, cap_, pos_;
    std::shared_ptr<Image> badge_;
    std::shared_ptr<Sprite> equipTip_, chipTip_;
};

}  // namespace dugout
