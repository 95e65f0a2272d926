/*
 * Checks parse_elf in two ways: against what readelf prints for the same fixtures, and on altered
 * copies of one fixture. For the first, readelf() runs the tool and turns its text into numeric
 * fields, which a parameterised test compares one by one with the parsed file. For the second, a
 * Sample holds the fixture's bytes and finds header positions in them, a test overwrites fields
 * there, and parse_error turns the outcome into a string to compare. Positions are computed from
 * the bytes as they stand, so a patch has to look them up before it changes a field they depend
 * on.
 */
#include "ee_recompiler/elf_reader.h"
#include "fileformats/file_layer.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

using namespace tvk_test;

namespace {

// Gives the error text, or "accepted" when parsing succeeds, so both outcomes can be compared as
// strings. An exception of another type passes through and fails the test.
std::string parse_error(const std::vector<uint8_t>& bytes) {
    try {
        parse_elf(bytes.data(), bytes.size());
    } catch (const ps2::FormatError& e) {
        return e.what();
    }
    return "accepted";
}

// Takes digits with or without a 0x prefix and stops at the first character that isn't a hex
// digit, so the rest of a line may follow the number.
uint32_t hex(const std::string& s) { return static_cast<uint32_t>(std::stoul(s, nullptr, 16)); }

// What readelf says of a file, in the reader's own terms.
struct ReadelfView {
    uint32_t entry = 0, flags = 0;
    std::vector<ProgramSegment> segments;
    std::vector<ElfSection> sections;
    uint64_t symbols = 0;
};

// Maps readelf's type names to the numbers stored in the file. An unlisted name throws, so a
// fixture with a new section type stops the test until the table has it.
uint32_t section_type(const std::string& name) {
    static const std::map<std::string, uint32_t> types = {
        {"NULL", 0}, {"PROGBITS", 1}, {"SYMTAB", 2}, {"STRTAB", 3}, {"RELA", 4}, {"NOBITS", 8},
        {"REL", 9}, {"MIPS_REGINFO", 0x70000006}, {"MIPS_ABIFLAGS", 0x7000002a}, {"MIPS_OPTIONS", 0x7000000d}};
    auto it = types.find(name);
    if (it == types.end())
        throw std::runtime_error("unmapped section type " + name);
    return it->second;
}

// Combines the letters into the flag word: "AX" gives 2 | 4 = 6, and an empty string gives 0. An
// unlisted letter throws from at().
uint32_t section_flags(const std::string& letters) {
    static const std::map<char, uint32_t> bits = {{'W', 1},   {'A', 2},    {'X', 4},    {'M', 0x10},
                                                  {'S', 0x20}, {'I', 0x40}, {'L', 0x80}, {'O', 0x100},
                                                  {'G', 0x200}, {'T', 0x400}};
    uint32_t f = 0;
    for (char c : letters)
        f |= bits.at(c);
    return f;
}

ReadelfView readelf(const std::string& path) {
    // The -W option keeps each header on one line, which the line-by-line parsing below relies on.
    std::string out = run(tool("TVK_READELF", "mipsel-linux-gnu-readelf") + " -W -h -l -S -s " + path);
    std::istringstream in(out);
    ReadelfView v;
    std::string line;
    // Remembers which table the current lines belong to, since a row can only be read by the
    // columns of its own table.
    enum { None, Phdrs, Shdrs } mode = None;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string first;
        ls >> first;
        // The header values are taken from the first "0x" on, because hex() can't start at the
        // label in front of them.
        if (line.find("Entry point address:") != std::string::npos)
            v.entry = hex(line.substr(line.find("0x")));
        else if (line.find("  Flags:") == 0)
            v.flags = hex(line.substr(line.find("0x")));
        else if (line.find("Program Headers:") != std::string::npos)
            mode = Phdrs;
        else if (line.find("Section Headers:") != std::string::npos)
            mode = Shdrs;
        else if (line.find("Symbol table '") != std::string::npos) {
            // Skips the nine characters of "contains " to reach the count. The null symbol at
            // index 0 is left out, so "contains 10 entries" adds 9, and several tables add up.
            auto pos = line.find("contains ");
            v.symbols += std::stoul(line.substr(pos + 9)) - 1;
        } else if (mode == Phdrs && (first == "LOAD" || first == "ABIFLAGS" || first == "REGINFO")) {
            // Type Offset VirtAddr PhysAddr FileSiz MemSiz Flg Align
            std::string off, va, pa, fs, ms;
            // The type was already taken into first. The physical address is read only to get past
            // its column.
            ls >> off >> va >> pa >> fs >> ms;
            std::string rest;
            std::getline(ls, rest);
            ProgramSegment s;
            // These are the numeric values of PT_LOAD, PT_MIPS_REGINFO and PT_MIPS_ABIFLAGS. Rows
            // of other types don't get this far.
            s.type = first == "LOAD" ? 1 : first == "REGINFO" ? 0x70000000 : 0x70000003;
            s.offset = hex(off), s.vaddr = hex(va), s.filesz = hex(fs), s.memsz = hex(ms);
            std::istringstream rs(rest);
            std::string tok;
            // Flags are printed with gaps, as in "R E", so they may span several tokens. Reading
            // goes on until the alignment, which starts with 0x; "R E 0x1000" gives 4 | 1 = 5.
            while (rs >> tok && tok.rfind("0x", 0) != 0)
                for (char c : tok)
                    s.flags |= c == 'R' ? 4 : c == 'W' ? 2 : c == 'E' ? 1 : 0;
            v.segments.push_back(s);
        } else if (mode == Shdrs && line.find("  [") == 0 && line.find("Nr]") == std::string::npos) {
            // Parsing starts after the bracket because short indices are padded, as in "[ 1]", and
            // would otherwise split into two tokens.
            std::string rest = line.substr(line.find(']') + 1);
            std::istringstream rs(rest);
            ElfSection s;
            std::string type, addr, off, size, es, flg;
            // The null section has an empty name.
            if (line.find("NULL") != std::string::npos) {
                // With no name printed, the type is the first token. Reading a name here would
                // shift every later column by one.
                rs >> type >> addr >> off >> size >> es;
            } else {
                rs >> s.name >> type >> addr >> off >> size >> es;
                std::string tok;
                // The flags column can be blank, and the next token is then a number from the
                // following column. A leading digit tells the two apart, and flg stays empty in
                // that case.
                rs >> tok;
                if (!tok.empty() && !std::isdigit(static_cast<unsigned char>(tok[0])))
                    flg = tok;
            }
            s.type = section_type(type);
            s.addr = hex(addr), s.offset = hex(off), s.size = hex(size);
            s.flags = section_flags(flg);
            v.sections.push_back(s);
        }
    }
    return v;
}

class ElfAgainstReadelf : public ::testing::TestWithParam<const char*> {};

// The size assertions come before the loops and stop the test on a mismatch, so neither list is
// indexed past its end.
TEST_P(ElfAgainstReadelf, HeadersSegmentsSectionsAndSymbolsAgree) {
    std::string path = fixture(GetParam());
    auto bytes = read_bytes(path);
    ElfFile elf = parse_elf(bytes.data(), bytes.size());
    ReadelfView ref = readelf(path);

    EXPECT_EQ(elf.machine, 8);
    EXPECT_EQ(elf.entry, ref.entry);
    EXPECT_EQ(elf.flags, ref.flags);
    EXPECT_TRUE(elf.r5900);
    ASSERT_EQ(elf.segments.size(), ref.segments.size());
    for (size_t i = 0; i < ref.segments.size(); ++i) {
        SCOPED_TRACE("segment " + std::to_string(i));
        EXPECT_EQ(elf.segments[i].type, ref.segments[i].type);
        EXPECT_EQ(elf.segments[i].offset, ref.segments[i].offset);
        EXPECT_EQ(elf.segments[i].vaddr, ref.segments[i].vaddr);
        EXPECT_EQ(elf.segments[i].filesz, ref.segments[i].filesz);
        EXPECT_EQ(elf.segments[i].memsz, ref.segments[i].memsz);
        EXPECT_EQ(elf.segments[i].flags, ref.segments[i].flags);
    }
    ASSERT_EQ(elf.sections.size(), ref.sections.size());
    for (size_t i = 0; i < ref.sections.size(); ++i) {
        SCOPED_TRACE("section " + std::to_string(i) + " " + ref.sections[i].name);
        EXPECT_EQ(elf.sections[i].name, ref.sections[i].name);
        EXPECT_EQ(elf.sections[i].type, ref.sections[i].type);
        EXPECT_EQ(elf.sections[i].flags, ref.sections[i].flags);
        EXPECT_EQ(elf.sections[i].addr, ref.sections[i].addr);
        EXPECT_EQ(elf.sections[i].offset, ref.sections[i].offset);
        EXPECT_EQ(elf.sections[i].size, ref.sections[i].size);
    }
    EXPECT_EQ(elf.symbol_count, ref.symbols);
    // Equal counts would also hold if both sides had found no symbols, so the count has to be
    // above zero as well.
    EXPECT_GT(elf.symbol_count, 0u);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ElfAgainstReadelf,
                         ::testing::Values("elf_o32_o2.elf", "elf_o32_o0.elf", "elf_n32_o2.elf", "elf_asm.elf"));

// Header field offsets.
constexpr size_t kPhoff = 28, kShoff = 32, kFlags = 36, kPhentsize = 42, kPhnum = 44, kShentsize = 46,
                 kShnum = 48, kShstrndx = 50;

// Each object reads the fixture anew, so patches in one case never reach another.
struct Sample {
    std::vector<uint8_t> bytes = read_bytes(fixture("elf_o32_o2.elf"));
    // Table offset plus index times entry size, both read from the header: with a table at 52 and
    // 32-byte entries, entry 2 starts at 116.
    size_t phdr(unsigned i) const { return get_u32(bytes, kPhoff) + i * get_u16(bytes, kPhentsize); }
    size_t shdr(unsigned i) const { return get_u32(bytes, kShoff) + i * get_u16(bytes, kShentsize); }
    size_t first_load() const {
        // The type is the first word of a program header, and 1 is PT_LOAD.
        for (unsigned i = 0; i < get_u16(bytes, kPhnum); ++i)
            if (get_u32(bytes, phdr(i)) == 1)
                return phdr(i);
        throw std::runtime_error("no PT_LOAD");
    }
    size_t symtab() const {
        // A section header begins with its name offset, so the type is at +4, where 2 marks a
        // symbol table.
        for (unsigned i = 0; i < get_u16(bytes, kShnum); ++i)
            if (get_u32(bytes, shdr(i) + 4) == 2)
                return shdr(i);
        throw std::runtime_error("no symbol table");
    }
};

struct Corruption {
    const char* name;
    std::function<void(Sample&)> patch;
    const char* message;
};

TEST(ElfReader, EveryFailureRowHasItsMessage) {
    // Each patch aims at one check and leaves the others nothing to report, since the message has
    // to match exactly. Several values are just past a limit: 51 of the header's 52 bytes, 31 of a
    // program header's 32, 39 of a section header's 40.
    const std::vector<Corruption> rows = {
        {"truncated header", [](Sample& s) { s.bytes.resize(51); }, "ELF header truncated"},
        {"magic", [](Sample& s) { s.bytes[1] = 'e'; }, "not an ELF file"},
        {"class", [](Sample& s) { s.bytes[4] = 2; }, "not ELF32"},
        {"big-endian", [](Sample& s) { s.bytes[5] = 2; }, "not little-endian ELF"},
        {"machine", [](Sample& s) { put_u16(s.bytes, 18, 3); }, "ELF machine is not MIPS"},
        {"257 program headers", [](Sample& s) { put_u16(s.bytes, kPhnum, 257); }, "too many ELF headers"},
        {"257 sections", [](Sample& s) { put_u16(s.bytes, kShnum, 257); }, "too many ELF headers"},
        {"program header size", [](Sample& s) { put_u16(s.bytes, kPhentsize, 31); }, "bad program header size"},
        {"section header size", [](Sample& s) { put_u16(s.bytes, kShentsize, 39); }, "bad section header size"},
        {"program headers past end",
         [](Sample& s) { put_u32(s.bytes, kPhoff, static_cast<uint32_t>(s.bytes.size()) - 8); },
         "read out of bounds: program headers"},
        {"section headers past end",
         [](Sample& s) { put_u32(s.bytes, kShoff, static_cast<uint32_t>(s.bytes.size()) - 8); },
         "read out of bounds: section headers"},
        {"section headers far away", [](Sample& s) { put_u32(s.bytes, kShoff, 0xfffffff0u); },
         "read out of bounds: section headers"},
        {"segment data past end",
         [](Sample& s) {
             // In a program header +4 is the file offset, +16 the file size and +20 the memory
             // size. The file size is set to end one byte past the file. The memory size is raised
             // with it, or the segment would fail for having less memory than file data.
             size_t p = s.first_load();
             put_u32(s.bytes, p + 16, static_cast<uint32_t>(s.bytes.size()) - get_u32(s.bytes, p + 4) + 1);
             put_u32(s.bytes, p + 20, 0x01000000);
         },
         "read out of bounds: loadable segment data"},
        {"memsz below filesz",
         [](Sample& s) {
             size_t p = s.first_load();
             put_u32(s.bytes, p + 20, get_u32(s.bytes, p + 16) - 1);
         },
         "segment mem_size < file_size"},
        {"segment wraps",
         [](Sample& s) {
             // 0xfffff000 + 0x1001 ends one byte past 4 GiB. A file size of 0 keeps the two size
             // checks out of the way.
             size_t p = s.first_load();
             put_u32(s.bytes, p + 8, 0xfffff000u);
             put_u32(s.bytes, p + 16, 0);
             put_u32(s.bytes, p + 20, 0x1001);
         },
         "segment wraps address space"},
        {"name table outside",
         [](Sample& s) { put_u32(s.bytes, s.shdr(get_u16(s.bytes, kShstrndx)) + 16, 0xffffff00u); },
         "read out of bounds: sub-span"},
        {"symbol table outside", [](Sample& s) { put_u32(s.bytes, s.symtab() + 16, 0xffffff00u); },
         "read out of bounds: symbol table"},
    };
    for (const auto& row : rows) {
        Sample s;
        row.patch(s);
        EXPECT_EQ(parse_error(s.bytes), row.message) << row.name;
    }
}

TEST(ElfReader, AcceptedEdgeCases) {
    {  // A bare 52-byte header with no tables.
        // With a count of zero the program header size isn't checked, so 0 is accepted there. Both
        // table offsets are 52, exactly the end of the file, which is still allowed.
        Sample s;
        s.bytes.resize(52);
        put_u16(s.bytes, kPhnum, 0), put_u16(s.bytes, kShnum, 0), put_u16(s.bytes, kPhentsize, 0);
        put_u32(s.bytes, kPhoff, 52), put_u32(s.bytes, kShoff, 52);
        ElfFile e = parse_elf(s.bytes.data(), s.bytes.size());
        EXPECT_TRUE(e.segments.empty());
        EXPECT_TRUE(e.sections.empty());
        EXPECT_EQ(e.symbol_count, 0u);
        put_u32(s.bytes, kShoff, 53);  // an empty table still may not start past the end
        EXPECT_EQ(parse_error(s.bytes), "read out of bounds: section headers");
    }
    {  // A segment that ends exactly at 4 GiB.
        Sample s;
        // 0xfffff000 + 0x1000 is exactly 2^32, one byte less than the wrapping row above.
        size_t p = s.first_load();
        put_u32(s.bytes, p + 8, 0xfffff000u);
        put_u32(s.bytes, p + 16, 0);
        put_u32(s.bytes, p + 20, 0x1000);
        EXPECT_EQ(parse_error(s.bytes), "accepted");
    }
    {  // Segment data ending exactly at the end of the file.
        Sample s;
        // The same patch as in the failing row but without the extra byte, which fixes the limit
        // from both sides.
        size_t p = s.first_load();
        put_u32(s.bytes, p + 16, static_cast<uint32_t>(s.bytes.size()) - get_u32(s.bytes, p + 4));
        put_u32(s.bytes, p + 20, 0x01000000);
        EXPECT_EQ(parse_error(s.bytes), "accepted");
    }
    {  // A non-loadable header may point anywhere.
        Sample s;
        size_t p = s.first_load();
        // With the type changed from PT_LOAD, the offset 0xfffffff0 is no longer checked against
        // the file's size.
        put_u32(s.bytes, p, 0x70000000u);
        put_u32(s.bytes, p + 4, 0xfffffff0u);
        EXPECT_EQ(parse_error(s.bytes), "accepted");
    }
    {  // No name table: every name is empty.
        Sample s;
        // Valid section indices end at count - 1, so an index equal to the count names no section.
        // Parsing goes on without names instead of failing.
        put_u16(s.bytes, kShstrndx, get_u16(s.bytes, kShnum));
        ElfFile e = parse_elf(s.bytes.data(), s.bytes.size());
        for (const auto& sec : e.sections)
            EXPECT_EQ(sec.name, "");
    }
    {  // Symbol tables: entsize 16 with 160 bytes is 9 symbols; entsize 0 counts nothing, unchecked.
        Sample s;
        size_t t = s.symtab();
        // 160 / 16 is 10 entries, less the null symbol. The offset used further down is refused in
        // the failure rows, where the entry size is intact; here the zero entry size at +36 is
        // what lets it pass.
        put_u32(s.bytes, t + 20, 160);
        EXPECT_EQ(parse_elf(s.bytes.data(), s.bytes.size()).symbol_count, 9u);
        put_u32(s.bytes, t + 36, 0);
        put_u32(s.bytes, t + 16, 0xffffff00u);
        EXPECT_EQ(parse_elf(s.bytes.data(), s.bytes.size()).symbol_count, 0u);
    }
    {  // The R5900 mark is bits 16 to 23 alone.
        Sample s;
        // The byte in bits 16 to 23 is 0x92 here, with the bits around it set to show that they
        // don't count. In the second value that byte is 0x91, and the mark is gone.
        put_u32(s.bytes, kFlags, 0xff92ffffu);
        EXPECT_TRUE(parse_elf(s.bytes.data(), s.bytes.size()).r5900);
        put_u32(s.bytes, kFlags, 0x20911101u);
        EXPECT_FALSE(parse_elf(s.bytes.data(), s.bytes.size()).r5900);
    }
}

} // namespace
