// A timeline effect played from its frame-data file: every frame gives each layer's place, scale,
// rotation, opacity and depth. The effect loads the file and its pictures, plays the frames over a fixed
// time, then removes everything, frees what it loaded and calls back, exactly once, also when a file is
// missing or damaged.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/data/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Texture.h"

namespace dugout {

class TextureAtlas;
class Tween;

class SWFeffect : public Object {
public:
    // A text layer's field takes every property given here under its own name ("text", "color", "size",
    // "bold").
    using TextEntry = Value;

    static std::shared_ptr<SWFeffect> create(const std::shared_ptr<DisplayObjectContainer>& parentSp,
                                             const std::string& dataUrl, std::vector<std::string> resourceUrlArr,
                                             double times = 2, bool loader = true, std::vector<std::string> imgArr = {},
                                             std::vector<TextEntry> textArr = {}, const Callback<>& callbak = {},
                                             std::vector<std::shared_ptr<DisplayObject>> sparr = {});

    // The file name of a URL without folder and extension; throws std::invalid_argument when it has none.
    static std::string getName(const std::string& url);

    void destroy();
    bool destroyed() const { return destroyed_; }
    bool playing() const { return layer_ != nullptr && !destroyed_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    int shownFrames() const { return next_; }
    Sprite* layer() const { return layer_.get(); }

private:
    void start();
    void requestFile(const std::string& url, bool atlas);
    void onFile(const std::string& url, bool atlas, const std::vector<std::uint8_t>& bytes);
    void done(bool atlasFile);
    void play();
    void showFrame();
    std::shared_ptr<DisplayObject> objectFor(const std::string& name, const Value::Array& values);
    std::shared_ptr<Texture> findTexture(const std::string& name) const;

    std::weak_ptr<DisplayObjectContainer> parent_;
    std::string dataUrl_;
    std::vector<std::string> resourceUrls_, imgArr_;
    std::vector<TextEntry> textArr_;
    std::vector<std::shared_ptr<DisplayObject>> sparr_;
    double times_ = 2;
    bool loader_ = true;
    Callback<> callback_;
    int pending_ = 0;
    int pendingAtlas_ = 0;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::vector<std::uint8_t>> atlasFiles_;
    std::map<std::string, std::shared_ptr<TextureAtlas>> atlases_;
    Value::Array frames_;
    std::shared_ptr<Sprite> layer_;
    std::map<std::string, std::shared_ptr<DisplayObject>> objects_;
    std::shared_ptr<Object> ticker_;
    int next_ = 0;
    bool destroyed_ = false;
    std::shared_ptr<SWFeffect> self_;
};

}  // namespace dugout
