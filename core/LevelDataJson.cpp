/*
 * Maps level records to JSON objects and back. Writing builds each object in a fixed key order,
 * with floats passed through ForText. Reading goes through the Read overloads, picked by the type
 * of the field, which overwrite a field only when its key holds a value, so the record passed in
 * supplies the defaults. A value of the wrong type raises std::invalid_argument naming the key,
 * and fields read before it keep their new values. Sizes and enum values are not judged here but
 * left to LevelDataValidator.
 */
#include "core/LevelDataJson.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/LevelData.h"

using nlohmann::ordered_json;

namespace {

// Floats go out in their shortest round-trip text (3.1, not 3.0999999046325684).
double ForText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Starts as the plainly widened value, which remains the result if no text could be made.
    double out = value;
    if (ec == std::errc{}) std::from_chars(buffer, end, out);
    return out;
}

// Null and absent look the same to the readers built on this. The pointer is valid only as long as
// the object is.
const ordered_json* Member(const ordered_json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return nullptr;
    return &*it;
}

double ToDouble(const ordered_json& v, const char* key) {
    if (!v.is_number()) throw std::invalid_argument(std::string("'") + key + "' is not a number");
    return v.get<double>();
}

// Out-of-range values are saturated here, so no conversion is undefined;
// the validator decides what sizes are sensible.
float ToFloat(const ordered_json& v, const char* key) {
    // 1e300 becomes the largest float and -1e300 its negative; only a value that is not a number
    // throws.
    const double d = ToDouble(v, key);
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(d > kMax ? kMax : d < -kMax ? -kMax : d);
}

// Unlike ToFloat, this throws on a number out of range instead of saturating it, since a saturated
// index or type would be a different, wrong value.
int ToInt(const ordered_json& v, const char* key) {
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
    } else if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
    } else {
        // A fraction is cut toward zero, so 2.7 gives 2 and -2.7 gives -2. The range is tested
        // before the cast, which is undefined outside it.
        const double d = ToDouble(v, key);
        if (d >= -2147483648.0 && d <= 2147483647.0) return static_cast<int>(d);
    }
    throw std::invalid_argument(std::string("'") + key + "' is out of range");
}

void Read(const ordered_json& j, const char* key, float& field) {
    if (const auto* v = Member(j, key)) field = ToFloat(*v, key);
}

void Read(const ordered_json& j, const char* key, int& field) {
    if (const auto* v = Member(j, key)) field = ToInt(*v, key);
}

void Read(const ordered_json& j, const char* key, bool& field) {
    if (const auto* v = Member(j, key)) {
        // Numbers do not pass as booleans: 0 and 1 are refused.
        if (!v->is_boolean()) throw std::invalid_argument(std::string("'") + key + "' is not a boolean");
        field = v->get<bool>();
    }
}

void Read(const ordered_json& j, const char* key, std::string& field) {
    if (const auto* v = Member(j, key)) {
        if (!v->is_string()) throw std::invalid_argument(std::string("'") + key + "' is not a text");
        field = v->get<std::string>();
    }
}

void Read(const ordered_json& j, const char* key, glm::vec2& field) {
    if (const auto* v = Member(j, key)) {
        if (!v->is_object()) throw std::invalid_argument(std::string("'") + key + "' is not a vector");
        // Each coordinate is optional by itself: {"x": 5} read over (30, 20) gives (5, 20).
        Read(*v, "x", field.x);
        Read(*v, "y", field.y);
    }
}

template <class Enum>
void ReadEnum(const ordered_json& j, const char* key, Enum& field) {
    // Seeded with the current value, so an absent key casts back to the same enum value. A number
    // without a matching enumerator gets through here and has to be caught by the validator.
    int value = static_cast<int>(field);
    Read(j, key, value);
    field = static_cast<Enum>(value);
}

template <class T>
void ReadList(const ordered_json& j, const char* key, std::vector<T>& field) {
    if (const auto* v = Member(j, key)) {
        if (!v->is_array()) throw std::invalid_argument(std::string("'") + key + "' is not a list");
        // Replaces the whole list rather than adding to it. Each element starts from a default
        // record and is filled by the from_json of its own type.
        field = v->get<std::vector<T>>();
    }
}

// Because both inner lists are pairs starting with a text, the library makes an object of them,
// not an array.
ordered_json Vec(const glm::vec2& v) { return ordered_json{{"x", ForText(v.x)}, {"y", ForText(v.y)}}; }

} // namespace

void to_json(ordered_json& j, const MinerItem& item) {
    j = ordered_json{{"pos", Vec(item.pos)}, {"startDir", ForText(item.startDir)}, {"monsterType", item.monsterType}};
}

void from_json(const ordered_json& j, MinerItem& item) {
    Read(j, "pos", item.pos);
    Read(j, "startDir", item.startDir);
    Read(j, "monsterType", item.monsterType);
}

void to_json(ordered_json& j, const ExitItem& item) {
    j = ordered_json{{"pos", Vec(item.pos)}, {"hidden", item.hidden}};
}

void from_json(const ordered_json& j, ExitItem& item) {
    Read(j, "pos", item.pos);
    Read(j, "hidden", item.hidden);
}

void to_json(ordered_json& j, const Obstacle& o) {
    // Both enums are written as their numbers, so renumbering the enumerators would change the
    // meaning of stored levels.
    j = ordered_json{
        {"type", static_cast<int>(o.type)},
        {"pos", Vec(o.pos)},
        {"power", static_cast<int>(o.power)},
        {"length", ForText(o.length)},
        {"mass", ForText(o.mass)},
        {"time", ForText(o.time)},
        {"rotation", ForText(o.rotation)},
        {"radius", ForText(o.radius)},
        {"offset", ForText(o.offset)},
        {"_ballRadius", ForText(o._ballRadius)},
        {"_height", ForText(o._height)},
        {"hidden", o.hidden},
        {"discrete", o.discrete},
        {"coinValue", o.coinValue},
        {"enumIndex", o.enumIndex},
    };
}

void from_json(const ordered_json& j, Obstacle& o) {
    // The order of these reads does not matter to the result; it decides only which fault is
    // reported first.
    ReadEnum(j, "type", o.type);
    Read(j, "pos", o.pos);
    ReadEnum(j, "power", o.power);
    Read(j, "length", o.length);
    Read(j, "mass", o.mass);
    Read(j, "time", o.time);
    Read(j, "rotation", o.rotation);
    Read(j, "radius", o.radius);
    Read(j, "offset", o.offset);
    Read(j, "_ballRadius", o._ballRadius);
    Read(j, "_height", o._height);
    Read(j, "hidden", o.hidden);
    Read(j, "discrete", o.discrete);
    Read(j, "coinValue", o.coinValue);
    Read(j, "enumIndex", o.enumIndex);
}

void to_json(ordered_json& j, const LevelData& d) {
    j = ordered_json{
        {"minerItems", d.minerItems},
        {"exitItem", d.exitItem},
        {"obstacles", d.obstacles},
        {"soilItems", d.soilItems},
        {"level_id", d.level_id},
        {"difficulty", d.difficulty},
        {"bannerAd", d.bannerAd},
        {"discreteBalls", d.discreteBalls},
        {"creator", d.creator},
        {"halfTimeStep", d.halfTimeStep},
        {"zoomToFitCellsX", ForText(d.zoomToFitCellsX)},
        {"LevelCoinCount", d.LevelCoinCount},
    };
}

void from_json(const ordered_json& j, LevelData& d) {
    ReadList(j, "minerItems", d.minerItems);
    if (const auto* v = Member(j, "exitItem")) {
        if (!v->is_object()) throw std::invalid_argument("'exitItem' is not an object");
        // Read into the existing exit, so a text giving only "hidden" keeps the default position.
        from_json(*v, d.exitItem);
    }
    ReadList(j, "obstacles", d.obstacles);
    if (const auto* v = Member(j, "soilItems")) {
        if (!v->is_array()) throw std::invalid_argument("'soilItems' is not a list");
        // Collected aside first, so a bad cell throws before the grid is touched. ToInt gives each
        // cell the range check that a direct conversion to a vector would not make.
        std::vector<std::int32_t> cells;
        cells.reserve(v->size());
        for (const auto& cell : *v) cells.push_back(ToInt(cell, "soilItems"));
        d.soilItems = std::move(cells);
    }
    Read(j, "level_id", d.level_id);
    Read(j, "difficulty", d.difficulty);
    Read(j, "bannerAd", d.bannerAd);
    Read(j, "discreteBalls", d.discreteBalls);
    Read(j, "creator", d.creator);
    Read(j, "halfTimeStep", d.halfTimeStep);
    Read(j, "zoomToFitCellsX", d.zoomToFitCellsX);
    // Taken as stored; the coins are not counted again here.
    Read(j, "LevelCoinCount", d.LevelCoinCount);
}
