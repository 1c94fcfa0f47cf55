/*
 * Shows, hides and reports the hint purely through its object's active flag.
 */
#include "screens/TipOverlay.h"

#include "engine/GameObject.h"

void TipOverlay::Awake() { gameObject().SetActive(false); }

void TipOverlay::SetShown(bool shown) { gameObject().SetActive(shown); }

bool TipOverlay::shown() const { return gameObject().activeSelf(); }
