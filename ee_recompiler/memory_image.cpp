/*
 * Flattens the PT_LOAD segments of a loaded executable into one byte buffer, in their order in
 * elf.segments, appending three header words and then the stored bytes for each.
 */
#include "ee_recompiler/memory_image.h"

namespace {

void put_u32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

} // namespace

std::vector<uint8_t> build_memory_image(const LoadedProgram& program) {
    std::vector<uint8_t> out = {'P', 'S', '2', 'I', 'M', 'G', '0', '1'};
    uint32_t count = 0;
    // The count precedes the records, so this pass must filter segments just as the copying loop
    // does.
    for (const ProgramSegment& seg : program.elf.segments)
        count += seg.type == kPtLoad;
    put_u32(out, count);
    for (const ProgramSegment& seg : program.elf.segments) {
        if (seg.type != kPtLoad)
            continue;
        put_u32(out, seg.vaddr);
        put_u32(out, seg.memsz);
        put_u32(out, seg.filesz);
        // The ELF reader checked that these bytes lie inside the file.
        out.insert(out.end(), program.bytes.begin() + seg.offset, program.bytes.begin() + seg.offset + seg.filesz);
    }
    return out;
}
