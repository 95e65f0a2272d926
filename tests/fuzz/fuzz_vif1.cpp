// VIF1 code streams as the guest sends them: fed a word at a time and fed as
// quadwords in bulk, they leave VU1's memories in the same state.
#include "runtime/gs_memory.h"
#include "runtime/ps2_gs.h"
#include "runtime/ps2_vif1.h"
#include "runtime/ps2_vu1.h"
#include "runtime/vu1_runner.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Rig {
    std::vector<uint32_t> mem = std::vector<uint32_t>(PS2_GS_MEM_WORDS);
    Ps2Gs gs;
    Ps2Vu vu;
    Ps2Vif1 vif;
    void reset() {
        std::memset(mem.data(), 0, mem.size() * 4);
        ps2_gs_init(&gs, mem.data());
        std::memset(&vu, 0, sizeof vu);
        ps2_vu1_init(&vu, &gs, nullptr, 0);
        std::memset(&vif, 0, sizeof vif);
        ps2_vif1_init(&vif, &vu, &gs);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto a = std::make_unique<Rig>(), b = std::make_unique<Rig>();
    if (size < 16)
        return 0;
    std::vector<uint32_t> words(size / 16 * 4);
    std::memcpy(words.data(), data, words.size() * 4);
    a->reset();
    b->reset();
    // An unknown command drops the rest of the call's words but only the rest
    // of its quadword in bulk: give the word path one quadword a call.
    for (size_t i = 0; i < words.size(); i += 4)
        ps2_vif1_words(&a->vif, words.data() + i, 4);
    ps2_vif1_qwords(&b->vif, words.data(), words.size() / 4);
    FUZZ_CHECK(std::memcmp(a->vu.data_mem, b->vu.data_mem, PS2_VU_MEM_BYTES) == 0);
    FUZZ_CHECK(std::memcmp(a->vu.micro_mem, b->vu.micro_mem, PS2_VU_MEM_BYTES) == 0);
    FUZZ_CHECK(std::memcmp(a->mem.data(), b->mem.data(), a->mem.size() * 4) == 0);
    for (uint32_t off = 0; off < 0x400; off += 0x10) {
        uint32_t v = 0;
        ps2_vif1_reg_read(&a->vif, off, &v);
    }
    return 0;
}
