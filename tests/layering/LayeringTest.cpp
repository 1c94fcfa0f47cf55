/*
 * Holds the real source tree to its documented layer table, and proves on a small made-up tree
 * that a breach would be found. The second test matters because the first passes when nothing is
 * reported, which a broken scan would also achieve. Both go through ReadTable and then Violations.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TestSupport.h"
#include "tests/layering/IncludeLayering.h"

namespace {

// A file that cannot be opened gives an empty string, which then fails as a missing table.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // scan reads it.
    std::ofstream(path) << text;
}

} // namespace

TEST(Layering, EveryIncludeFollowsTheLayerTable) {
    const std::filesystem::path root = testsupport::SourceDir();
    const auto table = IncludeLayering::ReadTable(ReadFile(root / "ARCHITECTURE.md"));
    // An empty table would yield no violations and let the test pass, so it stops here first. The
    // next line also relies on "core" being present.
    ASSERT_TRUE(table.count("core") && table.count("level") && table.count("objects")) << "no layer table";
    EXPECT_EQ(table.at("core"), (std::set<std::string>{"engine", "platform"}));
    for (const IncludeLayering::Edge& edge : IncludeLayering::Violations(root, table))
        ADD_FAILURE() << edge.file << ":" << edge.line << ": " << edge.included;
}

TEST(Layering, AFoundationFileThatIncludesASubsystemIsCaught) {
    testsupport::TempDir tree;
    const auto table = IncludeLayering::ReadTable("| layer | folder | may include | holds |\n"
                                                  "|---|---|---|---|\n"
                                                  "| 1 | `engine/` | — | engine |\n"
                                                  "| 2 | `core/` | engine | foundation |\n"
                                                  "| 3 | `miners/` | core, engine | miners |\n");
    // Only the folder name counts, so the engine header need not exist.
    Write(tree.path() / "core/Fine.h", "#include \"engine/Object.h\"\n#include <vector>\n");
    // The include of its own folder is fine; the indented one on the third line is the breach, as
    // core may use only engine.
    Write(tree.path() / "core/terrain/Bad.cpp", "#include \"core/Fine.h\"\n\n  #include \"miners/MinerScript.h\"\n");
    // core is listed for miners, and tests is not in the table, so neither is reported.
    Write(tree.path() / "miners/MinerScript.h", "#include \"core/Fine.h\"\n#include \"tests/x.h\"\n");
    const auto found = IncludeLayering::Violations(tree.path(), table);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].file, "core/terrain/Bad.cpp");
    // Blank lines are counted too.
    EXPECT_EQ(found[0].line, 3);
}
