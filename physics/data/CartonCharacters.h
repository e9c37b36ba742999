#pragma once
#include <cstddef>
#include <cstdint>

// The face scripts of the alien cartons: 18 characters, each a set of animations that show faces
// from the carton atlas and emit comments by string-table key.

// What follows a command once its duration has passed.
enum CxAnimControl : uint32_t {
    kAnimControlNext = 1,     // the next command of the list
    kAnimControlRestart = 2,  // the first command of the same animation
    kAnimControlStop = 3,     // nothing more
    kAnimControlNewAnim = 4,  // a new animation of the character, chosen at random
};

// What a command does when it starts.
enum CxAnimKind : uint32_t {
    kAnimKindFace = 1,     // show the face frame named by the argument
    kAnimKindComment = 2,  // emit the comment whose string-table key is the argument
};

// How the comments of an animation move.
enum CxCommentStyle : uint8_t {
    kCommentEmit = 0,  // spring out around the carton in a fixed rotation of directions
    kCommentShot = 1,  // fly off at a random steep angle
    kCommentRise = 2,  // float up beside the carton
};

struct CxAnimCommand {
    float duration;     // seconds
    uint32_t control;   // CxAnimControl
    uint32_t kind;      // CxAnimKind
    const char* argument;
};

struct CxAnimEntry {
    uint8_t style;                  // CxCommentStyle of every comment of this animation
    const CxAnimCommand* commands;  // first command of the list; several entries may share one
};

struct CxAnimChar {
    uint32_t count;              // number of entries
    const CxAnimEntry* entries;  // `count` entries, chosen with equal probability
};

constexpr size_t kCartonCharacterCount = 18;
extern const CxAnimChar kCartonCharacters[kCartonCharacterCount];
