/*
 * Turns an XML atlas description and its picture into named textures, each covering a region of
 * that one picture. AssetManager first asks imagePath which picture a description needs, then
 * hands both to parse, which checks each entry and stores the good ones through add. Lookups
 * afterwards read the same name-ordered frames, singly or by prefix.
 */
#include "platform/assets/TextureAtlas.h"

#include <pugixml.hpp>

#include <cmath>

#include "platform/core/Log.h"

namespace dugout {

namespace {
bool finite(double v) {
    return std::isfinite(v);
}
}  // namespace

// Empty for damaged XML, another root element or a missing attribute alike; AssetManager::loadItem
// then keeps the document as plain XML.
std::string TextureAtlas::imagePath(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return {};
    return doc.child("TextureAtlas").attribute("imagePath").as_string();
}

std::shared_ptr<TextureAtlas> TextureAtlas::parse(std::shared_ptr<Texture> picture, std::string_view xml,
                                                  std::string* error) {
    auto fail = [&](std::string why) -> std::shared_ptr<TextureAtlas> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (!picture) return fail("an atlas needs its picture");
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) return fail(std::string("damaged atlas description: ") + parsed.description());
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) return fail("an atlas description must start with <TextureAtlas>");

    auto atlas = std::make_shared<TextureAtlas>(picture);
    const double pw = picture->width(), ph = picture->height();
    for (pugi::xml_node sub : root.children("SubTexture")) {
        // Counts the frames stored so far, so entries left out or sharing a name do not use up the
        // limit. Passing it fails the whole atlas, whereas a bad region costs only its own entry.
        if (atlas->frames_.size() >= kMaxFrames) return fail("an atlas holds too many frames");
        std::string name = sub.attribute("name").as_string();
        Rectangle r{sub.attribute("x").as_double(), sub.attribute("y").as_double(), sub.attribute("width").as_double(),
                    sub.attribute("height").as_double()};
        // Absent attributes read as 0. The finite tests are needed because NaN compares false with
        // everything and would pass the range tests. Touching the edge is allowed: in a picture
        // 100 wide, x 90 with width 10 stays, width 11 is left out.
        if (name.empty() || !finite(r.x) || !finite(r.y) || !finite(r.width) || !finite(r.height) || r.x < 0 ||
            r.y < 0 || r.width < 0 || r.height < 0 || r.right() > pw || r.bottom() > ph) {
            log::warn("assets", "atlas frame '{}' lies outside its {} x {} picture; left out", name, pw, ph);
            continue;
        }
        std::optional<Rectangle> frame;
        if (sub.attribute("frameWidth") && sub.attribute("frameHeight")) {
            Rectangle f{sub.attribute("frameX").as_double(), sub.attribute("frameY").as_double(),
                        sub.attribute("frameWidth").as_double(), sub.attribute("frameHeight").as_double()};
            // An unusable frame is dropped but its region is still added. The offsets may be
            // negative.
            if (finite(f.x) && finite(f.y) && finite(f.width) && finite(f.height) && f.width > 0 && f.height > 0)
                frame = f;
        }
        atlas->add(name, r, frame, sub.attribute("rotated").as_bool());
    }
    return atlas;
}

void TextureAtlas::add(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame, bool rotated) {
    // A repeated name replaces the earlier frame.
    frames_[name] = Texture::fromTexture(picture_, region, frame, rotated);
}

std::shared_ptr<Texture> TextureAtlas::texture(std::string_view name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::textures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    // Names sharing a prefix lie together in the sorted map, so the walk stops at the first that
    // differs.
    for (auto it = frames_.lower_bound(prefix); it != frames_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    return out;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = frames_.lower_bound(prefix); it != frames_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

}  // namespace dugout
