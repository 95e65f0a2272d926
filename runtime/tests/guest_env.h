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
