/*
 * Scales a drop by its speed and drags a tail along its recent positions. The position queue is
 * filled in Start and shifted by one each physics step, so its length stays fixed. Pausing freezes
 * the body and the tail together, and resuming gives back the saved motion.
 */
#include "objects/fluids/WaterDropScript.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/GJLerp.h"
#include "core/GJMath.h"
#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

void WaterDropScript::Awake() {
    if (!rigidbody) rigidbody = gameObject().GetComponent<engine::Rigidbody2D>();
}

void WaterDropScript::Start() {
    const glm::vec3 at = transform().position();
    posList.clear();
    for (engine::GameObject* segment : tail) {
        segment->transform().setPosition(at);
        posList.push_back(at);
    }
    // One entry more than there are segments; the last is the drop's own place.
    posList.push_back(at);
}

void WaterDropScript::FixedUpdate() {
    if (paused) return;
    const float speed = rigidbody ? glm::length(rigidbody->velocity()) : 0.0f;
    const float p = GJMath::ProgressInIntervall(speed, 0.0f, 10.0f);
    // From 2.5 at rest to 2.0 at speed 10.
    if (scaleObject) scaleObject->transform().setLocalScale(glm::vec3(GJLerp::EaseInCubic(2.5f, 2.0f, p, 1.0f)));
    if (posList.empty()) return;
    posList.push_back(transform().position());
    posList.pop_front();
    // Oldest first: with three segments, tail[0] trails by three steps and tail[2] by one.
    for (std::size_t i = 0; i < tail.size() && i < posList.size(); ++i) tail[i]->transform().setPosition(posList[i]);
}

void WaterDropScript::Pause() {
    if (!rigidbody) return;
    // A second pause would overwrite the saved velocities with zeros.
    if (paused) {
        Logger::Log("already paused");
        return;
    }
    savedVelocity = rigidbody->velocity();
    savedAngularVelocity = rigidbody->angularVelocity();
    rigidbody->setVelocity({0.0f, 0.0f});
    rigidbody->setAngularVelocity(0.0f);
    rigidbody->setBodyType(engine::RigidbodyType2D::Kinematic);
    paused = true;
}

void WaterDropScript::Resume() {
    if (!rigidbody || !paused) return;
    rigidbody->setBodyType(engine::RigidbodyType2D::Dynamic);
    rigidbody->setVelocity(savedVelocity);
    rigidbody->setAngularVelocity(savedAngularVelocity);
    // Brings the body back into the simulation even when the restored velocity is zero.
    rigidbody->WakeUp();
    paused = false;
}

void WaterDropScript::AddContact(engine::Rigidbody2D* body) {
    // Each body is listed once, so a single removal clears it.
    if (std::find(contacts.begin(), contacts.end(), body) == contacts.end()) contacts.push_back(body);
}

void WaterDropScript::RemoveContact(engine::Rigidbody2D* body) { std::erase(contacts, body); }
