/*
 * Checks the shipped database files: tables must have the columns of their record types in the
 * same order, and the stages, levels, products and texts named here must be present. The content
 * checks go through a started store, whose connection also reaches the player tables by schema
 * name. The packaged player file is opened on its own, read-only.
 */
#include <set>

#include "core/GameGlobals.h"
#include "store/LocalDBUser.h"
#include "store/db/RecordMapping.h"
#include "store/records/LevelFeedback.h"
#include "store/records/LevelSolution.h"
#include "store/records/LevelStats.h"
#include "store/records/Localization.h"
#include "store/records/Product.h"
#include "store/records/Version.h"
#include "store/records/app_config.h"
#include "tests/store/db/StoreFixture.h"

namespace {

template <class R>
void ExpectColumnsOf(Database& db, std::string_view schema) {
    std::vector<std::string> inFile;
    const std::string sql = "SELECT name FROM pragma_table_info(?, ?)";
    for (const DbRow& row : db.Rows(sql, {std::string(R::kTable), std::string(schema)}))
        inFile.push_back(row.Text("name"));
    std::vector<std::string> inRecord;
    for (std::string_view c : RecordMapping<R>::Columns()) inRecord.emplace_back(c);
    EXPECT_EQ(inFile, inRecord) << R::kTable;
}

class ShippedContent : public StoreFixture {
protected:
    void SetUp() override { db = Start(); }
    std::unique_ptr<LocalDB> db;
};

} // namespace

TEST_F(ShippedContent, TablesHoldTheRecordColumnsInOrder) {
    Database& c = db->ContentConnection();
    ExpectColumnsOf<Level>(c, "main");
    ExpectColumnsOf<Stage>(c, "main");
    ExpectColumnsOf<LevelSolution>(c, "main");
    ExpectColumnsOf<Localization>(c, "main");
    ExpectColumnsOf<Product>(c, "main");
    ExpectColumnsOf<app_config>(c, "main");
    ExpectColumnsOf<Version>(c, "main");
    ExpectColumnsOf<LevelStats>(c, LocalDB::kPlayerSchema);
    ExpectColumnsOf<LevelFeedback>(c, LocalDB::kPlayerSchema);
    // Version is checked in both files, since marks are written to both and compared with each
    // other.
    ExpectColumnsOf<Version>(c, LocalDB::kPlayerSchema);
}

TEST_F(ShippedContent, PackagedPlayerFileHasTheUserRowAndNoGold) {
    Database packaged;
    // Read straight from the package, because the copy made by Start() has already gained a gold
    // column that the User record does not have.
    ASSERT_TRUE(packaged.Open(PackageFile("PlayerDB.db"), Database::OpenMode::ReadOnly));
    ExpectColumnsOf<LocalDB::User>(packaged, "main");
    const auto users = packaged.Rows("SELECT id FROM User");
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].Int("id"), 0);
}

TEST_F(ShippedContent, FirstStageStartsTheMainMapWithReadableLevels) {
    const auto stages = db->GetStages(1);
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.front().id, GameGlobals::first_stage_id);
    for (const Stage& s : stages) EXPECT_GE(s.id, 100);
    const auto levels = db->GetStageLevels(GameGlobals::first_stage_id);
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_EQ(levels.front().id, GameGlobals::first_level_id);
    for (const Level& level : levels) {
        const auto parsed = LevelData::FromJson(level.leveldata);
        ASSERT_TRUE(parsed) << level.ToString();
        // A different id in the text would be logged as a mismatch when the level is read, and 216
        // cells mean that the grid is already 12 by 18 and needs no conversion.
        EXPECT_EQ(parsed->level_id, level.id);
        EXPECT_EQ(parsed->soilItems.size(), 216u);
        EXPECT_FALSE(parsed->minerItems.empty());
    }
    EXPECT_FALSE(db->GetStages(2).empty());
}

TEST_F(ShippedContent, ShopPacksAndTextsArePresent) {
    for (const char* pack : {"no_ads", "pack1", "pack5", "pack8"}) EXPECT_TRUE(db->GetProduct(pack)) << pack;
    EXPECT_EQ(db->GetProduct("pack5")->coins, 500);
    for (const char* key : {"Level", "Unlock_Icons", "No_ads_available", "solutions.many", "Continue"})
        EXPECT_TRUE(db->GetLocalizationForKey(key)) << key;
}
