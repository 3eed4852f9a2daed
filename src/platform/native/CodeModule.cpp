#include "platform/native/CodeModule.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dugout {

CodeModule::~CodeModule() {
    // The handle stays open: the module's code may still be on the stack of whoever called into it,
    // and its static objects are torn down at exit. So does its in-memory file: the loader knows the module
    // by its /proc/self/fd path, and a later module given the same descriptor number would otherwise be
    // handed this one's handle.
}

std::unique_ptr<CodeModule> CodeModule::load(std::span<const std::uint8_t> bytes, const std::string& name,
                                             std::string* error) {
    int fd = ::memfd_create(name.c_str(), MFD_CLOEXEC);
    if (fd < 0) {
        if (error) *error = std::string("cannot make an in-memory file: ") + std::strerror(errno);
        return nullptr;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (error) *error = std::string("cannot write the module: ") + std::strerror(errno);
            ::close(fd);
            return nullptr;
        }
        written += static_cast<std::size_t>(n);
    }
    std::string path = "/proc/self/fd/" + std::to_string(fd);
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (error) *error = std::string("the loader refused the module: ") + ::dlerror();
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<CodeModule>(new CodeModule(handle, fd));
}

void* CodeModule::symbol(const char* name) const {
    return ::dlsym(handle_, name);
}

}  // namespace dugout
