#pragma once
#include "objects/TrapDoorScript.h"

// A see-saw on a hinge.
class SeeSawScript : public TrapDoorScript {};
