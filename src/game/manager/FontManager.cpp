/*
 * Turns a bitmap-font description and a frame of the main atlas into the registered game font. The
 * asynchronous path loads the description as text and ends in one of the two callbacks kept from
 * the request; the synchronous path takes both parts from the asset manager and answers with a
 * bool. Both meet in one helper, so they register under the same name and log failures alike.
 */
#include "game/manager/FontManager.h"

#include "game/core/Config.h"
#include "game/load/LoadManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/display/Texture.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/FontLibrary.h"

namespace dugout {
namespace {

bool registerFont(const std::string& xml, std::shared_ptr<Texture> page) {
    std::string why;
    auto font = BitmapFont::parse(xml, &why);
    // The tests run in this order so that a page is moved only into a font that parsed; a refused
    // page fails like a missing one, and nothing is registered.
    if (!font || !page || !font->setPage(0, std::move(page))) {
        log::missing("font", FontManager::fontName);
        if (!why.empty()) log::error("FontManager", "the bitmap font does not read: {}", why);
        return false;
    }
    FontLibrary::shared().registerBitmapFont(FontManager::fontName, font);
    return true;
}

}  // namespace

void FontManager::initFont(Callback<> callBack, Callback<> failed) {
    // The handlers receive only the file, so both callbacks wait in members until the load
    // answers.
    callBack_ = std::move(callBack);
    failed_ = std::move(failed);
    LoadManager::getInstance().loadFile(
        LoadManager::TYPE_TXT, resourceName, Config::getViewResourceUrlXML(resourceName),
        Callback<LoadFile&>(this, &FontManager::onXml), Callback<LoadFile&>(this, &FontManager::onError));
}

void FontManager::onXml(LoadFile& file) {
    xml_ = file.loadData ? file.loadData->text : std::string();
    // The page is a frame of the main atlas, loaded before the font: text then draws from the texture
    // that the frames and buttons around it draw from.
    if (!registerFont(xml_, AssetManager::main().getTexture(resourceName))) {
        failed_();
        return;
    }
    callBack_();
}

void FontManager::onError(LoadFile& file) {
    log::missing("font", file.fileUrl);
    log::error("FontManager", "the game font cannot be loaded from {}", file.fileUrl);
    failed_();
}

bool FontManager::registerBitmapFont() {
    auto& assets = AssetManager::main();
    auto xml = assets.getXml(resourceName);
    auto texture = assets.getTexture(resourceName);
    if (!xml || !texture) {
        log::missing("font", resourceName);
        return false;
    }
    return registerFont(*xml, texture);
}

}  // namespace dugout
