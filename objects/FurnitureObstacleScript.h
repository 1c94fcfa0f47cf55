#pragma once
#include "objects/ObstacleScript.h"

// Doll-house furniture placed as a prop.
class FurnitureObstacleScript : public ObstacleScript {};
