#pragma once
#include "core/EditState.h"

// The level editor laid over the running game. It tells play what it does
// through the edit state.
class LevelEditor {
public:
    using EditorMode = ::EditorMode;

    static inline LevelEditor* instance = nullptr;

    EditState& state = EditState::current;

    static const char* ModeName(EditorMode mode);
};
