/*
 * Follows a text key from lookup to the string a player sees, and a device locale to a language
 * code. The fixture puts one manager in an engine scene and fills English and German tables
 * through static setters; the lookups are static too and take the language from the live manager.
 * Tables are therefore shared state beyond any single manager, so they are filled before each
 * fixture test and cleared after it. The locale tests need no tables and stand outside the
 * fixture.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "core/LocalizationManager.h"
#include "engine/Engine.h"
#include "support/TestSupport.h"

namespace {

class LocalizationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Adding the component is what registers the manager as the instance. It also picks a
        // language from the device, so the next line overwrites that to keep the results
        // independent of the host's locale.
        manager_ = engine_.scene().CreateObject("Localization")->AddComponent<LocalizationManager>();
        manager_->language = "de";
        LocalizationManager::SetTexts("en", {{"play", "Play"}, {"shop", "Shop"}, {"onlyGerman", ""}});
        LocalizationManager::SetTexts("de", {{"play", "Spielen"}, {"shop", ""}, {"onlyGerman", "Nur"}});
    }
    void TearDown() override { LocalizationManager::ClearTexts(); }

    engine::Engine engine_;
    LocalizationManager* manager_ = nullptr;
};

TEST_F(LocalizationManagerTest, LooksUpInThePlayersLanguageWithEnglishFallback) {
    EXPECT_EQ(LocalizationManager::instance(), manager_);
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("play"), "Spielen");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("shop"), "Shop");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("onlyGerman"), "Nur");
    manager_->language = "fr"; // no French column: the row answers English
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("play"), "Play");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("onlyGerman"), "!onlyGerman!");
}

TEST_F(LocalizationManagerTest, MissingKeysShowTheDefaultOrTheFramedKey) {
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("nothing"), "!nothing!");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("nothing", "Fallback"), "Fallback");
    EXPECT_EQ(LocalizationManager::GetLocalizedValueEnglish("play"), "Play");
    EXPECT_EQ(LocalizationManager::GetLocalizedValueEnglish("onlyGerman"), "!onlyGerman!");
    EXPECT_EQ(LocalizationManager::GetLocalizedValueEnglish("nothing"), "!nothing!");
    testsupport::LogCapture log;
    EXPECT_EQ(LocalizationManager::GetLocalizedValue(""), "");
    EXPECT_EQ(LocalizationManager::GetLocalizedValueEnglish(""), "");
    EXPECT_EQ(log.Count("LocalizationManager GetLocalizedValue empty key"), 2);
}

// With a source set, the tables from SetUp are not consulted: "play" has a German text there, yet
// it comes back framed because the source answered nullopt. Two lookups give exactly two calls, so
// a miss is not asked for again.
TEST_F(LocalizationManagerTest, AStoreSourceTakesPrecedence) {
    int asked = 0;
    LocalizationManager::SetSource([&](std::string_view key) -> std::optional<LocalizationManager::Row> {
        ++asked;
        if (key != "db") return std::nullopt;
        return LocalizationManager::Row{{"en", "From store"}, {"de", "Aus dem Speicher"}};
    });
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("db"), "Aus dem Speicher");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("play"), "!play!");
    EXPECT_EQ(asked, 2);
}

// A later manager neither takes over the instance nor clears it when destroyed. Once the first one
// goes, no language is left to read, but the static tables still answer.
TEST_F(LocalizationManagerTest, OnlyTheFirstManagerIsTheInstance) {
    auto* second = engine_.scene().CreateObject("second")->AddComponent<LocalizationManager>();
    EXPECT_EQ(LocalizationManager::instance(), manager_);
    engine_.scene().DestroyImmediate(&second->gameObject());
    EXPECT_EQ(LocalizationManager::instance(), manager_);
    engine_.scene().DestroyImmediate(&manager_->gameObject());
    EXPECT_EQ(LocalizationManager::instance(), nullptr);
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("play"), "Play"); // English without a manager
}

TEST(LanguageCodeTest, DeviceLocalesMapToTextColumns) {
    // The encoding suffix is dropped, as in "de_DE.UTF-8" to "de", and a colon list counts by its
    // first entry. Chinese needs the region or script to choose a column, and plain "zh" means
    // simplified. Languages without a column, such as Thai, get English.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"},
        {"zh_CN.UTF-8", "zh-Hans"},
        {"zh_TW", "zh-Hant"},
        {"zh-Hant", "zh-Hant"},
        {"zh", "zh-Hans"},
        {"th_TH.UTF-8", "en"},
        {"tr_TR", "en"},
        {"C", "en"},
        {"sv:en", "sv"},
        {"pt_BR", "pt"},
        {"", "en"},
    };
    for (auto [locale, code] : cases) EXPECT_EQ(LocalizationManager::LanguageCodeForLocale(locale), code) << locale;
}

TEST(LanguageCodeTest, ManagerLogsTheLanguageChosenAtCreation) {
    engine::Engine engine;
    // The capture must exist before AddComponent, because the language is logged during creation.
    testsupport::LogCapture log;
    auto* manager = engine.scene().CreateObject("m")->AddComponent<LocalizationManager>();
    EXPECT_EQ(manager->language, LocalizationManager::GetCurrentDeviceLanguageCode());
    EXPECT_TRUE(log.Contains("•••Current Language:" + manager->language));
}

} // namespace
