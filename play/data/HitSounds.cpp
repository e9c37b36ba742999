/*
 * A contact at 8 m/s passes over 16 and 11 and plays se_hit03.mp3.
 */
#include "play/data/HitSounds.h"

const HitSound kHitSounds[kHitSoundCount] = {
    {16.0f, "se_hit05.mp3"},
    {11.0f, "se_hit04.mp3"},
    {7.0f, "se_hit03.mp3"},
    {4.0f, "se_hit02.mp3"},
    {kHitSoundMinSpeed, "se_hit01.mp3"},
};
