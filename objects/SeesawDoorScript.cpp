/*
 * Swaps the plank's mass while it is in water and passes its collisions to the see-saw. Start
 * keeps the mass the body has by then, and leaving the water puts that same mass back.
 */
#include "objects/SeesawDoorScript.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/SeeSawScript.h"

namespace {

constexpr const char* kWater = "WaterBox";

engine::Rigidbody2D* Plank(const engine::Component& c) { return c.gameObject().GetComponent<engine::Rigidbody2D>(); }

} // namespace

// The see-saw sets the plank's mass from its record before this starts.
void SeesawDoorScript::Start() {
    if (engine::Rigidbody2D* body = Plank(*this)) savedMass = body->mass();
}

void SeesawDoorScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().name != kWater || !seeSaw || !seeSaw->obstacle) return;
    // The light mass follows from the plank's length, whatever mass the record asks for: a length
    // of 8 gives 0.4.
    if (engine::Rigidbody2D* body = Plank(*this)) body->setMass(seeSaw->obstacle->length * 0.05f);
}

void SeesawDoorScript::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().name != kWater) return;
    if (engine::Rigidbody2D* body = Plank(*this)) body->setMass(savedMass);
}

void SeesawDoorScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (seeSaw) seeSaw->OnCollisionEnter2D(collision);
}
