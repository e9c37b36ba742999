#include "tools/designs/DesignKit.h"

namespace stagelayout {

namespace {

// The truck: the bed holds four columns (rel x -2.0 … 0.4) from its open rear to the cab wall; the
// cab roof one column at rel x 1.79 (1.69 with the origin of sub 4), rows from rel y 1.16.
// Half columns of the bed from rel x -2.0.
Design truck(uint32_t sub, const char* kinds, const char* bed, const char* cab, const char* note,
             bool sub4 = false) {
    std::vector<Layer> layers = {{-2.0f, 0, bed}};
    if (cab) layers.push_back({sub4 ? 1.69f : 1.79f, 1.16f, cab});
    return drawn(sub, kinds, layers, note);
}

}  // namespace

std::vector<Design> set001() {
    return {
        truck(0, "8x1 8x3", "3.3.3.3/1.1.1.1/1.1.1.1", "3/3/3/3", "a row of aliens on the load, a column on the cab"),
        truck(1, "8x1 8x3", "3.3.3.3/3.3.3.3/1.1.1.1", "1/1/1/1", "two rows of aliens on the load, normals on the cab"),
        truck(2, "14x1 6x3", "1.3.1.3/1.3.1.3/3.1.3.1/1.1.1.1/1.1.1.1", nullptr,
              "aliens checkered with normals on the upper rows of the load"),
        truck(3, "16x1 6x3", "3.3.1/3.1.1.3/1.1.3.1/1.1.1.1/1.1.1.1", "1/3/1",
              "aliens wedged in the load and between normals on the cab roof"),
        truck(4, "16x1 2x3", "..3.3../1.1.1.1/1.1.1.1/1.1.1.1/1.1.1.1", nullptr,
              "two aliens on top of a full load", true),
        truck(5, "4x1 16x3", "1.3.3.1/3.3.3.3/3.1.1.3/3.3.3.3", "3/3/3/3",
              "aliens loaded round normals, two of them riding on top at the ends"),
        truck(6, "9x1 16x3", "3.3.3.3/1.3.1.3/3.1.3.1/1.3.1.3/3.3.3.1/3.3.1.1", "3",
              "a checkered load: aliens and normals in turn"),
        truck(7, "14x1 6x3", "1.3.1/1.1.3.1/1.1.1.3/3.1.1.1", "1/3/1/3/1",
              "aliens set one by one among the normals, one at the foot of the open end, and two "
              "between normals on the cab roof"),
        truck(8, "15x1 10x3", "3.3.3.3/3.3.3.3/3.1.1.1/1.1.1.1/1.1.1.1/1.1.1.1", "3",
              "two rows of aliens on a high load, one more on the cab"),
        truck(9, "15x1 10x3", "1.3/3.1.3.1/1.3.1.3/3.1.3.1/1.1.3.1/1.1.1.3", "1/3/1",
              "a checkered high load, an alien between normals on the cab"),
    };
}

}  // namespace stagelayout
