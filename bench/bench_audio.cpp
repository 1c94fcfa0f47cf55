// Start-up synthesis of every clip, and the per-pitch conversion the mixer
// backend does the first time a clip plays at a new pitch.
#include <benchmark/benchmark.h>

#include "core/audio/ClipLibrary.h"
#include "core/audio/ClipRecipes.h"
#include "core/audio/ClipSynth.h"
#include "platform/audio/sdl/ClipResampler.h"

static void BM_SynthesiseAllClips(benchmark::State& state) {
    for (auto _ : state) {
        const ClipLibrary library(ClipRecipes::All());
        for (std::size_t i = 0; i < library.names().size(); ++i)
            benchmark::DoNotOptimize(library.Clip(i).samples.data());
    }
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond);

static void BM_ResampleClipForDevice(benchmark::State& state) {
    const platform::AudioClip clip = ClipSynth::Render(ClipRecipes::All().front(), ClipLibrary::kSampleRate);
    for (auto _ : state) {
        auto out = platform::ClipResampler::Convert(clip, 44100, 2, 1.07f);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ResampleClipForDevice)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
