/*
 * Declares the two outlets for a text event, the log and the analytics service, and the parameter
 * list they share.
 */
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class GJAnalyticsManager;

namespace Orvanta::Analytics {

// An insertion-ordered map of text parameters.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

// Holds no state. The two calls are independent, so an event that should be both logged and sent
// needs both.
class AnalyticsUtil {
public:
    static void PrintData(GJAnalyticsManager& analyticsManager, std::string_view eventName,
                          const TextParameters& dict_eventParams);
    static void SendDataToService(GJAnalyticsManager& analyticsManager, std::string_view eventName,
                                  const TextParameters& dict_eventParams);
};

} // namespace Orvanta::Analytics
