#pragma once

// One step of an ending script. A script has four tracks that run side by side; each track is a
// list of commands, played one after another, that ends with END_STOP. `delay` is the wait after the
// previous command of the same track.
struct CxEndFrameCommand {
    float delay;    // seconds
    int type;       // one of CxEndCommandKind
    float fadeIn;   // fade-in of texts and pictures, scale-in of a twinkle
    float hold;     // hold of texts and pictures; duration of moves; length of animations
    float fadeOut;  // fade-out of texts and pictures, scale-out of a twinkle
    float x;        // position, or distance of a move
    float y;
    const char* key;  // string key of a text, or null
    float size;       // font size of a credit text, scale of a cat comment
};

enum CxEndCommandKind {
    END_NOP = 0,
    END_STOP = 1,
    END_SHOW_MENU = 2,
    END_CREDIT_TEXT = 3,
    END_CAT_TEXT = 4,
    END_STAR_BURST = 5,
    END_MOVE_STAGE = 6,
    END_CARTON_BACK = 7,
    END_CARTON_FRONT = 8,
    END_EXCLAMATION = 9,
    END_TWINKLE = 10,
    END_ALIEN = 11,
    END_SIT_CAT_SHOW = 12,
    END_SIT_CAT_HIDE = 13,
    END_SIT_CAT_IDLE = 14,
    END_SIT_CAT_FIDGET = 15,
    END_SIT_CAT_TO_TRACK = 16,
    END_WALK_CAT_SHOW = 17,
    END_WALK_CAT_HIDE = 18,
    END_WALK_CAT_MOVE = 19,
    END_WALK_CAT_STAND = 20,
    END_WALK_CAT_WALK = 21,
    END_WALK_CAT_RUN = 22,
    END_TRACK_SHOW = 23,
    END_TRACK_HIDE = 24,
    END_TRACK_MOVE = 25,
};

constexpr unsigned kEndTrackCount = 4;

// The four tracks of the tour ending (the walk past the cartons, the cat, the credits, the star
// bursts and the menu) and of the Dura ending (the cat and its friend, its comments, the credits,
// the bursts and the menu).
extern const CxEndFrameCommand* const g_composeWorld1[kEndTrackCount];
extern const CxEndFrameCommand* const g_composeDura[kEndTrackCount];
