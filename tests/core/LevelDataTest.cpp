/*
 * Checks how level definitions travel between LevelData and JSON text, and how soil grids are laid
 * out, converted and validated. Most tests build a record or a text, pass it through ToJson or
 * FromJson and compare fields. Refused texts give an empty optional and a log entry, which
 * LogCapture picks up; oversized values are clamped and logged instead. The remaining tests cover
 * defaults that depend on the obstacle kind, the coin count and the row-text form of the soil.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/GameGlobals.h"
#include "core/LevelData.h"
#include "core/SoilGrid.h"
#include "core/SoilRows.h"
#include "support/TestSupport.h"

namespace {

// Cells are stored row by row with 12 to a row, so x 2, y 3 is index 38.
int Cell(const std::vector<std::int32_t>& cells, int x, int y) { return cells[static_cast<std::size_t>(x + y * 12)]; }

// The frame is two cells wide at the sides and at the low rows but four rows deep at the high end,
// which leaves columns 2 to 9 of rows 2 to 13 as sand.
bool IsFrame(int x, int y) { return y < 2 || y >= 14 || x < 2 || x > 9; }

TEST(LevelDataTest, NewRecordRoundTripsWithItsDefaults) {
    const LevelData fresh;
    const auto read = LevelData::FromJson(fresh.ToJson());
    ASSERT_TRUE(read.has_value());
    // 216 is 18 rows of 12 cells. The size is asserted first because Cell does no bounds check.
    ASSERT_EQ(read->soilItems.size(), 216u);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 12; ++x) ASSERT_EQ(Cell(read->soilItems, x, y), IsFrame(x, y) ? 2 : 1) << x << "," << y;
    EXPECT_EQ(read->exitItem.pos, glm::vec2(30, 20));
    EXPECT_FALSE(read->exitItem.hidden);
    EXPECT_EQ(read->LevelCoinCount, 0);
    EXPECT_EQ(read->zoomToFitCellsX, 8.0f);
    EXPECT_EQ(read->creator, "");
    EXPECT_TRUE(read->minerItems.empty());
    EXPECT_TRUE(read->obstacles.empty());
}

TEST(LevelDataTest, TextHasEveryFieldInOrderAndCompact) {
    LevelData data;
    data.obstacles.push_back(Obstacle{});
    data.minerItems.push_back(MinerItem{});
    const std::string text = data.ToJson();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // ordered_json keeps the keys as they appear in the text; the plain json type would sort them
    // and hide a wrong order.
    const auto j = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"minerItems", "exitItem", "obstacles", "soilItems", "level_id",
                                              "difficulty", "bannerAd", "discreteBalls", "creator", "halfTimeStep",
                                              "zoomToFitCellsX", "LevelCoinCount"}));
    std::vector<std::string> obstacleKeys;
    for (auto& [k, v] : j["obstacles"][0].items()) obstacleKeys.push_back(k);
    EXPECT_EQ(obstacleKeys, (std::vector<std::string>{"type", "pos", "power", "length", "mass", "time", "rotation",
                                                      "radius", "offset", "_ballRadius", "_height", "hidden",
                                                      "discrete", "coinValue", "enumIndex"}));
    // The float fields are written with a decimal point even when whole, while monsterType is a
    // plain integer.
    EXPECT_EQ(j["minerItems"][0].dump(), R"({"pos":{"x":0.0,"y":0.0},"startDir":1.0,"monsterType":0})");
}

TEST(LevelDataTest, ObstacleFieldsRoundTrip) {
    LevelData data;
    Obstacle o;
    o.type = ObstacleType::WaterBox;
    o.pos = {12.5f, -3.25f};
    o.power = PowerType::Gravity;
    o.length = 3.1f;
    o.mass = 0.7f;
    o.rotation = 45;
    o.radius = 1.5f;
    o.offset = 0.3f;
    o._ballRadius = 2.2f;
    o._height = 4;
    o.hidden = true;
    o.discrete = true;
    o.coinValue = 3;
    o.enumIndex = 2;
    data.obstacles.push_back(o);
    data.level_id = 1046;
    // The quotes in the name have to be escaped when written and restored when read.
    data.creator = "Ana \"Q\" Ng";
    data.halfTimeStep = true;

    const auto read = LevelData::FromJson(data.ToJson());
    ASSERT_TRUE(read);
    const Obstacle& r = read->obstacles.at(0);
    EXPECT_EQ(r.type, o.type);
    EXPECT_EQ(r.pos, o.pos);
    EXPECT_EQ(r.power, o.power);
    // Exact comparison is meant: the written text must carry enough digits to bring back the same
    // float.
    EXPECT_EQ(r.length, 3.1f);
    EXPECT_EQ(r.mass, 0.7f);
    EXPECT_EQ(r.offset, 0.3f);
    EXPECT_EQ(r._ballRadius, 2.2f);
    EXPECT_EQ(r._height, 4.0f);
    EXPECT_TRUE(r.hidden && r.discrete);
    EXPECT_EQ(r.coinValue, 3);
    EXPECT_EQ(r.enumIndex, 2);
    EXPECT_EQ(read->level_id, 1046);
    EXPECT_EQ(read->creator, data.creator);
    EXPECT_TRUE(read->halfTimeStep);
    EXPECT_NE(data.ToJson().find("\"length\":3.1,"), std::string::npos); // shortest float text
}

TEST(LevelDataTest, MissingKeysKeepNewRecordValuesAndUnknownKeysAreIgnored) {
    // The obstacle and the miner are nearly empty, so the fallback to defaults is tested inside
    // list entries as well as at the top level.
    const auto read = LevelData::FromJson(
        R"({"level_id":7,"somethingElse":[1,2],"obstacles":[{"type":19,"colour":"red"}],"minerItems":[{}]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->level_id, 7);
    EXPECT_EQ(read->soilItems, SoilGrid::DefaultGrid(18));
    EXPECT_EQ(read->exitItem.pos, glm::vec2(30, 20));
    EXPECT_EQ(read->zoomToFitCellsX, 8.0f);
    const Obstacle& o = read->obstacles.at(0);
    EXPECT_EQ(o.type, ObstacleType::GoldCoin);
    EXPECT_EQ(o.pos, glm::vec2(20, 20));
    EXPECT_EQ(o.length, 6.0f);
    EXPECT_EQ(o.mass, 5.0f);
    EXPECT_EQ(o.time, 6.0f);
    EXPECT_EQ(o.radius, 3.0f);
    EXPECT_EQ(read->minerItems.at(0).startDir, 1.0f);
}

TEST(LevelDataTest, IntegersAndFloatsAreReadFromAnyJsonNumber) {
    // An integer field takes 12.0 and a float field takes 10 or 2e1, so the way a number is spelt
    // does not matter.
    const auto read =
        LevelData::FromJson(R"({"level_id":12.0,"zoomToFitCellsX":10,"exitItem":{"pos":{"x":1,"y":2e1}}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->level_id, 12);
    EXPECT_EQ(read->zoomToFitCellsX, 10.0f);
    EXPECT_EQ(read->exitItem.pos, glm::vec2(1, 20));
}

TEST(LevelDataTest, OldGridConvertsIntoTheRockFrame) {
    LevelData data;
    // 128 cells is the old grid size, 16 rows of 8.
    data.soilItems.assign(128, SoilGrid::Sand);
    ASSERT_TRUE(data.ConvertOldSoilItems());
    ASSERT_EQ(data.soilItems.size(), 216u);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 12; ++x) {
            // Sand ends at row 15, not at row 13 as in a new grid. That is 14 rows, so two of the
            // 16 old rows give way to the frame.
            const bool sand = x >= 2 && x <= 9 && y >= 2 && y <= 15;
            ASSERT_EQ(Cell(data.soilItems, x, y), sand ? 1 : 2) << x << "," << y;
        }
    EXPECT_FALSE(data.ConvertOldSoilItems()); // only 128-cell grids convert
}

TEST(LevelDataTest, OldGridKeepsCellPositions) {
    std::vector<std::int32_t> old(128);
    // Values repeating 0, 1, 2 make neighbouring cells differ. A row is 8 cells and 8 % 3 is 2, so
    // a slip of one row shows up as well as a slip of one column.
    for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<std::int32_t>(i % 3);
    const auto cells = SoilGrid::ConvertOldGrid(old);
    for (int r = 2; r < 16; ++r)
        for (int c = 0; c < 8; ++c) ASSERT_EQ(Cell(cells, c + 2, r), old[static_cast<std::size_t>(8 * r + c)]);
}

TEST(LevelDataTest, BallRadiusDefaultsByKind) {
    const std::pair<ObstacleType, float> cases[] = {
        {ObstacleType::StoneBall, 2.1f}, {ObstacleType::LavaBall, 2.1f},   {ObstacleType::Bomb, 2.0f},
        {ObstacleType::GoldCoin, 1.0f},  {ObstacleType::GoldNugget, 1.0f}, {ObstacleType::Diamond, 0.0f},
        {ObstacleType::Wall, 0.0f},
    };
    for (auto [type, radius] : cases) {
        Obstacle o;
        o.type = type;
        // With no radius set the value comes from the kind; once one is set it wins for every kind
        // in the table.
        EXPECT_EQ(o.ballRadius(), radius) << ToString(type);
        o.setBallRadius(0.5f);
        EXPECT_EQ(o.ballRadius(), 0.5f);
    }
}

TEST(LevelDataTest, HeightDefaultsByKind) {
    struct Case {
        ObstacleType type;
        float height;
        float storedAfterRead;
    };
    // The boxes store their default of 2 when read through a non-const object. Wall and Board
    // answer with their length, 7.5 here, and store nothing, so their height can still follow a
    // later change of length.
    const Case cases[] = {
        {ObstacleType::WaterBox, 2, 2},  {ObstacleType::LavaBox, 2, 2}, {ObstacleType::CutHole, 0, 0},
        {ObstacleType::WaterHole, 0, 0}, {ObstacleType::Wall, 7.5f, 0}, {ObstacleType::Board, 7.5f, 0},
    };
    for (const auto& c : cases) {
        Obstacle o;
        o.type = c.type;
        o.length = 7.5f;
        // The cast picks the const overload. It has to run before the non-const read below, which
        // may write _height and would spoil the check that nothing was stored.
        EXPECT_EQ(static_cast<const Obstacle&>(o).height(), c.height) << ToString(c.type);
        EXPECT_EQ(o._height, 0.0f); // a const read stores nothing
        EXPECT_EQ(o.height(), c.height) << ToString(c.type);
        EXPECT_EQ(o._height, c.storedAfterRead) << ToString(c.type);
    }
    Obstacle stored;
    stored.setHeight(3);
    EXPECT_EQ(stored.height(), 3.0f);
}

TEST(LevelDataTest, CoinCount) {
    auto withObstacles = [](std::initializer_list<ObstacleType> kinds, int stored) {
        LevelData data;
        for (auto kind : kinds) {
            Obstacle o;
            o.type = kind;
            o.coinValue = 5; // a stone counts once, whatever it holds
            data.obstacles.push_back(o);
        }
        data.LevelCoinCount = stored;
        // The call writes its result into LevelCoinCount. It counts only when the stored value is
        // not positive, which is why 0 and -1 both lead to a fresh count.
        data.GetCoinsCountInCurrentLevel();
        return data.LevelCoinCount;
    };
    using T = ObstacleType;
    // Two stones and one coin make 3; the bomb adds nothing.
    EXPECT_EQ(withObstacles({T::GoldStone, T::GoldStone, T::GoldCoin, T::Bomb}, 0), 3);
    EXPECT_EQ(withObstacles({T::Diamond, T::DiamondStone, T::GoldNugget, T::DiamondNugget, T::Wall}, -1), 4);
    EXPECT_EQ(withObstacles({T::GoldCoin}, 5), 5); // a stored positive count is kept
    EXPECT_EQ(withObstacles({}, 0), 0);
}

TEST(LevelDataTest, BrokenTextsGiveNoDefinitionAndAnError) {
    const LevelData fresh;
    const std::string whole = fresh.ToJson();
    // The cases run from text that is not JSON, through cut-off text, to valid JSON with a wrong
    // type in one field. 99999999999 is a proper number but does not fit a 32-bit integer.
    const std::string cases[] = {
        "",
        "not json",
        whole.substr(0, whole.size() / 2),
        whole.substr(0, whole.size() - 1),
        "[1,2,3]",
        "null",
        R"({"soilItems":"sand"})",
        R"({"obstacles":[{"type":"Wall"}]})",
        R"({"obstacles":{"type":1}})",
        R"({"exitItem":[30,20]})",
        R"({"level_id":true})",
        R"({"level_id":99999999999})",
        R"({"bannerAd":1})",
        R"({"creator":5})",
        R"({"soilItems":[1,2,"x"]})",
    };
    for (const auto& text : cases) {
        // The capture lives for one pass of the loop, so each text has to produce its own log
        // entry.
        testsupport::LogCapture log;
        EXPECT_FALSE(LevelData::FromJson(text).has_value()) << text;
        EXPECT_TRUE(log.Contains(":: LevelData :: FromJson ::")) << text;
    }
}

TEST(LevelDataTest, SoilGridsOfUnknownLengthAreRejected) {
    // The sizes next to 128 and 216 show that the match is exact, and 12 shows that a whole number
    // of rows is not enough.
    for (std::size_t cells : {0u, 12u, 127u, 129u, 215u, 217u, 311u, 10000u}) {
        nlohmann::ordered_json j;
        j["soilItems"] = std::vector<int>(cells, 1);
        testsupport::LogCapture log;
        EXPECT_FALSE(LevelData::FromJson(j.dump())) << cells;
        EXPECT_TRUE(log.Contains("soil grid has " + std::to_string(cells) + " cells")) << cells;
    }
    for (std::size_t cells : {128u, 216u, 312u}) {
        nlohmann::ordered_json j;
        j["soilItems"] = std::vector<int>(cells, 1);
        const auto read = LevelData::FromJson(j.dump());
        ASSERT_TRUE(read) << cells;
        // The 128-cell grid comes back with 128 cells: FromJson accepts the old size but leaves
        // the conversion to ConvertOldSoilItems.
        EXPECT_EQ(read->soilItems.size(), cells);
    }
}

TEST(LevelDataTest, AbsurdSizesAndPositionsAreClamped) {
    // Builds a grid of the right length, 216 cells, in which only the first has an unknown value,
    // so the grid itself is not refused.
    std::string soil = "[9";
    for (int i = 1; i < 216; ++i) soil += ",1";
    soil += "]";
    testsupport::LogCapture log;
    // Sizes are held to 0 to 1000 and positions to -1000 to 1000. The y of -1e300 lies outside the
    // float range and must still end at -1000.
    const auto read = LevelData::FromJson(R"({"obstacles":[
        {"type":0,"length":-4,"radius":1e30,"_ballRadius":-1,"_height":5000,"mass":-2,"pos":{"x":1e38,"y":-1e300}},
        {"type":17,"length":-90}],
        "minerItems":[{"pos":{"x":-5e6,"y":3}}],
        "soilItems":)" + soil + "}");
    ASSERT_TRUE(read);
    const Obstacle& wall = read->obstacles.at(0);
    EXPECT_EQ(wall.length, 0.0f);
    EXPECT_EQ(wall.radius, 1000.0f);
    EXPECT_EQ(wall._ballRadius, 0.0f);
    EXPECT_EQ(wall._height, 1000.0f);
    EXPECT_EQ(wall.mass, 0.0f);
    EXPECT_EQ(wall.pos, glm::vec2(1000, -1000));
    EXPECT_EQ(read->obstacles.at(1).length, -90.0f); // an arc wall's angle may be negative
    EXPECT_EQ(read->minerItems.at(0).pos, glm::vec2(-1000, 3));
    EXPECT_EQ(read->soilItems.at(0), SoilGrid::Rock); // unknown cell value
    EXPECT_TRUE(log.Contains("obstacle 0 length"));
    EXPECT_TRUE(log.Contains("obstacle 0 radius"));
    EXPECT_TRUE(log.Contains("miner 0 pos x"));
    EXPECT_TRUE(log.Contains("soil cells with unknown values"));
}

TEST(LevelDataTest, UnknownObstacleKindIsRejected) {
    // -1 lies below the kinds and 34 and 1000 above them. Unlike a size, a kind cannot be clamped
    // to something sensible, so the whole definition is refused.
    for (int type : {-1, 34, 1000}) {
        testsupport::LogCapture log;
        EXPECT_FALSE(LevelData::FromJson(R"({"obstacles":[{"type":)" + std::to_string(type) + "}]}")) << type;
        EXPECT_TRUE(log.Contains("unknown type")) << type;
    }
}

TEST(LevelDataTest, MoreThanThirtyTwoCoinsIsLoadedButLogged) {
    auto textWithCoins = [](int coins) {
        LevelData data;
        Obstacle coin;
        coin.type = ObstacleType::GoldCoin;
        data.obstacles.assign(static_cast<std::size_t>(coins), coin);
        return data.ToJson();
    };
    {
        // The inner scope ends this capture before the next one starts. 32 coins is the largest
        // count that logs nothing, and 33 still loads but leaves a message.
        testsupport::LogCapture log;
        EXPECT_TRUE(LevelData::FromJson(textWithCoins(32)));
        EXPECT_FALSE(log.Contains("coins"));
    }
    testsupport::LogCapture log;
    EXPECT_TRUE(LevelData::FromJson(textWithCoins(33)));
    EXPECT_TRUE(log.Contains("holds 33 coins"));
}

} // namespace

TEST(SoilRowsTest, TopRowFirstBecomesBottomRowFirstAndBadGridsAreNamed) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int i = 0; i < GameGlobals::soilRows; ++i) rows.push_back(std::string(GameGlobals::soilColumns, '1'));
    // The marked row differs at its two ends, so the checks below catch a row read from right to
    // left as well as rows in the wrong order.
    rows[0] = "200000000001";
    std::string error;
    const auto cells = SoilRows::ToCells(rows, error);
    ASSERT_TRUE(cells) << error;
    // The first text row lands in the last grid row, whose first index is the row count less one,
    // times the column count.
    const std::size_t top = static_cast<std::size_t>((GameGlobals::soilRows - 1) * GameGlobals::soilColumns);
    EXPECT_EQ((*cells)[top], 2);
    EXPECT_EQ((*cells)[top + 1], 0);
    EXPECT_EQ((*cells)[top + GameGlobals::soilColumns - 1], 1);
    EXPECT_EQ((*cells)[0], 1);

    // One row has a character that is no cell value, the other is too short. The index counts from
    // 0 but the message from 1, so index 3 is reported as soil row 4.
    const std::pair<std::size_t, const char*> bad[] = {{3, "20000000000x"}, {5, "2000"}};
    for (const auto& [row, text] : bad) {
        // Each case breaks its own copy, which keeps rows whole for the next case and for the
        // check after the loop.
        auto broken = rows;
        broken[row] = text;
        EXPECT_FALSE(SoilRows::ToCells(broken, error));
        EXPECT_NE(error.find("soil row " + std::to_string(row + 1)), std::string::npos) << error;
    }
    // With one row missing no single row is at fault, so the error names the soilRows key instead.
    rows.erase(rows.begin());
    EXPECT_FALSE(SoilRows::ToCells(rows, error));
    EXPECT_NE(error.find("soilRows"), std::string::npos) << error;
}
