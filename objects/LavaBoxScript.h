#pragma once
#include "objects/ObstacleScript.h"

// A lava pool; its fluid rules come with the pools.
class LavaBoxScript : public ObstacleScript {};
