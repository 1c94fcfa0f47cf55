#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/runtime/HeadlessLevelRun.h"
#include "level/runtime/LevelFileReader.h"

// The shipped catalogue as the source tree holds it: every level file in
// content/levels, with the strokes that win it in tests/app/digs/<id>.txt
// (one stroke a line, points "x,y" separated by spaces).
namespace shipped {

std::vector<int> LevelIds();
LevelFileReader::Content LevelFile(int id);
std::vector<DigStroke> DigScript(int id);
// Test names by level id.
inline std::string LevelName(const testing::TestParamInfo<int>& info) { return std::to_string(info.param); }

} // namespace shipped
