// A texture atlas: one picture holding many named frames, described by XML:
//
//   <TextureAtlas imagePath="buttons.png">
//     <SubTexture name="ok" x="0" y="0" width="120" height="48"/>
//     <SubTexture name="star_01" x="120" y="0" width="30" height="32"
//                 frameX="-2" frameY="-1" frameWidth="34" frameHeight="34"/>
//     <SubTexture name="tall" x="150" y="0" width="40" height="20" rotated="true"/>
//   </TextureAtlas>
//
// x, y, width, height give the stored region in the picture's pixels. frameX, frameY (zero or negative),
// frameWidth and frameHeight give the untrimmed picture's box relative to the region, for frames whose
// transparent margins were cut away. rotated="true" means the region holds the picture turned 90 degrees
// clockwise, so width and height are those of the stored, turned region.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"

namespace dugout {

class TextureAtlas {
public:
    static constexpr std::size_t kMaxFrames = 65536;

    // Parses the description against its picture. A damaged description gives nothing and says why;
    // a frame that lies outside the picture is left out with a warning.
    static std::shared_ptr<TextureAtlas> parse(std::shared_ptr<Texture> picture, std::string_view xml,
                                               std::string* error = nullptr);
    // The imagePath of a description, without parsing the frames; empty if there is none.
    static std::string imagePath(std::string_view xml);

    explicit TextureAtlas(std::shared_ptr<Texture> picture) : picture_(std::move(picture)) {}

    // Null for a name it does not hold.
    std::shared_ptr<Texture> texture(std::string_view name) const;
    // Every frame whose name starts with `prefix`, ordered by name (frame_1, frame_2, ...).
    std::vector<std::shared_ptr<Texture>> textures(std::string_view prefix = {}) const;
    std::vector<std::string> names(std::string_view prefix = {}) const;
    std::size_t size() const { return frames_.size(); }
    const std::shared_ptr<Texture>& picture() const { return picture_; }

    void add(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame = std::nullopt,
             bool rotated = false);

private:
    std::shared_ptr<Texture> picture_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> frames_;
};

}  // namespace dugout
