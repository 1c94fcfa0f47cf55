#pragma once
#include "objects/ObstacleScript.h"

// A pushable wooden box that floats.
class WoodBoxScript : public ObstacleScript {};
