#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Whether the device reaches the network, as a phone's connectivity service
// reports it. Listeners hear every report with (connected, error text).
// The periodic checks ask `probe` about once every `checkInterval` seconds
// of the frame clock (`Tick`); without a probe nothing is checked and the
// last report stands. Until a report, the device counts as offline.
class ConnectivityChecker {
public:
    using Listener = std::function<void(bool isConnected, const std::string& errorMsg)>;
    using Token = std::uint64_t;

    static ConnectivityChecker& Instance();

    float checkInterval = 3.0f;
    // Answers whether the network is reachable; sets the error text when not.
    std::function<bool(std::string& errorMsg)> probe;

    bool connected() const { return connected_; }
    bool checking() const { return checking_; }
    Token AddListener(Listener listener);
    void RemoveListener(Token token);
    void StartChecks();
    void StopChecks();
    void Tick(float seconds);
    // A report: stores the state and tells every listener.
    void Report(bool isConnected, const std::string& errorMsg = {});
    // Back to a fresh process (tests).
    void Reset();

private:
    struct Entry {
        Token token;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    Token next_ = 1;
    bool connected_ = false;
    bool checking_ = true;
    float sinceCheck_ = 0.0f;
};

} // namespace platform
