// The whole stage table held against the committed file stage-table.golden next to this source:
// for every stage in play order its id, world, tutorial flag and how-to page, its origin, touchPar
// and scoreOnStar5, and every carton of its list. Any change of a stage shows as the first line
// that differs.
//
// After an intended change of the stage data, write the file anew (the test then reports itself
// skipped), review its diff and commit it:
//   ZELLRUN_WRITE_GOLDEN=1 ctest --test-dir build-test -R StageTable
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "stages/CxStageFactorySet.h"
#include "stages/CxStageWorld.h"

namespace {

std::string goldenPath() {
    return (std::filesystem::path(__FILE__).parent_path() / "stage-table.golden").string();
}

// Shortest text that reads back as the same float.
std::string exact(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string stageTable() {
    std::ostringstream out;
    out << "# stage INDEX id ID world W tutorial T howto H origin X Y par P star5 S, then: carton CLASS X Y ANGLE\n";
    for (uint32_t index = 0; index < CxStageFactorySet::getStageCount(); ++index) {
        const CxStageMeta* meta = CxStageFactorySet::getStageMeta(index);
        out << "stage " << index << " id " << CxStageFactorySet::getStageIdFromIndex(index) << " world "
            << CxStageWorld::getWorldIndex(index) << " tutorial " << CxStageFactorySet::isTutorialStage(index)
            << " howto " << CxStageFactorySet::getHowtoId(index);
        if (!meta) {
            out << " no meta\n";
            continue;
        }
        out << " origin " << exact(meta->originX) << " " << exact(meta->originY) << " par " << meta->touchPar
            << " star5 " << meta->scoreOnStar5 << "\n";
        for (const CxStageCarton* c = meta->cartons; c && c->classId != 0; ++c) {
            out << "  carton " << c->classId << " " << exact(c->x) << " " << exact(c->y) << " " << exact(c->angle)
                << "\n";
        }
    }
    return out.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(StageTable, EveryStageMatchesTheCommittedGoldenFile) {
    const std::string actual = stageTable();
    if (std::getenv("ZELLRUN_WRITE_GOLDEN")) {
        std::ofstream(goldenPath(), std::ios::binary) << actual;
        GTEST_SKIP() << "wrote " << goldenPath();
    }
    std::ifstream file(goldenPath(), std::ios::binary);
    ASSERT_TRUE(file) << goldenPath();
    std::ostringstream golden;
    golden << file.rdbuf();

    const std::vector<std::string> want = linesOf(golden.str());
    const std::vector<std::string> got = linesOf(actual);
    for (size_t i = 0; i < want.size() && i < got.size(); ++i) {
        ASSERT_EQ(got[i], want[i]) << "line " << i + 1 << " of " << goldenPath();
    }
    EXPECT_EQ(got.size(), want.size()) << "lines in " << goldenPath();
}

}  // namespace
