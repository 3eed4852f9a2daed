#include "game/uiComponent/ResourceFileLoader.h"

#include "game/core/Config.h"
#include "platform/anim/Juggler.h"
#include "platform/assets/AssetManager.h"

namespace dugout {

void ResourceFileLoader::load(const std::string& url, const Callback<const Bytes&>& complete, const Callback<>& error) {
    // A resource URL is relative to the install folder unless it names a stored copy or a whole path.
    std::string path = Config::localPath(url.rfind("file://", 0) == 0 ? url.substr(7) : url);
    Juggler::main().delayCall(Callback<>::unowned([path, complete, error] {
                                  auto bytes = AssetManager::readFile(path);
                                  if (bytes)
                                      complete(*bytes);
                                  else
                                      error();
                              }),
                              0);
}

}  // namespace dugout
