/*
 * Replays the solutions held in the built content database through the headless level run and
 * expects them to win. ShippedContent opens the database and hands out levels and decoded
 * solutions, and Replay feeds a solution to the run in place of strokes. The recording tests go
 * the other way: they run a level with a recorder attached, decode what it stored and replay that.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ShippedLevels.h"
#include "core/solution/SolutionCodec.h"
#include "level/runtime/HeadlessLevelRun.h"
#include "level/runtime/HeadlessRecording.h"
#include "store/LocalDB.h"
#include "store/LocalDBOptions.h"
#include "store/SolutionQueries.h"
#include "store/db/Database.h"
#include "store/db/RecordTable.h"
#include "support/TestSupport.h"

namespace {

constexpr double kSeconds = 60.0;

// The packaged content file, as the game reads it.
class ShippedContent {
public:
    // Throwing here fails a test at once when the database has not been built, before any query is
    // made.
    ShippedContent() {
        if (!db_.Open(LocalDBOptions::BuiltContentFolder() / "LocalDB001.db", Database::OpenMode::ReadOnly))
            throw std::runtime_error("the built content file does not open");
    }

    LevelFileReader::Content Level(int id) {
        // The leading :: is needed because the method Level hides the record type of the same name
        // inside this class.
        const auto row = RecordTable<::Level>(db_).Get(std::int64_t{id});
        if (!row) throw std::runtime_error("no level " + std::to_string(id));
        return {row, LocalDB::GetLevelDataForLevel(*row)};
    }
    std::optional<Solution> StoredSolution(int id) {
        const auto row = SolutionQueries(db_).GetLevelSolution(id);
        // A level without a row gives an empty optional, which the caller has to check before
        // replaying.
        return row ? SolutionCodec::DecodeSolutionFromJsonString(row->solution) : std::nullopt;
    }
    std::set<int> LevelsWithSolutions() {
        std::set<int> ids;
        for (const LevelSolution& row : RecordTable<LevelSolution>(db_).Select())
            if (!row.solution.empty()) ids.insert(row.level_id);
        return ids;
    }

private:
    Database db_;
};

// Each call builds its own playback, so replaying the same solution twice starts from its
// beginning both times. The stroke list is empty, which leaves the solution as the only source of
// digging.
LevelRunResult Replay(const LevelFileReader::Content& level, const Solution& solution) {
    HeadlessRecording playback = HeadlessRecording::Play(solution);
    return HeadlessLevelRun::Run(level, {}, kSeconds, &playback);
}

} // namespace

class ShippedSolution : public ::testing::TestWithParam<int> {};

TEST_P(ShippedSolution, ReplaysToAWinTheSameWayEveryRun) {
    ShippedContent content;
    const auto level = content.Level(GetParam());
    const std::optional<Solution> solution = content.StoredSolution(GetParam());
    ASSERT_TRUE(solution) << "content/solutions/" << GetParam() << ".txt is not in the content file";
    ASSERT_FALSE(solution->sectionList.empty());
    const LevelRunResult first = Replay(level, *solution);
    EXPECT_EQ(first.result, "won") << first.ToJson();
    // Winning alone is not enough here: as many miners must exit as the level has.
    EXPECT_EQ(first.exited, first.miners) << first.ToJson();
    // Comparing the full JSON of a second run catches any reported difference, not just a changed
    // result.
    EXPECT_EQ(Replay(level, *solution).ToJson(), first.ToJson());
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedSolution, ::testing::ValuesIn(shipped::LevelIds()), shipped::LevelName);

TEST(ShippedSolutions, EveryStoredSolutionIsReplayedHere) {
    ShippedContent content;
    // Every shipped level has one, and nothing else does.
    const std::vector<int> ids = shipped::LevelIds();
    EXPECT_EQ(content.LevelsWithSolutions(), std::set<int>(ids.begin(), ids.end()));
}

TEST(HeadlessRecordingRun, AWonRunRecordsASolutionThatWinsAgain) {
    ShippedContent content;
    const auto level = content.Level(1051);
    HeadlessRecording recording = HeadlessRecording::Record();
    const LevelRunResult recorded = HeadlessLevelRun::Run(level, shipped::DigScript(1051), kSeconds, &recording);
    ASSERT_EQ(recorded.result, "won") << recorded.ToJson();
    ASSERT_TRUE(recording.Recorded());
    const std::optional<Solution> solution = SolutionCodec::DecodeSolutionFromJsonString(recording.Compressed());
    ASSERT_TRUE(solution);
    // A section per stroke, then the steps to the last exit; a stroke's drag
    // holds the finger's points from where it went down, as its touches came.
    ASSERT_EQ(solution->sectionList.size(), 3u);
    const StrokeTouches first({shipped::DigScript(1051).front()});
    // The list starts at the first sample yet is one shorter than the samples, so with 10 samples
    // it would hold 9 points.
    EXPECT_EQ(solution->sectionList[0].dragList.size(), first.samples().size() - 1);
    EXPECT_EQ(solution->sectionList[0].dragList.front().ToVector2(), first.samples().front().world);
    EXPECT_TRUE(solution->sectionList[0].playbackFrames.empty());
    EXPECT_FALSE(solution->sectionList[2].playbackFrames.empty());
    EXPECT_EQ(Replay(level, *solution).result, "won");
}

TEST(HeadlessRecordingRun, ARunThatIsNotWonRecordsNothing) {
    ShippedContent content;
    HeadlessRecording recording = HeadlessRecording::Record();
    const LevelRunResult run = HeadlessLevelRun::Run(content.Level(1051), {}, 20.0, &recording);
    EXPECT_NE(run.result, "won") << run.ToJson();
    EXPECT_FALSE(recording.Recorded());
    EXPECT_TRUE(recording.Compressed().empty());
}

TEST(HeadlessRecordingRun, WithoutStrokesAReplayDoesNotWin) {
    ShippedContent content;
    Solution idle;
    // One default section keeps the solution from being empty while giving the replay no stroke to
    // play.
    idle.sectionList.emplace_back();
    const LevelRunResult run = Replay(content.Level(1051), idle);
    EXPECT_NE(run.result, "won") << run.ToJson();
}
