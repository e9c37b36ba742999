#pragma once
#include <string>
#include <vector>

// The content names the game's code uses: string literals ending in ".png", ".plist", ".fnt" or
// ".mp3" in the C++ sources of the game's folders.
namespace content {

struct CodeName {
    std::string name;
    std::string where;  // "play/CxLayerVantoGame.cpp:120"
    bool localized;     // passed to CxHelper::getLocalizedFileName: the "-ja" variant is needed too
};

// The folders below the project root whose sources name content.
extern const char* const kGameSourceFolders[9];

// The names in one source text (`path` only labels them). Comments are skipped; a literal that is
// only an extension or holds a pattern ('%', '*') names nothing by itself and is left out.
std::vector<CodeName> namesInSource(const std::string& text, const std::string& path);

// The names in every .cpp and .h file of the game's folders below `root`, in path order.
std::vector<CodeName> scanSourceNames(const std::string& root);

// The project root of this build's sources (a build setting).
std::string builtSourceRoot();

}  // namespace content
