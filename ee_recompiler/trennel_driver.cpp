/*
 * Runs the recompiler from the command line: it loads a disc image or ELF, discovers the functions
 * in the entry segment, lifts them to IR and writes them out as C, with a JSON report and optional
 * IR and memory dumps. trennel_main fills the settings and run_trennel hands the code image and
 * the discovered functions to a ModuleBuild, which collects the module, the counters and the
 * tally. Its start must run before add, because the emitter is created with the full set of
 * entries. The report comes last, built from what was collected.
 */
#include "ee_recompiler/trennel_driver.h"

#include "ee_recompiler/code_image.h"
#include "ee_recompiler/code_variants.h"
#include "ee_recompiler/discovery.h"
#include "ee_recompiler/emit_module.h"
#include "ee_recompiler/ir_text.h"
#include "ee_recompiler/json_writer.h"
#include "ee_recompiler/memory_image.h"
#include "ee_recompiler/part_count.h"
#include "ee_recompiler/number_text.h"
#include "ee_recompiler/program_loader.h"
#include "ee_recompiler/r5900_opcodes.h"
#include "ee_recompiler/translate.h"
#include "fileformats/file_layer.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <set>
#include <span>
#include <string_view>

const char kTrennelUsage[] =
    "usage: trennel <image.iso|program.elf> --out module.c [--select leaf|all] [--func 0xADDR]...\n"
    "                  [--max-insns N] [--ir out.txt] [--report out.json] [--image-out image.bin] [--split N]\n"
    "                  [--no-comments]\n";

// False means the usage text should be shown; the settings may be partly filled by then. When an
// option is repeated the last value wins, except that --func collects addresses.
bool parse_trennel_args(const std::vector<std::string>& args, TrennelSettings& s) {
    if (args.empty())
        return false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Each name here needs its own branch below. The last branch has no test and takes
        // whatever remains as the --split value, so a new name without a branch would be read as a
        // part count.
        static const char* const kValued[] = {"--ir", "--out", "--func", "--report",
                                              "--select", "--image-out", "--max-insns", "--split"};
        bool valued = false;
        for (const char* name : kValued)
            valued = valued || arg == name;
        // An option that lacks its value at the end of the line falls through to the test for a
        // leading dash and is rejected there.
        if (valued && i + 1 < args.size()) {
            // Addresses for --func are read as hexadecimal with or without the 0x prefix, while
            // --max-insns is decimal.
            const std::string& v = args[++i];
            if (arg == "--ir")
                s.ir = v;
            else if (arg == "--out")
                s.out = v;
            else if (arg == "--func")
                s.funcs.insert(static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 16)));
            else if (arg == "--report")
                s.report = v;
            else if (arg == "--select")
                s.select = v;
            else if (arg == "--image-out")
                s.image_out = v;
            else if (arg == "--max-insns")
                s.max_insns = std::strtoull(v.c_str(), nullptr, 10);
            else if (!read_part_count(v, s.split))
                return false;
            continue;
        }
        if (arg == "--no-comments") {
            s.comments = false;
            continue;
        }
        // A lone "-" is refused too, so standard input can't be named as the program.
        if (!arg.empty() && arg[0] == '-')
            return false;
        if (!s.input.empty())
            return false;
        s.input = arg;
    }
    return !s.input.empty() && !s.out.empty() && (s.select == "leaf" || s.select == "all");
}

namespace {

// take_leaves puts a rejected function in exactly one of the last three counts, the first test it
// fails. take_all rejects nothing and leaves them at zero.
struct Counters {
    uint64_t considered = 0, not_leaf = 0, too_large = 0, unsupported = 0;
};

// What went into the module, for the report and the IR text.
struct Emitted {
    std::vector<uint32_t> entries;
    uint64_t ir_instructions = 0;
    std::string ir_text;
};

// A leaf makes no direct, indirect or tail call. The scan over the blocks also rejects functions
// with a block that ends in Stop, which the first test does not cover.
bool is_leaf(const FunctionRecord& f) {
    if (!f.calls.empty() || !f.tail_calls.empty() || f.indirect_calls != 0 || !f.indirect_jumps.empty())
        return false;
    for (const Block& b : f.blocks)
        if (b.end_kind == BlockEnd::TailCall || b.end_kind == BlockEnd::IndirectJump || b.end_kind == BlockEnd::Stop)
            return false;
    return true;
}

// The span only borrows the text, so the string has to outlive its use.
std::span<const uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string build_report(const TrennelSettings& s, const LoadedProgram& program, const DiscoveryResult& found,
                         const Counters& n, const Emitted& emitted,
                         const std::map<std::string, uint64_t>& tally, const CodeVariantDetection& variants) {
    JsonWriter w;
    w.begin_object();
    json_string_member(w, "format", "trennel-report/1");
    json_string_member(w, "executable", program.name);
    json_string_member(w, "entry", hex8(program.elf.entry));
    // A --func list overrides --select, as it does in run_trennel, so the report says "explicit"
    // whatever --select was.
    json_string_member(w, "selection", !s.funcs.empty() ? "explicit" : s.select);
    const uint64_t ir_count = emitted.ir_instructions;
    const std::pair<const char*, uint64_t> numbers[] = {
        {"max_insns", s.max_insns},           {"functions_discovered", found.functions.size()},
        {"functions_considered", n.considered}, {"functions_emitted", emitted.entries.size()},
        {"rejected_not_leaf", n.not_leaf},    {"rejected_too_large", n.too_large},
        {"rejected_unsupported", n.unsupported}, {"ir_instructions_emitted", ir_count},
    };
    for (const auto& [key, value] : numbers) {
        w.key(key);
        w.uint_value(value);
    }
    w.key("code_variants");
    w.begin_array();
    for (const CodeVariant* v : variants.matched) {
        w.begin_object();
        json_string_member(w, "name", v->name);
        w.key("bit");
        w.uint_value(v->bit);
        w.key("words");
        w.uint_value(v->word_count);
        w.end_object();
    }
    w.end_array();
    // Covers each function that was lifted, including those later rejected, so the counts can be
    // non-zero even when all the emitted functions are fully supported. The map keeps the
    // mnemonics sorted, which makes the order stable between runs.
    w.key("unsupported_mnemonics_in_considered");
    w.begin_object();
    for (const auto& [mnemonic, count] : tally) {
        w.key(mnemonic);
        w.uint_value(count);
    }
    w.end_object();
    w.key("emitted");
    w.begin_array();
    for (uint32_t entry : emitted.entries)
        w.string_value(hex8(entry));
    w.end_array();
    w.end_object();
    return w.take_text() + "\n";
}

// Report to standard output: a failed write is an I/O failure, not a success.
void write_stdout(const std::string& text) {
    // fwrite may succeed while the text is still in the buffer, so only the flush shows a failure
    // such as a full disk.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        throw ps2::IoError("write failed: standard output");
}

DiscoveryResult discover(const CodeImage& image, uint32_t entry) {
    DiscoveryOptions options;
    options.follow_code_pointers = true;
    options.scan_data_words = true;
    options.max_walk = 200000;
    options.max_rounds = 256;
    return discover_functions(image, entry, options);
}

// The functions lifted into one module, with what the report says of them.
struct ModuleBuild {
    // The references and the variant_map pointer refer to objects owned by run_trennel, so a build
    // must not outlive them. variant_map may be null.
    const TrennelSettings& s;
    const CodeImage& image;
    const CodeVariantMap* variant_map;
    // Has to be filled in before start, which passes it to the emitter.
    EmitOptions emit;
    Counters n;
    Emitted done;
    std::map<std::string, uint64_t> tally;
    // Empty until start runs; add and the final finish call both use it without checking.
    std::optional<ModuleEmitter> module;

    void start(std::set<uint32_t> entries, uint64_t insns) {
        // A split of 0 means no splitting, which is one part.
        const uint64_t parts = s.split > 0 ? s.split : 1;
        module.emplace(std::move(entries), parts, emit, insns * kBytesPerIrInsn);
    }

    void add(const IrFunction& ir) {
        check_module_function(ir);
        module->add(ir);
        done.entries.push_back(ir.entry);
        done.ir_instructions += ir.insns.size();
        // The text is kept only when --ir asks for it, since it grows with each function.
        if (!s.ir.empty())
            done.ir_text += ir_function_text(ir) + "\n";
    }

    IrFunction lift(const FunctionRecord& record) {
        ++n.considered;
        IrFunction ir = lift_function(record, image, variant_map);
        // The IR lists only the addresses of unsupported instructions, so each word is read again
        // and decoded to find its mnemonic.
        for (uint32_t addr : ir.unsupported) {
            CodeWord w = image.read_word(addr);
            tally[op_info(decode_op(w.word)).mnemonic] += 1;
        }
        return ir;
    }

    // Taking every function, the module's entries are known before the first is
    // lifted: each function's IR goes straight into the module and is dropped.
    void take_all(const DiscoveryResult& found) {
        std::set<uint32_t> entries;
        uint64_t insns = 0;
        for (const auto& [entry, record] : found.functions)
            if (s.funcs.empty() || s.funcs.count(entry)) {
                entries.insert(entry);
                // No IR exists yet, so the size estimate uses machine instructions. take_leaves
                // can count IR entries instead.
                insns += record.insn_count();
            }
        start(std::move(entries), insns);
        // The filter must match the one in the first loop, so that each function added is among
        // the entries given to start. Neither --max-insns nor unsupported instructions keep a
        // function out here.
        for (const auto& [entry, record] : found.functions)
            if (s.funcs.empty() || s.funcs.count(entry))
                add(lift(record));
    }

    // Leaf selection keeps the functions it takes until the last one is decided.
    void take_leaves(const DiscoveryResult& found) {
        std::vector<IrFunction> kept;
        for (const auto& [entry, record] : found.functions) {
            IrFunction ir = lift(record);
            // Each function is lifted before it is judged, so the tally also covers non-leaves.
            // The order of the tests decides the count: a non-leaf above the size limit counts
            // only as not_leaf. A function of exactly max_insns instructions is kept.
            if (!is_leaf(record))
                ++n.not_leaf;
            else if (record.insn_count() > s.max_insns)
                ++n.too_large;
            else if (!ir.unsupported.empty())
                ++n.unsupported;
            else
                kept.push_back(std::move(ir));
        }
        std::set<uint32_t> entries;
        uint64_t insns = 0;
        for (const IrFunction& ir : kept) {
            entries.insert(ir.entry);
            insns += ir.insns.size();
        }
        // Runs even when nothing was kept, so run_trennel has a module to finish.
        start(std::move(entries), insns);
        for (const IrFunction& ir : kept)
            add(ir);
    }
};

// Each part is written straight from the module's pieces, never joined in memory.
void write_parts(const TrennelSettings& s, const EmittedModule& text) {
    // part_ends holds end offsets into bodies, and each part begins where the last one ended. With
    // ends of 100 and 250, part 0 is bytes 0 to 99 and part 1 the next 150.
    size_t begin = 0;
    for (size_t i = 0; i < text.part_ends.size(); ++i) {
        std::filesystem::path path = s.out;
        // With --out module.c and a split of 2 the files are module.0.c and module.1.c. Without a
        // split there is one part and the path is used unchanged.
        if (s.split > 0)
            path.replace_extension("." + std::to_string(i) + ".c");
        ps2::NewFile file(path);
        file.write(bytes_of(text.header));
        file.write(bytes_of(std::string_view(text.bodies).substr(begin, text.part_ends[i] - begin)));
        // The header is repeated in each part, but the table goes only into the first, so that it
        // is defined once.
        if (i == 0)
            file.write(bytes_of(text.table));
        file.close();
        begin = text.part_ends[i];
    }
}

} // namespace

void run_trennel(const TrennelSettings& s) {
    LoadedProgram program = load_program(s.input);
    CodeImage image = CodeImage::of_entry_segment(program);
    DiscoveryResult found = discover(image, program.elf.entry);

    CodeVariantDetection variants = detect_code_variants(image, known_code_variants());
    // Points into variants, which therefore has to stay alive while functions are lifted. Without
    // a map the lifter uses the plain immediates.
    const CodeVariantMap* variant_map = variants.map ? &*variants.map : nullptr;

    // Checked before any lifting or writing, so a mistyped address leaves no output files behind.
    for (uint32_t addr : s.funcs)
        if (!found.functions.count(addr))
            throw std::runtime_error("--func " + hex8(addr) + " is not a discovered function");

    // The initialisers follow the field order of ModuleBuild; a new or moved field has to be
    // matched here.
    ModuleBuild build{s, image, variant_map, {}, {}, {}, {}, {}};
    build.emit.module_name = "ps2_module";
    build.emit.comments = s.comments;
    build.emit.code_variants = variants.bits;
    // Functions named with --func take this path even under --select leaf, so the leaf and size
    // tests do not apply to them.
    if (!s.funcs.empty() || s.select == "all")
        build.take_all(found);
    else
        build.take_leaves(found);
    write_parts(s, build.module->finish());

    if (!s.ir.empty())
        ps2::write_new_file(s.ir, bytes_of(build.done.ir_text));
    if (!s.image_out.empty())
        ps2::write_new_file(s.image_out, build_memory_image(program));

    std::string report = build_report(s, program, found, build.n, build.done, build.tally, variants);
    if (s.report.empty())
        write_stdout(report);
    else
        ps2::write_new_file(s.report, bytes_of(report));
}

// Returns 0 on success, 1 when the run fails and 2 for bad arguments, so scripts can tell the last
// two apart.
int trennel_main(int argc, char** argv) {
    TrennelSettings settings;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!parse_trennel_args(args, settings)) {
        std::fputs(kTrennelUsage, stderr);
        return 2;
    }
    try {
        run_trennel(settings);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trennel: %s\n", e.what());
        return 1;
    }
    return 0;
}
