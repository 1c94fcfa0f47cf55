/*
 * Offers the break to the rock as a message and destroys its object when the result shows no
 * answer.
 */
#include "miners/rules/RockBreaker.h"

#include <any>

#include "core/Logger.h"
#include "engine/Scene.h"
#include "objects/ObstacleScript.h"

void RockBreaker::Break(ObstacleScript& rock, glm::vec2 direction) {
    Logger::Log("BreakRock:" + rock.name());
    engine::GameObject& object = rock.gameObject();
    if (object.SendMessage("BreakRock", std::any(direction)) > 0) return;
    object.scene().Destroy(&object);
}
