// Without libFuzzer: replays every file of the seed corpus, then feeds
// random mutations of the seeds (bit flips, byte changes, cuts, repeats and
// splices) for the given number of seconds, with a fixed seed so a failure
// reproduces. A crash or a sanitizer report ends the process.
//   fuzz_<target> [--seconds N] [--seed S] <corpus folder>...
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace {

using Bytes = std::string;

// The bytes are passed with their length, so zero bytes inside an input do not end it.
void Feed(const Bytes& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Applies one to eight random changes to a copy of a seed. The seeds must not be empty, which main
// makes sure of.
Bytes Mutate(const std::vector<Bytes>& seeds, std::mt19937& random) {
    auto pick = [&random](std::size_t n) {
        // Gives 0 to n - 1. Zero is handled apart, because n - 1 would wrap round to the largest
        // value.
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    Bytes out = seeds[pick(seeds.size())];
    const int changes = 1 + static_cast<int>(pick(8));
    for (int c = 0; c < changes; ++c) {
        // May equal the size, so that insertions can also go at the end; the cases that need a
        // byte at this place check for it.
        const std::size_t at = pick(out.size() + 1);
        switch (pick(7)) {
        case 0:
            if (!out.empty()) out[pick(out.size())] ^= static_cast<char>(1u << pick(8));
            break;
        case 1:
            if (!out.empty()) out[pick(out.size())] = static_cast<char>(pick(256));
            break;
        case 2:
            // One of 20 characters common in JSON; the index stops at 19, before the string's
            // closing zero.
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(at),
                       static_cast<char>("{}[]\",:0123456789e-."[pick(20)]));
            break;
        case 3:
            // Removes 1 to 64 bytes, limited to what is left after the position.
            if (at < out.size()) out.erase(at, 1 + pick(std::min<std::size_t>(64, out.size() - at)));
            break;
        // Only ever shortens, possibly to nothing.
        case 4: out.resize(at); break;
        case 5:
            // Doubles a run of 1 to 32 bytes in place.
            if (at < out.size()) out.insert(at, out.substr(at, 1 + pick(std::min<std::size_t>(32, out.size() - at))));
            break;
        default: {
            const Bytes& other = seeds[pick(seeds.size())];
            const std::size_t from = pick(other.size() + 1);
            // The piece may be empty or reach the end of the other seed.
            out.insert(at, other.substr(from, pick(other.size() - from + 1)));
        }
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 2.0;
    unsigned seed = 1;
    std::vector<Bytes> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option counts only with a value after it, which keeps the read of the next argument
        // in range.
        if (arg == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc)
            seed = static_cast<unsigned>(std::atoi(argv[++i]));
        else
            for (const auto& entry : std::filesystem::directory_iterator(arg)) {
                // Binary mode keeps line endings and other bytes as they are on disk.
                std::ifstream in(entry.path(), std::ios::binary);
                seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "usage: %s [--seconds N] [--seed S] <corpus folder>...\n", argv[0]);
        return 2;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    // Known inputs go first, so a failure in the corpus shows before random ones.
    for (const Bytes& s : seeds) Feed(s);
    // The generator draws the same sequence for the same seed; the time limit only decides how far
    // it gets, provided the corpus is read in the same order.
    std::mt19937 random(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long runs = 0;
    // The clock is checked between inputs, so a slow one can overrun the limit.
    while (std::chrono::steady_clock::now() < end) {
        Feed(Mutate(seeds, random));
        ++runs;
    }
    std::printf("%zu seeds and %ld mutations ran\n", seeds.size(), runs);
    return 0;
}
