// The prologue of a match: both clubs with crest, name, strength and formation, each club's best player,
// and a board with both line-ups and coaches; 1.5 seconds later the live match opens.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/pk/PKMain.h"
#include "platform/text/TextField.h"

namespace dugout {

class DelayedCall;
class Texture;

// One player token of the board: his quality, position and name.
class PKPostionItem : public Sprite {
public:
    void update(const PKPlayer& player);
    const PKPlayer* currentData() const { return current_ ? &*current_ : nullptr; }
    // The name as the plate shows it: whole when it fits, else its family name.
    static std::string plateName(const std::string& full);
    // The shirt of a quality colour ("pkinfoq_" + colour) from the board's own atlas, or none while it is out.
    static std::shared_ptr<Texture> shirt(int colour);

private:
    static constexpr float kPlateNameSize = 13;
    static constexpr double kPlateWidth = 76;
    std::optional<PKPlayer> current_;
    std::shared_ptr<TextField> position_;
    std::shared_ptr<TextField> name_;
};

// The board: a half pitch each, the eleven tokens by formation, and the coaches.
class PKPostionView : public Sprite {
public:
    using Slots = std::array<std::array<int, 2>, 11>;
    // The points of the slots of a side (home on the left) for a lineup type 1 to 3.
    static const Slots& slots(bool home, int lineupType);

    void update(int homeType, std::vector<PKPlayer>& home, int awayType, std::vector<PKPlayer>& away,
                const PKCoach& homeCoach, const PKCoach& awayCoach);
    const std::vector<std::shared_ptr<PKPostionItem>>& tokens() const { return tokens_; }

private:
    std::vector<std::shared_ptr<PKPostionItem>> tokens_;
};

class PKInfoView : public BaseView {
public:
    PKInfoView();
    // The club's best player among the first eleven sent: the highest strength, the earlier on a tie.
    static const PKPlayer* bestPlayer(const PKClub& club);

    std::shared_ptr<PKPostionView> board;
    bool filled() const { return filled_; }
    // The pictures it loads before it shows: logos, coaches' heads, best players' portraits.
    const std::vector<std::string>& images() const { return images_; }
    void close() override;

protected:
    void loadResourceOver() override;
    void initView() override;

private:
    void fill();
    void onImages(double ratio);
    std::vector<std::string> images_;
    void addClub(const PKClub& club, bool home);
    std::shared_ptr<DelayedCall> next_;
    bool filled_ = false;
};

}  // namespace dugout
