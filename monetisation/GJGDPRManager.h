#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

// Whether the device's region falls under the European consent rules.
class GJGDPRManager : public engine::Component {
public:
    static inline GJGDPRManager* instance = nullptr;

    // The platform's region probe: a two-letter country code.
    std::function<std::string()> regionCode;

    // Calls back once, at once.
    void RequestGdprApplicability(const std::function<void(bool)>& callback) const;
    static bool IsConsentRegion(const std::string& code);

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
