#pragma once
#include "objects/ObstacleScript.h"

// A ladder prop; miners read its record's direction.
class LadderScript : public ObstacleScript {};
