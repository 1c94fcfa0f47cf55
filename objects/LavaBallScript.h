#pragma once
#include "objects/ObstacleScript.h"

// A ball of lava; its per-step rule comes with the mechanical props.
class LavaBallScript : public ObstacleScript {};
