// Drawn designs: each character of a drawing becomes a carton at its half column and grid row, and
// the class ids reach the right cells when layers interleave in height (a cab roof beside a truck
// bed) or rows are laid like bricks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/StageLayoutBuild.h"
#include "tools/designs/DesignKit.h"

namespace {

struct Case {
    const char* name;
    std::vector<stagelayout::Layer> layers;
    std::vector<stagelayout::Record> expected;  // in list order: top row first, left to right
};

TEST(StageLayoutDrawnTest, CartonsLandOnTheirCellsWithTheirClasses) {
    const Case cases[] = {
        {"bricks",
         {{-0.8f, 0, ".3.3./1.1.1"}},
         {{3, -0.4f, 0.72f, 0}, {3, 0.4f, 0.72f, 0}, {1, -0.8f, 0, 0}, {1, 0, 0, 0}, {1, 0.8f, 0, 0}}},
        {"second surface between the rows",
         {{-2.0f, 0, "3.3/1.1.1"}, {1.79f, 1.16f, "3/1"}},
         {{3, 1.79f, 1.88f, 0},
          {1, 1.79f, 1.16f, 0},
          {3, -2.0f, 0.72f, 0},
          {3, -1.2f, 0.72f, 0},
          {1, -2.0f, 0, 0},
          {1, -1.2f, 0, 0},
          {1, -0.4f, 0, 0}}},
        {"gaps and an empty layer",
         {{-1.6f, 0, "....8/1...5"}, {-2.0f, 4.62f, ""}},
         {{8, 0, 0.72f, 0}, {1, -1.6f, 0, 0}, {5, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        stagelayout::Stage stage;
        std::string error;
        ASSERT_TRUE(stagelayout::build(1, stagelayout::drawn(0, "", c.layers), &stage, &error)) << c.name << ": " << error;
        ASSERT_EQ(stage.records.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(stage.records[i].classId, c.expected[i].classId) << c.name << ", carton " << i;
            EXPECT_NEAR(stage.records[i].x, c.expected[i].x, 1e-4f) << c.name << ", carton " << i;
            EXPECT_NEAR(stage.records[i].y, c.expected[i].y, 1e-4f) << c.name << ", carton " << i;
            EXPECT_EQ(stage.records[i].angle, 0.0f) << c.name << ", carton " << i;
        }
    }
}

}  // namespace
