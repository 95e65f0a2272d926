// The sound driver module against a second one written from the rules in
// Python (fixtures/sound_model.py): random sequence data blocks in IOP memory
// and random RPC calls of server 17 at random guest times; every record and
// MIDI byte the module hands the synthesizer (with its module tick), every
// port it silences, every reply word, the fault that ends a run and the
// counters at the end must agree. A mismatch prints the seed and the first
// line that differs. TVK_SOUND_MODEL_SEEDS=first:count runs other seeds than
// the fixed range (the damaged-block run takes the same seeds).
#include "iop/sound/ps2_iop_am.h"
#include "iop/tests/iop_env.h"

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using namespace tvk_iop_test;

namespace {

constexpr uint32_t kRequest = 0x20000; // the model's REQ
// Null outside a replay, and the wrappers then record nothing.
std::vector<std::string>* g_log = nullptr;
// The module whose tick stamps the log lines. It is null while the module starts, so lines from
// that time carry tick 0.
const Ps2IopAm* g_am = nullptr;

unsigned long long ticks() { return g_am ? (unsigned long long)g_am->ticks : 0; }

std::string hex(const uint8_t* b, uint32_t n) {
    std::string s;
    char x[3];
    for (uint32_t i = 0; i < n; i++) {
        std::snprintf(x, sizeof x, "%02x", b[i]);
        s += x;
    }
    return s;
}

void log_line(const std::string& s) {
    if (g_log)
        g_log->push_back(s);
}

} // namespace

// The synthesizer's inputs as the module sees them, recorded on the way in.
extern "C" {
// The linker's wrap option sends calls of ps2_hsyn_put and its two companions to the __wrap_
// versions and binds the __real_ names to the originals. The test has to be linked with that
// option for each of the three.
int __real_ps2_hsyn_put(Ps2Hsyn* s, uint32_t port, uint32_t id, const uint8_t* bytes, uint32_t length);
int __real_ps2_hsyn_midi_put(Ps2Hsyn* s, const uint8_t* bytes, uint32_t length);
void __real_ps2_hsyn_note_off_all(Ps2Hsyn* s, uint32_t port, uint64_t frame);

int __wrap_ps2_hsyn_put(Ps2Hsyn* s, uint32_t port, uint32_t id, const uint8_t* bytes, uint32_t length) {
    char head[64];
    std::snprintf(head, sizeof head, "se %llu %u %08x ", ticks(), port, id);
    // Logged before the call is passed on, so a message the synthesizer turns down is in the log
    // too.
    log_line(head + hex(bytes, length));
    return __real_ps2_hsyn_put(s, port, id, bytes, length);
}
int __wrap_ps2_hsyn_midi_put(Ps2Hsyn* s, const uint8_t* bytes, uint32_t length) {
    log_line("mi " + std::to_string(ticks()) + " " + hex(bytes, length));
    return __real_ps2_hsyn_midi_put(s, bytes, length);
}
void __wrap_ps2_hsyn_note_off_all(Ps2Hsyn* s, uint32_t port, uint64_t frame) {
    log_line("off " + std::to_string(ticks()) + " " + std::to_string(port));
    __real_ps2_hsyn_note_off_all(s, port, frame);
}
}

namespace {

// One seed's share of the script output: the lines to replay, and the log lines they should
// produce.
struct Seed {
    int seed = 0;
    bool skip = false;
    std::vector<std::string> scenario, expect;
};

// Runs the Python model once for the whole range and splits its output by line. After a "seed"
// line come scenario lines, and after "expect" the expected log. Lines before the first seed and
// "end" lines are skipped.
std::vector<Seed> model_seeds(int first, int count, bool damaged) {
    std::string out = tvk_test::run("python3 " TVK_SOURCE_DIR "/iop/tests/fixtures/sound_model.py " +
                                    std::to_string(first) + " " + std::to_string(count) +
                                    (damaged ? " --damaged" : ""));
    std::vector<Seed> seeds;
    std::istringstream in(out);
    std::string line;
    Seed* cur = nullptr;
    bool expect = false;
    while (std::getline(in, line)) {
        if (line.rfind("seed ", 0) == 0) {
            seeds.emplace_back();
            // Taken afresh for each seed, because growing the vector may move the earlier
            // elements.
            cur = &seeds.back();
            cur->seed = std::stoi(line.substr(5));
            expect = false;
        } else if (!cur || line == "end") {
            continue;
        } else if (line == "skip") {
            cur->skip = true;
        } else if (line == "expect") {
            expect = true;
        } else {
            (expect ? cur->expect : cur->scenario).push_back(line);
        }
    }
    return seeds;
}

// Appends the final counters as lines "k name value". The comparison goes by line index, so the
// order of these calls must match the model's output; a counter added or moved here needs the same
// change there.
void counters(const Ps2Iop* iop, std::vector<std::string>& out) {
    const Ps2IopAm* am = iop->am;
    Ps2IopAmStats s;
    ps2_iop_am_stats(iop, &s);
    auto add = [&](const std::string& n, unsigned long long v) { out.push_back("k " + n + " " + std::to_string(v)); };
    add("ticks", s.bd_ticks);
    add("se_selects", s.sesq.selects);
    add("se_ends", s.sesq.ends);
    add("se_cuts", s.sesq.cuts);
    add("se_unknown", s.sesq.unknown);
    for (int p = 0; p < PS2_SESQ_PORTS; p++) {
        add("port" + std::to_string(p), s.sesq.messages[p]);
        add("drops" + std::to_string(p), s.sesq.drops[p]);
    }
    // In the model's (sorted) order.
    add("calls", s.calls);
    add("illegal", s.illegal);
    add("midi_offs", s.midi_play_switch_offs);
    add("midi_play", s.midi_seq_play);
    add("midi_ready", s.midi_ready_calls);
    add("midi_ready_refused", s.midi_ready_refused);
    add("midi_refused", s.midi_seq_refused);
    add("midi_set", s.midi_seq_set);
    add("midi_stops", s.midi_stops);
    add("midi_tempo", s.midi_seq_tempo);
    add("midi_volume", s.midi_seq_volume);
    add("play_calls", s.sesq_play_calls);
    add("play_refused", s.sesq_play_refused);
    add("readies", s.sesq_readies);
    add("se_loads", s.sesq_loads);
    add("seq_stops", s.sesq_seq_stops);
    add("stop_alls", s.sesq_stop_alls);
    add("stop_calls", s.sesq_stop_calls);
    add("vol_get", s.sesq_volume_get);
    add("vol_set", s.sesq_volume_set);
    add("midi_playing", s.midi_playing);
    add("midi_ends", s.midi.ends);
    add("midi_loops", s.midi.loops);
    add("midi_runaways", s.midi.runaways);
    add("midi_messages", s.midi.messages);
    add("midi_bytes", s.midi.bytes);
    add("midi_sysex", s.midi.sysex);
    add("midi_overruns", s.midi.overruns);
    add("midi_flags", s.midi.flags);
    // The cast keeps a value of -1 at 32 bits, so it prints as 4294967295 and not as a 64-bit
    // number.
    add("midi_song", uint32_t(s.midi.song));
    add("midi_now", s.midi.now);
    add("midi_tempo_us", s.midi.tempo);
    add("sein_calls", s.sein_calls);
    add("sein_ignored", s.sein_ignored);
    add("sein_overruns", s.sein_overruns);
    add("silence_calls", s.sound_off_calls);
    add("silence_ignored", s.sound_off_ignored);
    add("silence_port15", s.sound_off_port15);
    add("bd_transfers", s.bd_transfers);
    add("bd_loads", s.bd_loads);
    add("bd_sound_offs", s.bd_sound_offs);
    add("bd_spu_bytes", s.bd_spu_bytes);
    add("bd_bank", uint32_t(s.bd_voice_trans));
    for (int g = 0; g < PS2_SESQ_GROUPS; g++) {
        std::string n = "group" + std::to_string(g);
        add(n + "_volume", am->groups[g].group_volume);
        add(n + "_in_use", am->groups[g].in_use);
        add(n + "_playing", am->groups[g].playing);
        add(n + "_auto", am->groups[g].auto_stop_count);
    }
}

// Replays one scenario through the module as the IOP serves it.
std::vector<std::string> replay(const Seed& s) {
    // A new IOP for each scenario, so no state passes from one seed to the next.
    IopEnv e(false);
    std::vector<std::string> log;
    // Set before the module starts, so that anything it sends while starting is recorded too.
    g_log = &log;
    EXPECT_EQ(ps2_iop_detail::start_module(e.iop, "AMSOUND", nullptr, 0), 1);
    g_am = e.iop->am;
    for (const std::string& line : s.scenario) {
        std::istringstream in(line);
        std::string op;
        in >> op;
        // A write into IOP memory: a hex address and a string of two digits per byte. It carries
        // no time, unlike the other operations.
        if (op == "w") {
            std::string a, h;
            in >> a >> h;
            uint32_t at = uint32_t(std::stoul(a, nullptr, 16));
            for (size_t i = 0; i + 1 < h.size(); i += 2)
                e.iop->ram[at + i / 2] = uint8_t(std::stoul(h.substr(i, 2), nullptr, 16));
            continue;
        }
        unsigned long long t;
        in >> t;
        // Guest time is set before the operation, so the module catches up to it during the call.
        e.g.c.cycles = t;
        Fault f;
        if (op == "s") {
            f = trap([&] { ps2_iop_am_sync(e.iop); });
        } else {
            uint32_t fn;
            in >> fn;
            std::string w;
            // Fills up to sixteen request words. Words the line doesn't give keep what the last
            // call left in memory.
            for (uint32_t i = 0; i < 16 && in >> w; i++)
                e.put_iop32(kRequest + 4 * i, uint32_t(std::stoul(w, nullptr, 16)));
            uint32_t r = 0;
            // The result is the address of the reply in IOP memory. Zero means no reply, logged as
            // "-".
            f = trap([&] { r = ps2_iop_am_call(e.iop, fn, kRequest, 64); });
            if (!f.raised)
                log.push_back("r " + std::to_string(fn) + " " + (r ? std::to_string(e.iop32(r)) : "-"));
        }
        if (f.raised) {
            log.push_back("fault " + std::to_string(e.iop->fault_code) + " " + std::to_string(e.iop->fault_detail) +
                          " " + (e.iop->fault_message ? e.iop->fault_message : "?"));
            // A fault ends the scenario, but the counters are still collected afterwards, so the
            // state it left is compared as well.
            break;
        }
    }
    g_log = nullptr;
    counters(e.iop, log);
    // The environment is destroyed on return, and the pointer would otherwise dangle.
    g_am = nullptr;
    return log;
}

bool same(const std::string& want, const std::string& got) {
    if (want == got)
        return true;
    // A heap address: any value but -1.
    if (want.size() > 2 && want.compare(want.size() - 2, 2, " *") == 0)
        return got.compare(0, want.size() - 1, want, 0, want.size() - 1) == 0 &&
               got.compare(want.size() - 1, std::string::npos, "4294967295") != 0;
    // Which byte of a read first leaves IOP RAM depends on the read order.
    const char* outside = "IOP address outside IOP RAM";
    // Two faults count as equal when both report an address outside IOP RAM, even if their codes
    // or details differ.
    return want.rfind("fault ", 0) == 0 && got.rfind("fault ", 0) == 0 &&
           want.find(outside) != std::string::npos && got.find(outside) != std::string::npos;
}

void compare_range(bool damaged) {
    // The ordinary run takes seeds 1 to 150 and the damaged one 1001 to 1150, unless the
    // environment variable replaces both numbers.
    int first = damaged ? 1001 : 1, count = 150;
    if (const char* v = std::getenv("TVK_SOUND_MODEL_SEEDS")) {
        ASSERT_EQ(std::sscanf(v, "%d:%d", &first, &count), 2) << "TVK_SOUND_MODEL_SEEDS=first:count";
    }
    std::vector<Seed> seeds = model_seeds(first, count, damaged);
    // Catches a script that failed or stopped early, which would otherwise pass with fewer seeds.
    ASSERT_EQ(int(seeds.size()), count);
    int agreed = 0, skipped = 0, failed = 0, slowest_seed = 0;
    double slowest = 0;
    for (const Seed& s : seeds) {
        auto t0 = std::chrono::steady_clock::now();
        std::vector<std::string> got = replay(s);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (ms > slowest) {
            slowest = ms;
            slowest_seed = s.seed;
        }
        // Tested after the replay, so a skipped seed still runs through the module and just isn't
        // compared.
        if (s.skip) {
            skipped++; // the module still has to come through it
            continue;
        }
        // The longer log sets the count, so missing or surplus lines are reported as "(nothing)"
        // on one side.
        size_t n = std::max(got.size(), s.expect.size());
        for (size_t i = 0; i < n; i++) {
            std::string w = i < s.expect.size() ? s.expect[i] : "(nothing)";
            std::string g = i < got.size() ? got[i] : "(nothing)";
            if (!same(w, g)) {
                // Seeds past the tenth failure are still replayed and counted, but no longer
                // printed.
                if (++failed > 10)
                    break; // the first ten tell enough
                ADD_FAILURE() << "seed " << s.seed << (damaged ? " (damaged)" : "") << ", line " << i
                              << ": model '" << w << "', module '" << g << "'";
                // One difference per seed is enough, since later lines often differ as a result of
                // it.
                break;
            }
            // Reached on the last line when no earlier one differed, so the seed agrees as a
            // whole.
            if (i + 1 == n)
                agreed++;
        }
    }
    std::printf("sound model: %d of %d seeds agree, %d left to the module alone; slowest replay %.0f ms (seed %d)\n",
                agreed, count, skipped, slowest, slowest_seed);
}

TEST(AmModel, SequencersAgreeWithTheModel) { compare_range(false); }

TEST(AmModel, DamagedBlocksAgreeWithTheModel) { compare_range(true); }

} // namespace
