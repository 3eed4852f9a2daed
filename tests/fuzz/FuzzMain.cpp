// Runs a decoder's fuzzing target: once over each seed (the quick pass of every check), or, given
// --seconds, on mutations of the seeds until the time is up. A crash or a sanitizer's report stops the
// run; the input that caused it is written beside the working folder as crash-<target>-<n>.
//
//   fuzz_json [--seconds N] [--max-len BYTES] [--ext .png] SEED_FILE_OR_FOLDER...
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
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

// One to eight edits of the kinds that break decoders: flipped bits, boundary values, bytes inserted,
// removed and repeated, and pieces of another seed.
Bytes mutate(const Bytes& seed, const std::vector<Bytes>& corpus, std::mt19937_64& rng, std::size_t maxLen) {
    static const std::uint8_t kInteresting[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0xFE, 0x10, 0x40, '"', '\\', '{', '['};
    Bytes b = seed;
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); };
    int edits = 1 + static_cast<int>(rng() % 8);
    for (int i = 0; i < edits; ++i) {
        switch (rng() % 8) {
            case 0:
                if (!b.empty()) b[pick(b.size())] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
                break;
            case 1:
                if (!b.empty()) b[pick(b.size())] = kInteresting[pick(sizeof kInteresting)];
                break;
            case 2:
                if (!b.empty()) b[pick(b.size())] = static_cast<std::uint8_t>(rng());
                break;
            case 3: {
                std::size_t at = pick(b.size() + 1), n = 1 + pick(8);
                Bytes add(n);
                for (auto& c : add) c = static_cast<std::uint8_t>(rng());
                b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), add.begin(), add.end());
                break;
            }
            case 4:
                if (!b.empty()) {
                    std::size_t at = pick(b.size()), n = 1 + pick(std::min<std::size_t>(b.size() - at, 64));
                    b.erase(b.begin() + static_cast<std::ptrdiff_t>(at),
                            b.begin() + static_cast<std::ptrdiff_t>(at + n));
                }
                break;
            case 5:
                if (!b.empty()) {
                    std::size_t at = pick(b.size()), n = 1 + pick(std::min<std::size_t>(b.size() - at, 64));
                    Bytes piece(b.begin() + static_cast<std::ptrdiff_t>(at),
                                b.begin() + static_cast<std::ptrdiff_t>(at + n));
                    std::size_t to = pick(b.size() + 1);
                    b.insert(b.begin() + static_cast<std::ptrdiff_t>(to), piece.begin(), piece.end());
                }
                break;
            case 6: {
                const Bytes& other = corpus[pick(corpus.size())];
                if (other.empty()) break;
                std::size_t from = pick(other.size()), n = 1 + pick(std::min<std::size_t>(other.size() - from, 256));
                std::size_t to = pick(b.size() + 1);
                b.erase(b.begin() + static_cast<std::ptrdiff_t>(to),
                        b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), to + n)));
                b.insert(b.begin() + static_cast<std::ptrdiff_t>(to), other.begin() + static_cast<std::ptrdiff_t>(from),
                         other.begin() + static_cast<std::ptrdiff_t>(from + n));
                break;
            }
            default:
                // A 32-bit boundary value, either byte order: lengths and counts.
                if (b.size() >= 4) {
                    static const std::uint32_t kWords[] = {0,          1,          0x7FFFFFFF, 0x80000000,
                                                           0xFFFFFFFF, 0x1FFFFFFF, 0x10000};
                    std::uint32_t w = kWords[pick(std::size(kWords))];
                    std::size_t at = pick(b.size() - 3);
                    bool big = rng() & 1;
                    for (int k = 0; k < 4; ++k)
                        b[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(w >> (8 * (big ? 3 - k : k)));
                }
                break;
        }
    }
    if (b.size() > maxLen) b.resize(maxLen);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 0;
    std::size_t maxLen = 1 << 20;
    std::string ext;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (a == "--max-len" && i + 1 < argc)
            maxLen = static_cast<std::size_t>(std::atoll(argv[++i]));
        else if (a == "--ext" && i + 1 < argc)
            ext = argv[++i];
        else
            paths.push_back(a);
    }
    gCrashName = "crash-" + fs::path(argv[0]).filename().string();
    // The decoders report what they refuse; a million refusals would only slow the run.
    dugout::log::setLevel(dugout::log::Level::Off);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(writeCurrent);

    std::vector<Bytes> seeds = readSeeds(paths, ext, maxLen);
    if (seeds.empty()) {
        std::fprintf(stderr, "fuzz: no seeds found\n");
        return 2;
    }
    for (const auto& s : seeds) run(s);
    run({});
    std::printf("fuzz: %zu seeds read\n", seeds.size());
    if (seconds <= 0) return 0;

    std::mt19937_64 rng(std::random_device{}());
    std::vector<Bytes> corpus = seeds;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::uint64_t runs = 0;
    while (std::chrono::steady_clock::now() < end) {
        for (int i = 0; i < 64; ++i, ++runs) {
            Bytes input = mutate(corpus[static_cast<std::size_t>(rng() % corpus.size())], corpus, rng, maxLen);
            run(input);
            // Now and then a mutant joins the corpus, so that edits pile up over the run.
            if (rng() % 64 == 0 && corpus.size() < 4096) corpus.push_back(std::move(input));
        }
    }
    std::printf("fuzz: %llu inputs in %.0f s, no fault\n", static_cast<unsigned long long>(runs), seconds);
    return 0;
}
