#include "game/uiComponent/ResourceFileLoader.h"

#include "platform/anim/Juggler.h"
#include "platform/assets/AssetManager.h"

namespace dugout {

void ResourceFileLoader::load(const std::string& url, const Callback<const Bytes&>& complete, const Callback<>& error) {
    std::string path = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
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
