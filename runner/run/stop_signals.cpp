// SIGINT and SIGTERM end a run the way a closed window does: the game thread
// sees the request at its next vblank, the card is saved and the run ends
// with 5. A second signal waits for that save, then ends the process; a
// third ends it at once, should the save never come. The handlers are
// installed before SDL starts, which then leaves them in place; SDL's own
// would turn them into a quit event that only the window reads, so a run
// without a window would never end.
#include "runner/run/runner.h"

#include <SDL3/SDL_hints.h>

#include <csignal>
#include <cstring>

namespace {

volatile std::sig_atomic_t stop_signal, held_signal;

void set_action(void (*handler)(int), int flags) {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = handler;
    sa.sa_flags = flags;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

// SA_RESETHAND: the next signal after this one takes the default action.
void on_held_signal(int sig) { held_signal = sig; }

void on_stop_signal(int sig) {
    stop_signal = sig;
    // The game thread may be waiting for the GS worker before it reaches its
    // vblank: a second signal in that time must not end the process before
    // the card is saved. sigaction is async-signal-safe.
    set_action(on_held_signal, SA_RESTART | SA_RESETHAND);
}

} // namespace

void runner_stop_signals_install() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    set_action(on_stop_signal, SA_RESTART);
}

void runner_stop_signals_default() { set_action(SIG_DFL, 0); }

void runner_stop_signals_release() {
    if (!stop_signal)
        return;
    set_action(SIG_DFL, 0);
    // The card is safe now: the second signal ends the process as it asked.
    if (held_signal)
        std::raise(held_signal);
}

int runner_stop_signal() { return stop_signal; }
