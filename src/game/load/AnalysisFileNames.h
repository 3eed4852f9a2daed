// The asset-update list: every file the resource server holds, with its modification time and size.
//
// Records are separated by "&", fields by "|": name, modification time in milliseconds since 1970, size
// in bytes. The first record with an empty name, time or size ends the list; a record with fewer than
// three fields is skipped, since its size could never be tested.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dugout {

class AnalysisFileNames {
public:
    static constexpr const char* FILE_NAMES = "fileNames.txt";
    static constexpr const char* MAIN_SWF_NAME = "AphoneGame.swf";
    static constexpr const char* MAIN_SWF_STORAGE_PATH = "assetsAndroid/mainSwf";

    void analysisFileNames(std::string_view text);
    std::vector<std::string> getFileNames() const;
    // The listed fields as numbers; 0 for a name not listed or a field that is not a number.
    std::int64_t getModificationDate(const std::string& name) const;
    std::int64_t getFileSize(const std::string& name) const;
    bool has(const std::string& name) const { return files_.count(name) != 0; }
    // Whether the file exists with the listed size.
    bool isTheFile(const std::filesystem::path& file, const std::string& name) const;

private:
    std::map<std::string, std::pair<std::string, std::string>> files_;
};

}  // namespace dugout
