// The ADX stream module started on a bare IOP, with helpers that call its RPC
// functions directly and record what reaches the audio sink.
#pragma once

#include "iop/adx/ps2_iop_cri.h"
#include "iop/tests/iop_env.h"

#include <functional>
#include <vector>

namespace tvk_iop_test {

constexpr uint32_t kRequest = 0x1E0000; // the RPC request buffer
constexpr uint32_t kData = 0x140000;    // stream buffers in IOP memory

struct Sink {
    std::vector<int16_t> frames;
    std::vector<uint64_t> at; // guest clock at each block
    Ps2Ctx* c = nullptr;
    unsigned blocks = 0;
    static void out(void* user, const int16_t* f, unsigned count) {
        auto* s = static_cast<Sink*>(user);
        EXPECT_EQ(count, 512u);
        s->frames.insert(s->frames.end(), f, f + 2 * count);
        s->at.push_back(s->c->cycles);
        ++s->blocks;
    }
};

struct CriEnv {
    IopEnv e{false};
    Sink sink;
    Ps2IopCri* m = nullptr;

    explicit CriEnv(const char* args = nullptr, uint32_t length = 0) {
        e.iop->audio_out = Sink::out;
        e.iop->audio_out_user = &sink;
        sink.c = &e.g.c;
        EXPECT_EQ(ps2_iop_cri_start(e.iop, args, length), 1);
        m = e.iop->cri;
    }
    ~CriEnv() { ps2_iop_cri_sound = ps2_iop_cri_sound_driver; }

    // One RPC call: the request words, then the reply's first n bytes.
    Bytes call(uint32_t function, const std::vector<uint32_t>& args, uint32_t n = 16) {
        std::memset(e.iop->ram + kRequest, 0, 256);
        if (!args.empty())
            std::memcpy(e.iop->ram + kRequest, words(args).data(), 4 * args.size());
        EXPECT_EQ(ps2_iop_cri_call(e.iop, function, kRequest, uint32_t(4 * args.size())), kRequest);
        return Bytes(e.iop->ram + kRequest, e.iop->ram + kRequest + n);
    }
    uint32_t call0(uint32_t function, const std::vector<uint32_t>& args) { return word(call(function, args), 0); }

    Ps2CriJoint* joint(uint32_t h) { return ps2_iop_cri_joint(e.iop, h); }
    uint32_t base() const { return m->base; }
    // Runs the guest clock to t and lets the module catch up.
    void clock(uint64_t t) {
        e.g.c.cycles = t;
        ps2_iop_cri_audio(e.iop);
    }
    void put16(uint32_t at, int16_t v) { std::memcpy(e.iop->ram + at, &v, 2); }
    int16_t get16(uint32_t at) const {
        int16_t v;
        std::memcpy(&v, e.iop->ram + at, 2);
        return v;
    }
};

inline void expect_cri_fault(CriEnv& x, const std::function<void()>& body, const char* message, uint32_t function) {
    expect_iop_fault(x.e, body, message, PS2_CRI_SERVER, function);
}

} // namespace tvk_iop_test
