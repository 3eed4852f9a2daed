// Every font the game draws with: the bitmap fonts registered by name, and the device fonts found through
// the system's font configuration. Noto Sans CJK SC stands in for every named device font, except the
// display lettering face (Smiley Sans, also asked for as "得意黑"), and a character that no named face has
// is looked for in any installed font.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/text/BitmapFont.h"
#include "platform/text/FontFace.h"
#include "platform/text/GlyphAtlas.h"

namespace dugout {

class FontLibrary final : public FontResolver {
public:
    // The font name that text fields use unless told otherwise: the game's own bitmap font.
    static constexpr const char* kDefaultFont = "SimHei";

    FontLibrary();
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The library that text fields draw with.
    static FontLibrary& shared();

    // Registers a bitmap font under a name, replacing any font of that name.
    void registerBitmapFont(const std::string& name, std::shared_ptr<BitmapFont> font);
    void unregisterBitmapFont(const std::string& name);
    std::shared_ptr<BitmapFont> bitmapFont(const std::string& name) const;
    // Rises whenever the set of fonts changes, so that texts laid out before lay out again.
    std::uint64_t revision() const;

    // A registered bitmap font, else the device font for the name (the empty name is the default one).
    FontFace* face(const std::string& name, bool bold) override;
    FontFace* fallback(char32_t c, bool bold) override;
    GlyphAtlas& atlas();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dugout
