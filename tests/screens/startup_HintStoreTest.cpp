#include <gtest/gtest.h>

#include "core/solution/ISolutionStore.h"
#include "core/solution/SolutionCodec.h"
#include "core/solution/SolutionDriver.h"
#include "startup_GameRun.h"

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
