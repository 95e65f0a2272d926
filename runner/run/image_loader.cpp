// image.bin: "PS2IMG01", a u32 segment count, then per segment its virtual
// address, memory size and file size (u32 each, little-endian) and the file
// bytes. Each segment lands at its physical address, in order; the rest of its
// memory size is zero.
#include "runner/run/runner.h"

#include <cstdio>
#include <cstring>

namespace {

uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool place_segments(std::FILE* f, uint8_t* ram) {
    unsigned char head[12];
    if (std::fread(head, 1, sizeof head, f) != sizeof head || std::memcmp(head, "PS2IMG01", 8) != 0)
        return false;
    uint32_t count = le32(head + 8);
    if (count == 0)
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        unsigned char seg[12];
        if (std::fread(seg, 1, sizeof seg, f) != sizeof seg)
            return false;
        uint32_t vaddr = le32(seg), memsz = le32(seg + 4), filesz = le32(seg + 8);
        // Bits 25 to 28 set: beyond 32 MiB in every mirror.
        if (vaddr & 0x1E000000u)
            return false;
        uint32_t phys = vaddr & 0x1FFFFFFFu;
        if (memsz < filesz || PS2_RAM_SIZE - phys < memsz)
            return false;
        if (std::fread(ram + phys, 1, filesz, f) != filesz)
            return false;
        // RAM starts zeroed, but an earlier segment may lie under this one's zeros (a mirror).
        std::memset(ram + phys + filesz, 0, memsz - filesz);
    }
    return true;
}

} // namespace

bool load_image(const char* path, uint8_t* ram) {
    if (!ram)
        return false;
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    bool ok = place_segments(f, ram);
    std::fclose(f);
    return ok;
}
