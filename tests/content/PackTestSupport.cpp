/*
 * Locates the generated pack and loads its manifest and atlas pages, turning a failed read into a
 * failure of the running test. The readers append a name directly to packDir(), so its result has
 * to end in a slash.
 */
#include "PackTestSupport.h"

#include "support/TempDir.h"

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

bool readAtlasPage(const std::string& atlasName, content::AtlasPlist& atlas, engine::Image& page) {
    std::string error;
    if (!content::readAtlasPlist(packDir() + atlasName, atlas, error)) {
        ADD_FAILURE() << error;
        return false;
    }
    const std::string bytes = testsupport::readFile(packDir() + atlas.textureFileName);
    // Decoding alone is not enough: the size test ensures four bytes per pixel, the layout that
    // alphaAt indexes by.
    if (!page.initWithPngData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), atlas.textureFileName) ||
        page.getData().size() != static_cast<size_t>(page.getWidth()) * page.getHeight() * 4) {
        ADD_FAILURE() << "cannot decode " << atlas.textureFileName;
        return false;
    }
    return true;
}

// x and y must lie inside the page, since operator[] does not check the index.
int alphaAt(const engine::Image& page, int x, int y) {
    return page.getData()[(static_cast<size_t>(y) * page.getWidth() + x) * 4 + 3];
}

}  // namespace contenttest
