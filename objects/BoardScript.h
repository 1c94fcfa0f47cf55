#pragma once
#include "objects/ObstacleScript.h"

// A board prop; its water and debris rules come with the mechanical props.
class BoardScript : public ObstacleScript {};
