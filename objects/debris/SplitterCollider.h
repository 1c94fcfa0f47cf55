#pragma once
#include "engine/Component.h"

// Bounces debris off an object that is not a prop (the exit's platform).
class SplitterCollider : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
