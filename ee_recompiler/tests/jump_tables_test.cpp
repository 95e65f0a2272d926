#include "ee_recompiler/function_walk.h"
#include "ee_recompiler/jump_tables.h"
#include "ee_recompiler/tests/guest_program.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace tvk_test;
using ps2::ee::Origin;

namespace {

const GuestProgram& tables() {
    static const GuestProgram p(fixture("disc_jump_tables.elf"));
    return p;
}

// The first attempt's outcome at a jr: "table count bounded|unbounded: targets" or "none".
std::string resolve(const GuestProgram& p, const std::string& jr, bool need_bound,
                    std::vector<TableAssumption>* made = nullptr) {
    std::set<uint32_t> known;
    DiscoveryOptions options;
    Builder b(p.image, known, options);
    std::vector<TableAssumption> local;
    std::vector<uint32_t> targets{0xdead};
    auto t = resolve_jump_table(b, p.at(jr), local_reg_value(b, p.at(jr), local), need_bound, targets);
    if (made)
        *made = local;
    if (!t) {
        EXPECT_TRUE(targets.empty());
        return "none";
    }
    EXPECT_EQ(t->site, p.at(jr));
    EXPECT_EQ(t->count, targets.size());
    return p.name(t->table) + " " + std::to_string(t->count) + (t->bounded ? " bounded:" : " unbounded:") +
           p.list(targets);
}

TEST(JumpTables, FirstAttempt) {
    const GuestProgram& p = tables();
    struct Case {
        const char* jr;
        bool need_bound;
        const char* expected;
    } cases[] = {
        {"jt_basic_jr", false, "jt_basic_table 4 bounded: jt_basic_c0 jt_basic_c1 jt_basic_c1 jt_basic_c3"},
        {"jt_addiu_jr", false, "jt_addiu_table 2 bounded: jt_addiu_c0 jt_addiu_c1"},
        // A write to the index after the bound check: read up to the first bad entry.
        {"jt_clobber_jr", false, "jt_clobber_table 2 unbounded: jt_clobber_c0 jt_clobber_out"},
        {"jt_clobber_jr", true, "none"},
        // Fourth of five entries outside the image; unbounded, the first three stand.
        {"jt_far_jr", false, "none"},
        {"jt_far_nobound_jr", false, "jt_far_table 3 unbounded: jt_far_out jt_far_out jt_far_jr"},
        {"jt_far_nobound_jr", true, "none"},
        {"jt_direct_jr", false, "none"},
        {"jt_strict_jr", false, "none"},
        {"jt_lenient_jr", false, "jt_addiu_table 2 bounded: jt_addiu_c0 jt_addiu_c1"},
        {"jt_flow_jr", false, "none"},
        {"jt_hoisted_jr", false, "none"},
        {"jt_rebuild_jr", false, "jt_clobber_table 2 unbounded: jt_clobber_c0 jt_clobber_out"},
        // The check on a copy of the index, and the branch-likely that leaves.
        {"jt_copy_jr", true, "jt_addiu_table 2 bounded: jt_addiu_c0 jt_addiu_c1"},
        {"jt_likely_jr", true, "jt_addiu_table 2 bounded: jt_addiu_c0 jt_addiu_c1"},
        // A copy of another value, a delay slot on the way in: no bound.
        {"jt_stale_copy_jr", true, "none"},
        {"jt_likely_in_jr", true, "none"},
        // A remainder by a constant divisor bounds the index.
        {"jt_divided_jr", true,
         "jt_divided_table 5 bounded: jt_divided_c jt_divided_c jt_divided_c jt_divided_c jt_divided_c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolve(p, c.jr, c.need_bound), c.expected) << c.jr;
}

TEST(JumpTables, AssumptionsNameTheBase) {
    const GuestProgram& p = tables();
    std::vector<TableAssumption> made;
    resolve(p, "jt_basic_jr", false, &made);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].site, p.at("jt_basic_jr"));
    EXPECT_EQ(made[0].address, p.at("jt_basic") + 0x10);  // the addu
    EXPECT_EQ(made[0].reg, 1u);                             // $at
    EXPECT_EQ(made[0].value, p.at("jt_basic_table") & 0xffff0000u);
    EXPECT_FALSE(made[0].from_flow);
    // The base in the addu's second operand: only that order gave a value.
    resolve(p, "jt_addiu_jr", false, &made);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].reg, 3u);  // $v1
    EXPECT_EQ(made[0].value, p.at("jt_addiu_table"));
}

TEST(JumpTables, DefinitionSearch) {
    const GuestProgram& p = tables();
    std::set<uint32_t> known;
    DiscoveryOptions options;
    Builder b(p.image, known, options);
    // From the lenient addu: over the bne, to the sll.
    uint32_t addu = p.at("jt_lenient") + 0x14;
    auto sll = b.find_def(addu, 4, true);
    ASSERT_TRUE(sll);
    EXPECT_EQ(sll->op, op_sll);
    EXPECT_EQ(sll->address, p.at("jt_lenient") + 8);
    EXPECT_FALSE(b.find_def(addu, 4, false));
    // lui, addiu: one step; the reserved word before jt_addiu ends any search.
    EXPECT_EQ(b.resolve_constant(p.at("jt_addiu") + 0x14, 3, 1), p.at("jt_addiu_table"));
    EXPECT_EQ(b.resolve_constant(p.at("jt_addiu") + 0x14, 3, 0), std::nullopt);
    EXPECT_EQ(b.resolve_constant(p.at("jt_addiu") + 0x10, 3, 0), p.at("jt_addiu_table") & 0xffff0000u);
    EXPECT_EQ(b.resolve_constant(p.at("jt_addiu") + 0x10, 3, -1), std::nullopt);
    EXPECT_FALSE(b.find_def(p.at("jt_addiu"), 4, true));
}

std::string walk(const GuestProgram& p, const char* entry, const std::set<uint32_t>& forced = {},
                 std::vector<uint32_t>* sites = nullptr, std::set<uint32_t> known = {}, bool final_pass = false) {
    DiscoveryOptions options;
    Builder b(p.image, known, options);
    b.set_final_pass(final_pass);
    BuildResult r;
    if (sites)
        r = b.build_impl(p.at(entry), Origin::Call, forced, *sites);
    else
        r = build_function(b, p.at(entry), Origin::Call);
    return r.ok() ? p.dump(*r.record) : "! " + r.reason;
}

TEST(JumpTables, WalkedSwitches) {
    const GuestProgram& p = tables();
    EXPECT_EQ(walk(p, "jt_basic"),
              "b jt_basic jt_basic+0xc branch > jt_basic_out jt_basic+0xc\n"
              "b jt_basic+0xc jt_basic_c0 jump-table > jt_basic_c0 jt_basic_c1 jt_basic_c3\n"
              "b jt_basic_c0 jt_basic_c1 return\n"
              "b jt_basic_c1 jt_basic_c3 return\n"
              "b jt_basic_c3 jt_basic_out return\n"
              "b jt_basic_out jt_basic_out+0x8 return\n"
              "table jt_basic_jr jt_basic_table 4 bounded\n");
    // Cases that look like functions of their own (they follow a return) are
    // still the switch's code; the default branch's target is another
    // function's entry and becomes a tail call there.
    EXPECT_EQ(walk(p, "jt_basic", {}, nullptr, {p.at("jt_basic_c1"), p.at("jt_basic_c3"), p.at("jt_basic_out")}),
              "b jt_basic jt_basic+0xc branch > jt_basic_out jt_basic+0xc\n"
              "b jt_basic+0xc jt_basic_c0 jump-table > jt_basic_c0 jt_basic_c1 jt_basic_c3\n"
              "b jt_basic_c0 jt_basic_c1 return\n"
              "b jt_basic_c1 jt_basic_c3 return\n"
              "b jt_basic_c3 jt_basic_out return\n"
              "tails jt_basic_out\n"
              "table jt_basic_jr jt_basic_table 4 bounded\n");
    // Found only with the propagated constants, after the first walk.
    EXPECT_EQ(walk(p, "jt_flow"),
              "b jt_flow jt_flow+0x44 branch > jt_flow_out jt_flow+0x44\n"
              "b jt_flow+0x44 jt_flow_c0 jump-table > jt_flow_c0 jt_flow_c1\n"
              "b jt_flow_c0 jt_flow_c1 return\n"
              "b jt_flow_c1 jt_flow_out return\n"
              "b jt_flow_out jt_flow_out+0x8 return\n"
              "table jt_flow_jr jt_flow_table 2 bounded\n"
              "cp jt_flow_table\n");
    // The entry's address made before the loop: its one write that reaches
    // the load, found over the blocks.
    EXPECT_EQ(walk(p, "jt_hoisted"),
              "b jt_hoisted jt_hoisted_loop fallthrough > jt_hoisted_loop\n"
              "b jt_hoisted_loop jt_hoisted_loop+0x8 branch > jt_hoisted_out jt_hoisted_loop+0x8\n"
              "b jt_hoisted_loop+0x8 jt_hoisted_c0 jump-table > jt_hoisted_c0 jt_hoisted_c1\n"
              "b jt_hoisted_c0 jt_hoisted_c0+0x8 branch > jt_hoisted_loop jt_hoisted_c0+0x8\n"
              "b jt_hoisted_c0+0x8 jt_hoisted_c1 return\n"
              "b jt_hoisted_c1 jt_hoisted_out jump > jt_hoisted_loop\n"
              "b jt_hoisted_out jt_hoisted_out+0x8 return\n"
              "table jt_hoisted_jr jt_hoisted_table 2 bounded\n"
              "cp jt_hoisted_table\n");
    // A case moves the address on: found, then dropped once that case is
    // walked, and the rebuilt function keeps the jr indirect.
    EXPECT_EQ(walk(p, "jt_hoisted_moved"),
              "b jt_hoisted_moved jt_hoisted_moved_loop+0x8 branch > jt_hoisted_moved_out jt_hoisted_moved_loop+0x8\n"
              "b jt_hoisted_moved_loop+0x8 jt_hoisted_moved_c0 indirect-jump\n"
              "b jt_hoisted_moved_out jt_hoisted_moved_out+0x8 return\n"
              "ij jt_hoisted_moved_jr\n"
              "cp jt_hoisted_moved_table\n");
    std::vector<uint32_t> moved_sites;
    EXPECT_EQ(walk(p, "jt_hoisted_moved", {}, &moved_sites), "! rebuild");
    EXPECT_EQ(moved_sites, std::vector<uint32_t>{p.at("jt_hoisted_moved_jr")});
    // The base spilled to a stack slot and reloaded in the loop; another
    // store to those bytes drops it again.
    EXPECT_EQ(walk(p, "jt_spilled"),
              "b jt_spilled jt_spilled_loop jump > jt_spilled_loop\n"
              "b jt_spilled_loop jt_spilled_loop+0xc branch > jt_spilled_out jt_spilled_loop+0xc\n"
              "b jt_spilled_loop+0xc jt_spilled_c0 jump-table > jt_spilled_c0 jt_spilled_c1\n"
              "b jt_spilled_c0 jt_spilled_c1 jump > jt_spilled_loop\n"
              "b jt_spilled_c1 jt_spilled_out jump > jt_spilled_loop\n"
              "b jt_spilled_out jt_spilled_out+0x8 return\n"
              "table jt_spilled_jr jt_spilled_table 2 bounded\n"
              "cp jt_spilled_table\n");
    EXPECT_EQ(walk(p, "jt_respilled"),
              "b jt_respilled jt_respilled_loop jump > jt_respilled_loop\n"
              "b jt_respilled_loop jt_respilled_loop+0xc branch > jt_respilled_out jt_respilled_loop+0xc\n"
              "b jt_respilled_loop+0xc jt_respilled_c0 indirect-jump\n"
              "b jt_respilled_out jt_respilled_out+0x8 return\n"
              "ij jt_respilled_jr\n"
              "cp jt_respilled_table\n");
    // Two gotos reach one jr: both tables, each bounded (a mask, a remainder).
    EXPECT_EQ(walk(p, "jt_shared"),
              "b jt_shared jt_shared_l0 jump > jt_shared_jr\n"
              "b jt_shared_l0 jt_shared_jr fallthrough > jt_shared_jr\n"
              "b jt_shared_jr jt_shared_l1 jump-table > jt_shared_l0 jt_shared_l1 jt_shared_l2\n"
              "b jt_shared_l1 jt_shared_l2 return\n"
              "b jt_shared_l2 jt_shared_l2+0x8 return\n"
              "table jt_shared_jr jt_shared_table_a 2 bounded\n"
              "table jt_shared_jr jt_shared_table_b 5 bounded\n"
              "cp jt_shared_table_a jt_shared_table_b\n");
    // The bound tested in the loop on the value scaled before it; a loop that
    // moves the value on leaves the jr indirect.
    EXPECT_EQ(walk(p, "jt_guarded"),
              "b jt_guarded jt_guarded_loop fallthrough > jt_guarded_loop\n"
              "b jt_guarded_loop jt_guarded_loop+0x10 branch > jt_guarded_out jt_guarded_loop+0x10\n"
              "b jt_guarded_loop+0x10 jt_guarded_c0 jump-table > jt_guarded_c0 jt_guarded_c1\n"
              "b jt_guarded_c0 jt_guarded_out branch > jt_guarded_loop jt_guarded_out\n"
              "b jt_guarded_out jt_guarded_c1 return\n"
              "b jt_guarded_c1 jt_guarded_c1+0x8 jump > jt_guarded_loop\n"
              "table jt_guarded_jr jt_guarded_table 2 bounded\n"
              "cp jt_guarded_table\n");
    EXPECT_EQ(walk(p, "jt_unguarded"),
              "b jt_unguarded jt_unguarded_loop+0x10 branch > jt_unguarded_out jt_unguarded_loop+0x10\n"
              "b jt_unguarded_loop+0x10 jt_unguarded_out indirect-jump\n"
              "b jt_unguarded_out jt_unguarded_out+0x8 return\n"
              "ij jt_unguarded_jr\n"
              "cp jt_guarded_table\n");
    // The value and its test kept in stack slots, the entry's address copied.
    EXPECT_EQ(walk(p, "jt_kept"),
              "b jt_kept jt_kept_loop fallthrough > jt_kept_loop\n"
              "b jt_kept_loop jt_kept_loop+0x14 branch > jt_kept_out jt_kept_loop+0x14\n"
              "b jt_kept_loop+0x14 jt_kept_c0 jump-table > jt_kept_c0 jt_kept_c1\n"
              "b jt_kept_c0 jt_kept_c0+0xc branch > jt_kept_out jt_kept_c0+0xc\n"
              "b jt_kept_c0+0xc jt_kept_c1 jump-table > jt_kept_c0 jt_kept_c1\n"
              "b jt_kept_c1 jt_kept_out jump > jt_kept_loop\n"
              "b jt_kept_out jt_kept_out+0x8 return\n"
              "calls _start\n"
              "table jt_kept_jr jt_kept_table 2 bounded\n"
              "table jt_kept_copy_jr jt_kept_table 2 bounded\n"
              "cp jt_kept_table\n");
    EXPECT_EQ(walk(p, "jt_kept_other"),
              "b jt_kept_other jt_kept_other_loop+0x14 branch > jt_kept_other_out jt_kept_other_loop+0x14\n"
              "b jt_kept_other_loop+0x14 jt_kept_other_out indirect-jump\n"
              "b jt_kept_other_out jt_kept_other_out+0x8 return\n"
              "calls _start\n"
              "ij jt_kept_other_jr\n"
              "cp jt_kept_table\n");
    // Both reloaded in the loop, the test through the value's slot; and the
    // entry's address spilled to one slot twice in a row.
    EXPECT_EQ(walk(p, "jt_reloaded"),
              "b jt_reloaded jt_reloaded_loop fallthrough > jt_reloaded_loop\n"
              "b jt_reloaded_loop jt_reloaded_loop+0x18 branch > jt_reloaded_out jt_reloaded_loop+0x18\n"
              "b jt_reloaded_loop+0x18 jt_reloaded_c jump-table > jt_reloaded_c jt_reloaded_out\n"
              "b jt_reloaded_c jt_reloaded_out jump > jt_reloaded_loop\n"
              "b jt_reloaded_out jt_reloaded_out+0x8 return\n"
              "calls _start\n"
              "table jt_reloaded_jr jt_reloaded_table 2 bounded\n"
              "cp jt_reloaded_table\n");
    // The entry's address spilled round a call on one path only.
    EXPECT_EQ(walk(p, "jt_joined"),
              "b jt_joined jt_joined+0x10 branch > jt_joined_join jt_joined+0x10\n"
              "b jt_joined+0x10 jt_joined_join fallthrough > jt_joined_join\n"
              "b jt_joined_join jt_joined_c jump-table > jt_joined_c\n"
              "b jt_joined_c jt_joined_c+0x8 return\n"
              "calls _start\n"
              "table jt_joined_jr jt_joined_table 2 bounded\n"
              "cp jt_joined_table\n");
    EXPECT_EQ(walk(p, "jt_joined_other"),
              "b jt_joined_other jt_joined_other+0x10 branch > jt_joined_other_join jt_joined_other+0x10\n"
              "b jt_joined_other+0x10 jt_joined_other_join fallthrough > jt_joined_other_join\n"
              "b jt_joined_other_join jt_joined_other_jr+0x8 indirect-jump\n"
              "calls _start\n"
              "ij jt_joined_other_jr\n"
              "cp jt_joined_table jt_joined_table+0x4\n");
    EXPECT_EQ(walk(p, "jt_chained"),
              "b jt_chained jt_chained+0x18 branch > jt_chained_out jt_chained+0x18\n"
              "b jt_chained+0x18 jt_chained_loop fallthrough > jt_chained_loop\n"
              "b jt_chained_loop jt_chained_c0 jump-table > jt_chained_c0 jt_chained_out\n"
              "b jt_chained_c0 jt_chained_out jump > jt_chained_loop\n"
              "b jt_chained_out jt_chained_out+0x8 return\n"
              "calls _start\n"
              "table jt_chained_jr jt_chained_table 2 bounded\n"
              "cp jt_chained_table\n");
    // The test in the block that branches to the scaling; a remainder's
    // multiply scheduled far before it.
    EXPECT_EQ(walk(p, "jt_branched"),
              "b jt_branched jt_branched+0x10 branch > jt_branched_go jt_branched+0x10\n"
              "b jt_branched+0x10 jt_branched_go return\n"
              "b jt_branched_go jt_branched_c0 jump-table > jt_branched_c0 jt_branched_c1\n"
              "b jt_branched_c0 jt_branched_c1 return\n"
              "b jt_branched_c1 jt_branched_c1+0x8 return\n"
              "table jt_branched_jr jt_branched_table 2 bounded\n"
              "cp jt_branched_table\n");
    EXPECT_EQ(walk(p, "jt_far_multiply"),
              "b jt_far_multiply jt_far_multiply_c0 jump-table > jt_far_multiply_c0 jt_far_multiply_c1\n"
              "b jt_far_multiply_c0 jt_far_multiply_c1 return\n"
              "b jt_far_multiply_c1 jt_far_multiply_c1+0x8 return\n"
              "table jt_far_multiply_jr jt_far_multiply_table 10 bounded\n"
              "cp jt_far_multiply_table\n");
    EXPECT_EQ(walk(p, "jt_divisor_in_slot"),
              "b jt_divisor_in_slot jt_divisor_in_slot+0x10 branch > jt_divisor_in_slot_go jt_divisor_in_slot+0x10\n"
              "b jt_divisor_in_slot+0x10 jt_divisor_in_slot_go return\n"
              "b jt_divisor_in_slot_go jt_divisor_in_slot_c0 jump-table > jt_divisor_in_slot_c0 jt_divisor_in_slot_c1\n"
              "b jt_divisor_in_slot_c0 jt_divisor_in_slot_c1 return\n"
              "b jt_divisor_in_slot_c1 jt_divisor_in_slot_c1+0x8 return\n"
              "table jt_divisor_in_slot_jr jt_divisor_in_slot_table 3 bounded\n"
              "cp jt_divisor_in_slot_table\n");
    EXPECT_EQ(walk(p, "jt_far_scale"),
              "b jt_far_scale jt_far_scale+0x4c branch > jt_far_scale_out jt_far_scale+0x4c\n"
              "b jt_far_scale+0x4c jt_far_scale_c0 jump-table > jt_far_scale_c0 jt_far_scale_out\n"
              "b jt_far_scale_c0 jt_far_scale_out return\n"
              "b jt_far_scale_out jt_far_scale_out+0x8 return\n"
              "table jt_far_scale_jr jt_far_scale_table 2 bounded\n"
              "cp jt_far_scale_table\n");
    EXPECT_EQ(walk(p, "jt_copied_label"),
              "b jt_copied_label jt_copied_label+0x10 branch > jt_copied_label_go jt_copied_label+0x10\n"
              "b jt_copied_label+0x10 jt_copied_label_go fallthrough > jt_copied_label_go\n"
              "b jt_copied_label_go jt_copied_label_l0 jump-table > jt_copied_label_l0 jt_copied_label_l1\n"
              "b jt_copied_label_l0 jt_copied_label_l1 jump > jt_copied_label_out\n"
              "b jt_copied_label_l1 jt_copied_label_out fallthrough > jt_copied_label_out\n"
              "b jt_copied_label_out jt_copied_label_out+0x8 return\n"
              "cp jt_copied_label_l0 jt_copied_label_l1\n");
    // A goto at a constant index to the shared jr; a tail call through a
    // function pointer loaded just before its jr stays indirect, known as a
    // function or not (discovery's last walks, below, take what is no
    // function's entry then as a label).
    EXPECT_EQ(walk(p, "jt_constant_goto"),
              "b jt_constant_goto jt_constant_goto_l0 jump > jt_constant_goto_jr\n"
              "b jt_constant_goto_l1 jt_constant_goto_jr return\n"
              "b jt_constant_goto_jr jt_constant_goto_jr+0x8 jump-table > jt_constant_goto_l1\n"
              "table jt_constant_goto_jr jt_constant_goto_table+0x4 1 bounded\n"
              "cp jt_constant_goto_table jt_constant_goto_table+0x4\n");
    for (const std::set<uint32_t>& known : {std::set<uint32_t>{}, std::set<uint32_t>{p.at("jt_pointer_call_target")}})
        EXPECT_EQ(walk(p, "jt_pointer_call", {}, nullptr, known),
                  "b jt_pointer_call jt_pointer_call_target indirect-jump\n"
                  "ij jt_pointer_call_jr\n"
                  "cp jt_pointer_call_fp\n");
    EXPECT_EQ(walk(p, "jt_pointer_call", {}, nullptr, {p.at("jt_pointer_call_target")}, true),
              "b jt_pointer_call jt_pointer_call_target indirect-jump\n"
              "ij jt_pointer_call_jr\n"
              "cp jt_pointer_call_fp\n");
    EXPECT_EQ(walk(p, "jt_pointer_call", {}, nullptr, {}, true),
              "b jt_pointer_call jt_pointer_call_target jump-table > jt_pointer_call_target\n"
              "b jt_pointer_call_target jt_pointer_call_target+0x8 return\n"
              "table jt_pointer_call_jr jt_pointer_call_fp 1 bounded\n"
              "cp jt_pointer_call_fp\n");
    // The local base does not hold on every path: left indirect.
    EXPECT_EQ(walk(p, "jt_rebuild"),
              "b jt_rebuild jt_rebuild+0xc branch > jt_rebuild_join jt_rebuild+0xc\n"
              "b jt_rebuild+0xc jt_rebuild_join fallthrough > jt_rebuild_join\n"
              "b jt_rebuild_join jt_rebuild_jr+0x8 indirect-jump\n"
              "ij jt_rebuild_jr\n");
    std::vector<uint32_t> sites;
    EXPECT_EQ(walk(p, "jt_rebuild", {}, &sites), "! rebuild");
    EXPECT_EQ(sites, std::vector<uint32_t>{p.at("jt_rebuild_jr")});
    // A forced site is not even tried.
    EXPECT_EQ(walk(p, "jt_basic", {p.at("jt_basic_jr")}, &sites),
              "b jt_basic jt_basic+0xc branch > jt_basic_out jt_basic+0xc\n"
              "b jt_basic+0xc jt_basic_c0 indirect-jump\n"
              "b jt_basic_out jt_basic_out+0x8 return\n"
              "ij jt_basic_jr\n");
    EXPECT_TRUE(sites.empty());
}

// What readelf says of a function symbol: {address, size}.
std::pair<uint32_t, uint32_t> function_symbol(const std::string& path, const std::string& name) {
    std::istringstream in(run(tool("TVK_READELF", "mipsel-linux-gnu-readelf") + " -sW " + path));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string num, value, size, type, bind, vis, ndx, sym;
        if (l >> num >> value >> size >> type >> bind >> vis >> ndx >> sym && type == "FUNC" && sym == name)
            return {static_cast<uint32_t>(std::stoul(value, nullptr, 16)), static_cast<uint32_t>(std::stoul(size))};
    }
    throw std::runtime_error("no function " + name);
}

TEST(JumpTables, CompilersDenseSwitch) {
    const std::string path = fixture("disc_switch_dense.elf");
    GuestProgram p(path);
    auto [fn, size] = function_symbol(path, "dense_switch");
    // The table, found from the outside: the one run of words that all point into the function.
    uint32_t run_start = 0, run_len = 0, best_start = 0, best_len = 0;
    for (uint32_t a = p.image.base; a + 4 <= p.image.base + p.image.size; a += 4) {
        uint32_t w = p.image.read_word(a).word;
        if (w >= fn && w < fn + size) {
            if (run_len++ == 0)
                run_start = a;
            if (run_len > best_len)
                best_start = run_start, best_len = run_len;
        } else {
            run_len = 0;
        }
    }
    ASSERT_EQ(best_len, 8u);

    std::set<uint32_t> known;
    DiscoveryOptions options;
    Builder b(p.image, known, options);
    BuildResult r = build_function(b, fn, Origin::Call);
    ASSERT_TRUE(r.ok()) << r.reason;
    ASSERT_EQ(r.record->jump_tables.size(), 1u);
    const JumpTable& t = r.record->jump_tables[0];
    EXPECT_EQ(t.table, best_start);
    EXPECT_EQ(t.count, 8u);
    EXPECT_TRUE(t.bounded);
    EXPECT_TRUE(r.record->indirect_jumps.empty());
    // Every entry's target starts a block.
    std::set<uint32_t> starts;
    for (const Block& blk : r.record->blocks)
        starts.insert(blk.start);
    for (uint32_t k = 0; k < 8; ++k)
        EXPECT_TRUE(starts.count(p.image.read_word(t.table + 4 * k).word)) << k;
}

// gcc 12's format-loop switch at each level: one bounded table of the 22
// letters from 'c' to 'x', and no jump left indirect.
TEST(JumpTables, CompilersFormatSwitch) {
    for (const char* level : {"O0", "O1", "O2"}) {
        const std::string path = fixture(std::string("disc_switch_format_") + level + ".elf");
        GuestProgram p(path);
        std::set<uint32_t> known;
        DiscoveryOptions options;
        Builder b(p.image, known, options);
        BuildResult r = build_function(b, function_symbol(path, "format").first, Origin::Call);
        ASSERT_TRUE(r.ok()) << level << ": " << r.reason;
        ASSERT_EQ(r.record->jump_tables.size(), 1u) << level;
        EXPECT_EQ(r.record->jump_tables[0].count, 22u) << level;
        EXPECT_TRUE(r.record->jump_tables[0].bounded) << level;
        EXPECT_TRUE(r.record->indirect_jumps.empty()) << level;
    }
}

} // namespace
