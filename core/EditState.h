#pragma once
#include "core/EditorMode.h"
#include "core/TutHand.h"

// What the level editor and the administrator settings tell the game. The
// editor writes it; play only reads it, so the game never depends on its
// editor.
struct EditState {
    bool levelEditorEnabled = false;
    // The editor's window is under the pointer: touches stay with it.
    bool isMouseOverEditorWindow = false;
    EditorMode editorMode = EditorMode::Play;
    // Grid-edit tools: sand (grid value 1) and rock (grid value 2).
    bool editSandTool1 = false;
    bool editSandTool2 = false;

    // Staff switches of the administrator settings.
    bool bloodOn = false;
    bool gravelOn = true;
    TutHand tutHand = TutHand::off;
    bool UIOn = true;
    bool solutionsOn = false;
    bool overrideOn = false;

    static EditState current;

    static bool EditorEnabled() { return current.levelEditorEnabled; }
    static bool Editing() { return current.editorMode == EditorMode::Edit; }
};

inline EditState EditState::current{};
