/*
 * Times the conversions between a Solution and its stored text, in both directions, on a large
 * generated recording and on the largest shipped file. Separate benchmarks cover the JSON step
 * alone, the full compressed path and decompression alone, so their times can be compared to see
 * where the work goes. Inputs are prepared before each timed loop.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <benchmark/benchmark.h>

#include "core/solution/SolutionCodec.h"
#include "core/solution/SolutionJson.h"
#include "core/solution/StringCompressor.h"

namespace {

// A long recording: 3,000 step frames over 30 sections, five miners and three
// props moving in each step, plus a finger path per section.
Solution LargeSolution() {
    constexpr int kSections = 30;
    constexpr int kFramesPerSection = 100;
    Solution solution;
    for (int s = 0; s < kSections; ++s) {
        SolutionSection section;
        for (int f = 0; f < kFramesPerSection; ++f) {
            // Time runs on across sections at 0.02 a frame: section 29, frame 99 is frame 2999, so
            // t = 59.98. The positions and angles derived from it therefore differ from frame to
            // frame instead of repeating one block of text.
            const float t = static_cast<float>(s * kFramesPerSection + f) * 0.02f;
            SolutionPlaybackFrame frame;
            for (int m = 0; m < 5; ++m) {
                // The last argument cycles through 0 to 5 with the frame, while props below keep
                // 0. With five miners and three props a frame holds 8 items, 24,000 in the whole
                // recording.
                frame.pList.emplace_back(PlaybackItem::miner, m, glm::vec2(t * 1.3f - m, 4.0f - t * 0.1f), t * 10.0f,
                                         PlaybackAction::Default, f % 6);
            }
            for (int o = 0; o < 3; ++o) {
                frame.pList.emplace_back(PlaybackItem::obstacle, o, glm::vec2(o * 2.5f, -t), t * 45.0f,
                                         PlaybackAction::Default, 0);
            }
            section.playbackFrames.push_back(std::move(frame));
        }
        for (int d = 0; d < 40; ++d) {
            // A straight path: x goes from -2.0 to 2.29 over the 40 points, and y is fixed within
            // a section, rising 0.3 with each one.
            section.dragList.emplace_back(glm::vec2(d * 0.11f - 2.0f, s * 0.3f));
        }
        solution.sectionList.push_back(std::move(section));
    }
    return solution;
}

void BM_SolutionToJson(benchmark::State& state) {
    const Solution solution = LargeSolution();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolutionJson::ToJson(solution));
    }
}

void BM_SolutionFromJson(benchmark::State& state) {
    const std::string json = SolutionJson::ToJson(LargeSolution());
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolutionJson::FromJson(json));
    }
    // Throughput is measured in bytes of uncompressed JSON, the same text parsed in every
    // iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}

void BM_SolutionEncodeCompressed(benchmark::State& state) {
    const Solution solution = LargeSolution();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolutionCodec::EncodeCompressed(solution));
    }
}

void BM_SolutionDecodeCompressed(benchmark::State& state) {
    const std::string text = SolutionCodec::EncodeCompressed(LargeSolution());
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolutionCodec::DecodeSolutionFromJsonString(text));
    }
    // A plain counter, not a rate: it reports the length of the compressed input beside the time.
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

// The gzip and Base64 layers alone, to show the share of the JSON work.
void BM_SolutionDecompressStringOnly(benchmark::State& state) {
    const std::string text = StringCompressor::CompressString(SolutionJson::ToJson(LargeSolution()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(StringCompressor::DecompressString(text));
    }
}

// The largest solution the game ships, as stored (compressed text).
std::string LargestShippedSolutionText() {
    std::filesystem::path largest;
    // SANDPATH_SOURCE_TREE has to be a string literal macro, since it is joined to the path by
    // literal concatenation. The empty check accepts the first entry before any size is compared,
    // and the strict comparison keeps the earlier of two equal sizes.
    for (const auto& entry : std::filesystem::directory_iterator(SANDPATH_SOURCE_TREE "/content/solutions"))
        if (largest.empty() || entry.file_size() > std::filesystem::file_size(largest)) largest = entry.path();
    std::ifstream in(largest, std::ios::binary);
    // The iterator pair copies the stream to its end, and binary mode keeps the bytes as stored.
    // If the file did not open, the result is an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_ShippedSolutionDecode(benchmark::State& state) {
    const std::string text = LargestShippedSolutionText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolutionCodec::DecodeSolutionFromJsonString(text));
    }
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

void BM_ShippedSolutionEncode(benchmark::State& state) {
    const auto solution = SolutionCodec::DecodeSolutionFromJsonString(LargestShippedSolutionText());
    // The decoded value is dereferenced in the loop, so a failed decode has to end the benchmark
    // here, before any iteration starts.
    if (!solution) {
        state.SkipWithError("the largest shipped solution does not decode");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolutionCodec::EncodeCompressed(*solution));
    }
}

// The shipped file is reported in microseconds, the generated recording below in milliseconds, so
// mind the unit when comparing them.
BENCHMARK(BM_ShippedSolutionDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShippedSolutionEncode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolutionToJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolutionFromJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolutionEncodeCompressed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolutionDecodeCompressed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolutionDecompressStringOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
