// zellrun-tool stages compare: the committed stage set files are exactly the tables compiled into the
// tool, and a file changed by hand is named with the stage and carton that differ.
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

const char* const kSetFiles[] = {"set000.txt", "set001.txt", "set002.txt", "set003.txt", "set004.txt", "set005.txt",
                                 "set006.txt", "set007.txt", "set008.txt", "set009.txt", "set010.txt", "set011.txt",
                                 "set012.txt", "set013.txt", "set014.txt", "set015.txt", "set016.txt", "set990.txt"};

// A source tree holding a copy of the committed set files.
struct TreeCopy {
    testsupport::TempDir root;

    TreeCopy() {
        EXPECT_EQ(::mkdir(root.file("stages").c_str(), 0755), 0);
        EXPECT_EQ(::mkdir(root.file("stages/sets").c_str(), 0755), 0);
        for (const char* name : kSetFiles) {
            const std::string text = testsupport::readFile(sourceRoot() + "/stages/sets/" + name);
            EXPECT_FALSE(text.empty()) << name;
            root.write(std::string("stages/sets/") + name, text);
        }
    }

    // Set 3's file with its first `from` replaced by `to`.
    void changeSet3(const std::string& from, const std::string& to) {
        const std::string path = root.file("stages/sets/set003.txt");
        std::string text = testsupport::readFile(path);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        root.write("stages/sets/set003.txt", text.replace(at, from.size(), to));
    }
};

TEST(StagesToolTest, CommittedSetFilesAreTheCompiledTables) {
    std::string out;
    EXPECT_EQ(runTool("stages compare --root " + sourceRoot(), &out), 0) << out;
    EXPECT_NE(out.find("18 set files, 147 stages: as compiled"), std::string::npos) << out;
}

TEST(StagesToolTest, AFileChangedByHandIsNamedWithItsStageAndCarton) {
    // Stage 1 of set 3 gains a carton on top and its par changes.
    TreeCopy tree;
    tree.changeSet3("stage 1\norigin 0.0 -3.4\npar 10\n", "stage 1\norigin 0.0 -3.4\npar 16\ncarton 1 0.0 7.92 0.0\n");
    std::string out;
    EXPECT_EQ(runTool("stages compare --root " + tree.root.path(), &out), 1) << out;
    EXPECT_NE(out.find("set003.txt: stage 1: par 16 in the file, 10 in the table"), std::string::npos) << out;
    EXPECT_NE(out.find("set003.txt: stage 1: carton 0 is 1 0 7.92000008 0 in the file"), std::string::npos) << out;
    EXPECT_NE(out.find("1 of 18 set files differ from the compiled tables"), std::string::npos) << out;
}

TEST(StagesToolTest, AMalformedOrMissingFileFailsTheComparison) {
    TreeCopy malformed;
    malformed.changeSet3("par 10", "par ten");
    std::string out;
    EXPECT_EQ(runTool("stages compare --root " + malformed.root.path(), &out), 1) << out;
    EXPECT_NE(out.find("set003.txt: line "), std::string::npos) << out;
    EXPECT_NE(out.find(": par takes a whole number of grabs"), std::string::npos) << out;

    TreeCopy missing;
    ASSERT_EQ(std::remove(missing.root.file("stages/sets/set990.txt").c_str()), 0);
    out.clear();
    EXPECT_EQ(runTool("stages compare --root " + missing.root.path(), &out), 1) << out;
    EXPECT_NE(out.find("set990.txt"), std::string::npos) << out;
}

TEST(StagesToolTest, UnknownWordsAreRefused) {
    std::string out;
    EXPECT_EQ(runTool("stages", &out), 2);
    EXPECT_EQ(runTool("stages layout --check", &out), 2);
    EXPECT_EQ(runTool("stages compare --bogus", &out), 2);
    EXPECT_NE(out.find("stages compare: unknown option '--bogus'"), std::string::npos) << out;
}

}  // namespace
