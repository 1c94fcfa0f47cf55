#pragma once
#include "objects/TrapDoorScript.h"

// A turning cross or cog on a hub.
class CrossScript : public TrapDoorScript {};
