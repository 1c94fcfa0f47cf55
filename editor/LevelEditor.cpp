/*
 * Maps each editor mode to a fixed name.
 */
#include "editor/LevelEditor.h"

const char* LevelEditor::ModeName(EditorMode mode) {
    // Without a default case, a compiler can warn about a mode that has no name here.
    switch (mode) {
    case EditorMode::Play: return "Play";
    case EditorMode::Edit: return "Edit";
    case EditorMode::Publish: return "Publish";
    case EditorMode::InReview: return "InReview";
    case EditorMode::NotAllowed: return "NotAllowed";
    case EditorMode::Ready: return "Ready";
    case EditorMode::Deleted: return "Deleted";
    }
    return "Unknown";
}
