// The picture of one owned player card, as every screen that lists cards shows it: the quality face, the
// portrait, the club crest, the stars, a big number (strength, experience or price), the position plate,
// the equipment worn, the break-through frame, name, level, the main-force badge and a selection mark.
// The card's art is 304 x 478; screens show it scaled down.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/newPlayerPanel/EquipmentPanel.h"
#include "game/uiComponent/newPlayerPanel/StarStarBar.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class NewPlayerCardPanel : public BaseSprint {
    struct Token {};

public:
    // What the big number shows.
    static constexpr std::string_view TYPE_CAP = "TYPE_CAP";
    static constexpr std::string_view TYPE_EXP = "TYPE_EXP";
    static constexpr std::string_view TYPE_MONEY = "TYPE_MONEY";
    static constexpr double CARD_W = 304, CARD_H = 478;
    // How far the main-force badge stands out past the card's left edge.
    static constexpr double BADGE_OVERHANG = 20;
    static constexpr double NAME_W = 210;     // the name's box, from x 80 to inside the frame
    static constexpr double kNameInset = 14;  // a long name's box on a small card, from the frame's inside

    // The only way to make a card. Nothing is pooled here: lists that page through many cards keep their
    // own spares and clear() them between players.
    static std::shared_ptr<NewPlayerCardPanel> borrow();
    explicit NewPlayerCardPanel(Token);

    const std::shared_ptr<DataModules::TeamPlayer>& teamPlayer() const { return player_; }
    // Strength, or experience for a baby card; null shows the empty card.
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> value);
    // A baby card asked for in TYPE_CAP is shown in TYPE_EXP. Without loadPortarit the portrait keeps
    // what it shows.
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> value, bool loadPortarit,
                       std::string_view type = TYPE_CAP);
    void showInfoByType(std::string_view type);
    const std::string& infoType() const { return type_; }

    void showMiddleExp();
    void hideMiddleExp();
    void showAllMatchChipsInfo();
    void hideAllMatchChipsInfo();

    void select();
    void unSelect();
    bool isSelected() const { return selected_; }

    // Frees the portrait and crest textures but keeps the card, for a flip that shows it again later.
    void disposePortraitTexture();
    // Back to a reusable state: textures released, unselected, scale and alpha 1.
    void clear();

    // How a number is written in the experience and price modes: 15000 reads 15K.
    static std::string shortNumber(int value);

    // The parts, for the screens that place things by them and for tests.
    Image& background() { return *bg_; }
    Image& emptyCard() { return *null_; }
    Image& breakFrame() { return *breakFrame_; }
    Image& positionPlate() { return *posBg_; }
    Image& capIcon() { return *capIcon_; }
    Image& expIcon() { return *expIcon_; }
    Image& moneyIcon() { return *moneyIcon_; }
    Image& mainForce() { return *mainForce_; }
    Image& selectedMark() { return *selectMark_; }
    Sprite& number() { return *number_; }
    const std::string& numberText() const { return numberText_; }
    StarStarBar& stars() { return *stars_; }
    EquipmentPanel& equipment() { return *equips_; }
    ImageL& portrait() { return *portrait_; }
    ImageL& logo() { return *logo_; }
    // A card drawn small keeps its level at a size that reads on the stage. One so small that its name would
    // not read (a thumbnail) shows in its plate only the level, without the name or the worn-pieces strip; the
    // name is for the screen around it to give. Between the two, a name too long to read right of the crest
    // takes the plate's width in the crest's place; the strength digits grow with the level.
    void render(Painter& painter) override;
    bool isThumbnail() const { return thumbnail_; }
    TextField& nameText() { return *name_; }
    TextField& levelText() { return *level_; }
    // Null until first shown.
    Sprite* expBand() { return expBand_.get(); }
    TextField* expBandText() { return expText_.get(); }
    Sprite* chipBand() { return chipBand_.get(); }
    TextField* chipBandText() { return chipText_.get(); }

protected:
    void onDispose() override;

private:
    void build();
    void refreshArt();
    void setNumber(int value, const std::string& prefix, bool shorten);
    void placeIcon(Image& icon);
    std::string logoName() const;

    std::shared_ptr<DataModules::TeamPlayer> player_;
    std::string type_ = std::string(TYPE_CAP);
    bool selected_ = false;

    std::shared_ptr<Image> bg_, goldFrame_, breakFrame_, posBg_, capIcon_, expIcon_, moneyIcon_, mainForce_, null_,
        selectMark_;
    std::shared_ptr<Sprite> portraitHolder_, number_;
    std::string numberText_;
    std::shared_ptr<ImageL> portrait_, logo_;
    std::shared_ptr<StarStarBar> stars_;
    std::shared_ptr<EquipmentPanel> equips_;
    std::shared_ptr<TextField> name_, level_;
    void fitTexts(double drawn);
    double fittedScale_ = 1;  // the drawn scale the name and level were last fitted to
    double fittedSize_ = 32;  // the level's size then
    std::string fittedName_;  // and the name
    double nameShrink_ = 1;   // the scale the name takes in its box beside the crest
    bool wideName_ = false;   // the name takes the plate's width
    bool thumbnail_ = false;
    std::shared_ptr<Sprite> expBand_, chipBand_;
    std::shared_ptr<TextField> expText_, chipText_;
};

}  // namespace dugout
