// The start-up splash: three pictures centred on white, two seconds each, after which it removes itself.
// The launcher and the main module each show it from the start.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class Image;

class Logo : public Sprite {
public:
    static constexpr double kPictureSeconds = 2.0;

    // `bitmaps` is the folder that holds the pictures; width and height fill the screen.
    Logo(std::filesystem::path bitmaps, double width, double height);

    // Shows the first picture and starts the sequence; call once the splash is on the stage.
    void start();
    int pictureIndex() const { return index_; }

private:
    void showPicture();
    void next();
    std::filesystem::path bitmaps_;
    double width_;
    double height_;
    int index_ = -1;
    std::shared_ptr<Image> picture_;
};

}  // namespace dugout
