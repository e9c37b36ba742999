// The host as a separate process: it starts the game through the application delegate, goes on into
// a stage with --stage N, and ends every run with the background notice that saves the progress.
#include <gtest/gtest.h>

#include <string>

#include "progress/CxGameEntity.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

int runHost(const std::string& args, std::string* out) {
    return testsupport::runCommand(std::string(ZELLRUN_HOST) + " " + args, out);
}

}  // namespace

TEST(HostRun, TheSplashLoadsTheSaveAndTheEndOfTheRunSavesIt) {
    testsupport::TempDir data;
    std::string out;
    ASSERT_EQ(runHost("--no-render --frames 20 --data-dir " + data.path(), &out), 0) << out;
    ASSERT_EQ(runHost("--no-render --frames 20 --data-dir " + data.path(), &out), 0) << out;
    CxGameEntity saved;
    ASSERT_TRUE(saved.loadFile(data.file(CxGameEntity::getSaveFileName(0))));
    EXPECT_EQ(saved.m_bootCount, 2u);
}

TEST(HostRun, StageNOpensThatStageInATourAfterTheSplash) {
    testsupport::TempDir data;
    std::string out;
    ASSERT_EQ(runHost("--no-render --stage 4 --frames 60 --data-dir " + data.path(), &out), 0) << out;
    CxGameEntity saved;
    ASSERT_TRUE(saved.loadFile(data.file(CxGameEntity::getSaveFileName(0))));
    EXPECT_EQ(saved.getStagePlay(3)->unlock, 1u);
    EXPECT_EQ(saved.getStagePlay(3)->playCount, 1u);
}

TEST(HostRun, AStageOutsideTheCatalogueIsRefused) {
    std::string out;
    EXPECT_EQ(runHost("--no-render --stage 148 --frames 5", &out), 2);
    EXPECT_NE(out.find("there is no stage 148"), std::string::npos) << out;
}
