// Pieces of the run's end that need no runner state: whether the last
// picture is held on screen, and the final picture file.
#pragma once

struct Ps2Gs;

// The last frame stays in the window unless the window was closed, EXIT was
// chosen on the title menu, or hold (PS2_RUNNER_HOLD) begins with "0".
bool run_end_holds(int closed, int menu_quit, const char* hold);

// The GS's displayed picture as a binary PPM at path; false when there is no
// picture or any step of writing it fails.
bool write_final_picture(Ps2Gs* gs, const char* path);
