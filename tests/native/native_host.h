// A host for the recompiled native-check guests: loads a game library and its
// image.bin the way the runner does, and calls guest functions with arguments
// in registers by the guest's calling convention (o32 or n32).
#pragma once

#include "runtime/ps2_runtime.h"
#include "tests/guest/native/native.h"
#include "tests/support/test_support.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tvk_native {

// Tells which function pointer of a Case is set, and so which GuestGame call method fits it.
enum class Shape { W, D, P };

using WordFn = uint32_t (*)(uint32_t, uint32_t, uint32_t, uint32_t);
using DwordFn = uint64_t (*)(uint64_t, uint64_t);
using BufferFn = uint32_t (*)(uint8_t*, uint32_t, uint32_t, uint32_t);

// Exactly one of the three pointers is set, the one that shape selects, so switch on shape before
// calling. The name is also the symbol looked up in the guest build.
struct Case {
    const char* name;
    Shape shape;
    WordFn w;
    DwordFn d;
    BufferFn p;
};

// Each NATIVE_CASE line of cases.def becomes one entry: NATIVE_CASE(W, foo) gives {"foo",
// Shape::W, foo, nullptr, nullptr}. One spelling thus yields both the host function and the guest
// symbol, and they cannot drift apart. The kind must be W, D or P, or the macro does not expand.
inline const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
#define NATIVE_CASE_W(name) {#name, Shape::W, name, nullptr, nullptr},
#define NATIVE_CASE_D(name) {#name, Shape::D, nullptr, name, nullptr},
#define NATIVE_CASE_P(name) {#name, Shape::P, nullptr, nullptr, name},
#define NATIVE_CASE(kind, name) NATIVE_CASE_##kind(name)
#include "tests/guest/native/cases.def"
#undef NATIVE_CASE
#undef NATIVE_CASE_W
#undef NATIVE_CASE_D
#undef NATIVE_CASE_P
    };
    return all;
}

// Returns null for an unknown name. The pointer stays valid until the program ends, since the
// table is a constant static.
inline const Case* find_case(const std::string& name) {
    for (const Case& k : cases())
        if (name == k.name)
            return &k;
    return nullptr;
}

// xorshift64*: the same sequence on every run.
struct Rng {
    uint64_t s;
    // The + 1 gives seed 0 a nonzero state. From a zero state, the shifts and xors below would
    // produce zeros forever.
    explicit Rng(uint64_t seed) : s(seed * 0x9e3779b97f4a7c15ull + 1) {}
    uint64_t next64() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        // The multiplication scrambles only the output; the stored state stays the plain xorshift
        // value.
        return s * 0x2545f4914f6cdd1dull;
    }
    // Uses the high half, the better mixed bits of this generator, and costs one full step.
    uint32_t next32() { return static_cast<uint32_t>(next64() >> 32); }
};

// Takes one generator step per byte, so with the same seed a shorter fill is a prefix of a longer
// one.
inline void fill_pattern(uint8_t* p, size_t n, uint32_t seed) {
    Rng rng(seed);
    for (size_t i = 0; i < n; ++i)
        p[i] = static_cast<uint8_t>(rng.next64() >> 56);
}

constexpr uint32_t kBufferSize = 1024;
// Guest addresses of the call buffer and the stack top: far above the image.
constexpr uint32_t kBufferAddress = 0x00800000;
// The guest stack grows down from here towards the buffer, which ends at 0x00800400. That leaves
// nearly 23 MiB between them.
constexpr uint32_t kStackTop = 0x01f00000;
// A guest call that runs longer than this is a runaway.
constexpr uint64_t kCycleLimit = uint64_t(1) << 30;

// 16-byte aligned host memory for the host build of a buffer function.
struct HostBuffer {
    struct Free {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<uint8_t, Free> mem;
    // aligned_alloc wants a size that is a multiple of the alignment, hence the rounding: 1000
    // bytes become 1024. The memory is uninitialised, so fill it before use.
    explicit HostBuffer(size_t n) : mem(static_cast<uint8_t*>(std::aligned_alloc(64, (n + 63) / 64 * 64))) {}
    uint8_t* data() { return mem.get(); }
};

// on_fault fills the fault fields and run() the registers. After a fault the registers are still
// copied, but they show only where the call stopped.
struct CallResult {
    bool fault = false;
    std::string fault_text;
    uint32_t fault_kind = 0, fault_pc = 0, fault_addr = 0;
    uint64_t v0 = 0, v1 = 0;
    uint64_t value64 = 0; // the 64-bit result by the calling convention
};

namespace detail {
// The jump target and the result are shared by the whole process, because the hook gets no pointer
// to its GuestGame. Only one guest call may therefore be in progress at a time, across all games
// and threads.
inline std::jmp_buf& fault_jump() {
    static std::jmp_buf env;
    return env;
}
inline CallResult& fault_result() {
    static CallResult r;
    return r;
}
// Does not return to the guest: it stores the details, then jumps back into run(). Everything must
// be stored before the jump, and locals here should need no destructor, since longjmp runs none.
inline void on_fault(Ps2Ctx*, uint32_t kind, uint32_t pc, uint32_t address) {
    char text[96];
    std::snprintf(text, sizeof text, "%s fault at pc=%08x addr=%08x", ps2_fault_name(kind), pc, address);
    fault_result().fault = true;
    fault_result().fault_text = text;
    fault_result().fault_kind = kind;
    fault_result().fault_pc = pc;
    fault_result().fault_addr = address;
    std::longjmp(fault_jump(), 1);
}
// Turns an exhausted cycle budget into an ordinary fault, so a guest that loops forever fails one
// call instead of hanging the test.
inline void on_tick(Ps2Ctx* c) { ps2_fault(c, PS2_FAULT_BUDGET, 0, 0); }
} // namespace detail

// Owns one loaded library together with the guest RAM, scratchpad and context it runs on. Check
// error after construction, before calling anything. Guest RAM lives on from call to call, so
// refill the buffer whenever its starting contents matter.
class GuestGame {
public:
    std::string error; // empty when loaded
    bool n32;
    // Read at the start of each call, so a new value applies from the next call on.
    uint64_t cycle_limit = kCycleLimit; // of one call

    // library: another build of the same program's game library, in place
    // of the fixture's own.
    GuestGame(const std::string& name, bool n32_abi, const std::string& library = "")
        : GuestGame(tvk_test::fixture(name + "_game"), name, n32_abi, library) {}
    // A game folder anywhere (game.so, image.bin, recomp.json), without symbols.
    static std::unique_ptr<GuestGame> from_folder(const std::string& dir) {
        // Uses new because make_unique cannot reach the private constructor. With no symbols,
        // address() gives 0 for every name, so callers must bring their own guest addresses.
        return std::unique_ptr<GuestGame>(new GuestGame(dir, "", false, ""));
    }

    // A copy would close the library handle twice, and its context would point into the other
    // object's memory.
    GuestGame(const GuestGame&) = delete;
    GuestGame& operator=(const GuestGame&) = delete;
    ~GuestGame() {
        if (handle_)
            dlclose(handle_);
    }

private:
    GuestGame(const std::string& dir, const std::string& name, bool n32_abi, const std::string& library)
        : n32(n32_abi) {
        dir_ = dir;
        library_ = library.empty() ? dir_ + "/game.so" : library;
        // calloc matters: load_image copies only the bytes stored in the file and relies on the
        // rest of each segment being zero already.
        ram_.reset(static_cast<uint8_t*>(std::calloc(PS2_RAM_SIZE, 1)));
        spr_.reset(static_cast<uint8_t*>(std::calloc(PS2_SPR_SIZE, 1)));
        // Loading problems end up as text in error instead of leaving the constructor, so a test
        // can report them.
        try {
            // The symbol file is optional; without one the map just stays empty.
            if (!name.empty() && std::ifstream(tvk_test::fixture(name + ".syms")))
                load_symbols(tvk_test::fixture(name + ".syms"));
            load_image(dir_ + "/image.bin");
            auto r = tvk_test::read_bytes(dir_ + "/recomp.json");
            report_.assign(r.begin(), r.end());
        } catch (const std::exception& e) {
            error = e.what();
            return;
        }
        // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a guest call.
        // RTLD_LOCAL keeps the table names, which are the same in every game library, from
        // clashing between libraries.
        handle_ = dlopen(library_path().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_) {
            error = std::string("cannot load the game library: ") + dlerror();
            return;
        }
        // The first symbol is the table itself, so its address is used as it is. The second is a
        // variable and has to be read through the pointer.
        funcs_ = static_cast<const Ps2FuncEntry*>(dlsym(handle_, "ps2_module_functions"));
        auto* count = static_cast<const size_t*>(dlsym(handle_, "ps2_module_function_count"));
        if (!funcs_ || !count) {
            error = "the game library lacks its function table";
            return;
        }
        count_ = *count;
        // Must come before the assignments below, which it would otherwise wipe out.
        std::memset(&c_, 0, sizeof c_);
        c_.ram = ram_.get();
        c_.spr = spr_.get();
        c_.funcs = funcs_;
        c_.func_count = count_;
        c_.fault_hook = detail::on_fault;
        c_.tick_hook = detail::on_tick;
    }

public:

    std::string library_path() const { return library_; }
    Ps2Ctx& context() { return c_; }
    uint64_t function_count() const { return count_; }

    // Gives 0 for an unknown symbol, so callers test for 0 before calling.
    uint32_t address(const std::string& symbol) const {
        auto it = symbols_.find(symbol);
        return it == symbols_.end() ? 0 : it->second;
    }
    bool has_function(uint32_t at) const {
        for (uint64_t i = 0; i < count_; ++i)
            if (funcs_[i].address == at)
                return true;
        return false;
    }

    // The text of a report member's value, as written.
    std::string report_member(const std::string& key) const {
        // Matches the key only with its quotes, a colon and exactly one space. Those four extra
        // characters are what the + 4 below skips: for "functions_emitted" the value starts 21
        // characters after the match.
        size_t at = report_.find("\"" + key + "\": ");
        if (at == std::string::npos)
            return "<missing>";
        at += key.size() + 4;
        // A list or object is cut at the first closing bracket of its kind, so it should hold no
        // nested one. Other values run to the next comma or line end.
        if (report_[at] == '{' || report_[at] == '[') {
            char close = report_[at] == '{' ? '}' : ']';
            return report_.substr(at, report_.find(close, at) - at + 1);
        }
        return report_.substr(at, report_.find_first_of(",\n", at) - at);
    }

    // Arguments go into registers 4 and up, sign-extended as the guest expects of 32-bit values.
    // On o32 only four fit in registers, so n must not exceed 4 there.
    CallResult call_words(uint32_t at, const uint32_t* args, int n) {
        reset();
        for (int i = 0; i < n; ++i)
            c_.gpr[4 + i][0] = sext(args[i]);
        return run(at);
    }
    // o32 passes each 64-bit value in a register pair, low word first; n32 in one register.
    CallResult call_dwords(uint32_t at, uint64_t a, uint64_t b) {
        reset();
        if (n32) {
            c_.gpr[4][0] = a;
            c_.gpr[5][0] = b;
        } else {
            // For a = 0x123456789abcdef0, register 4 gets 0xffffffff9abcdef0 and register 5 gets
            // 0x12345678.
            c_.gpr[4][0] = sext(uint32_t(a));
            c_.gpr[5][0] = sext(uint32_t(a >> 32));
            c_.gpr[6][0] = sext(uint32_t(b));
            c_.gpr[7][0] = sext(uint32_t(b >> 32));
        }
        return run(at);
    }
    // Passes the buffer's guest address, not a host pointer. reset() leaves RAM alone, so whatever
    // fill_buffer wrote before is what the function sees.
    CallResult call_buffer(uint32_t at, uint32_t size, uint32_t a, uint32_t b) {
        reset();
        c_.gpr[4][0] = sext(kBufferAddress);
        c_.gpr[5][0] = sext(size);
        c_.gpr[6][0] = sext(a);
        c_.gpr[7][0] = sext(b);
        return run(at);
    }
    // A call from a register file the caller wrote into context(): only the
    // call depth and the clock are reset.
    CallResult call_prepared(uint32_t at) {
        // The caller has to supply the stack pointer as well, since reset() is not run here.
        c_.call_depth = 0;
        c_.cycles = 0;
        c_.deadline = cycle_limit;
        return run(at);
    }
    uint8_t* buffer() { return ram_.get() + kBufferAddress; }
    void fill_buffer(uint32_t seed, uint32_t size = kBufferSize) { fill_pattern(buffer(), size, seed); }

    // Where guest RAM that image.bin loaded differs from it now ("" when nowhere).
    std::string image_changes() const {
        // Compares just the bytes that came from the file, and stops at the first difference. The
        // zeroed tail of a segment is not checked, as the guest may write its variables there.
        for (const auto& seg : loaded_)
            for (size_t i = 0; i < seg.second.size(); ++i)
                if (ram_.get()[seg.first + i] != seg.second[i]) {
                    char text[64];
                    std::snprintf(text, sizeof text, "guest byte %08zx changed", seg.first + i);
                    return text;
                }
        return "";
    }

private:
    static uint64_t sext(uint32_t v) { return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(v))); }

    void reset() {
        // Clears the integer registers so that no value of an earlier call can pass for a result
        // of this one.
        std::memset(c_.gpr, 0, sizeof c_.gpr);
        std::memset(c_.lo, 0, sizeof c_.lo);
        std::memset(c_.hi, 0, sizeof c_.hi);
        c_.sa = 0;
        c_.gpr[29][0] = kStackTop;
        c_.call_depth = 0;
        c_.cycles = 0;
        c_.deadline = cycle_limit;
    }

    CallResult run(uint32_t at) {
        // Must happen before the call, or a fault of an earlier call would be reported again.
        detail::fault_result() = CallResult{};
        // setjmp gives 0 the first time, which starts the guest. When on_fault jumps back it gives
        // 1, the call is skipped and control goes on below, so both outcomes share the code that
        // collects the result.
        if (setjmp(detail::fault_jump()) == 0)
            ps2_call(&c_, at, 0);
        CallResult r = detail::fault_result();
        r.v0 = c_.gpr[2][0];
        r.v1 = c_.gpr[3][0];
        // The mask drops the sign extension of the low word, which would otherwise overwrite the
        // high one: v0 = 0xffffffff80000000 and v1 = 1 give 0x180000000.
        r.value64 = n32 ? r.v0 : (r.v0 & 0xffffffffu) | (r.v1 << 32);
        return r;
    }

    void load_symbols(const std::string& path) {
        std::ifstream in(path);
        if (!in)
            throw std::runtime_error("cannot read " + path);
        std::string name, addr;
        // Reads pairs of a name and a hexadecimal address; a repeated name keeps its last address.
        // stoul throws on text that is not a number, and the constructor catches that.
        while (in >> name >> addr)
            symbols_[name] = static_cast<uint32_t>(std::stoul(addr, nullptr, 16));
    }

    // PS2IMG01: the magic, a u32 count, then {u32 vaddr, u32 memsz, u32 filesz, bytes}.
    void load_image(const std::string& path) {
        auto b = tvk_test::read_bytes(path);
        if (b.size() < 12 || std::memcmp(b.data(), "PS2IMG01", 8) != 0)
            throw std::runtime_error("not a memory image: " + path);
        uint32_t count = tvk_test::get_u32(b, 8);
        size_t at = 12;
        for (uint32_t i = 0; i < count; ++i) {
            if (at + 12 > b.size())
                throw std::runtime_error("truncated memory image: " + path);
            uint32_t vaddr = tvk_test::get_u32(b, at), memsz = tvk_test::get_u32(b, at + 4),
                     filesz = tvk_test::get_u32(b, at + 8);
            at += 12;
            // Drops the top three address bits, which select a segment and not a place in memory:
            // 0x80100000 and 0x00100000 are the same RAM.
            uint32_t phys = vaddr & 0x1fffffffu;
            // The order counts: phys is checked before the subtraction, which could otherwise wrap
            // around. As filesz is at most memsz, the copy below then fits in RAM.
            if (filesz > memsz || at + filesz > b.size() || phys > PS2_RAM_SIZE || memsz > PS2_RAM_SIZE - phys)
                throw std::runtime_error("memory image record outside guest RAM: " + path);
            std::memcpy(ram_.get() + phys, b.data() + at, filesz);
            // Keeps a copy of the loaded bytes under their physical address, for image_changes()
            // to compare with later.
            loaded_.emplace_back(phys, std::vector<uint8_t>(b.begin() + long(at), b.begin() + long(at + filesz)));
            at += filesz;
        }
    }

    struct Free {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    std::string dir_, library_;
    std::unique_ptr<uint8_t, Free> ram_, spr_;
    std::map<std::string, uint32_t> symbols_;
    std::vector<std::pair<size_t, std::vector<uint8_t>>> loaded_;
    std::string report_;
    void* handle_ = nullptr;
    const Ps2FuncEntry* funcs_ = nullptr;
    uint64_t count_ = 0;
    Ps2Ctx c_{};
};

// The defined dynamic symbols of a shared library, sorted.
inline std::vector<std::string> exported_names(const std::string& library) {
    std::string out = tvk_test::run(tvk_test::tool("TVK_NM", "nm") + " -D --defined-only '" + library + "'");
    std::vector<std::string> names;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        // nm prints address, type and name, so the name is whatever follows the last space.
        size_t sp = line.find_last_of(' ');
        if (!line.empty())
            names.push_back(sp == std::string::npos ? line : line.substr(sp + 1));
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace tvk_native
