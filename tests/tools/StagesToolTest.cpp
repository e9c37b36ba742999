// zellrun-tool stages layout: the committed carton lists are exactly what the designs give, and the
// command puts a list that was changed by hand back as designed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

// The source tree, three folders above this file.
std::string sourceRoot() {
    std::string path = __FILE__;
    for (int i = 0; i < 3; ++i) path = path.substr(0, path.rfind('/'));
    return path;
}

int runTool(const std::string& args, std::string* out) {
    return testsupport::runCommand(std::string(ZELLRUN_TOOL) + " " + args, out);
}

TEST(StagesToolTest, CommittedListsAreTheDesignedOnes) {
    std::string out;
    EXPECT_EQ(runTool("stages layout --check --root " + sourceRoot(), &out), 0) << out;
}

TEST(StagesToolTest, AListChangedByHandFailsTheCheckAndIsWrittenBack) {
    const std::string original = testsupport::readFile(sourceRoot() + "/stages/data/StageSet003.cpp");
    ASSERT_FALSE(original.empty());
    const size_t at = original.find("const CxStageCarton s_sub001[] = {\n    {");
    ASSERT_NE(at, std::string::npos);
    std::string changed = original;
    changed.insert(original.find('\n', at) + 1, "    {1, 0.0f, 7.92f, 0.0f},\n");

    testsupport::TempDir root;
    ASSERT_EQ(::mkdir(root.file("stages").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(root.file("stages/data").c_str(), 0755), 0);
    const std::string path = root.write("stages/data/StageSet003.cpp", changed);

    std::string out;
    EXPECT_EQ(runTool("stages layout --set 3 --check --root " + root.path(), &out), 1) << out;
    EXPECT_NE(out.find("differs"), std::string::npos) << out;
    EXPECT_EQ(testsupport::readFile(path), changed);  // a check writes nothing

    out.clear();
    EXPECT_EQ(runTool("stages layout --set 3 --root " + root.path(), &out), 0) << out;
    EXPECT_EQ(testsupport::readFile(path), original);
}

TEST(StagesToolTest, UnknownWordsAreRefused) {
    std::string out;
    EXPECT_EQ(runTool("stages", &out), 2);
    EXPECT_EQ(runTool("stages layout --bogus", &out), 2);
}

}  // namespace
