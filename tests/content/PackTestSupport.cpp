#include "PackTestSupport.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace contenttest {

std::string packDir() {
    const char* dir = std::getenv("ZELLRUN_CONTENT_DIR");
    return dir ? std::string(dir) + "/" : "content/";
}

content::Manifest packManifest() {
    content::Manifest manifest;
    std::vector<std::string> errors;
    EXPECT_TRUE(content::readManifestFile(packDir() + "manifest", manifest, errors))
        << (errors.empty() ? "" : errors[0]);
    return manifest;
}

}  // namespace contenttest
