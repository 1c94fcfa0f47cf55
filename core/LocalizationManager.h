#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

// Looks user-facing texts up by key in the player's language, falling back to
// English and then to a visible "!key!" so missing entries show in the game.
// The texts come from the store: either pushed with SetTexts, or read per key
// through a source it installs with SetSource.
class LocalizationManager : public engine::Component {
public:
    // One text per language code; a row without a code answers its English text.
    using Row = std::map<std::string, std::string, std::less<>>;
    using Source = std::function<std::optional<Row>(std::string_view key)>;

    // The language code chosen at creation.
    std::string language;

    // The first manager created, while it lives.
    static LocalizationManager* instance();

    static std::string GetCurrentDeviceLanguageCode();
    // Maps a POSIX locale name ("de_DE.UTF-8", "zh_TW") to a text column code.
    static std::string LanguageCodeForLocale(std::string_view locale);

    static std::string GetLocalizedValue(std::string_view key,
                                         std::optional<std::string_view> defaultEnglish = std::nullopt);
    static std::string GetLocalizedValueEnglish(std::string_view key);

    // Replaces the texts of one language in the in-memory table.
    static void SetTexts(std::string_view languageCode, const std::map<std::string, std::string>& texts);
    // A per-key lookup that takes precedence over the in-memory table; empty to remove.
    static void SetSource(Source source);
    // Forgets the in-memory table and the source.
    static void ClearTexts();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::optional<Row> FindRow(std::string_view key);
    static std::string CurrentLanguage();
};
