// The one error of the packer: a mistake in a resource source, reported as "file:line: message".
#pragma once

#include <stdexcept>
#include <string>

namespace dugout::pack {

class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message),
          file_(file),
          line_(line) {}

    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

}  // namespace dugout::pack
