// The few drawing calls the match's pictures share: a texture from the loaded atlases, an image of it,
// a frame list, and a text box.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace dugout::pkdraw {

// Null when no loaded atlas has the texture.
std::shared_ptr<Texture> texture(const std::string& name);
// An image of the texture (empty when it is missing), placed and added to `parent` when one is given.
std::shared_ptr<Image> image(DisplayObjectContainer* parent, const std::string& name, double x = 0, double y = 0);
std::vector<std::shared_ptr<Texture>> frames(const std::string& prefix);
// A clip of the frames, or null when there are none.
std::shared_ptr<MovieClip> clip(DisplayObjectContainer* parent, const std::string& prefix, double fps = 12);
std::shared_ptr<TextField> text(DisplayObjectContainer* parent, double x, double y, double w, double h,
                                const std::string& content, float size, std::uint32_t color = 0xFFFFFF,
                                bool bold = false, HAlign align = HAlign::Left);

// A button `w` × `h` on one of the kit's deep button pictures ("buttonImg1" …), stretched as a three-slice
// picture so that its round ends keep their shape, its label on the face, which stands in the picture's upper
// part. Placed and added to `parent` when one is given.
std::shared_ptr<Button> deepButton(DisplayObjectContainer* parent, const std::string& texture, const std::string& label,
                                   double x, double y, double w, double h, float size, std::uint32_t color);

// Queues the dynamic images (portraits "p_", crests "t_", coaches "c_head_") not loaded yet and loads them;
// `done` runs once they are in, at once when none was missing. A picture without a file is reported
// missing and counts as done.
void loadImages(const std::vector<std::string>& names, const Callback<double>& done);

}  // namespace dugout::pkdraw
