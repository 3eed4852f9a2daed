// A club on the cross-server ladder: its crest, band label, name, server, strength and points. On the
// ladder screen a row above the player challenges that club when tapped; the ranking screens show rows
// that take no tap.
#pragma once

#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/BattleNet.h"

namespace dugout {

class Image;
class ImageL;
class TextField;

class KFRankItem : public BaseSprint {
public:
    static constexpr double WIDTH = 600, HEIGHT = 76;
    static constexpr const char* HIDDEN_CAP = "?????";
    static constexpr const char* ONLY_ABOVE = "只能挑战比自己排名高的球队！";
    static inline const char* const kfttxtarr[] = {"超级", "甲级", "乙级", "丙级", "丁级", "新手", "本服"};

    KFRankItem();
    // Shows `data`; `index` is the owner's band, for the plain background.
    void update(int index, const std::shared_ptr<BattleNetTeam>& data, bool canClick = true);
    void click();

    // The band of a rank: 0 up to 1000 (and for 0 or less), then one a thousand, 5 past 5000.
    static int bandOf(int rank);
    // The number after the band's name.
    static int numberInBand(int rank);
    // "超级 25" and the like, or "本服 3" for an own-server place.
    static std::string labelOf(int rank);

    std::shared_ptr<BattleNetTeam> currentData;
    bool isCurrentServer = false;
    TextField& label() { return *label_; }
    TextField& capText() { return *cap_; }
    TextField& nameText() { return *name_; }
    TextField& serverText() { return *server_; }
    const std::string& background() const { return bgName_; }
    bool takesTaps() const { return openScale() < 1; }

protected:
    void onDispose() override;

private:
    std::shared_ptr<Image> bg_;
    std::shared_ptr<ImageL> logo_;
    std::shared_ptr<TextField> label_, name_, server_, cap_, point_;
    std::string bgName_;
};

}  // namespace dugout
