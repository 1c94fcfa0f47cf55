#pragma once
#include "core/EditState.h"

// The administrator settings: staff switches kept in the edit state.
class AdminSettingsView {
public:
    static inline AdminSettingsView* instance = nullptr;

    EditState& state = EditState::current;
};
