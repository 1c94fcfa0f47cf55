#pragma once
#include <functional>

namespace platform {

enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };

inline const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

// The service family's check that its client libraries can run. The answer
// comes later, on the main thread (from Poll).
class IServiceDependencyCheck {
public:
    virtual ~IServiceDependencyCheck() = default;
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Delivers an answer that has arrived.
    virtual void Poll() = 0;
};

} // namespace platform
