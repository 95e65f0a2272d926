// The SDR service: the game loads it and sets its priorities, but makes its
// sound through its own driver, so the remote sound-library commands are
// refused by name and everything else is counted and answered 0.
#include "iop/iop_internal.h"

#include <cstdlib>

using namespace ps2_iop_detail;

// Host-side state of the service. reply_buf is an IOP address, not a host pointer; libsd counts
// the refused commands by their index in kLibsd.
struct Ps2IopSdr {
    uint32_t reply_buf;
    int32_t main_prio, cb_prio;
    uint64_t calls, unknown, user, prio, cb_threads;
    uint64_t libsd[24];
};

namespace {

constexpr uint32_t kSdr = 0x80000701u;

// Indexed by bits 4 and up of the function number, counted from 0x8000. The null entries 17 and 18
// mark numbers that count as unknown instead of faulting.
const char* const kLibsd[24] = {
    "sceSdInit",        "sceSdSetParam",         "sceSdGetParam",         "sceSdSetSwitch",
    "sceSdGetSwitch",   "sceSdSetAddr",          "sceSdGetAddr",          "sceSdSetCoreAttr",
    "sceSdGetCoreAttr", "sceSdNote2Pitch",       "sceSdPitch2Note",       "sceSdProcBatch",
    "sceSdProcBatchEx", "sceSdVoiceTrans",       "sceSdBlockTrans",       "sceSdVoiceTransStatus",
    "sceSdBlockTransStatus", nullptr,            nullptr,                 "sceSdSetEffectAttr",
    "sceSdGetEffectAttr", "sceSdClearEffectWorkArea", "sceSdSetTransIntrHandler", "sceSdSetSpu2IntrHandler",
};

bool prio_ok(int32_t p) { return p >= 9 && p <= 123; }

// Digits at s into a priority; an empty or out-of-range number gives 24.
int32_t read_prio(const char*& s) {
    int64_t v = 0;
    bool any = false;
    for (; *s >= '0' && *s <= '9'; ++s) {
        any = true;
        // Digits after v reaches 1000 are skipped but still consumed, so v stays at 9999 or less
        // and the cast cannot overflow. "12345" stops at 1234, which is out of range and gives 24.
        if (v < 1000)
            v = v * 10 + (*s - '0');
    }
    return any && prio_ok(int32_t(v)) ? int32_t(v) : 24;
}

// The caller has already matched the six characters of "thpri=". "thpri=30,20" reads 30 and 20,
// then raises cb_prio to 30; "thpri=40" leaves cb_prio at its earlier 24, which is then raised to
// 40.
void thpri(Ps2IopSdr* s, const char* text) {
    const char* p = text + 6;
    s->main_prio = read_prio(p);
    if (p[0] == ',' && p[1] >= '0' && p[1] <= '9') {
        ++p;
        s->cb_prio = read_prio(p);
    }
    if (s->main_prio > s->cb_prio)
        s->cb_prio = s->main_prio;
}

} // namespace

namespace ps2_iop_detail {

void sdr_release(Ps2Iop* iop) {
    std::free(iop->sdr);
    iop->sdr = nullptr;
}

} // namespace ps2_iop_detail

extern "C" {

int ps2_iop_sdr_start(Ps2Iop* iop, const char* args, uint32_t length) {
    // The new state is allocated before the old one is released, so a failed allocation leaves the
    // running service in place.
    auto* s = static_cast<Ps2IopSdr*>(std::calloc(1, sizeof(Ps2IopSdr)));
    if (!s)
        ps2_iop_fault(iop, kSdr, 0, "out of host memory");
    sdr_release(iop);
    iop->sdr = s;
    s->reply_buf = ps2_iop_static(iop, 64);
    s->main_prio = s->cb_prio = 24;
    // args holds strings separated by zero bytes, length bytes in all. With "x", zero,
    // "thpri=30,40", zero, the steps go from 0 to 2 to 14, which is the length.
    for (uint32_t at = 0; args && at < length;) {
        char text[64] = {};
        uint32_t n = 0;
        while (at + n < length && args[at + n])
            ++n;
        // A longer argument is cut to 63 characters, which keeps the last byte of text zero for
        // the parser; at still moves on by the full length.
        std::memcpy(text, args + at, n < 63 ? n : 63);
        if (std::strncmp(text, "thpri=", 6) == 0)
            thpri(s, text);
        at += n + 1;
    }
    return 1;
}

uint32_t ps2_iop_sdr_call(Ps2Iop* iop, uint32_t function, uint32_t buffer, uint32_t) {
    Ps2IopSdr* s = iop->sdr;
    ++s->calls;
    // The low four bits and everything above bit 15 are dropped: 0x8095 becomes 0x8090, index 9,
    // sceSdNote2Pitch.
    uint32_t f = function & 0xFFF0;
    int32_t answer = 0;
    if (f >= 0x8000 && f <= 0x8170) {
        uint32_t index = (f - 0x8000) / 16;
        if (kLibsd[index]) {
            ++s->libsd[index];
            ps2_iop_fault(iop, kSdr, function, "SDRDRV: LIBSD service not implemented yet");
        }
        ++s->unknown;
    } else if (f == 0x8F10) {
        ++s->prio;
        auto main = static_cast<int32_t>(iop_rd32(iop, buffer + 4));
        auto cb = static_cast<int32_t>(iop_rd32(iop, buffer + 8));
        // Both priorities must be in 9 to 123 or neither changes. A valid pair such as 40 and 30
        // is stored as 40 and 40, the same rule as in thpri.
        if (prio_ok(main) && prio_ok(cb)) {
            s->main_prio = main;
            s->cb_prio = cb > main ? cb : main;
        } else {
            answer = -403;
        }
    } else if (f >= 0x9000 && f <= 0x90F0) {
        ++s->user;
    } else if (f == 0xE620) {
        ++s->cb_threads;
    } else {
        ++s->unknown;
    }
    // The answer goes into IOP RAM and its address is returned, because rpc_call copies the reply
    // from there to the EE.
    iop_wr32(iop, s->reply_buf, uint32_t(answer));
    return s->reply_buf;
}

// Without a started service it returns 0 and leaves all fields of out zero.
int ps2_iop_sdr_stats(const Ps2Iop* iop, Ps2IopSdrStats* out) {
    std::memset(out, 0, sizeof *out);
    const Ps2IopSdr* s = iop->sdr;
    if (!s)
        return 0;
    *out = Ps2IopSdrStats{s->calls, s->unknown, s->user, s->prio, s->cb_threads, s->main_prio, s->cb_prio};
    return 1;
}

} // extern "C"
