/*
 * Checks that preferences survive a save and reload and that damaged files lose as little as
 * possible. Tests write through one Preferences object or put raw text in the file, then open a
 * second object on the same path to see what a restart would find. An unreadable file is set aside
 * under a new name, and values come from the last good copy if there is one, otherwise from
 * defaults. Single malformed entries are moved to a file of their own while the others stay in
 * use.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Preferences.h"
#include "support/TestSupport.h"

using platform::Preferences;

namespace {

// Binary mode here and in ReadText keeps the bytes unchanged, so a kept copy can be compared
// exactly with what was written.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir, const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
}

class PrefsTest : public ::testing::Test {
protected:
    // Must stay declared before file, whose initialiser uses it.
    testsupport::TempDir dir;
    std::filesystem::path file = dir / "prefs.json";
};

TEST_F(PrefsTest, ValuesSurviveARestart) {
    {
        Preferences prefs(file);
        prefs.SetInt("coins", -42);
        prefs.SetInt("big", 2147483647);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("name", "Zoë \"quoted\"\n");
        prefs.SetString("empty", "");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences again(file);
    EXPECT_EQ(again.GetInt("coins"), -42);
    EXPECT_EQ(again.GetInt("big"), 2147483647);
    // Compared exactly, because 0.1f has no exact decimal or binary form and would show digits
    // lost in the text.
    EXPECT_EQ(again.GetFloat("volume"), 0.1f); // bit for bit
    EXPECT_EQ(again.GetString("name"), "Zoë \"quoted\"\n");
    EXPECT_TRUE(again.HasKey("empty"));
    EXPECT_TRUE(FilesStartingWith(dir.path(), "prefs.json.tmp").empty());
}

TEST_F(PrefsTest, DefaultsForMissingKeysAndOtherTypes) {
    Preferences prefs(file);
    prefs.SetInt("level", 3);
    EXPECT_EQ(prefs.GetInt("nothing", 7), 7);
    // A stored int is not converted: asking for 3 as a float gives the default 1.5, not 3.0.
    EXPECT_EQ(prefs.GetFloat("level", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("level", "x"), "x");
    prefs.SetString("level", "three"); // a key changes type when set again
    EXPECT_EQ(prefs.GetString("level"), "three");
    EXPECT_EQ(prefs.GetInt("level", -1), -1);
}

TEST_F(PrefsTest, DeletionsAreSavedToo) {
    {
        Preferences prefs(file);
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.Save();
        // The key is already on disk from the first save, so the second one has to write the file
        // without it and not merely add to it.
        prefs.DeleteKey("a");
        prefs.Save();
    }
    Preferences again(file);
    EXPECT_FALSE(again.HasKey("a"));
    EXPECT_EQ(again.GetInt("b"), 2);
    again.DeleteAll();
    again.Save();
    EXPECT_FALSE(Preferences(file).HasKey("b"));
}

TEST_F(PrefsTest, MissingFileReadsAsEmptyAndSaveCreatesFolders) {
    const auto nested = dir / "a" / "b" / "prefs.json";
    Preferences prefs(nested);
    // A file that does not exist yet is a normal first start, unlike an existing empty file, which
    // counts as corrupt below.
    EXPECT_FALSE(prefs.HasKey("anything"));
    prefs.SetInt("x", 1);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(nested).GetInt("x"), 1);
}

struct CorruptCase {
    const char* name;
    const char* text;
};

class PrefsCorruptTest : public PrefsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefsCorruptTest, IsLoggedReadAsDefaultsAndKeptAside) {
    WriteText(file, GetParam().text);
    testsupport::LogCapture logs;
    Preferences prefs(file);
    EXPECT_TRUE(logs.Contains("corrupt"));
    // There was no earlier save and so no good copy to fall back on.
    EXPECT_EQ(prefs.recovery(), Preferences::Recovery::Defaults);
    EXPECT_EQ(prefs.GetInt("coins", 5), 5);
    const auto kept = FilesStartingWith(dir.path(), "prefs.json.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadText(kept[0]), GetParam().text);
    // Saving again gives a sound file.
    prefs.SetInt("coins", 6);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(file).GetInt("coins"), 6);
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsCorruptTest,
                         ::testing::Values(CorruptCase{"truncated", "{\"coins\": {\"type\": \"int\", \"val"},
                                           CorruptCase{"binary", "\x01\x02\xff\xfe"},
                                           CorruptCase{"notAnObject", "[1, 2, 3]"}, CorruptCase{"empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, ADamagedFileIsRestoredFromTheLastGoodSave) {
    {
        Preferences prefs(file);
        prefs.SetInt("coins", 10);
        ASSERT_TRUE(prefs.Save());
        // The second save replaces the file holding 10, which becomes the last good copy. After
        // the damage the reader therefore gets 10 and not 120.
        prefs.SetInt("coins", 120);
        prefs.SetString("furniture", "sofa");
        ASSERT_TRUE(prefs.Save());
    }
    const std::string good = ReadText(file);
    // Losing the closing brace is enough to make the file unreadable.
    WriteText(file, good.substr(0, good.rfind('}')));
    testsupport::LogCapture logs;
    Preferences prefs(file);
    EXPECT_EQ(prefs.recovery(), Preferences::Recovery::FromLastGood);
    EXPECT_TRUE(logs.Contains("restored from the last good copy"));
    // The last good copy is the file the last save replaced.
    EXPECT_EQ(prefs.GetInt("coins"), 10);
    ASSERT_TRUE(prefs.Save());
    // Saving after a recovery must leave a file that loads normally again.
    EXPECT_EQ(Preferences(file).recovery(), Preferences::Recovery::None);
}

// Three damaged files in quick succession need three different names, or a later copy would
// overwrite an earlier one.
TEST_F(PrefsTest, EveryDamagedCopyIsKept) {
    for (const char* text : {"{", "[", "x"}) {
        WriteText(file, text);
        Preferences prefs(file);
    }
    EXPECT_EQ(FilesStartingWith(dir.path(), "prefs.json.corrupt-").size(), 3u);
}

TEST_F(PrefsTest, MalformedEntriesAreKeptAsideOthersKept) {
    // Two entries are well formed. Among the others, huge exceeds the int limit of 2147483647,
    // wraps is 2^64 - 1 and would turn into -1 in a careless cast, vast is beyond the range of a
    // float, and odd is not an object at all.
    WriteText(file, R"({"coins": {"type": "int", "value": 12},
                        "bad": {"type": "int", "value": "twelve"},
                        "huge": {"type": "int", "value": 99999999999},
                        "wraps": {"type": "int", "value": 18446744073709551615},
                        "vast": {"type": "float", "value": 1e300},
                        "odd": 5,
                        "vol": {"type": "float", "value": 0.5}})");
    testsupport::LogCapture logs;
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("coins"), 12);
    EXPECT_EQ(prefs.GetFloat("vol"), 0.5f);
    for (const char* key : {"bad", "huge", "wraps", "vast", "odd"}) EXPECT_FALSE(prefs.HasKey(key)) << key;
    EXPECT_EQ(logs.Count("malformed"), 5);
    prefs.Save();
    // The entries set aside keep their original JSON, so "twelve" and the bare 5 can still be
    // recovered by hand.
    const auto aside = nlohmann::json::parse(ReadText(prefs.MalformedPath()));
    EXPECT_EQ(aside["bad"]["value"], "twelve");
    EXPECT_EQ(aside["odd"], 5);
    EXPECT_EQ(aside.size(), 5u);
}

TEST_F(PrefsTest, SaveIntoAnUnwritablePlaceFailsLoudlyAndKeepsTheValues) {
    std::filesystem::create_directories(dir / "blocked");
    testsupport::LogCapture logs;
    Preferences prefs(dir / "blocked"); // a folder where the file should be
    EXPECT_TRUE(logs.Contains("not a file"));
    prefs.SetInt("x", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(logs.Contains("cannot replace"));
    // A failed save must not drop what is held in memory, so the caller can still read the value.
    EXPECT_EQ(prefs.GetInt("x"), 1);
}

} // namespace
