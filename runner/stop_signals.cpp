// SIGINT and SIGTERM end a run the way a closed window does: the game thread
// sees the request at its next vblank, the card is saved and the run ends
// with 5. The handlers are installed before SDL starts, which then leaves
// them in place; SDL's own would turn them into a quit event that only the
// window reads, so a run without a window would never end.
#include "runner/runner.h"

#include <SDL3/SDL_hints.h>

#include <csignal>
#include <cstring>

namespace {

volatile std::sig_atomic_t stop_signal;

void on_stop_signal(int sig) {
    // SA_RESETHAND has put the default action back: a second signal ends the
    // process at once, should the run not reach its next vblank.
    stop_signal = sig;
}

void set_action(void (*handler)(int), int flags) {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = handler;
    sa.sa_flags = flags;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

} // namespace

void runner_stop_signals_install() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    set_action(on_stop_signal, SA_RESTART | SA_RESETHAND);
}

void runner_stop_signals_default() { set_action(SIG_DFL, 0); }

int runner_stop_signal() { return stop_signal; }
