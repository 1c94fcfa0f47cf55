#include <gtest/gtest.h>

#include "core/solution/SolutionCodec.h"
#include "level/solution/ISolutionStore.h"
#include "level/solution/SolutionDriver.h"
#include "tests/level/startup/GameRun.h"

// The hint and recording reach the started game's store: a shipped level's
// solution reads back, and an unknown level has none.
TEST(HintStore, TheStartedGameReadsTheShippedSolutions) {
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());
    ISolutionStore* store = run.game().solutions().store;
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(run.game().solutions().recorder.store, store);

    const std::optional<std::string> text = store->SolutionText(1051);
    ASSERT_TRUE(text);
    const std::optional<Solution> solution = SolutionCodec::DecodeSolutionFromJsonString(*text);
    ASSERT_TRUE(solution);
    EXPECT_FALSE(solution->sectionList.empty());
    EXPECT_FALSE(store->SolutionText(999999));
}
