/*
 * Modes carry fixed numbers; a zero-initialised value means Play.
 */
#pragma once

enum class EditorMode { Play = 0, Edit = 1, Publish = 2, InReview = 3, NotAllowed = 4, Ready = 5, Deleted = 6 };
