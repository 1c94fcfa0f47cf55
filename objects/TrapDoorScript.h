#pragma once
#include "objects/ObstacleScript.h"

// A hinged door; its own blast and recording rules come with the mechanical props.
class TrapDoorScript : public ObstacleScript {};
