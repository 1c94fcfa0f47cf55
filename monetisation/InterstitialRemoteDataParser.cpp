/*
 * Reads the remote schedule text once at construction and parses it again on each query. The text
 * 0_60,3_45 gives 60 seconds on day 1 and 45 on day 5.
 */
#include "monetisation/InterstitialRemoteDataParser.h"

#include "core/NumberText.h"
#include "store/meta/IRemoteValues.h"

InterstitialRemoteDataParser::InterstitialRemoteDataParser(const IRemoteValues& remote) :
    data(remote.GetValue("ad_between_seconds")) {}

std::vector<InterstitialRemoteData> InterstitialRemoteDataParser::GetParsedData() const {
    std::vector<InterstitialRemoteData> entries;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = data.find(',', start);
        const std::string piece = data.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t cut = piece.find('_');
        // Exactly one underscore is required, so 1_2_3 becomes (0, 0), as does the empty piece
        // after a trailing comma.
        const bool pair = cut != std::string::npos && piece.find('_', cut + 1) == std::string::npos;
        const auto day = pair ? NumberText::ParseInt(piece.substr(0, cut)) : std::nullopt;
        const auto seconds = pair ? NumberText::ParseInt(piece.substr(cut + 1)) : std::nullopt;
        if (day && seconds)
            entries.emplace_back(*day, *seconds);
        else
            entries.emplace_back(0, 0);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return entries;
}

int InterstitialRemoteDataParser::GetAdBetweenSeconds(int currentDay) const {
    const std::vector<InterstitialRemoteData> entries = GetParsedData();
    // The search trusts the order of the text, not the day numbers. A malformed last piece becomes
    // day 0 and so wins from day 0 on, giving 0 seconds.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->Day() <= currentDay) return it->AdBetweenSeconds();
    return 0;
}
