#pragma once
#include "editor/EditorMode.h"

// The level editor laid over the running game; only what play reads so far.
class LevelEditor {
public:
    using EditorMode = ::EditorMode;

    static inline LevelEditor* instance = nullptr;

    bool levelEditorEnabled = false;
    // The editor's window is under the pointer: touches stay with it.
    bool isMouseOverEditorWindow = false;
    EditorMode editorMode = EditorMode::Play;
    // Grid-edit tools: sand (grid value 1) and rock (grid value 2).
    bool editSandTool1 = false;
    bool editSandTool2 = false;

    static const char* ModeName(EditorMode mode);

    static bool Enabled() { return instance && instance->levelEditorEnabled; }
    static bool MouseOverWindow() { return instance && instance->isMouseOverEditorWindow; }
};
