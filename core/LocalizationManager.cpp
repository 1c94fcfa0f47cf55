/*
 * Answers text look-ups by key from one shared state that holds the registered manager, an
 * in-memory table and an optional source. A look-up fetches the key's row through FindRow, then
 * picks the text for the registered manager's language. Without a manager the look-ups still work
 * and use English. The state has no lock, so callers must keep changes and look-ups from
 * overlapping across threads.
 */
#include "core/LocalizationManager.h"

#include <array>
#include <utility>

#include "core/DeviceLanguage.h"
#include "core/LanguageAbbreviation.h"
#include "core/Logger.h"

namespace {

struct State {
    engine::Ref<LocalizationManager> instance;
    std::map<std::string, LocalizationManager::Row, std::less<>> table; // key -> row
    LocalizationManager::Source source;
};

// Built on the first call, so code that runs during static initialisation elsewhere still finds it
// constructed.
State& state() {
    static State s;
    return s;
}

const std::string kEnglish{LanguageAbbreviation::ENGLISH};

std::string Framed(std::string_view key) { return "!" + std::string(key) + "!"; }

// English steps in only when the code is absent from the row. A code stored with an empty text
// returns that empty text, which callers must handle.
std::string TextFor(const LocalizationManager::Row& row, std::string_view code) {
    auto it = row.find(code);
    if (it == row.end()) it = row.find(kEnglish);
    return it == row.end() ? std::string{} : it->second;
}

bool KeyIsEmpty(std::string_view key) {
    if (!key.empty()) return false;
    Logger::Log("LocalizationManager GetLocalizedValue empty key");
    return true;
}

} // namespace

LocalizationManager* LocalizationManager::instance() { return state().instance.get(); }

// A second manager sets its own language but does not take the slot, so look-ups keep using the
// first one's language.
void LocalizationManager::Awake() {
    if (!state().instance) state().instance = this;
    language = GetCurrentDeviceLanguageCode();
    Logger::Log("•••Current Language:" + language);
}

// Destroying a manager that is not the registered one must leave the slot alone.
void LocalizationManager::OnDestroy() {
    if (state().instance.get() == this) state().instance.reset();
}

std::string LocalizationManager::GetCurrentDeviceLanguageCode() { return DeviceLanguage::Code(); }

// Example: "zh_TW.UTF-8:en" is cut to "zh_TW.UTF-8", its language part is "zh", and the "TW"
// selects Traditional Chinese. Without a separator, find gives npos and substr keeps the whole
// text.
std::string LocalizationManager::LanguageCodeForLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find(':')); // LANGUAGE may list several
    const std::string_view lang = locale.substr(0, locale.find_first_of("_-.@"));
    if (lang == "zh") {
        const bool traditional =
            locale.find("Hant") != std::string_view::npos || locale.find("TW") != std::string_view::npos ||
            locale.find("HK") != std::string_view::npos || locale.find("MO") != std::string_view::npos;
        return std::string(traditional ? LanguageAbbreviation::CHINESETRADITIONAL
                                       : LanguageAbbreviation::CHINESESIMPLIFIED);
    }
    static constexpr std::array<std::string_view, 10> kCodes = {
        LanguageAbbreviation::FRENCH,   LanguageAbbreviation::GERMAN,  LanguageAbbreviation::ITALIAN,
        LanguageAbbreviation::JAPANESE, LanguageAbbreviation::KOREAN,  LanguageAbbreviation::PORTUGUESE,
        LanguageAbbreviation::RUSSIAN,  LanguageAbbreviation::SPANISH, LanguageAbbreviation::SWEDISH,
        LanguageAbbreviation::ENGLISH,
    };
    // The match is exact and case-sensitive; a locale such as "C" ends up as English.
    for (std::string_view code : kCodes)
        if (lang == code) return std::string(code);
    return kEnglish;
}

std::string LocalizationManager::CurrentLanguage() {
    const LocalizationManager* manager = instance();
    return manager ? manager->language : kEnglish;
}

// An installed source answers alone: a key it does not know is not looked up in the table.
std::optional<LocalizationManager::Row> LocalizationManager::FindRow(std::string_view key) {
    if (state().source) return state().source(key);
    auto it = state().table.find(key);
    if (it == state().table.end()) return std::nullopt;
    return it->second;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key,
                                                   std::optional<std::string_view> defaultEnglish) {
    if (KeyIsEmpty(key)) return {};
    // A default given as an empty string is used as it is; only a missing default produces the
    // framed key.
    const std::string fallback = defaultEnglish ? std::string(*defaultEnglish) : Framed(key);
    const auto row = FindRow(key);
    if (!row) return fallback;
    const std::string text = TextFor(*row, CurrentLanguage());
    if (!text.empty()) return text;
    // Needed when the row has the current language with an empty text, since TextFor does not move
    // on to English then.
    const std::string english = TextFor(*row, kEnglish);
    return english.empty() ? fallback : english;
}

std::string LocalizationManager::GetLocalizedValueEnglish(std::string_view key) {
    if (KeyIsEmpty(key)) return {};
    const auto row = FindRow(key);
    const std::string english = row ? TextFor(*row, kEnglish) : std::string{};
    return english.empty() ? Framed(key) : english;
}

void LocalizationManager::SetTexts(std::string_view languageCode, const std::map<std::string, std::string>& texts) {
    auto& table = state().table;
    // Erasing first drops this language's old text for keys missing from the new set. Their rows
    // stay, so other languages are unaffected.
    for (auto& [key, row] : table) row.erase(std::string(languageCode));
    for (const auto& [key, text] : texts) table[key][std::string(languageCode)] = text;
}

void LocalizationManager::SetSource(Source source) { state().source = std::move(source); }

void LocalizationManager::ClearTexts() {
    state().table.clear();
    state().source = nullptr;
}
