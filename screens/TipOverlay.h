#pragma once
#include "engine/Component.h"

// A hint laid over the level: it hides its own object at creation and is
// shown by switching that object on.
class TipOverlay : public engine::Component {
public:
    void SetShown(bool shown);
    bool shown() const;

protected:
    void Awake() override;
};
