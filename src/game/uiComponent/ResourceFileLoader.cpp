#include "game/uiComponent/ResourceFileLoader.h"

#include "game/core/Config.h"
#include "game/load/LoadManager.h"
#include "platform/anim/Juggler.h"
#include "platform/assets/AssetManager.h"

namespace dugout {

void ResourceFileLoader::load(const std::string& url, const Callback<const Bytes&>& complete, const Callback<>& error) {
    // A web address is downloaded by the shared load queue, with the HTTP client's checks (certificates,
    // size cap, idle time-out); its answer comes from a later frame.
    if (url.starts_with("http://") || url.starts_with("https://")) {
        LoadManager::getInstance().loadFile(LoadManager::TYPE_BYTE, url, url,
                                            Callback<LoadFile&>::unowned([complete, error](LoadFile& file) {
                                                if (file.loadData)
                                                    complete(file.loadData->bytes);
                                                else
                                                    error();
                                            }),
                                            Callback<LoadFile&>::unowned([error](LoadFile&) { error(); }));
        return;
    }
    // Anything else is a file of the install folder or a stored copy; an address that leads outside both
    // (another folder, "../", another scheme) reads nothing and fails like a missing file.
    std::string path = Config::localPath(url);
    Juggler::main().delayCall(Callback<>::unowned([path, complete, error] {
                                  auto bytes = path.empty() ? std::nullopt : AssetManager::readFile(path);
                                  if (bytes)
                                      complete(*bytes);
                                  else
                                      error();
                              }),
                              0);
}

}  // namespace dugout
