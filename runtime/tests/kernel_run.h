// The EE kernel running a game library in the recompiler's C forms: a guest
// script interpreter (kernel_game/module.0.c) whose scripts the tests lay out
// in guest RAM, and the run that hosts it.
#pragma once

#include "runtime/ps2_kernel.h"
#include "runtime/tests/guest_env.h"
#include "tests/support/test_support.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tvk_kernel_test {

using tvk_test::catch_fault;
using tvk_test::Fault;
using tvk_test::GuestEnv;

constexpr uint32_t kInterp = 0x00200100;
constexpr uint32_t kSyscallPc = 0x00200148;
constexpr uint32_t kLog = 0x10000;
// Handlers: kLogArg logs a1; kLogAll logs a0, a1 and a2, makes syscall 126 and answers a1.
constexpr uint32_t kLogArg = 0x00200300, kLogAll = 0x00200400;
constexpr uint32_t kHandlerSyscallPc = 0x00200430;
// The cycles its blocks charge up to that syscall.
constexpr uint64_t kLogAllCycles = 34;

enum : uint32_t { End, Log, Sys, SysQuiet, WaitWord, Spin, StoreByte, StoreWord, Args, Gp, LoadLog };

struct Script {
    std::vector<uint32_t> words;
    Script& op(uint32_t kind, uint32_t x = 0, uint32_t y = 0, uint32_t z = 0) {
        words.insert(words.end(), {kind, x, y, z});
        return *this;
    }
    Script& log(uint32_t v) { return op(Log, v); }
    Script& sys(int32_t n, uint32_t a0 = 0, uint32_t a1 = 0) { return op(Sys, uint32_t(n), a0, a1); }
    Script& quiet(int32_t n, uint32_t a0 = 0, uint32_t a1 = 0) { return op(SysQuiet, uint32_t(n), a0, a1); }
    // a2, a3 and t0 for the syscall that follows at once.
    Script& args(uint32_t a2, uint32_t a3 = 0, uint32_t t0 = 0) { return op(Args, a2, a3, t0); }
    Script& gp(uint32_t v) { return op(Gp, v); }
    Script& load(uint32_t address) { return op(LoadLog, address); }
};

struct KernelRun {
    GuestEnv g;
    Ps2Kernel* k = static_cast<Ps2Kernel*>(std::calloc(1, sizeof(Ps2Kernel)));
    void* lib = nullptr;
    uint32_t next_script = 0x40000;
    uint32_t next_params = 0x30000;

    KernelRun() {
        std::string path = tvk_test::fixture("rt_kernel_game.so");
        lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            ADD_FAILURE() << dlerror();
            return;
        }
        g.c.funcs = static_cast<const Ps2FuncEntry*>(dlsym(lib, "ps2_module_functions"));
        g.c.func_count = *static_cast<const uint64_t*>(dlsym(lib, "ps2_module_function_count"));
        g.put32(kLog, kLog + 4);
    }
    ~KernelRun() {
        ps2_kernel_free(k);
        std::free(k);
        if (lib)
            dlclose(lib);
    }
    uint32_t place(const Script& s) {
        uint32_t at = next_script;
        for (size_t i = 0; i < s.words.size(); ++i)
            g.put32(at + 4 * uint32_t(i), s.words[i]);
        g.put32(at + 4 * uint32_t(s.words.size()), End);
        next_script += 4 * uint32_t(s.words.size()) + 16;
        return at;
    }
    // A CreateThread parameter block running the interpreter.
    uint32_t params(uint32_t priority) {
        uint32_t at = next_params;
        next_params += 0x40;
        g.put32(at + 4, kInterp);
        g.put32(at + 8, 0x01000000);
        g.put32(at + 12, 0x4000);
        g.put32(at + 16, 0x00300000);
        g.put32(at + 20, priority);
        return at;
    }
    Fault run(const Script& main) {
        uint32_t at = place(main);
        ps2_kernel_install(&g.c, k);
        g.c.gpr[4][0] = at;
        return catch_fault([&] { ps2_kernel_run(&g.c, k, kInterp); });
    }
    std::vector<int32_t> log() const {
        std::vector<int32_t> out;
        for (uint32_t a = kLog + 4; a < g.get32(kLog); a += 4)
            out.push_back(int32_t(g.get32(a)));
        return out;
    }
};

using Words = std::vector<int32_t>;

} // namespace tvk_kernel_test
