/*
 * Writes a solution as JSON by appending text directly, and reads it back through a parsed
 * nlohmann tree. Both directions descend through the same levels: sections, then frames and drag
 * points, then the playback entries of a frame. The readers start from default objects and
 * overwrite only the members they find, and they report a wrong type or range by throwing.
 * FromJson catches this at the top, so one bad value rejects the whole solution.
 */
#include "core/solution/SolutionJson.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/Logger.h"

namespace {

// Appends to one string without building a tree, which fixes the key order and leaves out white
// space. The callers supply the braces and the commas between lists.
class Writer {
public:
    std::string text;

    // The first member of an object passes first = true to leave out the comma before it.
    void Int(std::string_view key, std::int32_t value, bool first = false) {
        if (!first) {
            text += ',';
        }
        Key(key);
        // The longest value, -2147483648, takes 11 characters, so to_chars cannot run out of room.
        // It writes no terminator, hence the append up to result.ptr.
        char buffer[16];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        text.append(buffer, result.ptr);
    }

    // The key is not escaped, so it must not contain quotes, backslashes or control characters.
    void Key(std::string_view key) {
        text += '"';
        text += key;
        text += "\":";
    }

    // Commas go before each item but the first, so an empty list becomes [] and no comma trails.
    // writeItem appends the item to the same text.
    template <class T, class WriteItem>
    void Array(const std::vector<T>& items, WriteItem writeItem) {
        text += '[';
        for (std::size_t n = 0; n < items.size(); ++n) {
            if (n > 0) {
                text += ',';
            }
            writeItem(items[n]);
        }
        text += ']';
    }

    // The names must match those in ReadPlayback: a key that differs would be ignored on reading
    // and its field left at the default.
    void Playback(const SolutionPlayback& p) {
        text += '{';
        Int("item", static_cast<std::int32_t>(p.item), true);
        Int("i", p.i);
        Int("x", p.x);
        Int("y", p.y);
        Int("angle", p.angle);
        Int("sound", p.sound);
        Int("speed", p.speed);
        Int("action", static_cast<std::int32_t>(p.action));
        Int("minerState", p.minerState);
        text += '}';
    }

    void Frame(const SolutionPlaybackFrame& frame) {
        text += '{';
        Key("pList");
        Array(frame.pList, [this](const SolutionPlayback& p) { Playback(p); });
        text += '}';
    }

    void Drag(const DragPos& d) {
        text += '{';
        Int("x", d.x, true);
        Int("y", d.y);
        text += '}';
    }

    void Section(const SolutionSection& section) {
        text += '{';
        Key("playbackFrames");
        Array(section.playbackFrames, [this](const SolutionPlaybackFrame& f) { Frame(f); });
        text += ',';
        Key("dragList");
        Array(section.dragList, [this](const DragPos& d) { Drag(d); });
        text += '}';
    }
};

using Json = nlohmann::json;

// The member, or null when it is absent or null.
const Json* Member(const Json& object, const char* key) {
    // The pointer leads into the parsed tree and is valid only while the root lives.
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

void ReadInt(const Json& object, const char* key, std::int32_t& field) {
    const Json* value = Member(object, key);
    if (value == nullptr) {
        return;
    }
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // kind has its own range check. 2147483647 is accepted, while 2147483648 falls through to the
    // throw, as do 1.0, strings and booleans.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(highest)) {
            field = static_cast<std::int32_t>(number);
            return;
        }
    } else if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (number >= lowest && number <= highest) {
            field = static_cast<std::int32_t>(number);
            return;
        }
    }
    throw std::runtime_error(std::string("\"") + key + "\" is not a 32-bit integer");
}

// Starts from the current value, so a missing key changes nothing. Only the int range is checked:
// a number without an enumerator, such as 42, is kept as it is.
template <class Enum>
void ReadEnum(const Json& object, const char* key, Enum& field) {
    auto raw = static_cast<std::int32_t>(field);
    ReadInt(object, key, raw);
    field = static_cast<Enum>(raw);
}

// Looking up a key in a number or a list finds nothing rather than failing, so without this check
// such an element would pass as an object full of defaults.
const Json& RequireObject(const Json& value, const char* what) {
    if (!value.is_object()) {
        throw std::runtime_error(std::string(what) + " is not an object");
    }
    return value;
}

// Elements are read in order and each must be an object; a null element is refused, although a
// null list counts as absent. The key also names the element in the error message.
template <class T, class ReadItem>
void ReadList(const Json& object, const char* key, std::vector<T>& list, ReadItem readItem) {
    const Json* value = Member(object, key);
    if (value == nullptr) {
        return;
    }
    if (!value->is_array()) {
        throw std::runtime_error(std::string("\"") + key + "\" is not a list");
    }
    list.reserve(value->size());
    for (const Json& element : *value) {
        list.push_back(readItem(RequireObject(element, key)));
    }
}

SolutionPlayback ReadPlayback(const Json& object) {
    SolutionPlayback p;
    ReadEnum(object, "item", p.item);
    ReadInt(object, "i", p.i);
    ReadInt(object, "x", p.x);
    ReadInt(object, "y", p.y);
    ReadInt(object, "angle", p.angle);
    ReadInt(object, "sound", p.sound);
    ReadInt(object, "speed", p.speed);
    ReadEnum(object, "action", p.action);
    ReadInt(object, "minerState", p.minerState);
    return p;
}

SolutionPlaybackFrame ReadFrame(const Json& object) {
    SolutionPlaybackFrame frame;
    ReadList(object, "pList", frame.pList, ReadPlayback);
    return frame;
}

DragPos ReadDrag(const Json& object) {
    DragPos d;
    ReadInt(object, "x", d.x);
    ReadInt(object, "y", d.y);
    return d;
}

SolutionSection ReadSection(const Json& object) {
    SolutionSection section;
    ReadList(object, "playbackFrames", section.playbackFrames, ReadFrame);
    ReadList(object, "dragList", section.dragList, ReadDrag);
    return section;
}

} // namespace

std::string SolutionJson::ToJson(const Solution& solution) {
    Writer writer;
    writer.text += '{';
    writer.Key("sectionList");
    writer.Array(solution.sectionList, [&writer](const SolutionSection& s) { writer.Section(s); });
    writer.text += '}';
    // A member of a local object is not moved implicitly on return; without std::move the whole
    // text would be copied.
    return std::move(writer.text);
}

// The tree is local to the try block, and the solution keeps its own copies of the values. The
// catch takes both parse errors and the exceptions thrown by the readers, and a partly filled
// solution is discarded with them.
std::optional<Solution> SolutionJson::FromJson(std::string_view text) {
    try {
        const Json root = Json::parse(text.begin(), text.end());
        Solution solution;
        ReadList(RequireObject(root, "the solution"), "sectionList", solution.sectionList, ReadSection);
        return solution;
    } catch (const std::exception& e) {
        Logger::Error(std::string(":: SolutionJson :: FromJson :: unreadable solution JSON: ") + e.what());
        return std::nullopt;
    }
}
