// Game code loaded into the running process from bytes in memory.
//
// The bytes are handed to the dynamic loader through an anonymous in-memory file, so the code that runs
// is exactly the code that was checked, even if the file it came from changes in between.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace dugout {

class CodeModule {
public:
    ~CodeModule();
    CodeModule(const CodeModule&) = delete;
    CodeModule& operator=(const CodeModule&) = delete;

    // Loads the shared library in `bytes`; null with `error` set when the loader refuses it.
    static std::unique_ptr<CodeModule> load(std::span<const std::uint8_t> bytes, const std::string& name,
                                            std::string* error);

    // The address of an exported symbol, or null.
    void* symbol(const char* name) const;

    template <class F>
    F* function(const char* name) const {
        return reinterpret_cast<F*>(symbol(name));
    }

private:
    explicit CodeModule(void* handle, int fd) : handle_(handle), fd_(fd) {}
    void* handle_;
    int fd_;
};

}  // namespace dugout
