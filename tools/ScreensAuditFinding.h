#pragma once
#include <string>
#include <vector>

// One thing the screen audit found wrong on one screen: the node it is about, the rule it breaks
// and the figures that show it. The command adds the screen, language and window size.
struct AuditFinding {
    std::string node;
    std::string rule;
    std::string figures;
};

using AuditFindings = std::vector<AuditFinding>;

// The rules, as the findings and the accepted list name them.
namespace auditrule {
inline constexpr const char* kWindow = "window";            // a label reaches outside the window
inline constexpr const char* kPanel = "panel";              // a label reaches outside its frame or panel
inline constexpr const char* kCovered = "covered";          // an opaque picture drawn above hides a label
inline constexpr const char* kOverlap = "overlap";          // two labels overlap
inline constexpr const char* kContrast = "contrast";        // text against the pixels behind it
inline constexpr const char* kButtonSize = "button-size";   // an enabled button under 48 × 48 units
inline constexpr const char* kButtonOverlap = "button-overlap";
inline constexpr const char* kPicture = "picture";          // a picture the screen asks for is missing
inline constexpr const char* kLens = "lens";                // the magnifier does not show the field upright
inline constexpr const char* kReach = "reach";              // the screen could not be brought up
}  // namespace auditrule
