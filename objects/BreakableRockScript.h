#pragma once
#include "objects/ObstacleScript.h"

// A rock that a blast breaks.
class BreakableRockScript : public ObstacleScript {};
