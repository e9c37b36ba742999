#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The carton layouts of the designed stages, built from the design table in StageLayoutDesigns.cpp.
// Both the `stages layout` command and its check build them the same way, so the committed lists in
// stages/data/StageSetNNN.cpp can be rewritten or compared at any time.
namespace stagelayout {

struct Record {
    uint32_t classId;
    float x;
    float y;
    float angle;
};

struct Stage {
    uint32_t setId;
    uint32_t sub;
    std::vector<Record> records;  // in list order, without the end record
    std::string note;             // one line of design notes for the list's comment
};

// Every designed stage of a set, by sub-index; empty for a set without designed stages.
std::vector<Stage> buildSet(uint32_t setId);

// The set ids that have designed stages, in play order of their first stage.
std::vector<uint32_t> designedSets();

}  // namespace stagelayout
