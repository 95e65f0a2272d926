// The memory card in port 0: the folder lock and card0.ps2 at start-up, and the
// save that the memory card server asks for whenever the game changed the card.
#include "runner/run/runner.h"
#include "runner/run/exit_status.h"

#include "iop/ps2_iop.h"
#include "iop/card/iop_mcserv.h"
#include "iop/card/ps2_mcard_host.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

Ps2RunnerCard rcard;

namespace {

Ps2McardLock* card_lock;
// card0.ps2 is taken from the disk only at the card image's size.
constexpr int64_t kCardFileBytes = 0x840000;

void print_saved(uint64_t saves) {
    if (saves <= 3 || saves % 100 == 0)
        std::fprintf(stderr, "runner: memory card 0 saved (%llu)\n", static_cast<unsigned long long>(saves));
}

// The outcome of a save: the run's end reports whether the last one failed.
void note_save(Ps2RunnerCard* rc, bool ok) {
    rc->last_save_failed = ok ? 0 : 1;
    if (!ok)
        ++rc->failed_saves;
}

// Where the card folder lies, and whether its paths fit: every name the
// card's saves use must fit, or the card could never be saved.
int folder_error(const Ps2RunnerCard& rc, bool cut) {
    char card[1023];
    if (cut || !ps2_mcard_path(rc.folder, 0, card, sizeof card))
        return ENAMETOOLONG;
    return 0;
}

// folder/card0-YYYYMMDD-HHMMSS<tail>.ps2 at the card clock's time.
void dated_name(const Ps2RunnerCard* rc, const char* tail, char* name, size_t cap) {
    Ps2McardClock t;
    ps2_mcard_now(&t);
    std::snprintf(name, cap, "%s/card0-%04u%02u%02u-%02u%02u%02u%s.ps2", rc->folder, unsigned(t.year),
                  unsigned(t.month), unsigned(t.day), unsigned(t.hour), unsigned(t.minute), unsigned(t.second), tail);
}

// The start's line for a card that failed the check.
void print_damage(const Ps2McardTaken& t, int r) {
    const char* then = r < 0 ? "no card in port 0" : "the card is used as it is";
    if (r == 4)
        std::fprintf(stderr,
                     "runner: memory card 0: card0.ps2 is damaged (%s); its backup is used, the damaged card is kept "
                     "as %s\n",
                     t.card_reason, t.kept);
    else if (t.backup_unused)
        std::fprintf(stderr,
                     "runner: memory card 0: card0.ps2 is damaged (%s); its backup is not used: no free name to keep "
                     "the damaged card under; %s\n",
                     t.card_reason, then);
    else if (t.backup_reason[0])
        std::fprintf(stderr, "runner: memory card 0: card0.ps2 is damaged (%s), and so is its backup (%s); %s\n",
                     t.card_reason, t.backup_reason, then);
    else
        std::fprintf(stderr, "runner: memory card 0: card0.ps2 is damaged (%s) and has no backup; %s\n",
                     t.card_reason, then);
}

// Why card0.ps2 could not be taken into the port, after "none (error)".
void print_unusable(const char* folder, int err) {
    char card[1100];
    if (!ps2_mcard_path(folder, 0, card, sizeof card))
        return;
    struct stat st;
    char why[1400];
    if (lstat(card, &st) == 0 && S_ISLNK(st.st_mode) && stat(card, &st) != 0) {
        char target[1024];
        const ssize_t n = readlink(card, target, sizeof target - 1);
        target[n > 0 ? n : 0] = 0;
        std::snprintf(why, sizeof why, "it links to %s, which cannot be found (the link is left as it is)", target);
    } else if (stat(card, &st) == 0 && S_ISDIR(st.st_mode)) {
        std::snprintf(why, sizeof why, "it is a folder");
    } else {
        std::snprintf(why, sizeof why, "%s", std::strerror(err ? err : EIO));
    }
    std::fprintf(stderr, "runner: memory card 0: card0.ps2 cannot be used: %s; no card in port 0\n", why);
}

} // namespace

int card_keep(Ps2RunnerCard* rc, int slot) {
    char name[1200];
    dated_name(rc, "", name, sizeof name);
    int r = ps2_mcard_save_to(&rc->slots[slot], name, 0);
    int err = errno;
    struct stat st;
    if (r != 0 && err == ENOENT && stat(rc->folder, &st) != 0 && errno == ENOENT) {
        // The card folder vanished while the game ran: make it again, with a
        // lock of its own, rather than lose the game's card.
        Ps2McardLock* lock = nullptr;
        if (ps2_mcard_lock_take(rc->folder, &lock) == 0) {
            ps2_mcard_unlock(card_lock);
            card_lock = lock;
        }
        r = ps2_mcard_save_to(&rc->slots[slot], name, 0);
        err = errno;
    }
    ++rc->kept;
    note_save(rc, r == 0);
    if (r == 0)
        std::fprintf(stderr, "runner: memory card 0: card0.ps2 changed outside the game; the game's card kept as %s\n",
                     name);
    else if (rc->failed_saves <= 3 || rc->failed_saves % 100 == 0)
        std::fprintf(stderr,
                     "runner: memory card 0: card0.ps2 changed outside the game; the game's card could not be kept as "
                     "%s: %s\n",
                     name, std::strerror(err));
    return r;
}

void runner_mcard_changed(void* user, int) {
    auto* rc = static_cast<Ps2RunnerCard*>(user);
    Ps2McardStamp now;
    ps2_mcard_stamp(rc->card_path, &now);
    if (!ps2_mcard_stamp_equal(&now, &rc->saved)) {
        // Another program wrote card0.ps2: the game's card goes next to it.
        // One that could not be written stays dirty, for the next change or
        // the run's end to try again.
        if (card_keep(rc, rc->active) == 0)
            rc->slots[rc->active].dirty = 0;
        return;
    }
    Ps2Mcard* card = &rc->slots[rc->active];
    char why[192];
    const bool good = ps2_mcard_check(card, why, sizeof why) == 0;
    if (!good && rc->disk_good) {
        // The game's writes left a card that fails the check (a fault in the
        // middle of them): it goes beside the good card0.ps2, which the next
        // run takes. One such file a run, rewritten by later saves.
        const bool first = !rc->beside[0];
        if (first)
            dated_name(rc, "-damaged", rc->beside, sizeof rc->beside);
        const int r = ps2_mcard_save_to(card, rc->beside, 0);
        const int err = errno;
        note_save(rc, r == 0);
        const char* base = std::strrchr(rc->beside, '/') + 1;
        if (r != 0)
            std::fprintf(stderr, "runner: memory card 0: the game's card fails the check (%s) and could not be kept as %s: %s\n",
                         why, base, std::strerror(err));
        else if (first)
            std::fprintf(stderr,
                         "runner: memory card 0: the game's card fails the check (%s); it is kept as %s, card0.ps2 "
                         "keeps the last good card\n",
                         why, base);
        card->dirty = 0;
        return;
    }
    // The backup is the card as this run took it: only the run's first save
    // moves card0.ps2 there, and only a card0.ps2 that passed the check.
    const int rotate = !rc->rotated && rc->disk_good;
    if (ps2_mcard_save_to(card, rc->card_path, rotate) != 0) {
        const int err = errno;
        note_save(rc, false);
        // A failed save may have moved card0.ps2 away and back, which
        // changes its stamp: that was this runner, not another program.
        ps2_mcard_stamp(rc->card_path, &rc->saved);
        // The game saves often; a folder that keeps refusing is not reported every time.
        if (rc->failed_saves <= 3 || rc->failed_saves % 100 == 0)
            std::fprintf(stderr, "runner: memory card 0 not saved to %s: %s\n", rc->card_path, std::strerror(err));
        return;
    }
    note_save(rc, true);
    if (rotate)
        rc->rotated = 1;
    rc->disk_good = good ? 1 : 0;
    ps2_mcard_stamp(rc->card_path, &rc->saved);
    print_saved(++rc->saves);
}

int runner_card_start(Ps2Iop* iop) {
    rcard.iop = iop;
    const char* env = std::getenv("PS2_RUNNER_MC_DIR");
    // A folder name cut to fit would be another folder.
    bool cut = false;
    if (env && *env) {
        cut = std::strlen(env) >= sizeof rcard.folder;
        std::snprintf(rcard.folder, sizeof rcard.folder, "%s", env);
    } else if (!ps2_mcard_default_dir(rcard.folder, sizeof rcard.folder)) {
        rcard.folder[0] = 0;
    }
    Ps2McardClock clock;
    ps2_mcard_now(&clock);
    int r = -1;
    int take_err = 0;
    Ps2McardTaken taken{};
    if (rcard.folder[0]) {
        int err = folder_error(rcard, cut);
        if (!err)
            err = ps2_mcard_lock_take(rcard.folder, &card_lock);
        if (err == PS2_MCARD_LOCK_HELD) {
            std::fprintf(stderr, "runner: memory card folder %s is used by a game already running: not started\n",
                         rcard.folder);
            return kExitCardBusy;
        }
        if (err) {
            std::fprintf(stderr, "runner: memory card folder %s cannot be used: %s: not started\n",
                         cut ? env : rcard.folder, std::strerror(err));
            return kExitCardFolder;
        }
        errno = 0;
        r = ps2_mcard_take(&rcard.slots[0], rcard.folder, 0, &clock, &taken);
        take_err = errno;
        if (r < 0 && taken.no_room) {
            // No card can be made there: as a folder that takes no files.
            ps2_mcard_unlock(card_lock);
            card_lock = nullptr;
            std::fprintf(stderr, "runner: memory card folder %s cannot be used: %s: not started\n", rcard.folder,
                         std::strerror(taken.err));
            return kExitCardFolder;
        }
    }
    const char* state = "none";
    const char* file = "error";
    char restored[128];
    if (r >= 0) {
        iop->cards[0] = &rcard.slots[0];
        rcard.active = 0;
        rcard.present = 1;
        if (!ps2_mcard_path(rcard.folder, 0, rcard.card_path, sizeof rcard.card_path))
            rcard.card_path[0] = 0;
        ps2_mcard_stamp(rcard.card_path, &rcard.saved);
        iop->card_changed = runner_mcard_changed;
        iop->card_changed_user = &rcard;
        rcard.disk_good = r == 5 ? 0 : 1;
        file = "card0.ps2";
        state = r == 0   ? "loaded"
                : r == 1 ? "created formatted"
                : r == 3 ? "recovered from card0.ps2.tmp (damaged file kept as .bad)"
                         : "recovered from card0.ps2.bak (damaged file kept as .bad)";
        if (r == 0 && taken.restored[0]) {
            // Not the card file as it was: a save cut off, or the file lost.
            std::snprintf(restored, sizeof restored, "recovered from %s (card0.ps2 was missing)", taken.restored);
            state = restored;
        }
    }
    if (taken.card_reason[0])
        print_damage(taken, r);
    else
        std::fprintf(stderr, "runner: memory card 0: %s (%s)\n", state, file);
    if (r < 0 && rcard.folder[0] && !taken.card_reason[0])
        print_unusable(rcard.folder, take_err);
    return 0;
}

void runner_card_check(Ps2RunnerCard* rc) {
    if (!rc->card_path[0])
        return;
    // The game is in the middle of a file on the card: leave the file alone.
    if (rc->iop && ps2_iop_mc_port_busy(rc->iop, 0))
        return;
    Ps2McardStamp now{};
    ps2_mcard_stamp(rc->card_path, &now);
    if (ps2_mcard_stamp_equal(&now, &rc->saved)) {
        rc->pending = Ps2McardStamp{};
        return;
    }
    if (now.exists) {
        if (now.size != kCardFileBytes)
            return;
        if (!ps2_mcard_stamp_equal(&now, &rc->pending)) {
            // Wait one more check: the file may still be being written.
            rc->pending = now;
            return;
        }
        const int other = 1 - rc->active;
        ps2_mcard_free(&rc->slots[other]);
        if (ps2_mcard_load_file(&rc->slots[other], rc->card_path) != 0)
            return;
        if (rc->present && rc->slots[rc->active].dirty && card_keep(rc, rc->active) != 0) {
            // Taking the new card now would lose the game's: it stays until
            // it could be kept.
            ps2_mcard_free(&rc->slots[other]);
            return;
        }
        ps2_mcard_free(&rc->slots[rc->active]);
        if (rc->iop)
            rc->iop->cards[0] = &rc->slots[other];
        rc->active = other;
        ++rc->changed_outside;
        rc->saved = now;
        rc->pending = Ps2McardStamp{};
        rc->present = 1;
        char why[192];
        rc->disk_good = ps2_mcard_check(&rc->slots[other], why, sizeof why) == 0 ? 1 : 0;
        if (rc->disk_good)
            std::fprintf(stderr, "runner: memory card 0: card0.ps2 changed on the disk, inserted as a new card\n");
        else
            std::fprintf(stderr,
                         "runner: memory card 0: card0.ps2 changed on the disk, inserted as a new card; it is damaged "
                         "(%s)\n",
                         why);
        return;
    }
    if (rc->present) {
        // A game's card that could not be kept stays in port 0 for now.
        if (rc->slots[rc->active].dirty && card_keep(rc, rc->active) != 0)
            return;
        ++rc->removed;
        if (rc->iop)
            rc->iop->cards[0] = nullptr;
        rc->present = 0;
        std::fprintf(stderr, "runner: memory card 0: card0.ps2 removed, no card in port 0\n");
    }
    rc->saved = now;
}

void runner_card_finish(Ps2RunnerCard* rc) {
    if (rc->present && rc->slots[rc->active].dirty)
        runner_mcard_changed(rc, 0);
    if (rc->changed_outside || rc->removed || rc->kept)
        std::fprintf(stderr, "runner: memory card 0: changed outside the game %llu, removed %llu, kept copies %llu\n",
                     static_cast<unsigned long long>(rc->changed_outside), static_cast<unsigned long long>(rc->removed),
                     static_cast<unsigned long long>(rc->kept));
    if (rc->iop)
        rc->iop->cards[0] = nullptr;
    ps2_mcard_free(&rc->slots[0]);
    ps2_mcard_free(&rc->slots[1]);
    rc->present = 0;
    ps2_mcard_unlock(card_lock);
    card_lock = nullptr;
}
