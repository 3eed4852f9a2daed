// Runs a decoder's fuzzing target once over each seed: the quick pass of every check. (`./check fuzz`
// links the same targets to the coverage-guided fuzzer instead.) A crash or a sanitizer's report stops
// the run; the input that caused it is written beside the working folder as crash-<target>-<n>.
//
//   fuzz_json [--max-len BYTES] [--ext .png] SEED_FILE_OR_FOLDER...
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

const Bytes* gCurrent = nullptr;
std::string gCrashName = "crash";

void writeCurrent() {
    if (!gCurrent) return;
    static int n = 0;
    std::string name = gCrashName + "-" + std::to_string(++n);
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(gCurrent->data()), static_cast<std::streamsize>(gCurrent->size()));
    std::fprintf(stderr, "fuzz: the input is in %s (%zu bytes)\n", name.c_str(), gCurrent->size());
}

// A target's own check (a round trip that fails) aborts: that input is left behind too.
void onAbort(int) {
    writeCurrent();
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

void run(const Bytes& input) {
    gCurrent = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    gCurrent = nullptr;
}

std::vector<Bytes> readSeeds(const std::vector<std::string>& paths, const std::string& ext, std::size_t maxLen) {
    std::vector<fs::path> files;
    for (const auto& p : paths) {
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            for (const auto& e : fs::recursive_directory_iterator(p, ec))
                if (e.is_regular_file() && (ext.empty() || e.path().extension() == ext)) files.push_back(e.path());
        } else if (fs::is_regular_file(p, ec)) {
            files.emplace_back(p);
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<Bytes> seeds;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        Bytes b{std::istreambuf_iterator<char>(in), {}};
        if (b.size() <= maxLen) seeds.push_back(std::move(b));
    }
    return seeds;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t maxLen = 1 << 20;
    std::string ext;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--max-len" && i + 1 < argc)
            maxLen = static_cast<std::size_t>(std::atoll(argv[++i]));
        else if (a == "--ext" && i + 1 < argc)
            ext = argv[++i];
        else
            paths.push_back(a);
    }
    gCrashName = "crash-" + fs::path(argv[0]).filename().string();
    LLVMFuzzerInitialize(&argc, &argv);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(writeCurrent);
    std::signal(SIGABRT, onAbort);

    std::vector<Bytes> seeds = readSeeds(paths, ext, maxLen);
    if (seeds.empty()) {
        std::fprintf(stderr, "fuzz: no seeds found\n");
        return 2;
    }
    for (const auto& s : seeds) run(s);
    run({});
    std::printf("fuzz: %zu seeds read\n", seeds.size());
    return 0;
}
