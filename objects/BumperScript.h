#pragma once
#include "engine/Component.h"

// Beside the obstacle behaviour of a bumper; its push comes with the mechanical props.
class BumperScript : public engine::Component {};
