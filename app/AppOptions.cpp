/*
 * Turns the command line into an AppOptions, or into an AppOptionsError that words the first
 * problem found. Small parsers read one value each and return nothing for bad text, which leaves
 * the main loop to name the option in its message. Checks on combinations run after the loop, so
 * they hold whatever order the options came in. FrameLimit is asked later by the run loop and
 * derives a frame count from the parsed fields.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <string_view>

namespace {

// The upper limit for both sides of --size and for each inset of --safe-area. The --size message
// spells the number out, so the two must change together.
constexpr int kMaxSide = 8192;
// Far below the largest 32-bit int, so counting frames up to this limit cannot overflow. The
// --frames message repeats the number.
constexpr int kMaxFrames = 100000000;
constexpr int kMaxFps = 1000;

// Accepts text only when all of it is one number within low and high, both included. from_chars
// skips no spaces and takes no plus sign, and the comparison of end with the text's end refuses
// trailing characters, so "", " 12", "+12" and "12px" all fail. A number too large for int comes
// back as an error code instead of wrapping.
std::optional<int> ParseInt(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

// Splits at the first 'x': "540x960" gives x = 3 and the parts "540" and "960". A second 'x' ends
// up in the height part, where ParseInt refuses it, and "x960" fails because its width is empty.
std::optional<glm::ivec2> ParseSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = ParseInt(text.substr(0, x), 1, kMaxSide);
    const auto h = ParseInt(text.substr(x + 1), 1, kMaxSide);
    if (!w || !h) return std::nullopt;
    return glm::ivec2(*w, *h);
}

// "L,B,R,T": four whole pixel counts.
std::optional<glm::vec4> ParseInsets(std::string_view text) {
    glm::vec4 out{0.0f};
    // Each round reads up to the next comma and cuts that part off; the fourth takes all that is
    // left. "0,34,0,20" yields 0, 34, 0 and 20, while "1,2,3,4,5" fails in the last round, where
    // "4,5" is not a whole number.
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = i < 3 ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const auto n = ParseInt(text.substr(0, comma), 0, kMaxSide);
        if (!n) return std::nullopt;
        out[i] = static_cast<float>(*n);
        // In the last round comma equals the text's size, and substr throws for a start beyond the
        // end, hence the empty view instead.
        text = i < 3 ? text.substr(comma + 1) : std::string_view();
    }
    return out;
}

constexpr double kMaxSeconds = 86400.0;

// Like ParseInt, needs the whole text to be the number, but takes fractions such as "2.5". Zero is
// refused and kMaxSeconds itself is still allowed.
std::optional<double> ParseSeconds(std::string_view text) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "nan", and a comparison with NaN is false, so the test is written as
    // !(value > 0.0) to refuse it; value <= 0.0 would let it through. "inf" fails at the upper
    // limit.
    if (ec != std::errc() || end != text.data() + text.size() || !(value > 0.0) || value > kMaxSeconds)
        return std::nullopt;
    return value;
}

} // namespace

// The order of the tests is the order of precedence. A count from --frames beats the rest, even 0.
// A headless level run gets no limit because the level is tested before headless, and --headless
// with --until-first-screen gets 3600 frames, not 1.
std::optional<int> AppOptions::FrameLimit() const {
    if (frames) return frames;
    // A level run goes on until the level is decided.
    if (!level.empty()) return std::nullopt;
    // A minute of game time is far more than any start may take.
    if (untilFirstScreen) return 60 * 60;
    // A screenshot or a headless run without a count takes one frame.
    if (headless || !screenshot.empty()) return 1;
    return std::nullopt;
}

// The defaults in this text are written by hand: 540x960 comes from AppOptions::size and 60 frames
// a second from AppShell's headless frame time. Change them together. The result points to a
// string literal, so the caller must not free it.
const char* AppHelpText() {
    return "Usage: sandpath [options]\n"
           "  --help                  show this help and exit\n"
           "  --data-dir DIR          keep the player's files in DIR\n"
           "  --server URL            the game server's address (or SANDPATH_SERVER_URL, or\n"
           "                          server.json in the data folder); none: play offline\n"
           "  --headless              run without a window (nothing is drawn)\n"
           "  --frames N              run N frames and exit (headless default: 1)\n"
           "  --fps N                 run N frames a second: the window waits for each frame,\n"
           "                          headless each frame is 1/N s of game time (default 60)\n"
           "  --screenshot FILE       save the last frame as a PNG and exit\n"
           "  --size WxH              window size in pixels (default 540x960)\n"
           "  --until-first-screen    exit once the main menu or the first level is open, printing\n"
           "                          the frames it took (exit code 1 when it did not open)\n"
           "  --safe-area L,B,R,T     pixels a notch hides at the left, bottom, right and top\n"
           "  --layout-check          show every part of the in-level display, check its layout, exit 1 on a fault\n"
           "  --result won|lost       play the shown level to that result, check the layout of the\n"
           "                          level-complete or game-over screen, exit 1 on a fault\n"
           "  --frame-stats           at exit, print the p50/p95/p99 frame times and the draws of a frame\n"
           "  --check-screenshot FILE check that FILE is a PNG of --size with more than one colour\n"
           "  --level FILE            play the level file (nothing is stored) until it is won or\n"
           "                          lost, in the window or with --headless\n"
           "  --dig \"x1,y1 x2,y2 ..\"  one finger stroke in world units (repeatable), played as\n"
           "                          touches once the level shows\n"
           "  --seconds S             stop the level run after S seconds of game time (default 120)\n"
           "  --json                  print the level run's outcome as one JSON line\n"
           "  --record FILE           with --headless: write the strokes of a won level run to FILE\n"
           "                          as a solution\n"
           "  --solution FILE         with --headless: play the solution in FILE back instead of strokes\n";
}

// Reads options from left to right and returns at the first bad one. A repeated option overwrites
// its earlier value, except --dig, which adds a stroke each time. --help only sets a flag, so a
// bad option after it still gives an error.
std::variant<AppOptions, AppOptionsError> ParseAppOptions(int argc, const char* const* argv) {
    AppOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves i on to the value, and the loop's own ++i then steps past it. The next argument is
        // taken as it stands, even if it begins with dashes.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        // Names the option correctly even after value() has moved i, because arg was bound before
        // that.
        const auto missing = [&] { return AppOptionsError{"option '" + std::string(arg) + "' needs a value"}; };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--data-dir" || arg == "--screenshot" || arg == "--check-screenshot") {
            const auto v = value();
            // An empty value counts as missing, since an empty path in AppOptions means that the
            // option was not given.
            if (!v || v->empty()) return missing();
            (arg == "--data-dir"     ? options.dataDir
             : arg == "--screenshot" ? options.screenshot
                                     : options.checkScreenshot) = *v;
        } else if (arg == "--server") {
            const auto v = value();
            if (!v || v->empty()) return missing();
            options.server = std::string(*v);
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--until-first-screen") {
            options.untilFirstScreen = true;
        } else if (arg == "--frame-stats") {
            options.frameStats = true;
        } else if (arg == "--layout-check") {
            options.layoutCheck = true;
        } else if (arg == "--result") {
            const auto v = value();
            // An empty value is not caught here but by the comparison with won and lost below, so
            // the result is one of these two words, or empty when the option is absent.
            if (!v) return missing();
            if (*v != "won" && *v != "lost")
                return AppOptionsError{"--result needs won or lost, not '" + std::string(*v) + "'"};
            options.result = *v;
        } else if (arg == "--safe-area") {
            const auto v = value();
            if (!v) return missing();
            const auto insets = ParseInsets(*v);
            if (!insets)
                return AppOptionsError{"--safe-area needs four pixel counts L,B,R,T, not '" + std::string(*v) + "'"};
            options.safeArea = *insets;
        } else if (arg == "--level" || arg == "--dig" || arg == "--record" || arg == "--solution") {
            const auto v = value();
            if (!v || v->empty()) return missing();
            if (arg == "--level")
                options.level = *v;
            else if (arg == "--dig")
                options.digs.emplace_back(*v);
            else
                (arg == "--record" ? options.record : options.solution) = *v;
        } else if (arg == "--seconds") {
            const auto v = value();
            if (!v) return missing();
            const auto n = ParseSeconds(*v);
            if (!n)
                return AppOptionsError{"--seconds needs a number of seconds above 0, not '" + std::string(*v) + "'"};
            options.seconds = *n;
        } else if (arg == "--fps") {
            const auto v = value();
            if (!v) return missing();
            // The lower limit of 1 matters beyond this check: AppShell::Run divides by fps to get
            // the length of a frame.
            const auto n = ParseInt(*v, 1, kMaxFps);
            if (!n) return AppOptionsError{"--fps needs a whole number from 1 to 1000, not '" + std::string(*v) + "'"};
            options.fps = *n;
        } else if (arg == "--frames") {
            const auto v = value();
            if (!v) return missing();
            // Zero is a valid count and differs from leaving --frames out, because the field is an
            // optional.
            const auto n = ParseInt(*v, 0, kMaxFrames);
            if (!n)
                return AppOptionsError{"--frames needs a whole number from 0 to 100000000, not '" + std::string(*v) +
                                       "'"};
            options.frames = *n;
        } else if (arg == "--size") {
            const auto v = value();
            if (!v) return missing();
            const auto s = ParseSize(*v);
            if (!s)
                return AppOptionsError{"--size needs WIDTHxHEIGHT in pixels (1 to 8192 each), not '" + std::string(*v) +
                                       "'"};
            options.size = *s;
        } else {
            return AppOptionsError{"unknown option '" + std::string(arg) + "'"};
        }
    }
    // The optional seconds tests true when it holds a value, whatever that value is.
    if (options.level.empty() && (options.seconds || options.json))
        return AppOptionsError{"--seconds and --json need --level FILE"};
    if (options.level.empty() && (!options.record.empty() || !options.solution.empty()))
        return AppOptionsError{"--record and --solution need --level FILE"};
    if (!options.headless && (!options.record.empty() || !options.solution.empty()))
        return AppOptionsError{"--record and --solution run headless only (add --headless)"};
    // A solution brings its own strokes, so neither strokes from --dig nor a recording may go with
    // it. HeadlessRunner relies on this when it picks between playing and recording.
    if (!options.solution.empty() && (!options.record.empty() || !options.digs.empty()))
        return AppOptionsError{"--solution plays by itself (no --dig or --record with it)"};
    if (options.untilFirstScreen && !options.level.empty())
        return AppOptionsError{"--until-first-screen starts the game, not a level file"};
    if (options.frameStats && !options.level.empty())
        return AppOptionsError{"--frame-stats times shown frames, not a headless level run"};
    // An unset optional does not equal 0, so --screenshot without --frames passes here and gets
    // its single frame from FrameLimit.
    if (!options.screenshot.empty() && options.frames == 0)
        return AppOptionsError{"--screenshot needs at least one frame (--frames 1 or more)"};
    return options;
}
