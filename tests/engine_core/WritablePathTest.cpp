// The save folder given relative to the working folder is kept absolute, whether it is set or taken
// from the environment, so the save is found there after the working folder changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/FileUtils.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object; the old value comes back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        m_had = std::getenv(name) != nullptr;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_had) ::setenv(m_name, m_old.c_str(), 1);
        else ::unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

TEST(WritablePath, ARelativeFolderIsTakenFromTheWorkingFolderAndKeptAbsolute) {
    testsupport::TempDir here;
    const fs::path before = fs::current_path();
    fs::current_path(here.path());
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath("d");
    const std::string set = files->getWritablePath();
    std::string fromData;
    std::string fromXdg;
    {
        ScopedEnv data("ZELLRUN_DATA_DIR", "e");
        fromData = engine::FileUtils::defaultWritablePath();
    }
    {
        ScopedEnv data("ZELLRUN_DATA_DIR", nullptr);
        ScopedEnv xdg("XDG_DATA_HOME", "x");
        fromXdg = engine::FileUtils::defaultWritablePath();
    }
    fs::current_path(before);

    const std::string root = fs::canonical(here.path()).string();
    EXPECT_EQ(set, root + "/d/");
    EXPECT_TRUE(fs::is_directory(here.file("d")));
    EXPECT_EQ(fromData, root + "/e");
    EXPECT_EQ(fromXdg, root + "/x/zellrun");
}

}  // namespace
