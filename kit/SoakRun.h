#pragma once
#include <cstdint>
#include <string>

// The monkey soak: the whole game started as the desktop host starts it, on a headless host, played
// by SoakMonkey for a number of simulated minutes (frames of 1/60 s) while the invariants are
// checked after every frame; by the end the game must have got past the splash and the title into
// a stage, and once the host has ended the game no node may be left alive. Each violation is printed (with its frame) when found; a progress line goes to stderr every simulated
// minute.
struct SoakOptions {
    int minutes = 1;
    uint32_t seed = 1;
    std::string contentDir;  // the content pack
    std::string dataDir;     // the writable path (the save files); it must exist
    bool japanese = false;   // the device language: Japanese, else English
};

struct SoakSummary {
    int frames = 0;
    int scenesEntered = 0;
    int stagesEntered = 0;
    int stagesCleared = 0;
    int stagesFailed = 0;
    int savesWritten = 0;
    int progressReplaced = 0;  // backups restored or data reset from the backup page
    int violations = 0;
    int engineReports = 0;  // distinct problems the engine reported (printed as notes)
};

// False (with the reason) when the game did not start; otherwise the run's figures.
bool runSoak(const SoakOptions& options, SoakSummary& summary, std::string& error);
