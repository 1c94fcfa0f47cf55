#pragma once
#include <string>
#include <vector>

class IRemoteValues;

// One entry of the interstitial schedule: from `day` days after install on,
// `adBetweenSeconds` between interstitials.
class InterstitialRemoteData {
public:
    InterstitialRemoteData(int day, int adBetweenSeconds) : day(day), adBetweenSeconds(adBetweenSeconds) {}
    int Day() const { return day; }
    int AdBetweenSeconds() const { return adBetweenSeconds; }

private:
    int day;
    int adBetweenSeconds;
};

// The remote "ad_between_seconds" schedule, "day_seconds" pairs separated by ",".
class InterstitialRemoteDataParser {
public:
    explicit InterstitialRemoteDataParser(const IRemoteValues& remote);
    explicit InterstitialRemoteDataParser(std::string data) : data(std::move(data)) {}

    // A piece that is not exactly two numbers counts as (0, 0).
    std::vector<InterstitialRemoteData> GetParsedData() const;
    // From the last entry back, the first whose day is not after `currentDay`; 0 without one.
    int GetAdBetweenSeconds(int currentDay) const;

private:
    std::string data;
};
