#pragma once
#include "objects/ObstacleScript.h"

// A pushable metal box.
class MetalBoxScript : public ObstacleScript {};
