#pragma once
#include "engine/Component.h"

// Beside the obstacle behaviour of an ice block; melting and shattering come later.
class IceBoxScript : public engine::Component {};
