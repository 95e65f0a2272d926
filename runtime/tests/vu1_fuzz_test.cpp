// Seeded random VU1 microprograms, translated by quorrel into a game library
// and run by the VU1 runner, against an independent model of the same
// programs (vu1_recompiler/tests/vu_model.py, which also writes the cases):
// registers, ACC, Q, I, the clip flag and its queue, cycles, stops and data
// memory must end as the model says. TVK_VU_FUZZ_DIR points at another set
// made by vu_fuzz.py --build (many seeds, run by hand).
#include "runtime/vu1_runner.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Serves as both the start and the expected end of a case. load ignores left, kicks, stop_pc and
// stops, which are results, and compare ignores top, itop, fbrst and budget, which are inputs.
struct State {
    uint32_t vf[32][4] = {};
    uint32_t acc[4] = {};
    uint32_t vi[16] = {};
    uint32_t q = 0, i = 0, clip = 0, tpc = 0, top = 0, itop = 0, fbrst = 0;
    uint64_t cyc = 0;
    uint32_t q_pending = 0, q_next = 0;
    uint64_t q_ready = 0;
    // Each entry is a clip flag value and its ready cycle, in queue order.
    std::vector<std::pair<uint32_t, uint64_t>> clips;
    uint64_t budget = 0, left = 0, kicks = 0;
    uint32_t stop_pc = 0;
    uint64_t stops[8] = {};
    // Keyed by quadword index, not byte address. A quadword that isn't listed counts as zero.
    std::map<uint32_t, std::vector<uint32_t>> mem;
};

struct Case {
    uint64_t seed = 0;
    uint32_t micro = 0, entry = 0, count = 0;
    int again = 0; // a second start at tpc, as MSCNT continues
    State in, out;
};

// Throws if the string doesn't start with a hex number, so a malformed case file stops the test
// instead of reading as zero.
uint32_t hex(const std::string& s) { return static_cast<uint32_t>(std::stoul(s, nullptr, 16)); }

// One state section: lines up to the next "out" or "end".
void read_state(std::istream& f, State& s, const char* until) {
    std::string line;
    // The closing line is consumed too, so the next section can be read straight away. Keys may
    // come in any order, unknown ones are skipped and missing ones leave the zero defaults.
    while (std::getline(f, line) && line != until) {
        std::istringstream l(line);
        std::string key, w;
        l >> key;
        if (key == "vf") {
            for (auto& reg : s.vf)
                for (uint32_t& x : reg)
                    l >> w, x = hex(w);
        } else if (key == "acc") {
            for (uint32_t& x : s.acc)
                l >> w, x = hex(w);
        } else if (key == "vi") {
            for (uint32_t& x : s.vi)
                l >> w, x = hex(w);
        } else if (key == "reg") {
            std::string q, i, clip, tpc, top, itop, fbrst;
            // Register values are hex, but the cycle count at the end of the line is decimal and
            // goes directly into its field. The qp, clips and run lines mix the two bases in the
            // same way.
            l >> q >> i >> clip >> tpc >> top >> itop >> fbrst >> s.cyc;
            s.q = hex(q), s.i = hex(i), s.clip = hex(clip), s.tpc = hex(tpc);
            s.top = hex(top), s.itop = hex(itop), s.fbrst = hex(fbrst);
        } else if (key == "qp") {
            l >> s.q_pending >> w >> s.q_ready;
            s.q_next = hex(w);
        } else if (key == "clips") {
            size_t n;
            l >> n;
            for (size_t k = 0; k < n; ++k) {
                uint64_t ready;
                l >> w >> ready;
                s.clips.emplace_back(hex(w), ready);
            }
        } else if (key == "run") {
            l >> s.budget >> s.left >> s.kicks >> w;
            s.stop_pc = hex(w);
            for (uint64_t& x : s.stops)
                l >> x;
        } else if (key == "mem") {
            l >> w;
            std::vector<uint32_t>& q = s.mem[hex(w)];
            q.resize(4);
            for (uint32_t& x : q)
                l >> w, x = hex(w);
        }
    }
}

struct Report {
    uint64_t instructions = 0, rejected = 0, stalls = 0;
};

// Gathers the cases in file order and fills report from the "report" line. Other lines outside a
// case are passed over.
std::vector<Case> read_cases(const std::string& path, Report& report) {
    std::ifstream f(path);
    std::vector<Case> cases;
    std::string line;
    while (std::getline(f, line)) {
        std::istringstream l(line);
        std::string key, micro, entry;
        l >> key;
        if (key == "report")
            l >> report.instructions >> report.rejected >> report.stalls;
        if (key != "case")
            continue;
        Case c;
        l >> c.seed >> micro >> entry >> c.count >> c.again;
        c.micro = hex(micro), c.entry = hex(entry);
        std::getline(f, line); // "in"
        read_state(f, c.in, "out");
        read_state(f, c.out, "end");
        cases.push_back(std::move(c));
    }
    return cases;
}

// Writes the start state straight into the runner. It has to follow ps2_vu1_init, which sets up
// the same object, and come before ps2_vu1_start.
void load(Ps2Vu* v, const State& s) {
    std::memcpy(v->vf, s.vf, sizeof v->vf);
    std::memcpy(v->acc, s.acc, sizeof v->acc);
    // The file's integers are 32 bits wide and the runner's 16, so they are narrowed one by one
    // instead of copied as a block.
    for (int k = 0; k < 16; ++k)
        v->vi[k] = static_cast<uint16_t>(s.vi[k]);
    v->q = s.q, v->i = s.i, v->clip = s.clip, v->tpc = s.tpc, v->top = s.top, v->itop = s.itop;
    v->fbrst = s.fbrst, v->cyc = s.cyc;
    v->q_pending = s.q_pending, v->q_next = s.q_next, v->q_ready = s.q_ready;
    v->clip_count = static_cast<uint32_t>(s.clips.size());
    for (size_t k = 0; k < s.clips.size(); ++k)
        v->clip_vals[k] = s.clips[k].first, v->clip_ready[k] = s.clips[k].second;
    v->budget = s.budget;
    // Copies just the listed quadwords, 16 bytes each. compare wants zero in the unlisted ones
    // unless the model wrote them, so data left over from the case before would show up as a
    // difference.
    for (const auto& [q, lanes] : s.mem)
        std::memcpy(v->data_mem + 16 * q, lanes.data(), 16);
}

// Every difference between the runner's end state and the model's, one a line.
std::string compare(const Ps2Vu* v, const State& s) {
    std::ostringstream d;
    // Writes a line only on a mismatch, so an empty result means the states agree. std::dec undoes
    // the hex mode for what follows.
    auto field = [&](const std::string& name, uint64_t got, uint64_t want) {
        if (got != want)
            d << "  " << name << ": got 0x" << std::hex << got << ", want 0x" << want << std::dec << "\n";
    };
    for (int r = 0; r < 32; ++r)
        for (int k = 0; k < 4; ++k)
            field("vf" + std::to_string(r) + "xyzw"[k], v->vf[r][k], s.vf[r][k]);
    for (int k = 0; k < 4; ++k)
        field(std::string("acc.") + "xyzw"[k], v->acc[k], s.acc[k]);
    for (int k = 0; k < 16; ++k)
        field("vi" + std::to_string(k), v->vi[k], s.vi[k]);
    field("q", v->q, s.q);
    field("i", v->i, s.i);
    field("clip", v->clip, s.clip);
    field("tpc", v->tpc, s.tpc);
    field("cyc", v->cyc, s.cyc);
    field("q_pending", v->q_pending, s.q_pending);
    field("q_next", v->q_next, s.q_next);
    field("q_ready", v->q_ready, s.q_ready);
    field("clip_count", v->clip_count, s.clips.size());
    // Stops at the shorter queue. A difference in length has already been reported as clip_count.
    for (size_t k = 0; k < s.clips.size() && k < v->clip_count; ++k) {
        field("clip_vals" + std::to_string(k), v->clip_vals[k], s.clips[k].first);
        field("clip_ready" + std::to_string(k), v->clip_ready[k], s.clips[k].second);
    }
    field("left", v->left, s.left);
    field("kicks", v->kicks, s.kicks);
    field("stop_pc", v->stop_pc, s.stop_pc);
    for (int k = 0; k < 8; ++k)
        field("stops" + std::to_string(k), v->stops[k], s.stops[k]);
    // 1024 quadwords are the whole 16 KB of data memory, so a stray write outside the listed
    // quadwords is caught too.
    for (uint32_t q = 0; q < 1024; ++q) {
        uint32_t got[4];
        std::memcpy(got, v->data_mem + 16 * q, 16);
        auto it = s.mem.find(q);
        for (int k = 0; k < 4; ++k)
            field("mem" + std::to_string(q) + "xyzw"[k], got[k], it == s.mem.end() ? 0 : it->second[k]);
    }
    return d.str();
}

TEST(Vu1Fuzz, CompiledProgramsMatchTheModel) {
    const char* env = std::getenv("TVK_VU_FUZZ_DIR");
    // An empty variable counts as unset and falls back to the built-in fixture.
    const std::string dir = env && *env ? env : tvk_test::fixture("rt_vu1_fuzz");
    // RTLD_NOW resolves symbols at once, so an unresolved function fails here and not in the
    // middle of a case.
    void* lib = dlopen((dir + "/vu1.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto* images = static_cast<const Ps2VuImage*>(dlsym(lib, "ps2_vu1_images"));
    auto* count = static_cast<const size_t*>(dlsym(lib, "ps2_vu1_image_count"));
    ASSERT_TRUE(images && count);
    Report want;
    const std::vector<Case> cases = read_cases(dir + "/cases.txt", want);
    // The generator makes one image per case, so unequal counts mean the library and cases.txt
    // come from different sets.
    ASSERT_EQ(cases.size(), *count);
    // quorrel's report counts the same instructions, rejections and stalls.
    const std::vector<uint8_t> json = tvk_test::read_bytes(dir + "/vu1.json");
    const std::string report(json.begin(), json.end());
    // Finds "key": as text. The opening quote keeps "instructions" from matching inside
    // "rejected_instructions", and the 3 skips two quotes and the colon. A missing key gives the
    // largest 64-bit value, which makes the comparison fail.
    auto number = [&](const std::string& key) -> uint64_t {
        const size_t at = report.find("\"" + key + "\":");
        return at == std::string::npos ? ~0ull : std::stoull(report.substr(at + key.size() + 3));
    };
    EXPECT_EQ(number("instructions"), want.instructions);
    EXPECT_EQ(number("rejected_instructions"), want.rejected);
    EXPECT_EQ(number("estimated_stall_cycles"), want.stalls);

    auto v = std::make_unique<Ps2Vu>();
    size_t bad = 0;
    for (const Case& c : cases) {
        // One runner object serves all the cases, so it is set up afresh each time before the code
        // and state go in.
        ps2_vu1_init(v.get(), nullptr, images, *count);
        const std::vector<uint8_t> code = tvk_test::read_bytes(dir + "/p" + std::to_string(c.seed) + ".bin");
        // A VU instruction pair takes 8 bytes, so both the code size and the byte address in micro
        // are divided by 8 for the upload.
        std::vector<uint64_t> words(code.size() / 8);
        std::memcpy(words.data(), code.data(), code.size());
        ps2_vu1_mpg(v.get(), c.micro / 8, words.data(), static_cast<uint32_t>(words.size()));
        load(v.get(), c.in);
        ASSERT_EQ(ps2_vu1_start(v.get(), c.entry), 1) << "seed " << c.seed;
        if (c.again) {
            // tpc is read from the runner after the first start, so the second goes on from where
            // that one ended. The expected state then covers both runs together.
            ASSERT_EQ(ps2_vu1_start(v.get(), v->tpc), 1) << "seed " << c.seed;
        }
        const std::string diff = compare(v.get(), c.out);
        // Each differing seed is counted, but details are printed for the first ten only.
        if (!diff.empty() && ++bad <= 10)
            ADD_FAILURE() << "seed " << c.seed << " (vu_fuzz.py --show " << c.seed << "):\n" << diff;
    }
    EXPECT_EQ(bad, 0u) << "of " << cases.size() << " seeds";
    // images points into the library and the runner calls its functions, so it stays open until
    // the last case is done.
    dlclose(lib);
}

} // namespace
