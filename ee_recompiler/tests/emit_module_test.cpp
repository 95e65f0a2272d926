/*
 * Pins down the C text made from IR, first for single functions, then for whole modules, and at
 * the end compiles and links that text. function_text collects the used labels and runs the idle
 * analysis before it calls emit_function, because the context takes both results. Module tests
 * reuse its output as the expected body, so the golden strings for single functions carry the
 * exact formatting. ModuleEmitter, fed in ascending entry order, must give the same text as
 * emit_c_parts. The last test runs cc, nm and awk and includes the source tree.
 */
#include "ee_recompiler/emit_analysis.h"
#include "ee_recompiler/emit_module.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr uint32_t kNopWord = 0x00000000;   // sll $zero,$zero,0
constexpr uint32_t kJrRaWord = 0x03e00008;  // jr $ra

IrInsn label(IrLabel l) {
    IrInsn i;
    i.op = IrOp::Label;
    i.label = l;
    return i;
}
// op decides the C statement and word feeds the disassembly comment, independently of each other.
// Tests that switch comments off can therefore give a Jump the word of a nop.
IrInsn from_guest(IrOp op, uint32_t addr, uint32_t word) {
    IrInsn i;
    i.op = op;
    i.guest_addr = addr;
    i.guest_word = word;
    return i;
}

// entry: nop ; jr ra ; (delay) nop -> Nop, Nop, Return
IrFunction small(uint32_t entry) {
    // The delay slot at entry + 8 is placed ahead of the jump at entry + 4, since its effect must
    // happen before control leaves. Three distinct guest addresses result, which is the 3u
    // expected in PS2_BLOCK.
    IrFunction f;
    f.entry = entry;
    f.insns = {label(guest_label(entry)), from_guest(IrOp::Nop, entry, kNopWord),
               from_guest(IrOp::Nop, entry + 8, kNopWord), from_guest(IrOp::Return, entry + 4, kJrRaWord)};
    return f;
}

std::string function_text(const IrFunction& f, bool comments = true) {
    // Only the function's own entry is listed, which is enough for bodies without calls. The set
    // and the options are declared ahead of the context, so they live until emit_function has
    // returned.
    std::set<uint32_t> entries{f.entry};
    EmitOptions options;
    options.comments = comments;
    EmitContext context{f, entries, options, collect_used_labels(f), analyze_function(f)};
    return emit_function(context);
}

// Module tests compare with this text in full, so blank lines and spaces count. A change to the
// emitted prelude has to be repeated here.
const char kPrelude[] =
    "\n \n#include \"runtime/ps2_runtime.h\"\n\n"
    "/* tables found by the game host in a shared library (DEC-063) */\n"
    "#ifndef PS2_EXPORT\n#if defined(_WIN32)\n#define PS2_EXPORT __declspec(dllexport)\n"
    "#elif defined(__GNUC__) || defined(__clang__)\n"
    "#define PS2_EXPORT __attribute__((visibility(\"default\")))\n#else\n#define PS2_EXPORT\n#endif\n#endif\n\n";

TEST(EmitFunction, SmallFunctionGolden) {
    // No L_00100000 label is expected, as nothing jumps to the entry. The comments follow IR
    // order, so address 00100008 is printed before 00100004.
    EXPECT_EQ(function_text(small(0x00100000)),
              "void f_00100000(Ps2Ctx* c) {\n"
              "    PS2_BLOCK(c, 0x00100000u, 3u);\n"
              "    /* 00100000  sll     $zero, $zero, 0 */\n"
              "    /* no native effect */\n"
              "    /* 00100008  sll     $zero, $zero, 0 */\n"
              "    /* no native effect */\n"
              "    /* 00100004  jr      $ra */\n"
              "    return;\n"
              "}\n");
    // Switching comments off drops the disassembly lines only; the notes that stand in for a Nop's
    // statement remain.
    EXPECT_EQ(function_text(small(0x00100000), false),
              "void f_00100000(Ps2Ctx* c) {\n"
              "    PS2_BLOCK(c, 0x00100000u, 3u);\n"
              "    /* no native effect */\n"
              "    /* no native effect */\n"
              "    return;\n"
              "}\n");
}

TEST(EmitFunction, TemporariesTwelveToALine) {
    IrFunction f = small(0x1000);
    // The body uses no temporaries, so the declarations come from this count alone.
    f.temps = 5;
    EXPECT_NE(function_text(f, false).find("{\n    uint64_t t0 = 0, t1 = 0, t2 = 0, t3 = 0, t4 = 0;\n    PS2_BLOCK"),
              std::string::npos);
    // One more than a full line: t0 to t11 fill the first declaration and t12 opens a second.
    f.temps = 13;
    EXPECT_NE(function_text(f, false).find(
                  "    uint64_t t0 = 0, t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0, t6 = 0, t7 = 0, t8 = 0, t9 = 0, "
                  "t10 = 0, t11 = 0;\n    uint64_t t12 = 0;\n    PS2_BLOCK"),
              std::string::npos);
}

TEST(EmitFunction, LabelsAndBlockCounts) {
    // A guest block with a synthetic label inside; the same guest address shows up
    // on both sides of it and counts once. The second guest block spins on itself,
    // which makes it an idle loop entered by falling through.
    IrFunction f;
    f.entry = 0x2000;
    IrInsn jump = from_guest(IrOp::Jump, 0x2004, kNopWord);
    jump.label = synthetic_label(0);
    IrInsn back = from_guest(IrOp::Jump, 0x2010, kNopWord);
    back.label = guest_label(0x2010);
    // The first guest block has four instructions, at 0x2000, 0x2004, 0x2000 and 0x2008, so its
    // PS2_BLOCK count is 3.
    f.insns = {label(guest_label(0x2000)),
               from_guest(IrOp::Nop, 0x2000, kNopWord),
               jump,
               label(synthetic_label(0)),
               from_guest(IrOp::Nop, 0x2000, kNopWord),
               label(synthetic_label(1)),
               from_guest(IrOp::Nop, 0x2008, kNopWord),
               label(guest_label(0x2010)),
               back};
    f.synth_labels = 2;
    std::string text = function_text(f, false);
    // S_1 is missing because nothing jumps to it. S_0 is followed by an empty statement, which
    // gives the C label a statement to attach to. PS2_IDLE_ENTER stands before L_00002010, so
    // falling in runs it once and the goto of the back edge skips it.
    EXPECT_EQ(text,
              "void f_00002000(Ps2Ctx* c) {\n"
              "    PS2_BLOCK(c, 0x00002000u, 3u);\n"
              "    /* no native effect */\n"
              "    goto S_0;\n"
              "S_0:\n"
              "    ;\n"
              "    /* no native effect */\n"
              "    /* no native effect */\n"
              "    PS2_IDLE_ENTER(c);\n"
              "L_00002010:\n"
              "    PS2_BLOCK(c, 0x00002010u, 1u);\n"
              "    { PS2_IDLE(c, 0x00002010u); goto L_00002010; }\n"
              "}\n");
}

TEST(EmitFunction, OneCommentPerGuestInstruction) {
    IrFunction f = small(0x3000);
    // The added Nop shares address 0x3000 with the one before it, so four instructions still cover
    // three guest addresses.
    f.insns.insert(f.insns.begin() + 2, from_guest(IrOp::Nop, 0x3000, kNopWord));
    std::string text = function_text(f);
    // First and last match at the same place means the comment is printed once.
    EXPECT_EQ(text.find("/* 00003000  sll"), text.rfind("/* 00003000  sll"));
    EXPECT_NE(text.find("PS2_BLOCK(c, 0x00003000u, 3u)"), std::string::npos);
    EXPECT_EQ(comment_safe("a */ b */"), "a * / b * /");
    EXPECT_EQ(comment_safe("*/*/"), "* /* /");
}

TEST(EmitFunction, IdleEntryLines) {
    // head: t0 = load [r4]; branch t0 head exit; exit: return
    IrFunction f;
    f.entry = 0x4000;
    f.temps = 1;
    IrInsn load = from_guest(IrOp::Load, 0x4000, 0x8c820000);
    load.dst = ir_temp(0);
    load.a = ir_gpr(4);
    load.size = 4;
    load.is_signed = 1;
    IrInsn br = from_guest(IrOp::Branch, 0x4004, 0x1440fffe);
    br.a = ir_temp(0);
    br.label = guest_label(0x4000);
    br.label2 = guest_label(0x400c);
    f.insns = {label(guest_label(0x4000)), load, br, label(guest_label(0x400c)),
               from_guest(IrOp::Return, 0x400c, kJrRaWord)};
    std::string text = function_text(f, false);
    // A match at position 0 ties this to the beginning of the text. The header is the first label,
    // so the enter line goes between the temporaries and the label, where the branch back to
    // L_00004000 does not run it again.
    EXPECT_EQ(text.find("void f_00004000(Ps2Ctx* c) {\n    uint64_t t0 = 0;\n    PS2_IDLE_ENTER(c);\nL_00004000:\n"), 0u)
        << text;
    EXPECT_NE(text.find("{ PS2_IDLE(c, 0x00004000u); goto L_00004000; }"), std::string::npos) << text;
}

TEST(EmitModule, EmptyModule) {
    EmitOptions options;
    // The {0, 0} row keeps the array from being empty, which C11 does not allow; the count of 0
    // leaves it out.
    const std::string table =
        "PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {\n    {0, 0},\n};\n"
        "PS2_EXPORT const size_t ps2_module_function_count = 0;\n"
        "PS2_EXPORT const uint32_t ps2_module_code_variants = 0x0u;\n";
    EXPECT_EQ(emit_c({}, options), std::string(kPrelude) + "\n" + table);
    // The tables go into the first part only, so linking the parts together defines each of them
    // once.
    auto parts = emit_c_parts({}, 3, options);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0], std::string(kPrelude) + "\n" + table);
    EXPECT_EQ(parts[1], std::string(kPrelude) + "\n");
    EXPECT_EQ(parts[2], std::string(kPrelude) + "\n");
}

TEST(EmitModule, OneFunctionAndOrder) {
    EmitOptions options;
    // The expected body comes from function_text with comments on, so this also relies on default
    // EmitOptions having them on.
    std::string one = emit_c({small(0x00100000)}, options);
    EXPECT_EQ(one, std::string(kPrelude) + "void f_00100000(Ps2Ctx* c);\n\n" + function_text(small(0x00100000)) +
                       "\n"
                       "PS2_EXPORT const Ps2FuncEntry ps2_module_functions[] = {\n"
                       "    {0x00100000u, f_00100000},\n};\n"
                       "PS2_EXPORT const size_t ps2_module_function_count = 1;\n"
                       "PS2_EXPORT const uint32_t ps2_module_code_variants = 0x0u;\n");

    // Passed in descending order, the functions must come out ascending in the prototypes, the
    // definitions and the table.
    std::string two = emit_c({small(0x3000), small(0x2000)}, options);
    EXPECT_LT(two.find("void f_00002000(Ps2Ctx* c);"), two.find("void f_00003000(Ps2Ctx* c);"));
    EXPECT_LT(two.find("void f_00002000(Ps2Ctx* c) {"), two.find("void f_00003000(Ps2Ctx* c) {"));
    EXPECT_LT(two.find("{0x00002000u, f_00002000}"), two.find("{0x00003000u, f_00003000}"));
}

TEST(EmitModule, CodeVariantLine) {
    // The value is printed without leading zeros, unlike the eight-digit guest addresses.
    for (auto [bits, text] : {std::pair<uint32_t, const char*>{0, "0x0u"}, {1, "0x1u"}, {0x80000000u, "0x80000000u"}}) {
        EmitOptions options;
        options.code_variants = bits;
        EXPECT_NE(emit_c({}, options).find(std::string("ps2_module_code_variants = ") + text + ";\n"), std::string::npos);
    }
}

TEST(EmitModule, PartsAreBalancedAndIncreasing) {
    EmitOptions options;
    auto parts = emit_c_parts({small(0x1000), small(0x2000), small(0x3000)}, 3, options);
    ASSERT_EQ(parts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        char def[40];
        // Entries are 0x1000, 0x2000 and 0x3000, so part i should define the function at 0x1000 *
        // (i + 1) and no other. The text takes 28 characters and its terminator, which fits the
        // buffer.
        std::snprintf(def, sizeof def, "void f_%08x(Ps2Ctx* c) {", 0x1000 * (i + 1));
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(parts[j].find(def) != std::string::npos, i == j) << i << " in part " << j;
        // Every part declares every function.
        EXPECT_NE(parts[i].find("void f_00002000(Ps2Ctx* c);"), std::string::npos);
    }
    EXPECT_NE(parts[0].find("ps2_module_functions[]"), std::string::npos);
    EXPECT_EQ(parts[1].find("ps2_module_functions[]"), std::string::npos);

    auto eight = emit_c_parts({small(0x1000), small(0x2000)}, 8, options);
    // With eight parts for two functions some parts have no body. The searched text matches
    // definitions only, since a prototype ends in a semicolon.
    int with_function = 0;
    for (const auto& p : eight)
        with_function += p.find(") {\n") != std::string::npos;
    EXPECT_LE(with_function, 2);
    EXPECT_NE(eight[0].rfind("_code_variants = 0x0u;\n"), std::string::npos);
    // The distance from the last match to the end equals the length of the match, so nothing
    // follows the tables in the first part.
    EXPECT_EQ(eight[0].size() - eight[0].rfind("_code_variants = 0x0u;\n"), std::string("_code_variants = 0x0u;\n").size());
}

// Turns the outcome into a string, so a call that does not throw fails the comparison with a
// readable "no error".
std::string error_of(const std::vector<IrFunction>& functions, uint64_t parts = 1) {
    try {
        emit_c_parts(functions, parts, EmitOptions{});
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

TEST(EmitModule, Errors) {
    EXPECT_EQ(error_of({}, 0), "emit_c_parts: parts must be at least 1");
    EXPECT_THROW(emit_c_parts({}, 0, EmitOptions{}), std::invalid_argument);
    // The two equal entries are not neighbours in the input, so comparing adjacent arguments would
    // not find them.
    EXPECT_EQ(error_of({small(0x2000), small(0x1000), small(0x2000)}), "duplicate function 00002000");

    IrFunction bad = small(0x5000);
    bad.insns.pop_back();  // no terminator at the end
    IrFunction bad2 = small(0x4000);
    bad2.insns.pop_back();
    // Both functions are invalid, and the one reported is 0x5000, the first in the input, although
    // 0x4000 is lower. Validity errors thus follow input order, not entry order.
    std::string msg = error_of({bad, bad2});
    EXPECT_EQ(msg.rfind("IR of 00005000 is invalid: ", 0), 0u) << msg;
    IrFunction dup_bad = small(0x2000);
    dup_bad.insns.pop_back();
    // Two problems are present here, a repeated entry and a body without its Return. The invalid
    // IR is reported ahead of the duplicate.
    EXPECT_EQ(error_of({small(0x2000), dup_bad}).rfind("IR of 00002000 is invalid: ", 0), 0u);
}

// Functions added one at a time make the module emit_c_parts makes: a call to
// an entry added later is already direct. An entry out of order is refused.
TEST(EmitModule, OneFunctionAtATime) {
    IrFunction caller = small(0x1000);
    IrInsn call = from_guest(IrOp::Call, 0x1000, 0x0c000c00);
    call.imm = 0x3000;
    caller.insns.insert(caller.insns.begin() + 1, call);
    const std::vector<IrFunction> functions{caller, small(0x2000), small(0x3000)};
    EmitOptions options;
    for (uint64_t parts : {1u, 2u, 5u}) {
        // The emitter gets the full entry list before any body. Five parts are more than the three
        // functions, and part_ends must still hold one offset for each part.
        ModuleEmitter emitter({0x1000, 0x2000, 0x3000}, parts, options, 0);
        for (const IrFunction& f : functions)
            emitter.add(f);
        EmittedModule m = emitter.finish();
        ASSERT_EQ(m.part_ends.size(), parts);
        std::vector<std::string> joined;
        size_t begin = 0;
        for (uint64_t p = 0; p < parts; ++p) {
            // part_ends holds end offsets into the one bodies string, so a part is the slice from
            // the previous end to its own. The header is repeated in each part and the table is
            // added to part 0 alone.
            joined.push_back(m.header + m.bodies.substr(begin, m.part_ends[p] - begin) + (p == 0 ? m.table : ""));
            begin = m.part_ends[p];
        }
        // The last end must reach the end of bodies, or some function text would belong to no
        // part.
        EXPECT_EQ(begin, m.bodies.size());
        EXPECT_EQ(joined, emit_c_parts(functions, parts, options)) << parts;
    }
    EXPECT_NE(emit_c(functions, options).find("    f_00003000(c);\n"), std::string::npos);

    ModuleEmitter emitter({0x1000, 0x2000}, 1, options, 0);
    // Once 0x2000 has been added, a lower entry and the same entry again are both refused, even
    // though 0x1000 is in the list and was never added.
    emitter.add(small(0x2000));
    EXPECT_THROW(emitter.add(small(0x1000)), std::logic_error);
    EXPECT_THROW(emitter.add(small(0x2000)), std::logic_error);
    EXPECT_THROW(ModuleEmitter({}, 0, options, 0), std::invalid_argument);
}

} // namespace

#include "tests/support/test_support.h"

#include <filesystem>

namespace {

// The parts compile with the launcher's flags, link into a shared library, and
// export exactly the three tables.
TEST(EmitModule, PartsBuildAGameLibrary) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time apart. An old directory under
    // the same name is removed first, so stale objects cannot mix in.
    fs::path dir = fs::temp_directory_path() / ("tvk_emit_module_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);

    IrFunction caller = small(0x1000);
    IrInsn call = from_guest(IrOp::Call, 0x1000, 0x0c000800);
    call.imm = 0x2000;
    IrInsn far = from_guest(IrOp::Call, 0x1000, 0x0c000800);
    far.imm = 0x9000;  // not in the module: dispatched
    // Both calls go in after the entry label, so the caller has one direct call to f_00002000,
    // which may be in another part, and one to an address with no function here.
    caller.insns.insert(caller.insns.begin() + 1, call);
    caller.insns.insert(caller.insns.begin() + 2, far);
    EmitOptions options;
    options.code_variants = 1;
    // Eight parts for three functions also makes the compiler take parts that hold no function
    // body.
    auto parts = emit_c_parts({caller, small(0x2000), small(0x3000)}, 8, options);

    std::string objects;
    for (size_t i = 0; i < parts.size(); ++i) {
        fs::path c = dir / ("module." + std::to_string(i) + ".c");
        tvk_test::write_bytes(c, std::vector<uint8_t>(parts[i].begin(), parts[i].end()));
        fs::path o = dir / ("module." + std::to_string(i) + ".o");
        // Hidden visibility still lets objects in the same library call each other's functions,
        // but keeps those functions out of the exported symbols. PS2_EXPORT makes the exception
        // for the tables.
        tvk_test::run("cc -std=c11 -O2 -w -march=x86-64 -ffp-contract=off -fPIC -fvisibility=hidden -I" +
                      std::string(TVK_SOURCE_DIR) + " -c " + c.string() + " -o " + o.string());
        objects += " " + o.string();
    }
    fs::path so = dir / "game.so";
    tvk_test::run("cc -shared -o " + so.string() + objects);
    // nm -D reads the dynamic symbols and --defined-only drops the ones the library merely refers
    // to. Sorting makes the order independent of the link.
    std::string names = tvk_test::run("nm -D --defined-only " + so.string() + " | awk '{print $3}' | sort");
    EXPECT_EQ(names, "ps2_module_code_variants\nps2_module_function_count\nps2_module_functions\n");
    // The check above is an EXPECT, so a mismatch still reaches this cleanup.
    fs::remove_all(dir);
}

} // namespace
