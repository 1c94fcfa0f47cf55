#pragma once
#include <vector>

#include "level/runtime/HeadlessLevelRun.h"
#include "level/runtime/LevelFileReader.h"

// The shipped catalogue as the source tree holds it: every level file in
// content/levels, with the strokes that win it in tests/app/digs/<id>.txt
// (one stroke a line, points "x,y" separated by spaces).
namespace shipped {

std::vector<int> LevelIds();
LevelFileReader::Content LevelFile(int id);
std::vector<DigStroke> DigScript(int id);

} // namespace shipped
