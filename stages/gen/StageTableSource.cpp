/*
 * Turns a parsed stage set into the text of a C++ source file. One pass over the stages writes a
 * carton array for each, and a second pass writes the metadata rows that point at those arrays.
 * Both passes build the array name from the sub-index through the same helper, so definitions and
 * references match.
 */
#include "stages/gen/StageTableSource.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace stagetext {

namespace {

// The shortest decimal float literal that reads back as exactly `value`.
std::string floatLiteral(float value) {
    constexpr int kFloatRoundTripDigits = 9;
    char text[32] = "";
    // Tries growing precision until the text reads back equal: 0.1f stops at one digit, "0.1".
    // Nine significant digits are enough for any finite single-precision value, so the last try is
    // exact.
    for (int digits = 1; digits <= kFloatRoundTripDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    std::string literal = text;
    // %g drops a bare fraction, so 5 comes out as "5", and "5f" is not a valid C++ literal. 100
    // comes out as "1e+02", which already has an exponent and stays as it is.
    if (literal.find_first_of(".e") == std::string::npos) literal += ".0";
    return literal + "f";
}

std::string subName(size_t sub) {
    char name[32];  // "s_sub" and up to 20 digits
    std::snprintf(name, sizeof name, "s_sub%03zu", sub);
    return name;
}

}  // namespace

std::string tableSourceOf(const Set& set, const std::string& sourceName) {
    // "kSet", at most ten digits and the terminator take 15 of the 16 bytes.
    char table[16];
    std::snprintf(table, sizeof table, "kSet%03u", set.setId);
    std::ostringstream out;
    out << "// Set " << set.setId << " (" << set.name << "), generated from " << sourceName
        << ": edit that file, not this one.\n";
    out << "#include \"stages/data/StageTables.h\"\n\nnamespace {\n\nusing stagedata::kCartonListEnd;\n";
    for (size_t sub = 0; sub < set.stages.size(); ++sub) {
        const Stage& stage = set.stages[sub];
        out << "\n";
        if (!stage.note.empty()) out << "// " << stage.note << "\n";
        out << "const CxStageCarton " << subName(sub) << "[] = {\n";
        for (const CxStageCarton& c : stage.cartons)
            out << "    {" << c.classId << ", " << floatLiteral(c.x) << ", " << floatLiteral(c.y) << ", "
                << floatLiteral(c.angle) << "},\n";
        out << "    kCartonListEnd,\n};\n";
    }
    out << "\n// cartons, originX, originY, touchPar, scoreOnStar5\nconst CxStageMeta s_stage[] = {\n";
    for (size_t sub = 0; sub < set.stages.size(); ++sub) {
        const Stage& stage = set.stages[sub];
        out << "    {" << subName(sub) << ", " << floatLiteral(stage.originX) << ", " << floatLiteral(stage.originY)
            << ", " << stage.touchPar << ", " << stage.scoreOnStar5 << "},\n";
    }
    // Written even for a set without stages, so s_stage never becomes an empty array, which C++
    // does not allow.
    out << "    {nullptr, 0.0f, 0.0f, 0, 0},\n};\n\n}  // namespace\n\n";
    out << "const stagedata::SetTable stagedata::" << table << " = {s_stage, stagedata::stageCountOf(s_stage)};\n";
    return out.str();
}

}  // namespace stagetext
