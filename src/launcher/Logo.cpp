#include "launcher/Logo.h"

#include <array>

#include "platform/anim/Juggler.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/io/Files.h"

namespace dugout {
namespace {
constexpr std::array<const char*, 3> kPictures = {"splashStudio.png", "splashLogo.png", "splashNotice.png"};
}

Logo::Logo(std::filesystem::path bitmaps, double width, double height)
    : bitmaps_(std::move(bitmaps)), width_(width), height_(height) {
    addChild(std::make_shared<Quad>(width, height, 0xFFFFFF));
}

void Logo::start() {
    index_ = 0;
    showPicture();
    Juggler::main().delayCall(Callback<>(this, &Logo::next), kPictureSeconds, static_cast<int>(kPictures.size()));
}

void Logo::showPicture() {
    if (picture_) {
        picture_->removeFromParent(true);  // each switch frees the previous picture
        picture_.reset();
    }
    if (index_ < 0 || index_ >= static_cast<int>(kPictures.size())) return;
    auto path = bitmaps_ / kPictures[static_cast<std::size_t>(index_)];
    auto bytes = files::read(path);
    std::string error;
    auto texture = bytes ? Texture::fromBytes(*bytes, &error) : nullptr;
    if (!texture) {
        log::missing("texture", path.string());
        return;
    }
    picture_ = std::make_shared<Image>(texture);
    // Centred, each offset halved by a shift as the pictures are placed.
    picture_->setPosition(static_cast<int>(width_ - picture_->width()) >> 1,
                          static_cast<int>(height_ - picture_->height()) >> 1);
    addChild(picture_);
}

void Logo::next() {
    ++index_;
    if (index_ < static_cast<int>(kPictures.size())) {
        showPicture();
        return;
    }
    showPicture();  // frees the last picture
    removeChildren(0, -1, true);
    removeFromParent(true);
}

}  // namespace dugout
