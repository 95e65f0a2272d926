/*
 * Turns a command line into C text for a list of VU1 microprograms. The images come either from
 * raw code files or from the loadable segments of a program, and both ways fill the same vector of
 * MicroImage, which is complete and checked before the first output file is created. Emission then
 * fills the statistics that the report prints, so it has to run before the report is built.
 * Problems travel as exceptions up to quorrel_main, which turns them into a message and an exit
 * status.
 */
#include "vu1_recompiler/quorrel_driver.h"

#include "ee_recompiler/json_writer.h"
#include "ee_recompiler/part_count.h"
#include "ee_recompiler/program_loader.h"
#include "fileformats/file_layer.h"
#include "vu1_recompiler/vu1_discovery.h"
#include "vu1_recompiler/vu_codegen.h"
#include "vu1_recompiler/vu_disasm.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <set>
#include <span>

const char kQuorrelUsage[] =
    "usage: quorrel <image.iso|program.elf> --out vu1.c [--report out.json] [--list out.txt] [--split N]\n"
    "       quorrel --raw <name>:<micro-address>:<code.bin>... --out vu1.c [...]\n";

// Fills s as it goes, so after false s may hold part of the command line. A repeated --raw adds an
// image, while a repeat of another option replaces the earlier value.
bool parse_quorrel_args(const std::vector<std::string>& args, QuorrelSettings& s) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty argument would otherwise be stored as an input that still counts as absent.
        if (arg.empty())
            return false;
        // The word after one of these is taken as its value whatever it looks like, even with a
        // leading dash. An option that ends the line has no value, so it falls through to the dash
        // test and is refused.
        const bool valued = arg == "--out" || arg == "--raw" || arg == "--list" || arg == "--split" || arg == "--report";
        if (valued && i + 1 < args.size()) {
            const std::string& value = args[++i];
            if (arg == "--out")
                s.out = value;
            else if (arg == "--raw")
                s.raw.push_back(value);
            else if (arg == "--list")
                s.list = value;
            else if (arg == "--report")
                s.report = value;
            else if (!read_part_count(value, s.split))
                return false;
            continue;
        }
        if (arg[0] == '-' || !s.input.empty())
            return false;
        s.input = arg;
    }
    // Exactly one source of images: the two empty() results differ only when one of input and raw
    // is given and the other is not.
    return !s.out.empty() && (s.input.empty() != s.raw.empty());
}

// "prog:0x100:code.bin" has its colons at 4 and 10, which gives "prog", 256 and "code.bin". Later
// colons stay in the path. An empty name passes here and is refused by check_raw_name. The outputs
// are written only once both colons are found.
bool split_raw_arg(const std::string& raw_arg, std::string& name, uint32_t& micro_address, std::string& path) {
    const size_t first = raw_arg.find(':');
    if (raw_arg.empty() || first == std::string::npos || first + 1 == raw_arg.size())
        return false;
    const size_t second = raw_arg.find(':', first + 1);
    if (second == std::string::npos)
        return false;
    name = raw_arg.substr(0, first);
    const std::string address = raw_arg.substr(first + 1, second - first - 1);
    // Base 0 lets the prefix choose: 0x is hexadecimal, a leading 0 octal, anything else decimal.
    micro_address = static_cast<uint32_t>(std::strtoul(address.c_str(), nullptr, 0));
    path = raw_arg.substr(second + 1);
    return true;
}

MicroImage read_raw_image(const std::string& name, uint32_t micro_address, const std::string& path) {
    ps2::ReadOnlyFile file(path);
    const uint64_t size = file.size();
    // Checked before reading, so a huge file is never loaded.
    if (size > 0x4000)
        throw ps2::FormatError("raw image " + name + ": larger than micro memory");
    MicroImage image;
    image.name = name;
    image.micro_address = micro_address;
    // The vector passed to read_at is what tells it how much to read, so it gets its size first.
    image.code.resize(size);
    file.read_at(0, image.code);
    // Instruction pairs take 8 bytes, so size and address must both be multiples of 8. The sum is
    // taken in 64 bits, so a large address cannot wrap round to a small one. A full 0x4000 bytes
    // fit at address 0 but not at 8, where they would end at 0x4008.
    if (size == 0 || size % 8 != 0 || micro_address % 8 != 0 || uint64_t(micro_address) + size > 0x4000)
        throw ps2::FormatError("raw image " + name + ": size or address not valid");
    return image;
}

// Members come out in the order of the calls below, and the tests compare the whole text, so
// moving one changes the expected output.
std::string quorrel_report(const std::string& source, const VuStats& stats) {
    JsonWriter w;
    w.begin_object();
    json_string_member(w, "source", source);
    const std::pair<const char*, uint64_t> numbers[] = {
        {"images", stats.images},
        {"instructions", stats.instructions},
        {"rejected_instructions", stats.rejected_instructions},
        {"estimated_stall_cycles", stats.estimated_stall_cycles},
    };
    for (const auto& [key, value] : numbers) {
        w.key(key);
        w.uint_value(value);
    }
    w.key("rejected");
    w.begin_object();
    for (const auto& [reason, count] : stats.rejected) {
        w.key(reason);
        w.uint_value(count);
    }
    w.end_object();
    w.key("rejected_sites");
    w.begin_array();
    for (const std::string& site : stats.rejected_sites)
        w.string_value(site);
    w.end_array();
    w.key("mnemonics");
    w.begin_object();
    for (const auto& [mnemonic, count] : stats.mnemonics) {
        w.key(mnemonic);
        w.uint_value(count);
    }
    w.end_object();
    w.end_object();
    return w.take_text() + "\n";
}

namespace {

// The name of a raw image becomes a C function's name, so nothing else may pass
// into the generated text.
bool is_c_identifier(const std::string& name) {
    // The cast matters because the <cctype> functions are undefined for negative values, which a
    // plain char may hold.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])))
        return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

// Searching backwards from position 0 can match only there, so the rest of the string is not
// scanned.
bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool ends_with(const std::string& s, const std::string& suffix) {
    // The length test comes first because the subtraction is unsigned and would wrap for a short
    // s.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A name the generated C or its header already gives a meaning: C keywords, the
// runtime's names, and what the standard headers that the runtime header
// includes declare or reserve (stddef.h, stdint.h, string.h).
bool reserved_in_c(const std::string& name) {
    static const char* const kWords[] = {
        "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum", "extern",
        "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict", "return", "short", "signed",
        "sizeof", "static", "struct", "switch", "typedef", "union", "unsigned", "void", "volatile", "while",
        "NULL", "offsetof", "SIZE_MAX", "PTRDIFF_MIN", "PTRDIFF_MAX", "SIG_ATOMIC_MIN", "SIG_ATOMIC_MAX",
        "WCHAR_MIN", "WCHAR_MAX", "WINT_MIN", "WINT_MAX"};
    for (const char* w : kWords)
        if (name == w)
            return true;
    // Catches "_Bool" and "size_t" without listing them. "mesh_t1" passes, since _t must be at the
    // end.
    if (name[0] == '_' || ends_with(name, "_t"))
        return true;
    // The ps2 prefix is refused in either case, which covers ps2_vu1_images, Ps2Vu and PS2_EXPORT
    // alike.
    std::string lower = name;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (starts_with(lower, "ps2"))
        return true;
    // A lower-case letter must follow the prefix: "strlen" is refused, "str" alone is not.
    for (const char* p : {"str", "mem", "wcs"})
        if (starts_with(name, p) && name.size() > 3 && std::islower(static_cast<unsigned char>(name[3])))
            return true;
    // Both ends must match, so UINT32_MAX is refused and INTRO is free.
    if (starts_with(name, "INT") || starts_with(name, "UINT"))
        for (const char* e : {"_MAX", "_MIN", "_C"})
            if (ends_with(name, e))
                return true;
    return false;
}

// Each image gives the C text two file-scope names: its function and
// "<name>_code", its code array.
void check_raw_name(const std::string& name, const std::vector<MicroImage>& taken) {
    if (!is_c_identifier(name))
        throw ps2::FormatError("raw image name is not a C identifier: " + name);
    if (reserved_in_c(name) || reserved_in_c(name + "_code"))
        throw ps2::FormatError("raw image " + name + ": name reserved in the generated C");
    // With "a_code" taken, "a" is refused because its array would be a_code too; the last test
    // catches the opposite order.
    for (const MicroImage& m : taken)
        if (m.name == name || m.name == name + "_code" || m.name + "_code" == name)
            throw ps2::FormatError("raw image " + name + ": name clashes with raw image " + m.name);
}

// Signals a malformed --raw value: the usage text and status 2.
struct BadRawArg {};

// The span only points into text. A temporary may be passed straight to a call, as it lives until
// that call returns.
std::span<const uint8_t> bytes_of(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

void write_stdout(const std::string& text) {
    // Output is buffered, so a failed write may show only at the flush.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        throw ps2::IoError("write failed: standard output");
}

void run_quorrel(const QuorrelSettings& s) {
    std::vector<MicroImage> images;
    std::string source = "raw";
    if (s.input.empty()) {
        // One value after the other, so the first problem on the command line
        // is the one reported.
        for (const std::string& raw_arg : s.raw) {
            std::string name, path;
            uint32_t address = 0;
            if (!split_raw_arg(raw_arg, name, address, path))
                throw BadRawArg{};
            // Runs before the file is opened, so a bad name is reported even when the file is
            // missing.
            check_raw_name(name, images);
            images.push_back(read_raw_image(name, address, path));
        }
    } else {
        LoadedProgram program = load_program(s.input);
        source = program.name;
        // Segments that share addresses can give two images one name, and so
        // one C function name twice: the later one is skipped.
        std::set<std::string> names;
        for (const ProgramSegment& seg : program.elf.segments) {
            if (seg.type != kPtLoad || seg.filesz == 0)
                continue;
            // Written as a subtraction so that offset plus size cannot overflow; the first test
            // keeps it from going below zero. With 1000 bytes and offset 900, a size of 101
            // exceeds the 100 left.
            if (seg.offset > program.bytes.size() || program.bytes.size() - seg.offset < seg.filesz)
                throw ps2::FormatError("segment outside the file");
            std::vector<MicroImage> found = find_vu1_images(program.bytes.data() + seg.offset, seg.filesz, seg.vaddr);
            for (MicroImage& m : found) {
                // The first segment in file order wins. The notice does not change the exit
                // status.
                if (!names.insert(m.name).second) {
                    std::fprintf(stderr, "quorrel: image %s skipped: an earlier loadable segment holds its address\n",
                                 m.name.c_str());
                    continue;
                }
                images.push_back(std::move(m));
            }
        }
    }

    VuStats stats;
    if (s.split > 0) {
        std::vector<std::string> parts = emit_module_parts(images, s.split, stats);
        for (size_t j = 0; j < parts.size(); ++j) {
            std::filesystem::path path = s.out;
            // "out/vu1.c" becomes "out/vu1.0.c", "out/vu1.1.c" and so on.
            path.replace_extension("." + std::to_string(j) + ".c");
            ps2::write_new_file(path, bytes_of(parts[j]));
        }
    } else {
        // The text is complete before the file is created, so an exception during emission leaves
        // no file.
        ps2::write_new_file(s.out, bytes_of(emit_module(images, stats)));
    }
    if (!s.list.empty())
        ps2::write_new_file(s.list, bytes_of(listing_text(images)));
    const std::string report = quorrel_report(source, stats);
    if (s.report.empty())
        write_stdout(report);
    else
        ps2::write_new_file(s.report, bytes_of(report));
}

} // namespace

int quorrel_main(int argc, char** argv) {
    QuorrelSettings settings;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!parse_quorrel_args(args, settings)) {
        std::fputs(kQuorrelUsage, stderr);
        return 2;
    }
    try {
        run_quorrel(settings);
    } catch (const BadRawArg&) {
        // BadRawArg is no std::exception, so it needs its own handler to end with status 2 instead
        // of 1.
        std::fputs(kQuorrelUsage, stderr);
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorrel: %s\n", e.what());
        return 1;
    }
    return 0;
}
