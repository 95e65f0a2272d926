/*
 * Turns a path into a parsed executable held in memory. load_program looks at the first four bytes
 * and either reads the file itself or lets load_from_disc follow SYSTEM.CNF to the boot file. Both
 * ways fill name and bytes, which must happen before parse_elf runs over those bytes. The last
 * step finds the segment that stores the entry point, and any failure leaves by exception.
 */
#include "ee_recompiler/program_loader.h"

#include "ee_recompiler/system_cnf.h"
#include "fileformats/file_layer.h"
#include "fileformats/iso_image.h"

#include <cstring>

namespace {

const ps2::IsoLimits kDiscLimits{32, 1000000, 16777216};

// Allocates the whole size up front, so each caller checks the size against its limit first.
std::vector<uint8_t> read_all(const ps2::Source& source) {
    std::vector<uint8_t> bytes(source.size());
    source.read_at(0, bytes);
    return bytes;
}

// The boot executable named by the disc's SYSTEM.CNF.
void load_from_disc(const ps2::Source& file, LoadedProgram& program) {
    ps2::IsoImage image(file, kDiscLimits);
    std::optional<ps2::IsoEntry> cnf_entry = image.find("/SYSTEM.CNF");
    if (!cnf_entry || cnf_entry->size > kSystemCnfMaxBytes)
        throw ps2::FormatError("no usable SYSTEM.CNF in image");
    std::vector<uint8_t> cnf_bytes = read_all(image.open(*cnf_entry));
    SystemCnf cnf = parse_system_cnf(cnf_bytes.data(), cnf_bytes.size());

    std::optional<ps2::IsoEntry> boot = image.find(cnf.boot_path);
    if (!boot)
        throw ps2::FormatError("boot executable not found: " + cnf.boot_path);
    if (boot->size > kElfMaxBytes)
        throw ps2::FormatError("ELF too large");
    program.name = boot->path;
    program.bytes = read_all(image.open(*boot));
}

} // namespace

LoadedProgram load_program(const std::filesystem::path& path) {
    LoadedProgram program;
    {
        ps2::ReadOnlyFile file(path);
        uint8_t magic[4] = {};
        bool is_elf = false;
        if (file.size() >= 4) {
            file.read_at(0, magic);
            is_elf = std::memcmp(magic, "\x7f" "ELF", 4) == 0;
        }
        if (is_elf) {
            if (file.size() > kElfMaxBytes)
                throw ps2::FormatError("ELF too large");
            program.name = path.filename().string();
            program.bytes = read_all(file);
        } else {
            load_from_disc(file, program);
        }
    }  // the input file is closed once the executable is in memory

    program.elf = parse_elf(program.bytes.data(), program.bytes.size());
    const uint32_t entry = program.elf.entry;
    bool found = false;
    for (size_t i = 0; i < program.elf.segments.size(); ++i) {
        // Testing entry >= vaddr first keeps the unsigned difference from wrapping. With vaddr
        // 0x100000 and filesz 0x2000, entry 0x101fff is accepted and 0x102000 is not.
        const ProgramSegment& seg = program.elf.segments[i];
        // filesz, not memsz: the code must be stored bytes. The last match wins.
        if (seg.type == kPtLoad && seg.filesz != 0 && entry >= seg.vaddr && entry - seg.vaddr < seg.filesz) {
            program.entry_segment = i;
            found = true;
        }
    }
    // Without this check, entry_segment's default of 0 would pass for a real match.
    if (!found)
        throw ps2::FormatError("no loadable segment contains the entry point");
    return program;
}
