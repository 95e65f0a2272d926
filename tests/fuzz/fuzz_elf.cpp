// Executables: the ELF reader over the bytes, then the program loader over the
// same bytes as a file, which also picks the segment holding the entry point.
#include "ee_recompiler/elf_reader.h"
#include "ee_recompiler/program_loader.h"
#include "fileformats/file_layer.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        ElfFile elf = parse_elf(data, size);
        for (const ProgramSegment& s : elf.segments) {
            FUZZ_CHECK(uint64_t(s.offset) + s.filesz <= size || s.type != kPtLoad);
        }
    } catch (const ps2::FormatError&) {
        return 0;
    }
    static const std::string path = fuzz_temp_path("program.elf");
    fuzz_write_file(path, data, size);
    try {
        LoadedProgram p = load_program(path);
        const ProgramSegment& seg = p.entry();
        FUZZ_CHECK(p.elf.entry >= seg.vaddr && p.elf.entry - seg.vaddr < seg.filesz);
    } catch (const ps2::FormatError&) {
    } catch (const ps2::IoError&) {
    }
    return 0;
}
