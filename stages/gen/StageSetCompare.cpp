/*
 * Compares a set parsed from text with its compiled table and describes the mismatches in words.
 * Stages are matched by position, and so are the cartons within them, so one carton inserted early
 * can make the later ones differ as well. A mismatch does not stop the comparison; the lines
 * gather in one list, which is returned at the end.
 */
#include "stages/gen/StageSetCompare.h"

#include <cmath>
#include <cstdio>

namespace stagetext {

namespace {

// Nine significant digits are enough to tell two different floats apart, so values reported as
// different do not print alike.
std::string numberText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string cartonText(const CxStageCarton& c) {
    return std::to_string(c.classId) + " " + numberText(c.x) + " " + numberText(c.y) + " " + numberText(c.angle);
}

// Equal as the same bits would be: -0 differs from 0.
bool same(float a, float b) { return a == b && std::signbit(a) == std::signbit(b); }

bool same(const CxStageCarton& a, const CxStageCarton& b) {
    return a.classId == b.classId && same(a.x, b.x) && same(a.y, b.y) && same(a.angle, b.angle);
}

}  // namespace

std::vector<std::string> differencesOf(const Set& set, const stagedata::SetTable& table) {
    std::vector<std::string> found;
    // A differing count is reported once, and the loop then covers just the stages both sides
    // have: with 5 against 4, stages 0 to 3 are compared.
    if (set.stages.size() != table.count)
        found.push_back(std::to_string(set.stages.size()) + " stages in the file, " + std::to_string(table.count) +
                        " in the table");
    for (size_t sub = 0; sub < set.stages.size() && sub < table.count; ++sub) {
        const Stage& stage = set.stages[sub];
        const CxStageMeta& meta = table.stages[sub];
        const std::string where = "stage " + std::to_string(sub) + ": ";
        if (!same(stage.originX, meta.originX) || !same(stage.originY, meta.originY))
            found.push_back(where + "origin " + numberText(stage.originX) + " " + numberText(stage.originY) +
                            " in the file, " + numberText(meta.originX) + " " + numberText(meta.originY) +
                            " in the table");
        if (stage.touchPar != meta.touchPar)
            found.push_back(where + "par " + std::to_string(stage.touchPar) + " in the file, " +
                            std::to_string(meta.touchPar) + " in the table");
        if (stage.scoreOnStar5 != meta.scoreOnStar5)
            found.push_back(where + "star5 " + std::to_string(stage.scoreOnStar5) + " in the file, " +
                            std::to_string(meta.scoreOnStar5) + " in the table");
        // The table stores no carton count; a record with class id 0 ends the list. A null list
        // counts as empty, and since listed then stays 0, the carton loop does not read through
        // the pointer.
        size_t listed = 0;
        while (meta.cartons && meta.cartons[listed].classId != 0) ++listed;
        if (stage.cartons.size() != listed)
            found.push_back(where + std::to_string(stage.cartons.size()) + " cartons in the file, " +
                            std::to_string(listed) + " in the table");
        for (size_t n = 0; n < stage.cartons.size() && n < listed; ++n)
            if (!same(stage.cartons[n], meta.cartons[n]))
                found.push_back(where + "carton " + std::to_string(n) + " is " + cartonText(stage.cartons[n]) +
                                " in the file, " + cartonText(meta.cartons[n]) + " in the table");
    }
    return found;
}

}  // namespace stagetext
