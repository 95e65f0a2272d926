// trennel end to end: each guest build of tests/guest/native, recompiled into a
// game library, is called function by function through the runtime and must
// give what the host build of the same sources gives: return registers, and
// for buffer functions every byte of the buffer.
#include "tests/native/native_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

using namespace tvk_native;

namespace {

// The guest keeps a 32-bit result sign-extended in its 64-bit register, so an expected 0x80000000
// has to be compared as 0xffffffff80000000.
uint64_t sext32(uint32_t v) { return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(v))); }

// Argument sets: the edges of every width, then pseudo-random values.
std::vector<std::array<uint32_t, 4>> word_args() {
    const uint32_t edge[] = {0,      1,      2,          3,          7,          0x7f,       0x80,
                             0xff,   0x100,  0x7fff,     0x8000,     0xffff,     0x10000,    0x12345678,
                             0x7fffffff, 0x80000000, 0x80000001, 0xfffffffe, 0xffffffff, 0xdeadbeef};
    const size_t n = sizeof edge / sizeof edge[0];
    std::vector<std::array<uint32_t, 4>> sets;
    // With 20 edges, the steps 7 and 3 share no factor with the length, so each edge value appears
    // exactly once in every argument position. The first set is {0, 3, 1, 0xdeadbeef}.
    for (size_t i = 0; i < n; ++i)
        sets.push_back({edge[i], edge[(i * 7 + 3) % n], edge[(i * 3 + 1) % n], edge[(n - 1 - i)]});
    // Equal first and second arguments need their own loop: i * 7 + 3 never equals i modulo 20, so
    // the loop above cannot produce them.
    for (size_t i = 0; i < n; ++i)
        sets.push_back({edge[i], edge[i], edge[(i + 5) % n], 0});
    // The fixed seed, and the left-to-right evaluation that braces guarantee, make these sets
    // identical on every run. The shift narrows the third argument step by step: at i = 31 only 0
    // or 1 is left, and at i = 32 it is full width again.
    Rng rng(0x5eed);
    for (int i = 0; i < 40; ++i)
        sets.push_back({rng.next32(), rng.next32(), rng.next32() >> (i & 31), rng.next32()});
    return sets;
}

std::vector<std::array<uint64_t, 2>> dword_args() {
    const uint64_t edge[] = {0,
                             1,
                             0x7fffffffull,
                             0x80000000ull,
                             0xffffffffull,
                             0x100000000ull,
                             0xffffffff80000000ull,
                             0x7fffffffffffffffull,
                             0x8000000000000000ull,
                             0xffffffffffffffffull,
                             0x123456789abcdef0ull,
                             0x3f,
                             0x40,
                             0x2020,
                             0xfedcba9876543210ull};
    const size_t n = sizeof edge / sizeof edge[0];
    std::vector<std::array<uint64_t, 2>> sets;
    // Steps of 3 pair each of the 15 values with five partners, giving 75 sets instead of 225. j =
    // 0 pairs a value with itself.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; j += 3)
            sets.push_back({edge[i], edge[(i + j) % n]});
    Rng rng(0xd0d0);
    // The second argument loses one more high bit each round, down to 25 bits at i = 39, so small
    // shift counts and divisors get tried as well as wide ones.
    for (int i = 0; i < 40; ++i)
        sets.push_back({rng.next64(), rng.next64() >> (i & 63)});
    return sets;
}

// fill is a seed for fill_pattern, not a byte value. Host and guest buffers must both be filled
// from it to start out equal.
struct BufferArgs {
    uint32_t a, b, fill;
};

std::vector<BufferArgs> buffer_args() {
    const uint32_t edge[] = {0, 1, 2, 5, 17, 100, 255, 256, 257, 1000, 1024, 5000, 0x7fffffff, 0xffffffff};
    std::vector<BufferArgs> sets;
    // The counter runs on through both loops, so each of the 30 sets starts from a different seed.
    uint32_t fill = 1;
    // The second argument wraps modulo 2^32 for the largest edges: a = 0xffffffff gives
    // 0xfffffffe. Several edges sit at or beyond the 1024-byte buffer, so the functions also get
    // values larger than its size.
    for (uint32_t a : edge)
        sets.push_back({a, a * 3u + 1u, fill++});
    Rng rng(0xbeef);
    for (int i = 0; i < 16; ++i)
        sets.push_back({rng.next32() % 1100u, rng.next32(), fill++});
    return sets;
}

std::string hex(uint64_t v) {
    char s[24];
    std::snprintf(s, sizeof s, "%llx", static_cast<unsigned long long>(v));
    return s;
}

// n32 must match the ABI the guest was built for, because it decides which registers carry 64-bit
// arguments and results.
struct Variant {
    const char* name;
    bool n32;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Variant. Without it a failing parameter is printed as raw bytes.
void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

const Variant kVariants[] = {
    {"o32_o2", false}, {"o32_o0", false}, {"o32_os", false}, {"n32_o2", true}, {"n32_o0", true},
};

class NativeCheck : public ::testing::TestWithParam<Variant> {
protected:
    // A fatal failure here makes googletest skip the test body, which is why the tests use game_
    // unchecked. Each test gets a new fixture, and so freshly loaded guest RAM.
    void SetUp() override {
        game_ = std::make_unique<GuestGame>("native_" + std::string(GetParam().name), GetParam().n32);
        ASSERT_TRUE(game_->error.empty()) << game_->error;
    }
    std::unique_ptr<GuestGame> game_;
};

} // namespace

// The library holds every function under test, and the report counts no
// instruction that the translator left out.
TEST_P(NativeCheck, EveryFunctionTranslated) {
    GuestGame& g = *game_;
    for (const Case& k : cases()) {
        uint32_t at = g.address(k.name);
        EXPECT_NE(at, 0u) << k.name << " has no symbol";
        EXPECT_TRUE(g.has_function(at)) << k.name << " (" << hex(at) << ") is not in the function table";
    }
    // Both checks compare the report's text, so the empty object must be written exactly as {}. A
    // member that is absent comes back as "<missing>" and fails too.
    EXPECT_EQ(g.report_member("unsupported_mnemonics_in_considered"), "{}");
    EXPECT_EQ(g.report_member("functions_emitted"), std::to_string(g.function_count()));
}

TEST_P(NativeCheck, ResultsEqualTheHostBuild) {
    GuestGame& g = *game_;
    const auto words = word_args();
    const auto dwords = dword_args();
    const auto buffers = buffer_args();
    size_t calls = 0;

    for (const Case& k : cases()) {
        uint32_t at = g.address(k.name);
        if (!at || !g.has_function(at))
            continue; // reported by EveryFunctionTranslated
        std::vector<std::string> wrong;
        // Keeps six messages per function, then one "..." and nothing more, so a function that
        // fails on every set stays readable.
        auto note = [&](const std::string& what) {
            if (wrong.size() < 6)
                wrong.push_back(what);
            else if (wrong.size() == 6)
                wrong.push_back("...");
        };
        switch (k.shape) {
        case Shape::W:
            for (const auto& s : words) {
                uint32_t want = k.w(s[0], s[1], s[2], s[3]);
                CallResult r = g.call_words(at, s.data(), 4);
                ++calls;
                std::string args = "(" + hex(s[0]) + ", " + hex(s[1]) + ", " + hex(s[2]) + ", " + hex(s[3]) + ")";
                // A fault is looked at first, since the registers of an interrupted call hold no
                // result to compare.
                if (r.fault)
                    note(args + ": " + r.fault_text);
                else if (r.v0 != sext32(want))
                    note(args + ": guest v0 " + hex(r.v0) + ", host " + hex(want));
            }
            break;
        case Shape::D:
            for (const auto& s : dwords) {
                uint64_t want = k.d(s[0], s[1]);
                CallResult r = g.call_dwords(at, s[0], s[1]);
                ++calls;
                std::string args = "(" + hex(s[0]) + ", " + hex(s[1]) + ")";
                // On o32, value64 is built from the low halves of v0 and v1 only, so the upper
                // halves need the separate check below. For 0x80000000, v0 must be
                // 0xffffffff80000000 and v1 must be 0.
                if (r.fault)
                    note(args + ": " + r.fault_text);
                else if (r.value64 != want)
                    note(args + ": guest " + hex(r.value64) + ", host " + hex(want));
                else if (!g.n32 && (r.v0 != sext32(uint32_t(want)) || r.v1 != sext32(uint32_t(want >> 32))))
                    note(args + ": register pair " + hex(r.v0) + ":" + hex(r.v1) + " not sign-extended");
            }
            break;
        case Shape::P:
            for (const auto& s : buffers) {
                HostBuffer host(kBufferSize);
                fill_pattern(host.data(), kBufferSize, s.fill);
                uint32_t want = k.p(host.data(), kBufferSize, s.a, s.b);
                // The previous call may have changed the guest buffer, so it is refilled for every
                // set, from the seed the host buffer used.
                g.fill_buffer(s.fill);
                CallResult r = g.call_buffer(at, kBufferSize, s.a, s.b);
                ++calls;
                std::string args = "(buf, " + hex(kBufferSize) + ", " + hex(s.a) + ", " + hex(s.b) + ")";
                if (r.fault) {
                    note(args + ": " + r.fault_text);
                    // The guest stopped midway, so comparing its half-written buffer would only
                    // add noise.
                    continue;
                }
                if (r.v0 != sext32(want))
                    note(args + ": guest v0 " + hex(r.v0) + ", host " + hex(want));
                const uint8_t* guest = g.buffer();
                for (uint32_t i = 0; i < kBufferSize; ++i)
                    if (guest[i] != host.data()[i]) {
                        note(args + ": buffer byte " + hex(i) + " guest " + hex(guest[i]) + ", host " +
                             hex(host.data()[i]));
                        // Leaves the byte loop only: the first difference is reported and the next
                        // argument set still runs.
                        break;
                    }
            }
            break;
        }
        std::ostringstream all;
        for (const auto& w : wrong)
            all << "\n  " << w;
        EXPECT_TRUE(wrong.empty()) << k.name << " at " << hex(at) << ":" << all.str();
    }
    // Guards against a pass in which nearly every function was skipped. A word function adds 80
    // calls, a doubleword function 115 and a buffer function 30.
    EXPECT_GT(calls, 1000u);
    // Nothing wrote outside the buffer and the stack: the loaded image is intact.
    EXPECT_EQ(g.image_changes(), "");
}

// The library exports only the three tables; its own functions stay hidden.
TEST_P(NativeCheck, LibraryExportsOnlyTheTables) {
    // exported_names sorts its result, so the expected list must be in byte order too:
    // "function_count" comes before "functions" because '_' is less than 's'.
    EXPECT_EQ(exported_names(game_->library_path()),
              (std::vector<std::string>{"ps2_module_code_variants", "ps2_module_function_count",
                                        "ps2_module_functions"}));
}

// The discovery corpus, emitted in eight parts and built with the launcher's
// flags: the library loads with immediate binding against this host, exports
// exactly the three tables, and its table holds every emitted function.
TEST(CorpusLibraries, LoadAndExportOnlyTheTables) {
    std::vector<std::string> names;
    std::istringstream list(TVK_CORPUS_GAMES);
    // A trailing comma adds no empty name, because getline finds nothing left to read after it.
    for (std::string name; std::getline(list, name, ',');)
        names.push_back(name);
    ASSERT_EQ(names.size(), 8u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The ABI flag has no effect here, as no guest function is called. Each library is closed
        // at the end of its round, before the next one is loaded.
        GuestGame g(name, false);
        ASSERT_TRUE(g.error.empty()) << g.error;
        EXPECT_EQ(exported_names(g.library_path()),
                  (std::vector<std::string>{"ps2_module_code_variants", "ps2_module_function_count",
                                            "ps2_module_functions"}));
        EXPECT_EQ(g.report_member("functions_emitted"), std::to_string(g.function_count()));
        EXPECT_GT(g.function_count(), 3u);
    }
}

// The generator puts the build name in the test name in place of an index. googletest accepts only
// letters, digits and underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Builds, NativeCheck, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });
