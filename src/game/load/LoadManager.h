// The shared load queue for single files outside the screens' atlases: the language file and tables at
// start-up, the bitmap font, full-screen movies, images by address, particle and effect files.
//
// It runs one display load (image or movie) and one data load (text or bytes) at a time, each kind in
// first-in first-out order. When a load ends, every request still waiting for the same address gets the
// same result, so equal addresses cost one load. Movies run as code inside the client, so a movie is
// loaded only from the installation or from a stored copy whose signature verifies.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/load/LoadFile.h"
#include "platform/core/Object.h"

namespace dugout {

class HttpClient;
class UrlLoader;

class LoadManager : public Object {
public:
    static constexpr int TYPE_IMG = 1;
    static constexpr int TYPE_SWF = 2;
    static constexpr int TYPE_TXT = 3;
    static constexpr int TYPE_BYTE = 4;

    static LoadManager& getInstance();

    explicit LoadManager(int displaySlots = 1, int dataSlots = 1);
    ~LoadManager() override;

    // Queues one request; a kind other than 1 to 4 is dropped without a call back. `isFirst` puts it at
    // the head of its list; it never interrupts a running load.
    void loadFile(int type, const std::string& fileName, const std::string& fileUrl, Callback<LoadFile&> complete,
                  Callback<LoadFile&> error = {}, Callback<std::uint64_t, std::uint64_t> progress = {},
                  bool isFirst = false);

    // The load kind by the file name's own extension (case-sensitive): 1 jpg/png, 2 swf, 4 atf/binary,
    // 3 any other, 0 without one. Only the last component's extension counts, not every dot of the
    // address: a web host or a folder with a dot in its name ("/home/a.b/...") would otherwise make a
    // request of kind 0, which is dropped without any callback.
    static int getFileType(const std::string& url);

    std::size_t waiting() const { return displayList_.size() + dataList_.size(); }
    bool busy() const;

private:
    struct Slot {
        bool isLoading = false;
        std::shared_ptr<LoadFile> loadFile;
        std::uint64_t loadId = 0;
    };
    using List = std::deque<std::shared_ptr<LoadFile>>;

    void startNext(bool display);
    void startOn(Slot& slot, bool display, std::shared_ptr<LoadFile> request);
    void onLoaded(bool display, std::size_t slotIndex, std::uint64_t loadId, const std::vector<std::uint8_t>& bytes);
    void onFailed(bool display, std::size_t slotIndex, std::uint64_t loadId, const std::string& why);
    void complete(bool display, std::size_t slotIndex, std::shared_ptr<const LoadData> data);
    void fail(bool display, std::size_t slotIndex);
    std::shared_ptr<const LoadData> decode(const LoadFile& request, const std::vector<std::uint8_t>& bytes,
                                           std::string& why) const;

    List displayList_;
    List dataList_;
    std::vector<Slot> displaySlots_;
    std::vector<Slot> dataSlots_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<UrlLoader> loader_;
};

}  // namespace dugout
