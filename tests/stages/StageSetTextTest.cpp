// The stage set files in stages/sets/ and what the build makes of them: each file reads back as
// exactly the compiled table of its set, the reader refuses every malformed line with its number,
// and the generated source writes each float so that it compiles to the same value.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "stages/data/StageTables.h"
#include "stages/gen/StageSetCompare.h"
#include "stages/gen/StageSetText.h"
#include "stages/gen/StageTableSource.h"
#include "support/TempDir.h"  // readFile

namespace {

// Three parent_path calls lead from this source through tests/stages and tests to the root of the
// tree. The path hangs on the depth of this file, so moving the test to another directory level
// means changing the number of calls.
std::string setFilePath(uint32_t setId) {
    const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    return (root / "stages" / "sets" / stagetext::fileNameOf(setId)).string();
}

// Reads a text that is expected to be well formed. A function that returns a value can't use
// ASSERT, so a refused text marks the test as failed with the reader's message and the caller goes
// on with a default set.
stagetext::Set parsed(const std::string& text) {
    stagetext::Set set;
    std::string error;
    EXPECT_TRUE(stagetext::parseSet(text, set, error)) << error;
    return set;
}

// The ids are listed by hand: a new set is held against its table only once its id is added here.
TEST(StageSetText, EverySetFileIsItsCompiledTable) {
    const uint32_t setIds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 990};
    for (uint32_t setId : setIds) {
        SCOPED_TRACE(setFilePath(setId));
        const std::string text = testsupport::readFile(setFilePath(setId));
        // Stops at a missing or empty file, which would otherwise show up as a confusing parse
        // error.
        ASSERT_FALSE(text.empty());
        const stagetext::Set set = parsed(text);
        EXPECT_EQ(set.setId, setId);
        const stagedata::SetTable* table = stagedata::findSetTable(setId);
        ASSERT_NE(table, nullptr);
        // Comparing with an empty vector, not just asking for empty(), makes a failure print every
        // difference found.
        EXPECT_EQ(stagetext::differencesOf(set, *table), std::vector<std::string>());
    }
}

// A compiled table of two stages and the set file that gives it.
const CxStageCarton kFirstList[] = {{3, -0.4f, 0.72f, 0.0f}, {1, 0.4f, 0.0f, 0.0f}, stagedata::kCartonListEnd};
const CxStageCarton kSecondList[] = {{8, 0.0f, 0.0f, -7.0f}, stagedata::kCartonListEnd};
// The third record, with a null carton list, ends the table. It isn't a stage, so the count in
// kTwoStageTable is 2.
const CxStageMeta kTwoStages[] = {
    {kFirstList, 0.0f, -2.1f, 4, 12}, {kSecondList, -0.05f, 0.0f, 1, 5}, {nullptr, 0.0f, 0.0f, 0, 0}};
const stagedata::SetTable kTwoStageTable = {kTwoStages, 2};
// Has to say exactly what the two lists and kTwoStages say. Each case below makes one edit to it
// and expects one difference, so a mismatch here would add itself to all of them.
const std::string kTwoStageText =
    "set 5 plate and pole\n"
    "stage 0\norigin 0.0 -2.1\npar 4\nstar5 12\ncarton 3 -0.4 0.72 0.0\ncarton 1 0.4 0.0 0.0\n"
    "stage 1\norigin -0.05 0.0\npar 1\nstar5 5\ncarton 8 0.0 0.0 -7.0\n";

// Numbers in the messages carry up to nine significant digits, enough to tell neighbouring floats
// apart: -2.1f shows as -2.0999999. A zero that changes only its sign counts as a difference too,
// although 0.0f == -0.0f holds, so the tables can't be compared with plain float equality.
TEST(StageSetCompare, EachDifferenceIsNamedWithItsStage) {
    // The unedited text must match first; otherwise the counts of the cases below would mean
    // nothing.
    ASSERT_EQ(stagetext::differencesOf(parsed(kTwoStageText), kTwoStageTable), std::vector<std::string>());
    const struct {
        const char* from;
        const char* to;
        // Only the start of the message is given, so a case may leave off the half that describes
        // the table.
        const char* difference;
    } cases[] = {
        {"origin 0.0 -2.1", "origin 0.0 -2.2", "stage 0: origin 0 -2.20000005 in the file, 0 -2.0999999 in the table"},
        {"origin -0.05 0.0", "origin -0.05 -0.0", "stage 1: origin -0.0500000007 -0 in the file"},
        {"par 4", "par 5", "stage 0: par 5 in the file, 4 in the table"},
        {"star5 5", "star5 6", "stage 1: star5 6 in the file, 5 in the table"},
        {"carton 3 -0.4", "carton 2 -0.4", "stage 0: carton 0 is 2 -0.400000006 0.720000029 0 in the file, "
                                           "3 -0.400000006 0.720000029 0 in the table"},
        {"carton 1 0.4 0.0 0.0", "carton 1 0.5 0.0 0.0", "stage 0: carton 1 is 1 0.5 0 0 in the file"},
        {"carton 1 0.4 0.0 0.0", "carton 1 0.4 0.01 0.0", "stage 0: carton 1 is 1 0.400000006 0.00999999978 0"},
        {"carton 1 0.4 0.0 0.0", "carton 1 0.4 -0.0 0.0", "stage 0: carton 1 is 1 0.400000006 -0 0 in the file"},
        {"0.0 -7.0", "0.0 7.0", "stage 1: carton 0 is 8 0 0 7 in the file, 8 0 0 -7 in the table"},
        {"carton 8 0.0 0.0 -7.0\n", "carton 8 0.0 0.0 -7.0\ncarton 1 0 0 0\n",
         "stage 1: 2 cartons in the file, 1 in the table"},
        {"stage 1\norigin -0.05 0.0\npar 1\nstar5 5\ncarton 8 0.0 0.0 -7.0\n", "",
         "1 stages in the file, 2 in the table"},
    };
    for (const auto& c : cases) {
        std::string text = kTwoStageText;
        // Finds the first occurrence only, so from has to be long enough to hit the intended
        // stage: "star5 5" skips the "star5 12" of stage 0 and changes stage 1.
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        const std::vector<std::string> found = stagetext::differencesOf(parsed(text), kTwoStageTable);
        // Exactly one, also where the counts differ: with a carton added or stage 1 removed, the
        // count is reported without further lines about the entries that have no partner.
        ASSERT_EQ(found.size(), 1u) << c.to;
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(found[0].rfind(c.difference, 0), 0u) << found[0];
    }
}

// The text mixes what a hand-edited file may hold: carriage returns before the line feeds, a
// comment line, a blank line and comments after values. Stage 1 gives its fields in reverse order,
// cartons first, so only the stage line has a fixed place.
TEST(StageSetText, AWellFormedSetReadsWithEveryField) {
    const stagetext::Set set = parsed(
        "# a comment line\r\n"
        "set 12 plate and pole   # the name runs to the comment\r\n"
        "\r\n"
        "stage 0\r\n"
        "origin -0.05 -1.43\r\n"
        "par 7\r\n"
        "star5 40\r\n"
        "note Two aliens on a normal: take the top one first.\r\n"
        "carton 3 -0.4 0.72 0.0\r\n"
        "carton 8 0.4 0.0 -7.0   # a ghost\r\n"
        "stage 1\r\n"
        "carton 1 0.0 0.0 0.0\r\n"
        "star5 3\r\n"
        "par 1\r\n"
        "origin 0.0 0.0\r\n");
    EXPECT_EQ(set.setId, 12u);
    // Both the comment and the spaces in front of it are cut from the name.
    EXPECT_EQ(set.name, "plate and pole");
    ASSERT_EQ(set.stages.size(), 2u);
    const stagetext::Stage& first = set.stages[0];
    // Float checks here are exact: the reader must arrive at the very value the compiler gives the
    // same literal, or the set files could not equal their compiled tables.
    EXPECT_EQ(first.originX, -0.05f);
    EXPECT_EQ(first.originY, -1.43f);
    EXPECT_EQ(first.touchPar, 7u);
    EXPECT_EQ(first.scoreOnStar5, 40u);
    // The colon belongs to the note, while the carriage return at the end of the line does not.
    EXPECT_EQ(first.note, "Two aliens on a normal: take the top one first.");
    ASSERT_EQ(first.cartons.size(), 2u);
    EXPECT_EQ(first.cartons[0].classId, 3u);
    EXPECT_EQ(first.cartons[0].x, -0.4f);
    EXPECT_EQ(first.cartons[0].y, 0.72f);
    EXPECT_EQ(first.cartons[1].classId, 8u);
    EXPECT_EQ(first.cartons[1].angle, -7.0f);
    // A note is optional and stays empty when left out, unlike origin, par, star5 and at least one
    // carton.
    EXPECT_EQ(set.stages[1].note, "");
    EXPECT_EQ(set.stages[1].touchPar, 1u);
    EXPECT_EQ(set.stages[1].scoreOnStar5, 3u);
    ASSERT_EQ(set.stages[1].cartons.size(), 1u);
}

TEST(StageSetText, MistakesAreRefusedWithTheirLine) {
    const std::string head = "set 3 vessel\n";
    const std::string stage0 = "stage 0\norigin 0 0\npar 1\nstar5 2\n";  // lines 2 to 5
    // The limits are tried just past their edge: 4294967296 is 2^32, one more than a uint32_t
    // holds, and a 1 with 40 zeros lies above the largest float, about 3.4e38. Class ids 0 and 9
    // enclose the accepted range of 1 to 8.
    const struct {
        const char* name;
        std::string text;
        // The start of the message. Most cases stop after "takes", which leaves the description of
        // the expected form free to be reworded.
        const char* error;
    } cases[] = {
        {"empty", "", "line 0: no set line"},
        {"no stage", head, "line 1: no stage"},
        {"field before the set line", "stage 0\n" + head, "line 1: the file starts with its set line"},
        {"two set lines", head + head, "line 2: a second set line"},
        {"set without a name", "set 3\n", "line 1: set takes"},
        {"set id too large", "set 1000 x\n", "line 1: set takes"},
        {"field before the first stage", head + "par 1\n", "line 2: 'par' before the first stage line"},
        {"first stage not 0", head + "stage 1\n", "line 2: stage 1 where stage 0 comes next"},
        {"stage skipped", head + stage0 + "carton 1 0 0 0\nstage 2\n", "line 7: stage 2 where stage 1 comes next"},
        {"stage without cartons", head + stage0 + "stage 1\n", "line 2: stage 0 has no carton"},
        {"last stage without cartons", head + stage0, "line 2: stage 0 has no carton"},
        {"stage without par", head + "stage 0\norigin 0 0\nstar5 2\ncarton 1 0 0 0\n", "line 2: stage 0 has no par"},
        {"stage without star5", head + "stage 0\norigin 0 0\npar 2\ncarton 1 0 0 0\n", "line 2: stage 0 has no star5"},
        {"stage without origin", head + "stage 0\npar 1\nstar5 2\ncarton 1 0 0 0\n", "line 2: stage 0 has no origin"},
        {"origin twice", head + stage0 + "origin 1 1\n", "line 6: a second origin"},
        {"par twice", head + stage0 + "par 1\n", "line 6: a second par"},
        {"star5 twice", head + stage0 + "star5 1\n", "line 6: a second star5"},
        {"note twice", head + stage0 + "note a\nnote b\n", "line 7: a second note"},
        {"empty note", head + stage0 + "note   # only a comment\n", "line 6: note takes"},
        {"negative par", head + "stage 0\norigin 0 0\npar -1\n", "line 4: par takes"},
        {"par with a point", head + "stage 0\norigin 0 0\npar 1.5\n", "line 4: par takes"},
        {"score too large", head + "stage 0\norigin 0 0\npar 1\nstar5 4294967296\n", "line 5: star5 takes"},
        {"origin with one number", head + "stage 0\norigin 0\n", "line 3: origin takes"},
        {"origin not a number", head + "stage 0\norigin 0 up\n", "line 3: origin takes"},
        {"origin with an exponent", head + "stage 0\norigin 0 1e3\n", "line 3: origin takes"},
        {"origin beyond a float", head + "stage 0\norigin 0 1" + std::string(40, '0') + "\n", "line 3: origin takes"},
        {"origin of a sign alone", head + "stage 0\norigin - 0\n", "line 3: origin takes"},
        {"origin in hex", head + "stage 0\norigin 0 0x1p3\n", "line 3: origin takes"},
        {"class id 0", head + stage0 + "carton 0 0 0 0\n", "line 6: carton takes"},
        {"class id 9", head + stage0 + "carton 9 0 0 0\n", "line 6: carton takes"},
        {"carton without angle", head + stage0 + "carton 1 0 0\n", "line 6: carton takes"},
        {"carton with a word too many", head + stage0 + "carton 1 0 0 0 0\n", "line 6: carton takes"},
        {"carton x with trailing text", head + stage0 + "carton 1 0.4m 0 0\n", "line 6: carton takes"},
        {"unknown word", head + stage0 + "cartn 1 0 0 0\n", "line 6: unknown word 'cartn'"},
    };
    for (const auto& c : cases) {
        stagetext::Set set;
        // No case text uses 77, so finding it again after the refusal shows that the reader did
        // not store a half-read set in its result.
        set.setId = 77;
        std::string error;
        EXPECT_FALSE(stagetext::parseSet(c.text, set, error)) << c.name;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.name << ": " << error;
        EXPECT_EQ(set.setId, 77u) << c.name << ": a refused file leaves the set as it was";
    }
}

// A whole number needs its ".0", since 2f is no C++ literal, whereas 1e-05f is valid without a
// point. The minus of -0.0f must survive. The float next above 0.1f needs eight digits, because
// 0.1f would compile to its neighbour.
TEST(StageTableSource, FloatsAreWrittenAsLiteralsThatCompileToTheSameValue) {
    const struct {
        float value;
        const char* literal;
    } cases[] = {
        {2.0f, "2.0f"},
        {0.72f, "0.72f"},
        {-2.1f, "-2.1f"},
        {5.2037f, "5.2037f"},
        {-0.0f, "-0.0f"},
        {1e-05f, "1e-05f"},
        {123456.0f, "123456.0f"},
        {std::nextafter(0.1f, 1.0f), "0.10000001f"},
    };
    // The set is built directly and not read from text, since the reader refuses exponents and
    // some of these values are easier to state as floats.
    for (const auto& c : cases) {
        stagetext::Set set;
        set.setId = 7;
        set.name = "slope";
        stagetext::Stage stage;
        stage.originX = c.value;
        // The same value goes into the carton and the origin, so both kinds of row are checked for
        // the literal.
        stage.cartons.push_back({3, c.value, 0.0f, 0.0f});
        set.stages.push_back(stage);
        const std::string source = stagetext::tableSourceOf(set, "stages/sets/set007.txt");
        EXPECT_NE(source.find(std::string("{3, ") + c.literal + ", 0.0f, 0.0f},"), std::string::npos)
            << c.literal << " in\n" << source;
        // The last two zeros are par and star5, which this stage never sets, so the row also
        // depends on their defaults being 0.
        EXPECT_NE(source.find(std::string("{s_sub000, ") + c.literal + ", 0.0f, 0, 0},"), std::string::npos)
            << c.literal << " in\n" << source;
    }
}

// Stage 0 has a note and stage 1 has none, which covers both forms of a carton list in the source.
TEST(StageTableSource, TheSourceDefinesItsSetsTableAndNamesItsFile) {
    const std::string text = "set 7 slope\nstage 0\norigin 0 0\npar 4\nstar5 9\nnote Keep left.\ncarton 1 0 0 0\n"
                             "stage 1\norigin 0 0\npar 2\nstar5 5\ncarton 3 0 0 0\ncarton 1 0.8 0 0\n";
    const std::string source = stagetext::tableSourceOf(parsed(text), "stages/sets/set007.txt");
    // Each part is searched for on its own, so their order in the source isn't checked. Within a
    // part every character counts: the note must stand directly above its list, each list must
    // close with kCartonListEnd, and the null record must follow the last stage.
    for (const char* part : {"// Set 7 (slope), generated from stages/sets/set007.txt: edit that file",
                             "// Keep left.\nconst CxStageCarton s_sub000[] = {\n    {1, 0.0f, 0.0f, 0.0f},\n"
                             "    kCartonListEnd,\n};",
                             "const CxStageCarton s_sub001[] = {\n    {3, 0.0f, 0.0f, 0.0f},\n    {1, 0.8f, 0.0f, 0.0f},\n"
                             "    kCartonListEnd,\n};",
                             "    {s_sub000, 0.0f, 0.0f, 4, 9},\n    {s_sub001, 0.0f, 0.0f, 2, 5},\n"
                             "    {nullptr, 0.0f, 0.0f, 0, 0},\n};",
                             "const stagedata::SetTable stagedata::kSet007 = {s_stage, stagedata::stageCountOf(s_stage)};"})
        EXPECT_NE(source.find(part), std::string::npos) << part << "\nin\n" << source;
}

}  // namespace
