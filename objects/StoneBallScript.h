#pragma once
#include "objects/ObstacleScript.h"

// A stone ball; its per-step rule comes with the mechanical props.
class StoneBallScript : public ObstacleScript {};
