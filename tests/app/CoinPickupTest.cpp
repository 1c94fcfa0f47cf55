/*
 * Checks coin counting on a small level: RunCorridor puts the given miners into the level text,
 * writes it to a temporary file, reads it back through LevelFileReader and returns the result of
 * the headless run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "level/runtime/HeadlessLevelRun.h"
#include "level/runtime/LevelFileReader.h"
#include "support/TestSupport.h"

namespace {

// A flat rock corridor from the miners to the exit with one coin on the floor between.
const std::string kCorridor = R"({
  "id": 9001, "stage_id": 106, "state": 2, "difficulty": 1,
  "leveldata": {
    "minerItems": [MINERS],
    "exitItem": {"pos": {"x": 37.5, "y": 60}, "hidden": false},
    "obstacles": [{"type": 19, "pos": {"x": 20, "y": 61.5}}],
    "soilRows": ["222222222222", "222222222222", "222222222222", "222222222222",
                 "220000000022", "220000000022",
                 "222222222222", "222222222222", "222222222222", "222222222222",
                 "222222222222", "222222222222", "222222222222", "222222222222",
                 "222222222222", "222222222222", "222222222222", "222222222222"],
    "level_id": 9001, "zoomToFitCellsX": 8
  }
})";

LevelRunResult RunCorridor(const std::string& miners) {
    testsupport::TempDir dir;
    std::string text = kCorridor;
    // The placeholder is six characters long and stands inside the array's brackets, so one miner
    // or several separated by commas fit.
    text.replace(text.find("MINERS"), 6, miners);
    std::FILE* f = std::fopen((dir / "corridor.json").c_str(), "w");
    std::fputs(text.c_str(), f);
    // Closed before the read, so that no text is left in the buffer.
    std::fclose(f);
    std::string error;
    auto level = LevelFileReader::Read(dir / "corridor.json", error);
    EXPECT_TRUE(level) << error;
    // EXPECT_TRUE lets the function go on, and an ASSERT cannot be used in one that returns a
    // value, so a missing level is handled here.
    if (!level) return {};
    return HeadlessLevelRun::Run(*level, {}, 30.0);
}

} // namespace

TEST(CoinPickup, AMinerWalkingOverACoinCollectsIt) {
    const LevelRunResult run = RunCorridor(R"({"pos": {"x": 5, "y": 62.9}, "startDir": 1, "monsterType": 0})");
    EXPECT_EQ(run.result, "won") << run.ToJson();
    EXPECT_EQ(run.coins, 1) << run.ToJson();
}

TEST(CoinPickup, ASecondMinerOverTheSameCoinCountsNothing) {
    const LevelRunResult run = RunCorridor(R"({"pos": {"x": 3, "y": 62.9}, "startDir": 1, "monsterType": 0},
                                              {"pos": {"x": 10, "y": 62.9}, "startDir": 1, "monsterType": 0})");
    EXPECT_EQ(run.result, "won") << run.ToJson();
    // Both miners start left of the coin at x 20 and the exit is at x 37.5, so two exits mean that
    // both passed the coin.
    EXPECT_EQ(run.exited, 2) << run.ToJson();
    EXPECT_EQ(run.coins, 1) << run.ToJson();
}
