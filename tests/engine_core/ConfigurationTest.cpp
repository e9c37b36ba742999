/*
 * Loads three files in turn into one configuration object: a valid plist, a missing path and a
 * truncated plist. The order matters, because the second load has to find the fps value that the
 * first one stored.
 */
#include <gtest/gtest.h>

#include "engine/Configuration.h"
#include "support/TempDir.h"

namespace {

TEST(Configuration, LoadsADictionaryAndToleratesMissingOrBrokenFiles) {
    testsupport::TempDir dir;
    engine::Configuration* config = engine::Configuration::getInstance();

    const std::string good = dir.write("config.plist",
                                       "<plist version=\"1.0\"><dict><key>fps</key><integer>60</integer></dict></plist>");
    ASSERT_TRUE(config->loadConfigFile(good));
    EXPECT_EQ(config->getValue("fps").asInt(), 60);
    EXPECT_TRUE(config->getValue("absent").isNull());

    EXPECT_FALSE(config->loadConfigFile(dir.file("missing.plist")));
    EXPECT_TRUE(config->getValue("fps").isNull()) << "a missing file leaves no old settings behind";

    // The text ends inside the open dict, so the load fails although a key has already been read.
    const std::string broken = dir.write("broken.plist", "<plist><dict><key>a</key>");
    EXPECT_FALSE(config->loadConfigFile(broken));
    EXPECT_TRUE(config->getValue("a").isNull());
}

}  // namespace
