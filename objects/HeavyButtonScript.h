#pragma once
#include "objects/ObstacleScript.h"

// A heavy button; its press rule comes with the mechanical props.
class HeavyButtonScript : public ObstacleScript {};
