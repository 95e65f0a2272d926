/*
 * Finds VU1 microprograms in a segment by looking for VIF MPG codes whose whole payload decodes as
 * instructions. scan_blocks collects the accepted uploads in file order; find_vu1_images then
 * joins neighbours that continue each other, and drops runs that overrun micro memory and exact
 * repeats. What the opcode tables accept therefore decides what is found.
 */
#include "vu1_recompiler/vu1_discovery.h"

#include "vu1_recompiler/vu_opcodes.h"

#include <cstdio>
#include <map>
#include <set>
#include <utility>

namespace {

constexpr uint32_t kVifMpg = 0x4A;
// Gap allowed between one payload and the VIF code that continues it.
constexpr uint64_t kJoinGap = 16;

uint32_t u32_at(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Every instruction must decode, or the words are not microcode after all.
bool payload_decodes(const uint8_t* payload, uint32_t count) {
    for (uint32_t k = 0; k < count; ++k) {
        VuInsn insn = decode_pair(u32_at(payload + 8 * k), u32_at(payload + 8 * k + 4));
        if (insn.upper_op == 0)
            return false;
        if (!(insn.upper & kVuBitI) && insn.lower_op == 0)
            return false;
    }
    return true;
}

std::vector<MpgBlock> scan_blocks(const uint8_t* bytes, size_t size) {
    std::vector<MpgBlock> blocks;
    uint64_t offset = 0;
    while (offset + 4 <= size) {
        const uint32_t w = u32_at(bytes + offset);
        if (((w >> 24) & 0x7F) == kVifMpg) {
            uint32_t n = (w >> 16) & 0xFF;
            if (n == 0)
                n = 256;
            // The loop condition keeps size - 4 - offset from wrapping, and the length test must
            // come first because payload_decodes reads up to 8 * n bytes.
            if (size - 4 - offset >= 8ull * n && payload_decodes(bytes + offset + 4, n)) {
                MpgBlock b{offset, offset + 4 + 8ull * n, w & 0xFFFF, n};
                blocks.push_back(b);
                offset = b.data_end;  // never read a payload as VIF codes
                continue;
            }
        }
        // Moving on by one word only lets an MPG code inside a rejected payload still be seen.
        offset += 4;
    }
    return blocks;
}

} // namespace

std::vector<MicroImage> find_vu1_images(const uint8_t* bytes, size_t size, uint32_t ee_base) {
    std::vector<MicroImage> images;
    if (size < 4)
        return images;
    const std::vector<MpgBlock> blocks = scan_blocks(bytes, size);
    std::set<std::pair<uint32_t, std::vector<uint8_t>>> kept;
    size_t i = 0;
    while (i < blocks.size()) {
        const MpgBlock& first = blocks[i];
        uint64_t end = uint64_t(first.micro_dword) + first.count;
        std::vector<uint8_t> code(bytes + first.code_offset + 4, bytes + first.data_end);
        size_t j = i + 1;
        // The gap is measured from the previous block, not the first. Three instructions at dword
        // 0x10 give end = 0x13, so a block for 0x13 at most 16 bytes later joins.
        while (j < blocks.size() && blocks[j].code_offset <= blocks[j - 1].data_end + kJoinGap &&
               blocks[j].micro_dword == end) {
            code.insert(code.end(), bytes + blocks[j].code_offset + 4, bytes + blocks[j].data_end);
            end += blocks[j].count;
            ++j;
        }
        i = j;
        const uint64_t micro_address = uint64_t(first.micro_dword) * 8;
        if (micro_address + code.size() > kVuMicroBytes)
            continue;  // a run is never cut to fit
        // The key holds a copy of the joined code, since code is moved into the image below; a
        // repeat must match the whole run.
        auto key = std::make_pair(uint32_t(micro_address), code);
        if (!kept.insert(key).second)
            continue;
        MicroImage image;
        image.ee_address = ee_base + uint32_t(first.code_offset);
        char name[16];
        std::snprintf(name, sizeof name, "vu1_%08x", image.ee_address);
        image.name = name;
        image.micro_address = uint32_t(micro_address);
        image.code = std::move(code);
        images.push_back(std::move(image));
    }
    return images;
}
