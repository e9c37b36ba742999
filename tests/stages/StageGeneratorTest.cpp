// zellrun-stage-gen, as the build runs it: a set file becomes the source of its tables, and a file
// the format refuses, or one named for another set, stops the build with a message naming it.
#include <gtest/gtest.h>

#include <string>

#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

const char* const kSet3 = "set 3 vessel\nstage 0\norigin 0.0 -3.4\npar 10\nstar5 16\ncarton 3 -1.6 0.72 0.0\n";

// Returns the exit status of the tool; what the tool prints ends up in said.
int runGenerator(const std::string& in, const std::string& out, std::string* said) {
    return testsupport::runCommand(std::string(ZELLRUN_STAGE_GEN) + " --in " + in + " --out " + out, said);
}

TEST(StageGenerator, WritesTheTablesOfASetFile) {
    testsupport::TempDir dir;
    const std::string in = dir.write("set003.txt", kSet3);
    std::string said;
    ASSERT_EQ(runGenerator(in, dir.file("StageSet003.cpp"), &said), 0) << said;
    const std::string source = testsupport::readFile(dir.file("StageSet003.cpp"));
    EXPECT_NE(source.find("generated from stages/sets/set003.txt"), std::string::npos) << source;
    EXPECT_NE(source.find("    {3, -1.6f, 0.72f, 0.0f},\n"), std::string::npos) << source;
    // The row of a stage names its carton list first, then gives the origin as floats and par 10
    // and star5 16 as plain integers.
    EXPECT_NE(source.find("    {s_sub000, 0.0f, -3.4f, 10, 16},\n"), std::string::npos) << source;
    EXPECT_NE(source.find("stagedata::kSet003 = "), std::string::npos) << source;
}

// Each case must exit with 1, name the file in its message and leave the output empty. The first
// text is well formed and fails only because set 3 sits in a file named for set 4.
TEST(StageGenerator, RefusesWhatWouldBuildAWrongTable) {
    testsupport::TempDir dir;
    const struct {
        const char* file;
        std::string text;
        std::string said;
    } cases[] = {
        {"set004.txt", kSet3, "set004.txt: holds set 3, whose file is set003.txt"},
        {"set003.txt", std::string(kSet3) + "par 11\n", "set003.txt: line 7: a second par"},
        {"set003.txt", "", "set003.txt: line 0: no set line"},
    };
    for (const auto& c : cases) {
        const std::string in = dir.write(c.file, c.text);
        const std::string out = dir.file("out.cpp");
        std::string said;
        EXPECT_EQ(runGenerator(in, out, &said), 1) << c.said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(testsupport::readFile(out), "") << c.said << ": nothing is written";
    }
    std::string said;
    EXPECT_EQ(runGenerator(dir.file("missing.txt"), dir.file("out.cpp"), &said), 1);
    // By now set003.txt holds the empty text of the last case, which would give status 1. Status 2
    // shows that the missing --out is answered before the content counts.
    EXPECT_EQ(testsupport::runCommand(std::string(ZELLRUN_STAGE_GEN) + " --in " + dir.file("set003.txt"), &said), 2);
    EXPECT_NE(said.find("usage: zellrun-stage-gen --in SET_FILE --out SOURCE_FILE"), std::string::npos) << said;
}

}  // namespace
