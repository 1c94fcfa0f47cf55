#pragma once
#include "objects/ObstacleScript.h"

// A water pool; its fluid rules come with the pools.
class WaterBoxScript : public ObstacleScript {};
