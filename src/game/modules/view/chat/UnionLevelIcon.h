// The union badge of the chat panel: the picture of the union's level, the union's abbreviation written
// on it. Levels above seven share the seventh's picture.
#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class Image;
class TextField;

class UnionLevelIcon : public Sprite {
public:
    static constexpr int kTopPicture = 7;
    static std::shared_ptr<UnionLevelIcon> create();
    // The picture a union level shows.
    static std::string pictureOf(int grade);

    void update(int grade, const std::string& unionAbbreviation);
    const std::string& picture() const { return picture_; }

private:
    std::shared_ptr<Image> image_;
    std::shared_ptr<TextField> text_;
    std::string picture_;
};

}  // namespace dugout
