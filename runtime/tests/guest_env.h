// A guest context with its own RAM and scratchpad, and a way to catch faults in
// tests: the fault hook long-jumps back out of the guest code.
#pragma once

#include "runtime/ps2_runtime.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tvk_test {

struct Fault {
    bool raised = false;
    uint32_t kind = 0, pc = 0, addr = 0;
};

inline std::jmp_buf& fault_env() {
    static std::jmp_buf env;
    return env;
}
inline Fault& last_fault() {
    static Fault f;
    return f;
}
inline bool& catching() {
    static bool on = false;
    return on;
}

inline void trap_fault(Ps2Ctx*, uint32_t kind, uint32_t pc, uint32_t addr) {
    last_fault() = Fault{true, kind, pc, addr};
    if (!catching()) {
        std::fprintf(stderr, "unexpected fault %u at pc=%08x addr=%08x\n", kind, pc, addr);
        std::abort();
    }
    catching() = false;
    std::longjmp(fault_env(), 1);
}

struct GuestEnv {
    // calloc: the pages stay untouched until a test uses them.
    struct Free {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<uint8_t[], Free> ram{static_cast<uint8_t*>(std::calloc(PS2_RAM_SIZE, 1))};
    std::unique_ptr<uint8_t[], Free> spr{static_cast<uint8_t*>(std::calloc(PS2_SPR_SIZE, 1))};
    Ps2Ctx c{};

    GuestEnv() {
        std::memset(&c, 0, sizeof c);
        c.ram = ram.get();
        c.spr = spr.get();
        c.budget = UINT64_C(1) << 40;
        c.deadline = ~UINT64_C(0);
        c.fault_hook = trap_fault;
    }
    void put32(uint32_t phys, uint32_t v) { std::memcpy(ram.get() + phys, &v, 4); }
    uint32_t get32(uint32_t phys) const {
        uint32_t v;
        std::memcpy(&v, ram.get() + phys, 4);
        return v;
    }
};

inline uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (uint32_t)b[at + 3] << 24;
}

// Puts a game build's image.bin into the guest's RAM: "PS2IMG01", a count,
// then {vaddr, memsz, filesz, bytes} per segment. False on a short or foreign file.
inline bool load_image(GuestEnv& g, const std::vector<uint8_t>& img) {
    if (img.size() < 12 || std::string(img.begin(), img.begin() + 8) != "PS2IMG01")
        return false;
    size_t at = 12;
    for (uint32_t n = le32(img, 8); n; --n) {
        if (img.size() - at < 12)
            return false;
        uint32_t vaddr = le32(img, at), filesz = le32(img, at + 8);
        at += 12;
        if (filesz > img.size() - at || (vaddr & 0x1FFFFFFF) + (uint64_t)filesz > PS2_RAM_SIZE)
            return false;
        std::memcpy(g.ram.get() + (vaddr & 0x1FFFFFFF), img.data() + at, filesz);
        at += filesz;
    }
    return true;
}

// Runs body; returns the fault it raised, or raised = false when it returned.
template <class Body> Fault catch_fault(Body body) {
    last_fault() = Fault{};
    catching() = true;
    if (setjmp(fault_env()) == 0)
        body();
    catching() = false;
    return last_fault();
}

} // namespace tvk_test
