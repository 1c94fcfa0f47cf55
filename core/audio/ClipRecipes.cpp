/*
 * Builds the table of sound recipes once and hands out the same table afterwards. Small helpers
 * fill in the settings that footsteps, voices and loops share, while the other sounds are written
 * out in full. One-shots with variants go through AddTakes, which numbers their names; loops and
 * single sounds are added under their plain names. No samples are made here: the entries only hold
 * the numbers that the synthesiser reads.
 */
#include "core/audio/ClipRecipes.h"

#include <string>

namespace {

// A few takes of one sound, each slightly detuned and with its own noise, so
// repeats do not sound machine-made.
void AddTakes(std::vector<ClipRecipe>& table, const ClipRecipe& base, int takes, float detune) {
    // The base is only a pattern and is not added itself: "pick" with three takes yields "pick_1"
    // to "pick_3", and no entry is called "pick".
    for (int i = 0; i < takes; ++i) {
        ClipRecipe r = base;
        // The integer division centres the takes on the base pitch. Three takes at 0.08 give
        // factors 0.92, 1 and 1.08; two takes at 0.06 give 0.94 and 1, so the second is the
        // undetuned one.
        const float factor = 1.0f + detune * static_cast<float>(i - takes / 2);
        r.name = base.name + "_" + std::to_string(i + 1);
        // Start and end are scaled alike, which keeps the glide's interval. A pitch of 0 stays 0,
        // so a sound without a tone stays without one.
        r.startHz *= factor;
        r.endHz *= factor;
        // Multiplying by 31 keeps the takes of neighbouring base seeds apart: seed 11 gives 341 to
        // 343, and seed 12 starts at 372.
        r.seed = base.seed * 31u + static_cast<std::uint32_t>(i);
        table.push_back(r);
    }
}

// The tone falls to 0.7 of its starting pitch, for example from 900 to 630 Hz. With hz at 0 both
// ends are 0 and only the noise is heard.
ClipRecipe Step(const char* name, float seconds, float hz, float tone, float noise, float brightness, float decay,
                std::uint32_t seed) {
    return {.name = name,
            .seconds = seconds,
            .startHz = hz,
            .endHz = hz * 0.7f,
            .toneLevel = tone,
            .noiseLevel = noise,
            .noiseBrightness = brightness,
            .attack = 0.002f,
            .decay = decay,
            .seed = seed};
}

// A mostly tonal sound with a second harmonic and a trace of noise. The decay of 6 per second
// leaves a 0.14 s voice at about 0.43 of its level at the end and a 0.40 s one at about 0.09, so
// short voices rely more on the synthesiser's closing fade.
ClipRecipe Voice(const char* name, float seconds, float fromHz, float toHz, std::uint32_t seed) {
    return {.name = name,
            .seconds = seconds,
            .startHz = fromHz,
            .endHz = toHz,
            .toneLevel = 1.0f,
            .overtone = 0.35f,
            .noiseLevel = 0.05f,
            .noiseBrightness = 0.3f,
            .attack = 0.012f,
            .decay = 6.0f,
            .seed = seed,
            .peak = 0.6f};
}

// Attack and decay are both off and the pitch does not glide, because a change in level or pitch
// over the clip would be heard again at every repeat. The tone is switched on only for a pitch
// above 0, and then stays quiet at 0.2 beneath the noise.
ClipRecipe Loop(const char* name, float seconds, float noise, float brightness, float hz, float tremolo,
                std::uint32_t seed) {
    return {.name = name,
            .seconds = seconds,
            .startHz = hz,
            .endHz = hz,
            .toneLevel = hz > 0.0f ? 0.2f : 0.0f,
            .noiseLevel = noise,
            .noiseBrightness = brightness,
            .attack = 0.0f,
            .tremoloHz = tremolo,
            .loop = true,
            .seed = seed,
            .peak = 0.5f};
}

// The order of the additions is the order of the table, and so of the indices and group lists
// taken from it.
std::vector<ClipRecipe> Build() {
    std::vector<ClipRecipe> t;
    // Footsteps: sand is a soft crunch, rock a dry click, wood a hollow knock, metal a ring.
    AddTakes(t, Step("step_sand", 0.12f, 0.0f, 0.0f, 1.0f, 0.25f, 35.0f, 11), 3, 0.0f);
    // The takes start at 828, 900 and 972 Hz. The decay of 60 per second leaves under one per cent
    // of the level after 0.08 s, which makes the click dry.
    AddTakes(t, Step("step_stone", 0.08f, 900.0f, 0.25f, 0.9f, 0.7f, 60.0f, 12), 3, 0.08f);
    // Here the tone outweighs the noise, 0.8 against 0.35, the reverse of stone.
    AddTakes(t, Step("step_wood", 0.10f, 320.0f, 0.8f, 0.35f, 0.4f, 40.0f, 13), 3, 0.08f);
    // The slowest decay of the four steps lets the tone ring on. The takes lie closer together, at
    // 1330, 1400 and 1470 Hz.
    AddTakes(t, Step("step_metal", 0.16f, 1400.0f, 0.7f, 0.3f, 0.8f, 22.0f, 14), 3, 0.05f);
    // Voices: little blips, rising for effort and joy, falling for dismay.
    AddTakes(t, Voice("voice_hup", 0.14f, 420.0f, 620.0f, 21), 2, 0.06f);
    // The first take runs from 494 to 836 Hz, the second from 520 to 880 Hz.
    AddTakes(t, Voice("voice_yay", 0.32f, 520.0f, 880.0f, 22), 2, 0.05f);
    // An end pitch below the start makes the glide fall: 480 to 300 Hz in the undetuned take.
    AddTakes(t, Voice("voice_oh", 0.30f, 480.0f, 300.0f, 23), 2, 0.05f);
    // The rise is slight, 300 to 340 Hz, and the clip is the shortest of the voices.
    AddTakes(t, Voice("voice_push", 0.12f, 300.0f, 340.0f, 24), 2, 0.06f);
    // The highest start of the voices, dropping from 760 to 420 Hz in the undetuned take.
    AddTakes(t, Voice("voice_hurt", 0.22f, 760.0f, 420.0f, 25), 2, 0.05f);
    // A single take has factor 1 but still gets its number, so the name is "voice_drown_1" and the
    // group lookup finds it.
    AddTakes(t, Voice("voice_drown", 0.40f, 420.0f, 180.0f, 26), 1, 0.0f);
    // Impacts: low thumps with the surface's colour on top.
    AddTakes(t,
             {.name = "impact_sand",
              .seconds = 0.22f,
              .startHz = 90.0f,
              .endHz = 50.0f,
              .toneLevel = 0.7f,
              .noiseLevel = 0.8f,
              .noiseBrightness = 0.15f,
              .decay = 18.0f,
              .seed = 31},
             2, 0.1f);
    // The attack is left at the recipe's default of 0.003 s. The glide drops one octave, 140 to 70
    // Hz, and the first take does the same from 126 to 63 Hz.
    AddTakes(t,
             {.name = "impact_stone",
              .seconds = 0.2f,
              .startHz = 140.0f,
              .endHz = 70.0f,
              .toneLevel = 0.8f,
              .noiseLevel = 0.6f,
              .noiseBrightness = 0.6f,
              .decay = 22.0f,
              .seed = 32},
             2, 0.1f);
    // Tone leads noise by 1.0 to 0.3, and the added second harmonic gives the knock some body.
    AddTakes(t,
             {.name = "impact_wood",
              .seconds = 0.22f,
              .startHz = 220.0f,
              .endHz = 160.0f,
              .toneLevel = 1.0f,
              .overtone = 0.3f,
              .noiseLevel = 0.3f,
              .noiseBrightness = 0.4f,
              .decay = 20.0f,
              .seed = 33},
             2, 0.1f);
    // The pitch hardly moves, 620 to 600 Hz, and the decay is less than half that of the other
    // impacts, so the sound rings instead of thumping.
    AddTakes(t,
             {.name = "impact_metal",
              .seconds = 0.45f,
              .startHz = 620.0f,
              .endHz = 600.0f,
              .toneLevel = 1.0f,
              .overtone = 0.6f,
              .noiseLevel = 0.2f,
              .noiseBrightness = 0.9f,
              .decay = 9.0f,
              .seed = 34},
             2, 0.07f);
    // Slides: hiss loops, duller for sand, grittier for rock, a scrape hum for wood and metal.
    t.push_back(Loop("slide_sand", 0.5f, 1.0f, 0.2f, 0.0f, 0.0f, 41));
    // At 13 Hz the tremolo makes 6.5 swings in 0.5 s, so it does not end where it began; the
    // crossfade carries it over the seam.
    t.push_back(Loop("slide_stone", 0.5f, 1.0f, 0.55f, 0.0f, 13.0f, 42));
    // A pitch above 0 turns on the quiet tone, which gives the hum.
    t.push_back(Loop("slide_wood", 0.5f, 0.8f, 0.35f, 180.0f, 9.0f, 43));
    // Tremolo 0 keeps the level steady, so this scrape does not pulse.
    t.push_back(Loop("slide_metal", 0.5f, 0.6f, 0.8f, 900.0f, 0.0f, 44));
    // Tools: the pickaxe rings off rock, the drill buzzes.
    AddTakes(t,
             {.name = "pick",
              .seconds = 0.18f,
              .startHz = 1900.0f,
              .endHz = 1750.0f,
              .toneLevel = 0.7f,
              .overtone = 0.4f,
              .noiseLevel = 0.7f,
              .noiseBrightness = 0.8f,
              .attack = 0.001f,
              .decay = 28.0f,
              .seed = 51},
             3, 0.06f);
    // The tremolo makes about 11 swings in 0.3 s, which is the buzz. The slow decay still leaves
    // about 0.4 of the level at the end.
    AddTakes(t,
             {.name = "drill",
              .seconds = 0.3f,
              .startHz = 110.0f,
              .endHz = 105.0f,
              .toneLevel = 0.6f,
              .overtone = 0.8f,
              .noiseLevel = 0.7f,
              .noiseBrightness = 0.6f,
              .attack = 0.01f,
              .decay = 3.0f,
              .tremoloHz = 38.0f,
              .seed = 52},
             2, 0.05f);
    // Bombs: a deep boom with a rumbling tail, and the fuse's hiss.
    AddTakes(t,
             {.name = "bomb_blast",
              .seconds = 1.2f,
              .startHz = 70.0f,
              .endHz = 28.0f,
              .toneLevel = 0.9f,
              .noiseLevel = 1.0f,
              .noiseBrightness = 0.25f,
              .attack = 0.003f,
              .decay = 3.5f,
              .seed = 71,
              .peak = 0.9f},
             2, 0.08f);
    // Pitch 0 leaves pure noise, and the 29 Hz tremolo makes it sputter.
    t.push_back(Loop("bomb_fuse", 0.5f, 0.7f, 0.55f, 0.0f, 29.0f, 72));
    // Breaking rock: a dry crack with a crumbling tail.
    t.push_back({.name = "rock_break",
                 .seconds = 0.6f,
                 .startHz = 180.0f,
                 .endHz = 60.0f,
                 .toneLevel = 0.5f,
                 .noiseLevel = 1.0f,
                 .noiseBrightness = 0.55f,
                 .attack = 0.001f,
                 .decay = 7.0f,
                 .seed = 73,
                 .peak = 0.8f});
    // Bumpers: a rising twang, its takes a few per cent apart in pitch.
    AddTakes(t,
             {.name = "bumper_spring",
              .seconds = 0.45f,
              .startHz = 180.0f,
              .endHz = 420.0f,
              .toneLevel = 1.0f,
              .overtone = 0.5f,
              .noiseLevel = 0.05f,
              .noiseBrightness = 0.5f,
              .attack = 0.002f,
              .decay = 7.0f,
              .tremoloHz = 24.0f,
              .seed = 81,
              .peak = 0.7f},
             3, 0.05f);
    // Pickups: a coin or gem chimes upwards, a tool clanks as it is taken up.
    t.push_back({.name = "pickup_coin",
                 .seconds = 0.35f,
                 .startHz = 1320.0f,
                 .endHz = 1980.0f,
                 .toneLevel = 1.0f,
                 .overtone = 0.3f,
                 .noiseLevel = 0.03f,
                 .noiseBrightness = 0.9f,
                 .attack = 0.002f,
                 .decay = 9.0f,
                 .seed = 85,
                 .peak = 0.6f});
    // Added without takes, so it keeps its plain name and must be looked up by exactly that.
    t.push_back({.name = "pickup_tool",
                 .seconds = 0.3f,
                 .startHz = 760.0f,
                 .endHz = 700.0f,
                 .toneLevel = 0.8f,
                 .overtone = 0.7f,
                 .noiseLevel = 0.45f,
                 .noiseBrightness = 0.85f,
                 .attack = 0.001f,
                 .decay = 14.0f,
                 .seed = 86,
                 .peak = 0.7f});
    // Digging: a crumbly loop under the finger.
    t.push_back(Loop("dig_crumble", 0.6f, 1.0f, 0.3f, 0.0f, 17.0f, 61));
    // Noise only, pulsing at 23 Hz; at 0.8 s it is the longest of the loops, so its pattern
    // repeats least often.
    t.push_back(Loop("fire_loop", 0.8f, 1.0f, 0.45f, 0.0f, 23.0f, 62));
    // Water: a splash is a wet burst of noise over a falling tone; a bubble a tiny rising plop.
    AddTakes(t,
             {.name = "splash",
              .seconds = 0.5f,
              .startHz = 260.0f,
              .endHz = 90.0f,
              .toneLevel = 0.25f,
              .noiseLevel = 1.0f,
              .noiseBrightness = 0.45f,
              .attack = 0.004f,
              .decay = 6.0f,
              .seed = 91,
              .peak = 0.8f},
             3, 0.07f);
    // The wide detune gives starts of 630, 700 and 770 Hz. The decay of 40 per second leaves about
    // 4 per cent of the level after 0.08 s.
    AddTakes(t,
             {.name = "bubble_pop",
              .seconds = 0.08f,
              .startHz = 700.0f,
              .endHz = 1300.0f,
              .toneLevel = 1.0f,
              .noiseLevel = 0.1f,
              .noiseBrightness = 0.5f,
              .attack = 0.002f,
              .decay = 40.0f,
              .seed = 92,
              .peak = 0.5f},
             3, 0.1f);
    return t;
}

} // namespace

// The table is built on the first call, and the reference stays valid until the program ends.
const std::vector<ClipRecipe>& ClipRecipes::All() {
    static const std::vector<ClipRecipe> table = Build();
    return table;
}
