/*
 * Checks how a PlayStation 2 program gets from a file to readable code words. load_program takes
 * either a bare ELF or a disc image; for a disc, SYSTEM.CNF names the executable to pull out. The
 * result carries the raw bytes, the parsed ELF and the index of the segment holding the entry
 * point, and CodeImage then views that segment without copying it. Failure cases compare exact
 * messages, so rewording an error in the loader breaks rows here. Faulty inputs are mostly made by
 * patching header fields in copies of the demo files.
 */
#include "ee_recompiler/code_image.h"
#include "ee_recompiler/program_loader.h"
#include "ee_recompiler/system_cnf.h"
#include "fileformats/file_layer.h"
#include "fileformats/tests/iso_fixture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

using tvk_test::fixture;
using tvk_test::get_u32;
using tvk_test::put_u32;
using tvk_test::read_bytes;
using tvk_test::write_bytes;

namespace fs = std::filesystem;

namespace {

// p_filesz of the demo's one program header, read from the file itself.
uint32_t demo_filesz() {
    // e_phoff is at offset 28 of an ELF32 header and p_filesz is 16 bytes into the program header.
    // The top byte is cast before its shift because a byte promotes to int, where 0x80 << 24 would
    // reach the sign bit.
    auto b = read_bytes(fixture("demo.elf"));
    uint32_t ph = b[28] | b[29] << 8 | b[30] << 16 | uint32_t(b[31]) << 24;
    return b[ph + 16] | b[ph + 17] << 8 | b[ph + 18] << 16 | uint32_t(b[ph + 19]) << 24;
}


class Loader : public tvk_test::TempDirTest {
protected:

};

// "io: ..." or "format: ..." or "loaded NAME".
std::string outcome(const std::string& path) {
    // The prefix records which exception type was thrown, so a row fails if the message is right
    // but the type is wrong. Exceptions of other types escape and fail the test.
    try {
        LoadedProgram p = load_program(path);
        return "loaded " + p.name;
    } catch (const ps2::IoError& e) {
        return std::string("io: ") + e.what();
    } catch (const ps2::FormatError& e) {
        return std::string("format: ") + e.what();
    }
}

const std::vector<uint8_t>& demo_elf() {
    // Read once and shared by reference. Tests that patch the bytes take a copy with plain auto,
    // which drops the reference.
    static const std::vector<uint8_t> bytes = read_bytes(fixture("demo.elf"));
    return bytes;
}

TEST_F(Loader, DiscAndElfGiveTheSameProgram) {
    for (const char* disc : {"demo.iso", "loader_lower.iso", "loader_cnf4096.iso"}) {
        LoadedProgram p = load_program(fixture(disc));
        // The name is the path on the disc, with a leading slash and without the ";1" version
        // suffix.
        EXPECT_EQ(p.name, "/SLPS_999.01") << disc;
        EXPECT_EQ(p.bytes, demo_elf()) << disc;
        EXPECT_EQ(p.elf.entry, 0x00100000u);
        EXPECT_EQ(p.entry_segment, 0u);
    }
    LoadedProgram sub = load_program(fixture("loader_subdir.iso"));
    EXPECT_EQ(sub.name, "/GAME/MAIN.ELF");
    EXPECT_EQ(sub.bytes, demo_elf());

    LoadedProgram direct = load_program(fixture("demo.elf"));
    // A bare ELF is named by its file name alone, with neither the fixture directory nor the
    // leading slash of a disc path.
    EXPECT_EQ(direct.name, "demo.elf");
    EXPECT_EQ(direct.bytes, demo_elf());
    ASSERT_EQ(direct.elf.segments.size(), 1u);
    EXPECT_EQ(direct.entry().vaddr, 0x000ff000u);
    EXPECT_EQ(direct.entry().filesz, demo_filesz());
    EXPECT_TRUE(direct.elf.r5900);
}

TEST_F(Loader, FailureRows) {
    auto elf64 = demo_elf();
    // Byte 4 is the ELF class, and 2 means 64-bit.
    elf64[4] = 2;
    auto no_entry = demo_elf();
    // Offset 24 is e_entry. The new address lies outside the demo's segment.
    put_u32(no_entry, 24, 0x00200000);
    std::string missing = (dir_ / "missing.iso").string();
    // The file "three" has one byte less than the ELF magic, so it is expected to be handled as a
    // disc image and fail there. foreign.bin must reach past the volume descriptor at 16 * 2048 =
    // 32768; with 200000 bytes it fails on the signature and not on truncation.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {missing, "io: not a regular file: " + missing},
        {dir_.string(), "io: not a regular file: " + dir_.string()},
        {save("three", {0x7F, 'E', 'L'}), "format: volume descriptor area truncated"},
        {save("foreign.bin", std::vector<uint8_t>(200000, 0x41)), "format: missing ISO 9660 signature CD001"},
        {fixture("loader_nocnf.iso"), "format: no usable SYSTEM.CNF in image"},
        {fixture("loader_cnf4097.iso"), "format: no usable SYSTEM.CNF in image"},
        {fixture("loader_cnfdir.iso"), "format: cannot open a directory as a file: /SYSTEM.CNF"},
        {fixture("loader_badcnf.iso"), "format: SYSTEM.CNF line without '='"},
        {fixture("loader_host.iso"), "format: BOOT2 does not point to cdrom0:"},
        {fixture("loader_missing.iso"), "format: boot executable not found: /SLPS_999.01"},
        {fixture("loader_bootdir.iso"), "format: cannot open a directory as a file: /BOOT"},
        {fixture("loader_notelf.iso"), "format: not an ELF file"},
        {save("elf64.elf", elf64), "format: not ELF32"},
        {save("no_entry.elf", no_entry), "format: no loadable segment contains the entry point"},
    };
    for (const auto& [path, want] : rows)
        EXPECT_EQ(outcome(path), want) << path;
}

TEST_F(Loader, ExecutableSizeLimit) {
    std::string exact = save("exact.elf", demo_elf());
    // Growing the file appends zeros, which leaves the ELF headers valid. The limit is inclusive:
    // kElfMaxBytes loads with its padding kept, and one byte more is refused.
    fs::resize_file(exact, kElfMaxBytes);
    LoadedProgram p = load_program(exact);
    EXPECT_EQ(p.bytes.size(), kElfMaxBytes);
    std::string over = save("over.elf", demo_elf());
    fs::resize_file(over, kElfMaxBytes + 1);
    EXPECT_EQ(outcome(over), "format: ELF too large");

    // A disc whose boot file is one byte over; the volume is grown (sparsely) to hold it.
    auto disc = read_bytes(fixture("demo.iso"));
    // In an ISO 9660 directory record the extent's first sector is at +2 and the data length at
    // +10. Both are stored little-endian and then big-endian, so get_u32 reads the first half
    // while put_both32 must update the two together.
    size_t rec = iso_fixture::root_record(disc, "SLPS_999.01;1");
    uint32_t extent = get_u32(disc, rec + 2);
    iso_fixture::put_both32(disc, rec + 10, kElfMaxBytes + 1);
    // Dividing and adding one gives the sectors for kElfMaxBytes + 1 bytes whether or not the
    // limit is a multiple of 2048. With a limit of 4096, 4097 bytes would need 4096 / 2048 + 1 =
    // 3.
    uint32_t sectors = extent + static_cast<uint32_t>(kElfMaxBytes / 2048) + 1;
    // Offset 80 of the primary volume descriptor is the volume size in sectors. It has to grow
    // with the file so that the oversized extent still lies inside the volume and the size limit
    // is what fails.
    iso_fixture::put_both32(disc, iso_fixture::kPvd + 80, sectors);
    std::string big = save("big.iso", disc);
    fs::resize_file(big, uint64_t{sectors} * 2048);
    EXPECT_EQ(outcome(big), "format: ELF too large");
}

// demo.elf with its program headers replaced by `headers`, placed at the end.
std::vector<uint8_t> with_headers(const std::vector<ProgramSegment>& headers) {
    // The segment contents keep their file offsets because the new table goes after them. The
    // entry point also stays at 0x00100000, which the segment tests rely on.
    auto b = demo_elf();
    while (b.size() % 4)
        b.push_back(0);
    // Offset 28 is e_phoff and offset 44 is e_phnum. The offset must be taken after the padding
    // and before the first header is appended.
    put_u32(b, 28, static_cast<uint32_t>(b.size()));
    tvk_test::put_u16(b, 44, static_cast<uint16_t>(headers.size()));
    for (const ProgramSegment& h : headers) {
        size_t at = b.size();
        b.resize(at + 32, 0);
        put_u32(b, at + 0, h.type);
        put_u32(b, at + 4, h.offset);
        put_u32(b, at + 8, h.vaddr);
        // The physical address repeats the virtual one, and the alignment word at +28 stays zero
        // from the resize.
        put_u32(b, at + 12, h.vaddr);
        put_u32(b, at + 16, h.filesz);
        put_u32(b, at + 20, h.memsz);
        put_u32(b, at + 24, h.flags);
    }
    return b;
}

TEST_F(Loader, EntrySegmentChoice) {
    // Fields are type, offset, vaddr, filesz, memsz and flags. This segment spans 0x000ff000 to
    // 0x00100090, so it contains the entry point 0x00100000; the next one begins exactly there.
    const ProgramSegment code{1, 0, 0x000ff000, 0x1090, 0x1090, 5};
    const ProgramSegment later{1, 0x1000, 0x00100000, 0x10, 0x10, 7};
    // Type 4 is a note, not a loadable segment, so it must be passed over although its range
    // covers the entry point.
    const ProgramSegment note{4, 0, 0x000ff000, 0x1090, 0x1090, 4};
    // In memory this reaches from 0x000f0000 to 0x001f0000 and covers the entry point, but there
    // are no file bytes to read code from.
    const ProgramSegment no_file_bytes{1, 0, 0x000f0000, 0, 0x100000, 6};
    // The file bytes end at 0x000ff000 + 0x1000 = 0x00100000, so the entry point is the first
    // address past them, in the zero-filled tail.
    const ProgramSegment tail_only{1, 0, 0x000ff000, 0x1000, 0x2000, 6};
    struct Row {
        std::vector<ProgramSegment> headers;
        std::string want;
    };
    // When two segments qualify, the later one in the table wins, whichever order they come in.
    // The index counts non-loadable headers too: after a note, the code segment is number 1.
    const std::vector<Row> rows = {
        {{code, later}, "1"},
        {{later, code}, "1"},
        {{code, note}, "0"},
        {{note, code, no_file_bytes}, "1"},
        {{no_file_bytes}, "no loadable segment contains the entry point"},
        {{tail_only}, "no loadable segment contains the entry point"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        std::string path = save("seg" + std::to_string(i) + ".elf", with_headers(rows[i].headers));
        std::string got;
        try {
            got = std::to_string(load_program(path).entry_segment);
        } catch (const ps2::FormatError& e) {
            got = e.what();
        }
        EXPECT_EQ(got, rows[i].want) << "row " << i;
    }
}

TEST(CodeImage, ViewsTheEntrySegmentsWholeWords) {
    LoadedProgram p = load_program(fixture("demo.elf"));
    CodeImage code = CodeImage::of_entry_segment(p);
    EXPECT_EQ(code.base, 0x000ff000u);
    // A trailing partial word is cut off, since reads are of four bytes.
    const uint32_t size = demo_filesz() & ~3u;
    EXPECT_EQ(code.size, size);
    // The view points into p.bytes, so p must outlive it and its bytes must not be reallocated.
    EXPECT_EQ(code.data, p.bytes.data());
    const auto& b = p.bytes;
    CodeWord w = code.read_word(0x00100000);
    ASSERT_TRUE(w.found);
    // 0x00100000 - 0x000ff000 = 0x1000, and the segment starts at file offset 0, so the word is at
    // index 0x1000 of the file.
    EXPECT_EQ(w.word, uint32_t{b[0x1000]} | uint32_t{b[0x1001]} << 8 | uint32_t{b[0x1002]} << 16 |
                          uint32_t{b[0x1003]} << 24);
    EXPECT_TRUE(code.read_word(0x000ff000 + size - 4).found);
    // These are one word below the base, a misaligned address, the first address past the end, and
    // two extremes. 0xFFFFFFFC + 4 wraps to 0 and 0 minus the base wraps to a large number, so a
    // bounds check must survive 32-bit overflow.
    for (uint32_t bad : {0x000ff000u - 4, 0x00100002u, 0x000ff000u + size, 0xFFFFFFFCu, 0u})
        EXPECT_FALSE(code.read_word(bad).found) << std::hex << bad;
}

TEST_F(Loader, CodeImageDropsAPartialLastWord) {
    // 0x1092 rounds down to 0x1090, which puts the last readable word at 0x108c.
    std::string path = save("odd.elf", with_headers({{1, 0, 0x000ff000, 0x1092, 0x1092, 5}}));
    LoadedProgram p = load_program(path);
    CodeImage code = CodeImage::of_entry_segment(p);
    EXPECT_EQ(code.size, 0x1090u);
    EXPECT_TRUE(code.read_word(0x000ff000 + 0x108c).found);
    EXPECT_FALSE(code.read_word(0x000ff000 + 0x1090).found);
    // Bytes are combined little-endian: the first one is the least significant.
    const std::vector<uint8_t> words = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    CodeImage raw{0x1000, words.data(), 8};
    EXPECT_EQ(raw.read_word(0x1000).word, 0x44332211u);
    EXPECT_EQ(raw.read_word(0x1004).word, 0x88776655u);
    EXPECT_FALSE(raw.read_word(0x1008).found);
}

std::string cnf_outcome(const std::string& text) {
    try {
        // The length is passed explicitly, so zero bytes inside the text reach the parser.
        SystemCnf cnf = parse_system_cnf(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        return cnf.boot_path;
    } catch (const ps2::FormatError& e) {
        return std::string("error: ") + e.what();
    }
}

TEST(SystemCnfParser, Table) {
    using namespace std::string_literals;
    // This line is 31 bytes long, so 4065 blanks bring it to exactly 4096, the largest size
    // accepted.
    const std::string padded = "BOOT2 = cdrom0:\\SLPS_999.01;1\r\n"s;
    // Keys and the device name ignore case, backslashes become slashes, and the last BOOT2 wins. A
    // line splits at its first '=', which is why A=B survives as a file name. A zero byte ends the
    // text: control characters after it are ignored, those before it are errors. The size check
    // comes first, so 4097 bytes of \x01 report the size. The s suffix keeps the embedded zeros,
    // which a plain literal would lose.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"BOOT2 = cdrom0:\\SLPS_999.01;1\r\nVER = 1.00\r\n", "/SLPS_999.01"},
        {"boot2=CDROM0:\\DIR\\NAME.ELF;1", "/DIR/NAME.ELF"},
        {"BOOT2 = cdrom0:", "/"},
        {"BOOT2 = cdrom0:NAME.ELF", "/NAME.ELF"},
        {"BOOT2 = cdrom0:\\A.ELF;1\nBOOT2 = cdrom0:\\B.ELF;1\n", "/B.ELF"},
        {"BOOT2 = cdrom0:\\A.ELF;1\r\n"s + std::string(100, '\0'), "/A.ELF"},
        {"BOOT2 = cdrom0:\\A.ELF;1\r\n\0\x01\x02"s, "/A.ELF"},
        {"BOOT2 = cdrom0:\\A.ELF;1\r\n\f\0\0"s, "error: control character in SYSTEM.CNF"},
        {"BOOT2 = cdrom0:\\A\x01"s, "error: control character in SYSTEM.CNF"},
        {" \t \r\nBOOT2 = cdrom0:\\A.ELF;1", "/A.ELF"},
        {"BOOT2 = cdrom0:\\A.ELF;1\r\nVER\r\n", "error: SYSTEM.CNF line without '='"},
        {"VER\r\nBOOT2 = cdrom0:\\A.ELF;1\r\n", "error: SYSTEM.CNF line without '='"},
        {"VER = 1.00\r\n", "error: SYSTEM.CNF has no BOOT2 entry"},
        {"BOOT2 =   \r\n", "error: SYSTEM.CNF has no BOOT2 entry"},
        {"", "error: SYSTEM.CNF has no BOOT2 entry"},
        {"BOOT2 = host0:A.ELF", "error: BOOT2 does not point to cdrom0:"},
        {"BOOT2 = cdrom1:\\A.ELF", "error: BOOT2 does not point to cdrom0:"},
        {"BOOT2 = cdrom", "error: BOOT2 does not point to cdrom0:"},
        {"BOOT2 = cdrom0:\\A=B;1\r\n= no key\r\n", "/A=B"},
        {"BOOT2\t=\tcdrom0:\\\xe9\x7f;1 \t", "/\xe9\x7f"},
        {"BOOT2 = cdrom0:\\DIR/SUB\\X", "/DIR/SUB/X"},
        {padded + std::string(4096 - padded.size(), ' '), "/SLPS_999.01"},
        {padded + std::string(4097 - padded.size(), ' '), "error: SYSTEM.CNF too large"},
        {std::string(4097, '\x01'), "error: SYSTEM.CNF too large"},
    };
    for (const auto& [text, want] : rows)
        EXPECT_EQ(cnf_outcome(text), want) << text;
}

TEST(SystemCnfParser, KeysAndValues) {
    // A lone carriage return also ends a line, as after "empty key".
    const std::string text = "BOOT2 = cdrom0:\\SLPS_999.01;1\r\nvmode = NTSC \r\n = empty key\rVER = 1.00\r\n";
    SystemCnf cnf = parse_system_cnf(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // boot2 keeps the value as written, with device and version; the cleaned path is in boot_path.
    // Keys are stored in upper case and an empty key is kept, while values are trimmed but keep
    // their case.
    EXPECT_EQ(cnf.boot2, "cdrom0:\\SLPS_999.01;1");
    EXPECT_EQ(cnf.entries, (std::map<std::string, std::string>{
                               {"", "empty key"}, {"BOOT2", "cdrom0:\\SLPS_999.01;1"}, {"VER", "1.00"}, {"VMODE", "NTSC"}}));
}

}  // namespace
