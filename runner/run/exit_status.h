// halvard's exit statuses: the one list the README's table is checked against.
#ifndef RUNNER_EXIT_STATUS_H
#define RUNNER_EXIT_STATUS_H

enum RunnerExit {
    kExitGameEnd = 0,        // the game's own end (its low 8 bits), or EXIT on the title menu
    kExitLibraryRefused = 1, // --check-lib refused the library
    kExitStartup = 2,        // a bad command line or a start-up failure
    kExitNoPicture = 4,      // the final picture could not be written
    kExitWindowClosed = 5,   // the window closed, or SIGINT / SIGTERM
    kExitVblankLimit = 6,    // PS2_RUNNER_VBLANKS reached
    kExitCardBusy = 7,       // another game holds the card folder
    kExitCardFolder = 8,     // the card folder cannot be used
    kExitSaveFailed = 9,     // the card's last save failed
    kExitNoRenderer = 77,    // the renderer PS2_RUNNER_RENDERER names is unavailable
    kExitFault = 100,        // + the fault code
};

#endif
