/*
 * Turns the raw bytes of an executable into segment and section lists plus a few header facts.
 * Checks run from the outside in: identification bytes, machine, header counts and sizes, the
 * extent of both header tables, and then each entry. A violation throws, so a caller never
 * receives a partly filled ElfFile.
 */
#include "ee_recompiler/elf_reader.h"

#include "fileformats/file_layer.h"

#include <cstring>

namespace {

constexpr uint32_t kShtSymtab = 2;
constexpr unsigned kMaxHeaders = 256;

// True when [offset, offset + count) lies inside `size` bytes; never wraps.
bool fits(uint64_t size, uint64_t offset, uint64_t count) {
    // The first test must come first, as it keeps size - offset from going below zero.
    return offset <= size && size - offset >= count;
}

} // namespace

ElfFile parse_elf(const uint8_t* bytes, size_t size) {
    // The last header field read, shstrndx, occupies bytes 50 and 51.
    if (size < 52)
        throw ps2::FormatError("ELF header truncated");
    // The literal is split because E is a hex digit and would otherwise be taken into the \x7f
    // escape.
    if (std::memcmp(bytes, "\x7f" "ELF", 4) != 0)
        throw ps2::FormatError("not an ELF file");
    if (bytes[4] != 1)
        throw ps2::FormatError("not ELF32");
    if (bytes[5] != 1)
        throw ps2::FormatError("not little-endian ELF");

    ps2::ByteReader r(bytes, size);
    ElfFile elf;
    elf.type = r.u16le(16);
    elf.machine = r.u16le(18);
    elf.entry = r.u32le(24);
    uint32_t phoff = r.u32le(28);
    uint32_t shoff = r.u32le(32);
    elf.flags = r.u32le(36);
    uint16_t phentsize = r.u16le(42);
    uint16_t phnum = r.u16le(44);
    uint16_t shentsize = r.u16le(46);
    uint16_t shnum = r.u16le(48);
    uint16_t shstrndx = r.u16le(50);

    if (elf.machine != 8)
        throw ps2::FormatError("ELF machine is not MIPS");
    elf.r5900 = ((elf.flags >> 16) & 0xff) == 0x92;

    if (phnum > kMaxHeaders || shnum > kMaxHeaders)
        throw ps2::FormatError("too many ELF headers");
    if (phnum != 0 && phentsize < 32)
        throw ps2::FormatError("bad program header size");
    if (shnum != 0 && shentsize < 40)
        throw ps2::FormatError("bad section header size");
    // Widened to 64 bits before multiplying; the loops below rely on both tables lying inside the
    // file.
    r.require(phoff, uint64_t{phnum} * phentsize, "program headers");
    r.require(shoff, uint64_t{shnum} * shentsize, "section headers");

    for (unsigned i = 0; i < phnum; ++i) {
        uint64_t at = phoff + uint64_t{i} * phentsize;
        ProgramSegment seg;
        seg.type = r.u32le(at + 0);
        seg.offset = r.u32le(at + 4);
        seg.vaddr = r.u32le(at + 8);
        seg.filesz = r.u32le(at + 16);
        seg.memsz = r.u32le(at + 20);
        seg.flags = r.u32le(at + 24);
        // Only loadable segments are checked; others are kept with their offsets and sizes as
        // read.
        if (seg.type == kPtLoad) {
            if (!fits(size, seg.offset, seg.filesz))
                throw ps2::FormatError("read out of bounds: loadable segment data");
            if (seg.memsz < seg.filesz)
                throw ps2::FormatError("segment mem_size < file_size");
            // Ending exactly at 2^32 is allowed: vaddr 0xFFFFF000 with memsz 0x1000 passes, 0x1001
            // throws.
            if (uint64_t{seg.vaddr} + seg.memsz > (uint64_t{1} << 32))
                throw ps2::FormatError("segment wraps address space");
        }
        elf.segments.push_back(seg);
    }

    if (shnum == 0)
        return elf;

    ps2::ByteReader names;
    if (shstrndx < shnum) {
        uint64_t at = shoff + uint64_t{shstrndx} * shentsize;
        names = r.subspan(r.u32le(at + 16), r.u32le(at + 20));
    }

    for (unsigned i = 0; i < shnum; ++i) {
        uint64_t at = shoff + uint64_t{i} * shentsize;
        ElfSection sec;
        uint32_t name_off = r.u32le(at + 0);
        sec.type = r.u32le(at + 4);
        sec.flags = r.u32le(at + 8);
        sec.addr = r.u32le(at + 12);
        sec.offset = r.u32le(at + 16);
        sec.size = r.u32le(at + 20);
        uint32_t entsize = r.u32le(at + 36);
        if (name_off < names.size()) {
            const char* start = reinterpret_cast<const char*>(names.data()) + name_off;
            const void* nul = std::memchr(start, 0, names.size() - name_off);
            // A name with no terminator runs to the end of the string table.
            size_t len = nul ? static_cast<const char*>(nul) - start : names.size() - name_off;
            sec.name.assign(start, len);
        }
        // The entsize test also rules out a division by zero below.
        if (sec.type == kShtSymtab && entsize >= 16 && sec.size != 0) {
            r.require(sec.offset, sec.size, "symbol table");
            // Entry 0 of a symbol table is the reserved null symbol, so 64 bytes of 16-byte
            // entries count as 3. A table shorter than one entry is skipped, or the subtraction
            // would wrap.
            if (sec.size >= entsize)
                elf.symbol_count += sec.size / entsize - 1;
        }
        elf.sections.push_back(std::move(sec));
    }
    return elf;
}
