#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RunCommand.h"
#include "support/TempDir.h"

// The build gives each layer one include root of the game's folders, which holds the folders of the
// layer and of those beneath it. These cases compile one include with the include paths the build
// gives a layer's sources: a header of the layer itself or of a layer beneath compiles, a header of
// any other layer (above it, or beside it like one screen for another) must not be found.
namespace {

// The layers from the bottom up, each with a header that includes nothing of a higher layer and the
// layers it lies on directly. The screens and the JNI bridge lie side by side on the shell.
struct LayerProbe {
    const char* layer;
    const char* header;
    std::vector<const char*> below;
};
const std::vector<LayerProbe> kLayers = {
    {"engine", "engine/Color.h", {}},
    {"ccx", "ccx/CCxValue64.h", {"engine"}},
    {"physics", "physics/CxPhysicsUnits.h", {"ccx"}},
    {"stages", "stages/CxStageMeta.h", {"physics"}},
    {"progress", "progress/CxGameEntity.h", {"stages"}},
    {"app", "app/CxPlatformAccess.h", {"progress"}},
    {"play", "play/CxSceneVantoGame.h", {"app"}},
    {"title", "title/CxSceneTitle.h", {"app"}},
    {"ending", "ending/CxSceneEnding.h", {"app"}},
    {"platform", "platform/CxPlatformBridge.h", {"app"}},
    {"delegate", "delegate/CxAppDelegate.h", {"play", "title", "ending", "platform"}},
    {"kit", "kit/CxReplay.h", {"delegate"}},
};

const LayerProbe& findLayer(const std::string& name) {
    for (const LayerProbe& probe : kLayers) {
        if (name == probe.layer) return probe;
    }
    ADD_FAILURE() << "no layer " << name;
    return kLayers.front();
}

// Whether `user` is `used` or lies on it, directly or through the layers between.
bool reaches(const LayerProbe& user, const LayerProbe& used) {
    if (&user == &used) return true;
    for (const char* lower : user.below) {
        if (reaches(findLayer(lower), used)) return true;
    }
    return false;
}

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
    for (const LayerProbe& user : kLayers) {
        for (const LayerProbe& used : kLayers) {
            if (!reaches(user, used)) continue;
            std::string out;
            EXPECT_EQ(compileInclude(user.layer, used.header, &out), 0)
                << user.layer << " including " << used.header << ":\n" << out;
        }
    }
}

// Above, beside or on another branch: the screens cannot include each other, the shell none of them,
// the JNI bridge no screen and no screen the bridge.
TEST(IncludeRoot, NoLayerReachesALayerItDoesNotLieOn) {
    for (const LayerProbe& user : kLayers) {
        for (const LayerProbe& used : kLayers) {
            if (reaches(user, used)) continue;
            std::string out;
            EXPECT_NE(compileInclude(user.layer, used.header, &out), 0)
                << user.layer << " including " << used.header << " compiled";
            EXPECT_NE(out.find("No such file"), std::string::npos) << out;
        }
    }
}

}  // namespace
