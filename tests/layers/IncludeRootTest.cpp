#include <cstddef>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/RunCommand.h"
#include "support/TempDir.h"

// The build gives each layer one include root of the game's folders, which holds the folders of the
// layer and of those beneath it. These cases compile one include with the include paths the build
// gives a layer's sources: a header of the layer itself or of a layer beneath compiles, a header of a
// higher layer must not be found.
namespace {

// The layers from the bottom up, each with a header that includes nothing of a higher layer.
struct LayerProbe {
    const char* layer;
    const char* header;
};
constexpr LayerProbe kLayers[] = {
    {"engine", "engine/Color.h"},
    {"ccx", "ccx/CCxValue64.h"},
    {"physics", "physics/CxPhysicsUnits.h"},
    {"stages", "stages/CxStageMeta.h"},
    {"progress", "progress/CxGameEntity.h"},
    {"core", "app/CxPlatformAccess.h"},
    {"kit", "kit/CxReplay.h"},
};
constexpr std::size_t kLayerCount = sizeof(kLayers) / sizeof(kLayers[0]);

// The layer's include paths as -I options, from the list the build writes, one path a line.
std::string includeOptions(const std::string& layer) {
    std::istringstream paths(testsupport::readFile(std::string(ZELLRUN_LAYER_INCLUDES) + "/" + layer + ".txt"));
    std::string options;
    for (std::string path; std::getline(paths, path);) {
        if (!path.empty()) options += " -I" + path;
    }
    return options;
}

// The compiler's exit status for a source of one include, built with the layer's include paths.
int compileInclude(const std::string& layer, const std::string& header, std::string* out) {
    testsupport::TempDir dir;
    const std::string source = dir.write("probe.cpp", "#include \"" + header + "\"\n");
    return testsupport::runCommand(std::string(ZELLRUN_CXX) + " -std=c++17 -fsyntax-only" + includeOptions(layer) +
                                       " " + source,
                                   out);
}

TEST(IncludeRoot, EveryLayerHasItsIncludePaths) {
    for (const LayerProbe& probe : kLayers) EXPECT_NE(includeOptions(probe.layer), "") << probe.layer;
}

TEST(IncludeRoot, EveryLayerReachesItselfAndTheLayersBeneath) {
    for (std::size_t user = 0; user < kLayerCount; ++user) {
        for (std::size_t used = 0; used <= user; ++used) {
            std::string out;
            EXPECT_EQ(compileInclude(kLayers[user].layer, kLayers[used].header, &out), 0)
                << kLayers[user].layer << " including " << kLayers[used].header << ":\n" << out;
        }
    }
}

TEST(IncludeRoot, NoLayerReachesALayerAbove) {
    for (std::size_t user = 0; user < kLayerCount; ++user) {
        for (std::size_t used = user + 1; used < kLayerCount; ++used) {
            std::string out;
            EXPECT_NE(compileInclude(kLayers[user].layer, kLayers[used].header, &out), 0)
                << kLayers[user].layer << " including " << kLayers[used].header << " compiled";
            EXPECT_NE(out.find("No such file"), std::string::npos) << out;
        }
    }
}

}  // namespace
