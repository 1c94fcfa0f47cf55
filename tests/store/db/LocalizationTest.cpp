/*
 * Looks up display texts through the static LocalizationManager with the store as its source, and
 * turns the locale settings of the process into language codes. The LocalizedTexts fixture has to
 * install the database before the first lookup and clears the texts after each test. The device
 * language tests need no store and work on environment variables alone.
 */
#include <cstdlib>

#include "core/DeviceLanguage.h"
#include "core/LocalizationManager.h"
#include "store/LocalizationDatabase.h"
#include "tests/store/db/StoreFixture.h"

namespace {

class LocalizedTexts : public StoreFixture {
protected:
    void SetUp() override {
        db = Start();
        LocalizationDatabase::Install(*db);
    }
    // Runs before db is destroyed, so the static manager lets go of its texts while the store
    // still exists.
    void TearDown() override { LocalizationManager::ClearTexts(); }
    std::unique_ptr<LocalDB> db;
};

} // namespace

TEST_F(LocalizedTexts, LookupsReadTheTableAndSeeItsUpdates) {
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("Unlock_Icons"), "Unlocks in Mine {0}");
    // A missing key comes back between exclamation marks, which makes it visible on screen, unless
    // the caller passes a fallback.
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("no_such_key"), "!no_such_key!");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("no_such_key", "Fallback"), "Fallback");
    db->UpdateLocalization("Unlock_Icons", "en", "Opens in Mine {0}");
    EXPECT_EQ(LocalizationManager::GetLocalizedValueEnglish("Unlock_Icons"), "Opens in Mine {0}");
}

TEST_F(LocalizedTexts, EmptyLanguageTextFallsBackToEnglish) {
    db->UpdateLocalization("greeting", "en", "Hello");
    db->UpdateLocalization("greeting", "de", "");
    const auto row = LocalizationDatabase::ToRow(*db->GetLocalizationForKey("greeting"));
    // The row passes the empty text on unchanged; replacing it with English is left to the lookup.
    EXPECT_EQ(row.at("de"), "");
    EXPECT_EQ(row.at("en"), "Hello");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("greeting"), "Hello");
}

struct LocaleCase {
    const char* language;
    const char* code;
};

class DeviceLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(DeviceLanguageTest, MapsThePreferredLocale) {
    // The other three variables take precedence over LANG, so values from the machine running the
    // test would hide the case.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    if (*GetParam().language) setenv("LANG", GetParam().language, 1);
    EXPECT_EQ(DeviceLanguage::Code(), GetParam().code);
    unsetenv("LANG");
}

// For Chinese the region decides the script, TW giving Hant and CN Hans. An unsupported language
// and an unset locale both give English.
INSTANTIATE_TEST_SUITE_P(Store, DeviceLanguageTest,
                         ::testing::Values(LocaleCase{"de_DE.UTF-8", "de"}, LocaleCase{"zh_TW.UTF-8", "zh-Hant"},
                                           LocaleCase{"zh_CN.UTF-8", "zh-Hans"}, LocaleCase{"th_TH.UTF-8", "en"},
                                           LocaleCase{"sv_SE", "sv"}, LocaleCase{"", "en"}));
