// The end of a run: once the kernel runs, every end is a fault. The fault hook
// records it and jumps back into main, which turns it into the exit status.
#include "runner/run/runner.h"
#include "runner/run/exit_status.h"

#include "iop/ps2_iop.h"
#include "runtime/ps2_kernel.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::jmp_buf jb;
uint32_t fault_kind, fault_pc, fault_addr;
int vblank_limit_hit, menu_quit;

void on_fault(Ps2Ctx*, uint32_t kind, uint32_t pc, uint32_t address) {
    fault_kind = kind;
    fault_pc = pc;
    fault_addr = address;
    std::longjmp(jb, 1);
}

namespace {

// PS2_RUNNER_PEEK: hexadecimal addresses separated by one character each;
// words outside RAM are skipped. A list that goes on with something else is
// named once (an address past 32 bits would be cut to another one).
void print_peeks(const Ps2Ctx* c) {
    const char* list = std::getenv("PS2_RUNNER_PEEK");
    if (!list)
        return;
    const char* s = list;
    for (unsigned entry = 1; *s; ++entry) {
        char* end = nullptr;
        const bool sign = *s == '-' || *s == '+' || std::isspace(static_cast<unsigned char>(*s));
        errno = 0;
        unsigned long long v = sign ? 0 : std::strtoull(s, &end, 16);
        if (sign || end == s || errno == ERANGE || v > 0xFFFFFFFFull) {
            std::fprintf(stderr, "runner: PS2_RUNNER_PEEK=%s: entries from %u on ignored (hex addresses)\n", list,
                         entry);
            break;
        }
        uint32_t address = static_cast<uint32_t>(v);
        uint32_t offset = address & 0x1FFFFFFCu;
        if (offset < PS2_RAM_SIZE && c->ram) {
            uint32_t word;
            std::memcpy(&word, c->ram + offset, 4);
            std::fprintf(stderr, "runner: peek %08x = %08x\n", address, word);
        }
        s = end;
        if (!*s)
            break;
        ++s;
    }
}

} // namespace

void dump_threads(const Ps2Ctx* c, const Ps2Kernel* k) {
    for (uint32_t id = 0; id < 256; ++id) {
        Ps2ThreadInfo t{};
        if (!ps2_kernel_thread(k, id, &t))
            continue;
        uint32_t ra = t.running ? static_cast<uint32_t>(c->gpr[31][0]) : t.ra;
        std::fprintf(stderr, "runner: thread %u status=%x wait=%x/%x prio=%u func=%08x ra=%08x%s\n", id, t.status,
                     t.wait_type, t.wait_id, t.priority, t.entry, ra, t.running ? " (running)" : "");
    }
}

int fault_status(const Ps2Ctx* c, const Ps2Kernel* k, const Ps2Iop* iop) {
    switch (fault_kind) {
    case PS2_FAULT_EXIT:
        // The guest's own exit status, as a process sees it.
        return static_cast<int>(fault_addr & 0xFF);
    case PS2_FAULT_STOP:
        if (vblank_limit_hit) {
            std::fprintf(stderr, "runner: stopped at VBLANK %llu (PS2_RUNNER_VBLANKS)\n",
                         static_cast<unsigned long long>(vblank_limit));
            print_peeks(c);
            dump_threads(c, k);
            return kExitVblankLimit;
        }
        if (menu_quit) {
            std::fprintf(stderr, "runner: EXIT chosen on the game's title menu at VBLANK %llu (DEC-097)\n",
                         static_cast<unsigned long long>(k->vblank_count));
            return kExitGameEnd;
        }
        std::fprintf(stderr, "runner: stopped by the user at VBLANK %llu\n",
                     static_cast<unsigned long long>(k->vblank_count));
        export_log();
        dump_threads(c, k);
        return kExitWindowClosed;
    default:
        std::fflush(stdout);
        std::fprintf(stderr, "runner: %s fault at pc=%08x addr=%08x\n", ps2_fault_name(fault_kind), fault_pc,
                     fault_addr);
        if (fault_kind == PS2_FAULT_IOP) {
            Ps2IopStats is{};
            if (iop)
                ps2_iop_stats(iop, &is);
            std::fprintf(stderr, "runner: iop fault: %s (server/command %08x, function %u)\n",
                         is.fault_message ? is.fault_message : "?", is.fault_code, is.fault_detail);
        }
        return kExitFault + static_cast<int>(fault_kind);
    }
}
