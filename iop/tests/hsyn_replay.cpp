// Replays a synthesizer script from standard input and prints what the
// synthesizer answers, for the model comparison of hsyn_model.py. One
// command a line:
//   init SNDSIZE              a fresh state: 2 MiB IOP memory, SNDSIZE bytes of sound memory
//   iop ADDR HEX / snd ADDR HEX   bytes into IOP or sound memory
//   load SLOT BASE HEADER     ps2_hsyn_load
//   put PORT ID HEX           ps2_hsyn_put; prints "put R"
//   midi HEX                  ps2_hsyn_midi_put; prints "midi R"
//   tick FRAME                ps2_hsyn_tick; prints "tick R"
//   alloff PORT FRAME / soundoff PORT FRAME   note_off_all / sound_off
//   vol PORT VALUE / mode M   set_volume / set_output_mode (prints "mode R")
//   rev UNIT MODE DL DR FRAME ps2_hsyn_set_reverb; prints "rev R"
//   render FRAME              ps2_hsyn_render_to
//   mix FRAME N G0 G1 G2 G3 FILL  mix into N frames that hold FILL on both
//                             sides; prints "mix" and the 2N samples
//   dry A B                   prints "dry" and the dry ring of frames A to B-1
//   stats / voices            counters, and each active voice's state
#include "iop/sound/ps2_hsyn.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kIopSize = 2u << 20;

std::vector<uint8_t> unhex(const std::string& h) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < h.size(); i += 2)
        out.push_back(uint8_t(std::stoul(h.substr(i, 2), nullptr, 16)));
    return out;
}

void stats(const Ps2Hsyn& s) {
    Ps2HsynStats st;
    ps2_hsyn_stats(&s, &st);
    std::printf("stats recs=%" PRIu64 " overruns=%" PRIu64 " note_on=%" PRIu64 " note_off=%" PRIu64
                " cuts=%" PRIu64 " all_off=%" PRIu64 " sound_off=%" PRIu64 " steals=%" PRIu64 " drops=%" PRIu64
                " fail_bank=%" PRIu64 " fail_lookup=%" PRIu64 " fail_sample=%" PRIu64 " unsupported=%" PRIu64
                " ends=%" PRIu64 " peak=%u mixed=%" PRIu64 " late=%" PRIu64 " other_bx=%" PRIu64
                " other_cx=%" PRIu64 " other_st=%" PRIu64 " mono=%u rev_sets=%" PRIu64 " rev_bad=%" PRIu64
                " rev_steps=%" PRIu64 " rev_clips=%" PRIu64,
                st.recs, st.overruns, st.note_on, st.note_off, st.cuts, st.all_off, st.sound_off, st.steals,
                st.drops, st.fail_bank, st.fail_lookup, st.fail_sample, st.unsupported, st.ends, st.peak, st.mixed,
                st.late, st.other_bx, st.other_cx, st.other_st, st.mono, st.rev_sets, st.rev_bad, st.rev_steps,
                st.rev_clips);
    std::printf(" midi_bytes=%" PRIu64 " midi_overruns=%" PRIu64 " midi_msgs=%" PRIu64 " midi_note_on=%" PRIu64
                " midi_voices=%" PRIu64 " midi_freed=%" PRIu64 " midi_note_off=%" PRIu64 " midi_progs=%" PRIu64
                " midi_prog_fail=%" PRIu64 " midi_no_prog=%" PRIu64 " midi_no_split=%" PRIu64 " midi_bends=%" PRIu64
                " midi_unsupported=%" PRIu64 " midi_other=%" PRIu64,
                st.midi_bytes, st.midi_overruns, st.midi_msgs, st.midi_note_on, st.midi_voices, st.midi_freed,
                st.midi_note_off, st.midi_progs, st.midi_prog_fail, st.midi_no_prog, st.midi_no_split, st.midi_bends,
                st.midi_unsupported, st.midi_other);
    for (int u = 0; u < 2; ++u)
        std::printf(" mode%d=%u evol%d=%d,%d size%d=%u", u, st.rev_mode[u], u, st.rev_evol[u][0],
                    st.rev_evol[u][1], u, st.rev_size[u]);
    std::printf("\n");
}

void voices(const Ps2Hsyn& s) {
    for (uint32_t i = 0; i < PS2_HSYN_VOICES; ++i) {
        Ps2HsynVoiceInfo v;
        ps2_hsyn_voice_info(&s, i, &v);
        if (!v.active)
            continue;
        const Ps2HsynVoice& x = s.voices[i];
        std::printf("voice %u port=%u key=%u id=%u age=%" PRIu64 " released=%u level=%d block=%u loop=%u pitch=%u"
                    " phase=%u env=%u counter=%u vol=%u,%u\n",
                    i, v.port, v.key, v.message_id, v.age, v.released, v.env_level, v.block_addr, v.loop_addr,
                    v.pitch, x.phase, x.env_phase, x.env_counter, x.vol_l, x.vol_r);
    }
}

} // namespace

int main() {
    std::vector<uint8_t> iop(kIopSize), snd;
    auto s = std::make_unique<Ps2Hsyn>();
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string op;
        in >> op;
        if (op.empty())
            continue;
        if (op == "init") {
            uint32_t size = 0;
            in >> size;
            snd.assign(size, 0);
            std::fill(iop.begin(), iop.end(), 0);
            ps2_hsyn_init(s.get(), iop.data(), kIopSize, snd.data(), size);
        } else if (op == "iop" || op == "snd") {
            uint32_t at = 0;
            std::string h;
            in >> at >> h;
            std::vector<uint8_t> b = unhex(h);
            std::vector<uint8_t>& m = op == "iop" ? iop : snd;
            if (at > m.size() || b.size() > m.size() - at) {
                std::fprintf(stderr, "hsyn_replay: write outside memory: %s\n", line.c_str());
                return 2;
            }
            std::memcpy(m.data() + at, b.data(), b.size());
        } else if (op == "load") {
            uint32_t slot, base, header;
            in >> slot >> base >> header;
            ps2_hsyn_load(s.get(), slot, base, header);
        } else if (op == "put") {
            uint32_t port, id;
            std::string h;
            in >> port >> id >> h;
            std::vector<uint8_t> b = unhex(h);
            std::printf("put %d\n", ps2_hsyn_put(s.get(), port, id, b.data(), uint32_t(b.size())));
        } else if (op == "midi") {
            std::string h;
            in >> h;
            std::vector<uint8_t> b = unhex(h);
            std::printf("midi %d\n", ps2_hsyn_midi_put(s.get(), b.data(), uint32_t(b.size())));
        } else if (op == "tick") {
            uint64_t f;
            in >> f;
            std::printf("tick %d\n", ps2_hsyn_tick(s.get(), f));
        } else if (op == "alloff" || op == "soundoff") {
            uint32_t port;
            uint64_t f;
            in >> port >> f;
            (op == "alloff" ? ps2_hsyn_note_off_all : ps2_hsyn_sound_off)(s.get(), port, f);
        } else if (op == "vol") {
            uint32_t port, v;
            in >> port >> v;
            ps2_hsyn_set_volume(s.get(), port, uint16_t(v));
        } else if (op == "mode") {
            uint32_t m;
            in >> m;
            std::printf("mode %d\n", ps2_hsyn_set_output_mode(s.get(), m));
        } else if (op == "rev") {
            uint32_t unit, mode, dl, dr;
            uint64_t f;
            in >> unit >> mode >> dl >> dr >> f;
            std::printf("rev %d\n", ps2_hsyn_set_reverb(s.get(), unit, mode, dl, dr, f));
        } else if (op == "render") {
            uint64_t f;
            in >> f;
            ps2_hsyn_render_to(s.get(), f);
        } else if (op == "mix") {
            uint64_t f;
            uint32_t n;
            int32_t g[4], fill;
            in >> f >> n >> g[0] >> g[1] >> g[2] >> g[3] >> fill;
            std::vector<int16_t> buf(2 * size_t(n), int16_t(fill));
            ps2_hsyn_mix(s.get(), f, buf.data(), n, g);
            std::printf("mix");
            for (int16_t x : buf)
                std::printf(" %d", x);
            std::printf("\n");
        } else if (op == "dry") {
            uint64_t a, b;
            in >> a >> b;
            std::printf("dry");
            for (uint64_t f = a; f < b; ++f)
                for (int c = 0; c < 4; ++c)
                    std::printf(" %d", s->dry[f % PS2_HSYN_RING][c]);
            std::printf("\n");
        } else if (op == "stats") {
            stats(*s);
        } else if (op == "voices") {
            voices(*s);
        } else {
            std::fprintf(stderr, "hsyn_replay: unknown command: %s\n", line.c_str());
            return 2;
        }
    }
    return 0;
}
