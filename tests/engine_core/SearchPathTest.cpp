// A search path given relative to the working folder (a --content DIR typed by hand) finds the same
// files as its absolute form, also through the readers that look a found path up again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/FileUtils.h"
#include "support/TempDir.h"

namespace {

TEST(SearchPath, ARelativeFolderFindsAndReadsItsFiles) {
    testsupport::TempDir dir;
    dir.write("list.plist", "<?xml version=\"1.0\"?><plist><dict><key>k</key><string>v</string></dict></plist>");
    const std::filesystem::path folder = std::filesystem::path(dir.path()).parent_path();
    const std::string relative = folder.filename().string();
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.parent_path());

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({relative});
    const std::string found = files->fullPath("list.plist");
    const engine::ValueMap map = files->readValueMap("list.plist");
    std::filesystem::current_path(before);
    files->setSearchPaths({});

    EXPECT_TRUE(engine::FileUtils::isAbsolutePath(found)) << found;
    ASSERT_EQ(map.count("k"), 1u);
    EXPECT_EQ(map.at("k").asString(), "v");
}

}  // namespace
