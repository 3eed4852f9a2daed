// The team-creation screen, the first screen of a player without a team on the chosen server: three
// starters walk in under the floodlights, the player picks one and watches the welcome movie, names the
// club, and after the welcome line and the intro film the login goes on to load the new team.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class Image;
class InfoLayer;
class MovieClipL;
class NameAnimation;
class RexFilm;
class ShadowAnimation;
class TextField;
class TextInput;
class Tween;

class CreatRole : public BaseView {
public:
    static constexpr int TYPE_DORVIK = 0;
    static constexpr int TYPE_SALTREO = 1;
    static constexpr int TYPE_GULMORAN = 2;
    static constexpr std::size_t kMaxChars = 15;
    static constexpr int kEntryFrames = 43;
    static constexpr double kEntryFps = 30;

    // The name of a starter type, which prefixes all of its pictures.
    static std::string typeNmae(int type);
    // The entry animation's frames: 1 to 14, 14 held ten more times, then 15 to 33.
    static std::vector<std::shared_ptr<Texture>> getTextuesByType(int type);
    // The typed name as it is sent (spaces and emoji removed), or nothing when its length is refused.
    static std::optional<std::string> cleanName(const std::string& typed);

    CreatRole();
    void close() override;

    int selectedType() const { return _selectedType; }
    int step() const { return _step; }
    TextInput* nameField() const { return nameInput_.get(); }
    RexFilm* film() const { return film_.get(); }
    bool confirmEnabled() const;
    bool ringPlaying(int type) const;
    // The welcome line once the club is created; empty before.
    std::string welcomeText() const;

    void select(int type);
    // The confirm button: the starter chosen, or the typed name sent.
    void btnHandler();
    // The creation's success: the welcome line, the name bar's spin and the film.
    void onCreated();

protected:
    void initView() override;

private:
    void playerCard(int type);
    void onEntryEnded(int type);
    void onLastPlateEnded();
    void pulseConfirm();
    void playPlayerMove();
    void onPlayerArrived();
    void showNameInput();
    void creatTeamName();
    void showMeizi();
    void hideMeizi();
    void startGoldenCudgel();
    void playFilm();
    static bool filmWanted();
    void loadFilm();
    void onFilmLoaded(double progress);
    void randomName();
    void onNickName(const Value& reply);
    void onNickNameRefused(const Value& reply);
    void onStarTap(const Value& id);
    void onConfirmTap(const Value& id);
    void onRandomTap(const Value& id);

    int _selectedType = 0;
    bool anySelected_ = false;
    int _step = 1;
    std::string cleanedName_;

    std::shared_ptr<Image> bg_;
    std::shared_ptr<TextField> heading_;
    std::shared_ptr<Image> blueBar_, greenBar_, lamplight_;
    std::shared_ptr<Sprite> nameBar_;
    std::shared_ptr<Image> inputBg_;
    std::shared_ptr<TextInput> nameInput_;
    std::shared_ptr<ButtonL> random_, confirm_;
    std::array<std::shared_ptr<ButtonL>, 3> stars_;
    std::array<std::shared_ptr<Image>, 3> cigarettes_;
    std::array<std::shared_ptr<NameAnimation>, 3> plates_;
    std::array<std::shared_ptr<ShadowAnimation>, 3> rings_;
    std::array<std::shared_ptr<MovieClipL>, 3> entries_;
    std::shared_ptr<Image> formation_;
    std::shared_ptr<InfoLayer> welcome_;
    std::shared_ptr<RexFilm> film_;
    // The film's pictures are read while the welcome line shows; the film waits for them if need be.
    bool filmLoading_ = false, filmReady_ = false, filmDue_ = false;
};

}  // namespace dugout
