// A delta sync's worth of writes: 1,000 level rows upserted in one transaction
// through the store's writer, against the same statements on bare SQLite.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Preferences.h"
#include "store/LocalDB.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 1000;

struct Folder {
    Folder() : path(fs::temp_directory_path() / ("sandpath_bench_" + std::to_string(::getpid()))) {
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

const std::string& LevelText() {
    // Built on the first call and then reused, so the cost of ToJson falls on one row and both
    // benchmarks write the same text.
    static const std::string text = LevelData().ToJson();
    return text;
}

void BM_StoreDeltaSync(benchmark::State& state) {
    // Declared before db, so it is destroyed after it: the store goes away first and its folder is
    // removed last.
    Folder folder;
    platform::Preferences prefs;
    LocalDBOptions options;
    options.dataFolder = folder.path;
    options.preferences = &prefs;
    LocalDB db(options);
    int round = 0;
    for (auto _ : state) {
        ++round;
        Transaction transaction(db.ContentConnection());
        for (int i = 0; i < kRows; ++i)
            db.UpdateLevel(20000 + i, 106, 1, "2024-01-01 00:00:00", 2, LevelText(), round % 4, float(i), 1);
        transaction.Commit();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_StoreDeltaSync)->Unit(benchmark::kMillisecond);

// The floor: one prepared upsert per row on a bare connection.
void BM_BareSqliteDeltaSync(benchmark::State& state) {
    Folder folder;
    // Writes go to a copy, so the built database stays as it was and each run of the function
    // starts from the same content.
    fs::copy_file(LocalDBOptions::BuiltContentFolder() / "LocalDB001.db", folder.path / "LocalDB001.db");
    sqlite3* db = nullptr;
    sqlite3_open((folder.path / "LocalDB001.db").c_str(), &db);
    sqlite3_stmt* upsert = nullptr;
    // Nine columns but eight parameters: uploaded is the literal 1, so difficulty is parameter 8.
    // From the second pass on, the ids exist and the conflict branch updates them.
    sqlite3_prepare_v2(db,
                       "INSERT INTO Level (id, stage_id, sort_order, creator, last_change, state, leveldata, uploaded, "
                       "difficulty) VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?) ON CONFLICT(id) DO UPDATE SET "
                       "stage_id = excluded.stage_id, sort_order = excluded.sort_order, creator = excluded.creator, "
                       "last_change = excluded.last_change, state = excluded.state, leveldata = excluded.leveldata, "
                       "difficulty = excluded.difficulty, uploaded = 1",
                       -1, &upsert, nullptr);
    int round = 0;
    for (auto _ : state) {
        // round % 4 runs 1, 2, 3, 0, so each pass gives the same 1,000 ids a difficulty that
        // differs from the pass before.
        ++round;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < kRows; ++i) {
            sqlite3_bind_int(upsert, 1, 20000 + i);
            sqlite3_bind_int(upsert, 2, 106);
            sqlite3_bind_double(upsert, 3, i);
            sqlite3_bind_int(upsert, 4, 1);
            sqlite3_bind_text(upsert, 5, "2024-01-01 00:00:00", -1, SQLITE_STATIC);
            sqlite3_bind_int(upsert, 6, 2);
            // SQLITE_STATIC makes SQLite keep the pointer without copying, which holds because
            // LevelText returns a string that lives until the process ends.
            sqlite3_bind_text(upsert, 7, LevelText().c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(upsert, 8, round % 4);
            sqlite3_step(upsert);
            // A stepped statement must be reset before its parameters can be bound again for the
            // next row.
            sqlite3_reset(upsert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // sqlite3_close refuses a connection that still has open statements, so the statement goes
    // first.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BareSqliteDeltaSync)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
