/*
 * Pins down how loosely formed text from outside is turned into values: server replies, wrapped
 * JSON arrays, numbers, dictionary entries, flag strings and times. The common pattern is that bad
 * input yields an error result or a default instead of an exception. Number parsing runs under a
 * decimal-comma locale where the machine has one, since the process locale is shared state that
 * could otherwise change the results.
 */
#include <map>
#include <string>

#include <clocale>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/DictionaryUtil.h"
#include "core/IntExtensions.h"
#include "core/JsonHelper.h"
#include "core/JsonUtil.h"
#include "core/NumberText.h"
#include "core/StringUtil.h"
#include "support/TestSupport.h"

namespace {

// Parsing throws on malformed text, so this helper is only for well-formed replies; broken text
// goes through the string_view overload instead.
nlohmann::json Reply(const char* text) { return nlohmann::json::parse(text); }

// Code 0 also accompanies replies that are errors, such as a missing field or 0.5, so the code
// alone cannot signal success. The 0.5 case also shows that a fraction is not cut down to zero.
TEST(JsonUtilTest, OnlyAnExplicitZeroErrorIsNoError) {
    struct Case {
        const char* reply;
        bool error;
        int code;
    };
    const Case cases[] = {
        {R"({"error":0,"status":1})", false, 0},
        {R"({"error":"0"})", false, 0},
        {R"({"error":3})", true, 3},
        {R"({"error":-1000})", true, -1000},
        {R"({"status":1})", true, 0}, // no error field: not a success
        {R"({"error":null})", true, 0},
        {R"({"error":"oops"})", true, 0},
        {R"({"error":0.5})", true, 0},
        {R"([0])", true, 0},
        {R"("text")", true, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonUtil::IsResponseError(Reply(c.reply)), c.error) << c.reply;
        EXPECT_EQ(JsonUtil::GetErrorCode(Reply(c.reply)), c.code) << c.reply;
    }
}

TEST(JsonUtilTest, UnparsableReplyTextIsAnErrorAndLogged) {
    testsupport::LogCapture log;
    // The closing brace is missing. Passing a string_view makes JsonUtil do the parsing, so the
    // failure is logged and counted as an error.
    EXPECT_TRUE(JsonUtil::IsResponseError(std::string_view(R"({"error":0)")));
    EXPECT_TRUE(log.Contains("Could not parse json:"));
    EXPECT_FALSE(JsonUtil::IsResponseError(std::string_view(R"({"error":0})")));
}

TEST(JsonUtilTest, StatusAndMemberTexts) {
    EXPECT_TRUE(JsonUtil::IsResponseSuccess(Reply(R"({"status":1})")));
    EXPECT_FALSE(JsonUtil::IsResponseSuccess(Reply(R"({"error":0})")));
    EXPECT_FALSE(JsonUtil::IsResponseSuccess(Reply(R"({"status":2})")));
    // Members come back as JSON text rather than bare values: strings keep their quotes, objects
    // are serialised, and an absent member reads as "null".
    const auto failure = Reply(R"({"result":"ConnectionError","errormessage":"timeout","error_desc":{"a":1}})");
    EXPECT_EQ(JsonUtil::ResponseErrorResult(failure), "\"ConnectionError\"");
    EXPECT_EQ(JsonUtil::ResponseErrorMessage(failure), "\"timeout\"");
    EXPECT_EQ(JsonUtil::ResponseErrorDescription(failure), R"({"a":1})");
    EXPECT_EQ(JsonUtil::ResponseErrorMessage(Reply("{}")), "null");
}

// The wrapper holds the array under "items". FromJson takes a bare array while FromJsonWrapped
// expects the wrapper, and both return an empty vector and log when the input does not fit.
TEST(JsonHelperTest, WrappedArraysRoundTrip) {
    EXPECT_EQ(JsonHelper::FromJsonWrapped<int>(JsonHelper::WrapArray("[1,2]")), (std::vector<int>{1, 2}));
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{3, 4}), R"({"items":[3,4]})");
    EXPECT_EQ(JsonHelper::FromJson<std::string>(R"(["a","b"])"), (std::vector<std::string>{"a", "b"}));
    testsupport::LogCapture log;
    EXPECT_TRUE(JsonHelper::FromJson<int>("[1,").empty());
    EXPECT_TRUE(JsonHelper::FromJsonWrapped<int>(R"({"other":[1]})").empty());
    EXPECT_EQ(log.Count(":: JsonHelper ::"), 2);
}

// Numbers in texts from outside must read the same on every device, whatever
// the process locale says about decimal separators.
class NumberTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        // The returned pointer refers to storage that later setlocale calls may overwrite, so the
        // name is copied before the locale changes.
        saved_ = previous ? previous : "C";
        // Locale names differ between systems, so the first one installed wins. If none is, the
        // tests still run under the previous locale.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "sv_SE.UTF-8"})
            if (std::setlocale(LC_ALL, name)) break;
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

// The whole text must be a number: "12abc" and "12.5" are not integers, not even in part. Overflow
// gives nullopt rather than a clamped value, as with 1e999, or with 99999999999, which exceeds a
// 32-bit int.
TEST_F(NumberTextTest, ParsesIndependentlyOfTheLocale) {
    EXPECT_EQ(NumberText::ParseFloat("12.5"), 12.5f);
    EXPECT_EQ(NumberText::ParseFloat("12,5"), std::nullopt);
    EXPECT_EQ(NumberText::ParseDouble(" -0.25 "), -0.25);
    EXPECT_EQ(NumberText::ParseFloat("+3"), 3.0f);
    EXPECT_EQ(NumberText::ParseFloat("1e3"), 1000.0f);
    EXPECT_EQ(NumberText::ParseFloat("inf"), std::nullopt);
    EXPECT_EQ(NumberText::ParseFloat("nan"), std::nullopt);
    EXPECT_EQ(NumberText::ParseFloat("1e999"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInt("12"), 12);
    EXPECT_EQ(NumberText::ParseInt("12.5"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInt("12abc"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInt(""), std::nullopt);
    EXPECT_EQ(NumberText::ParseInt("99999999999"), std::nullopt);
    EXPECT_EQ(NumberText::ParseBool("TRUE"), true);
    EXPECT_EQ(NumberText::ParseBool("False"), false);
    EXPECT_EQ(NumberText::ParseBool("1"), std::nullopt);
}

// The type of the default selects the parser. "12.5" read with the int default 7 gives 7, not 12,
// while the float default gives 12.5.
TEST_F(NumberTextTest, DictionaryReadsFallBackToTheDefault) {
    const std::map<std::string, std::string> d = {{"int", "12"},    {"fraction", "12.5"}, {"comma", "0,75"},
                                                  {"flag", "true"}, {"one", "1"},         {"text", "abc"}};
    EXPECT_EQ(DictionaryUtil::GetValOrDefault(d, "int", 7), 12);
    EXPECT_EQ(DictionaryUtil::GetValOrDefault(d, "fraction", 7), 7);
    EXPECT_EQ(DictionaryUtil::GetValOrDefault(d, "fraction", 1.0f), 12.5f);
    EXPECT_EQ(DictionaryUtil::GetValOrDefault(d, "comma", 1.0f), 1.0f);
    EXPECT_EQ(DictionaryUtil::GetValOrDefault(d, "flag", false), true);
    EXPECT_EQ(DictionaryUtil::GetValOrDefault(d, "one", false), false);
    EXPECT_EQ(DictionaryUtil::GetValOrDefault(d, "missing", 3), 3);
    EXPECT_EQ(DictionaryUtil::GetValOrDefault(d, "text", std::string("x")), "abc");
    EXPECT_EQ(DictionaryUtil::GetValOrDefault(d, "missing", std::string("x")), "x");
}

TEST(StringUtilTest, FlagTexts) {
    EXPECT_EQ(StringUtil::UpdateValueAtStringIndex("0100", 2, 1), "0110");
    EXPECT_EQ(StringUtil::UpdateValueAtStringIndex("0100", 4, 1), "");
    EXPECT_EQ(StringUtil::UpdateValueAtStringIndex("0100", -1, 1), "");
    // One character is replaced by the full decimal text of the value, so 12 at index 0 turns four
    // characters into five and shifts the later flags.
    EXPECT_EQ(StringUtil::UpdateValueAtStringIndex("0100", 0, 12), "12100");
    EXPECT_EQ(StringUtil::GetValueFromStringIndex("0100", 1), 1);
    // An index outside the text reads as 0, which a caller cannot tell from a stored zero.
    EXPECT_EQ(StringUtil::GetValueFromStringIndex("0100", 4), 0);
    EXPECT_EQ(StringUtil::GetValueFromStringIndex("0100", -1), 0);
}

TEST(IntExtensionsTest, TwoDigitsAndTimeLeft) {
    EXPECT_EQ(IntExtensions::ToTwoDigits(9), "09");
    EXPECT_EQ(IntExtensions::ToTwoDigits(10), "10");
    // The zero is put in front of any value below 10, negative ones included.
    EXPECT_EQ(IntExtensions::ToTwoDigits(-5), "0-5");
    EXPECT_EQ(IntExtensions::ToTimeLeft(59), "00:00:59");
    EXPECT_EQ(IntExtensions::ToTimeLeft(3661), "01:01:01");
    // Hours do not wrap at 24: 73 * 3600 + 59 * 60 + 59 = 266399. One second more makes 74 hours,
    // where the clock form ends.
    EXPECT_EQ(IntExtensions::ToTimeLeft(266399), "73:59:59");
    EXPECT_EQ(IntExtensions::ToTimeLeft(266400).find(':'), std::string::npos); // a date, not a clock
}

} // namespace
