#pragma once

// A hint laid over the level, shown by switching its object on.
class TipOverlay {
public:
    bool active = false;
    void SetActive(bool on) { active = on; }
};
