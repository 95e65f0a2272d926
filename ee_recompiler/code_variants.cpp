/*
 * Decides which known set of alternative immediates, if any, fits an executable. Detection reads
 * the guest words through the CodeImage and compares each row of a descriptor with the word at its
 * address, then checks that the swap itself is one the scheme allows. Only a descriptor whose rows
 * all pass adds its bit and its address-to-alternative entries to the map. The image is never
 * modified: the alternatives are only handed on in the result, and two matching descriptors are an
 * error.
 */
#include "ee_recompiler/code_variants.h"

#include "ee_recompiler/code_image.h"
#include "ee_recompiler/r5900_opcodes.h"
#include "fileformats/file_layer.h"

namespace {

// The 50 Hz executable's timing constants and their 60 Hz values: 50, 12, 100 and 5 (as
// integers or as floats built with lui) become 60, 15, 120 and 6, 1.2 becomes 1.0, 0.0625
// becomes 0.05, and a few related limits grow with them.
constexpr CodeVariantWord kPal60Words[] = {
    {0x00156494, 0x3c023f99, 0x3c023f80, 0x0000}, // lui
    {0x00156498, 0x3442999a, 0x34420000, 0x0000}, // ori
    {0x00156f40, 0x3c023f99, 0x3c023f80, 0x0000}, // lui
    {0x00156f44, 0x3442999a, 0x34420000, 0x0000}, // ori
    {0x00157554, 0x3c023f99, 0x3c023f80, 0x0000}, // lui
    {0x00157558, 0x3442999a, 0x34420000, 0x0000}, // ori
    {0x00158afc, 0x3c023f99, 0x3c023f80, 0x0000}, // lui
    {0x00158b00, 0x3442999a, 0x34420000, 0x0000}, // ori
    {0x00158ed8, 0x3c023f99, 0x3c023f80, 0x0000}, // lui
    {0x00158edc, 0x3442999a, 0x34420000, 0x0000}, // ori
    {0x001591ac, 0x3c033f99, 0x3c033f80, 0x0000}, // lui
    {0x001591b0, 0x3463999a, 0x34630000, 0x0000}, // ori
    {0x00159788, 0x3c023f99, 0x3c023f80, 0x0000}, // lui
    {0x0015978c, 0x3442999a, 0x34420000, 0x0000}, // ori
    {0x00159b8c, 0x3c023f99, 0x3c023f80, 0x0000}, // lui
    {0x00159b90, 0x3442999a, 0x34420000, 0x0000}, // ori
    {0x0015bcd4, 0x3c033f99, 0x3c033f80, 0x0000}, // lui
    {0x0015bcd8, 0x3463999a, 0x34630000, 0x0000}, // ori
    {0x0015bfa0, 0x3c033f99, 0x3c033f80, 0x0000}, // lui
    {0x0015bfa4, 0x3463999a, 0x34630000, 0x0000}, // ori
    {0x0015f4dc, 0x3c023f99, 0x3c023f80, 0x0000}, // lui
    {0x0015f4e0, 0x3442999a, 0x34420000, 0x0000}, // ori
    {0x0015fca8, 0x3c023f99, 0x3c023f80, 0x0000}, // lui
    {0x0015fcac, 0x3442999a, 0x34420000, 0x0000}, // ori
    {0x001601c4, 0x3c023f99, 0x3c023f80, 0x0000}, // lui
    {0x001601c8, 0x3442999a, 0x34420000, 0x0000}, // ori
    {0x001606ec, 0x3c033f99, 0x3c033f80, 0x0000}, // lui
    {0x001606f0, 0x3463999a, 0x34630000, 0x0000}, // ori
    {0x0019acdc, 0x3c033f99, 0x3c033f80, 0x0000}, // lui
    {0x0019ace0, 0x3463999a, 0x34630000, 0x0000}, // ori
    {0x001ca560, 0x3c023f99, 0x3c023f80, 0x0000}, // lui
    {0x001ca564, 0x3442999a, 0x34420000, 0x0000}, // ori
    {0x001ea458, 0x3c023f99, 0x3c023f80, 0x0000}, // lui
    {0x001ea45c, 0x3442999a, 0x34420000, 0x0000}, // ori
    {0x001f8138, 0x2403000c, 0x2403000f, 0x0000}, // addiu
    {0x001f82c8, 0x2406000c, 0x2406000f, 0x0000}, // addiu
    {0x001f83a8, 0x2407000c, 0x2407000f, 0x0000}, // addiu
    {0x001f83fc, 0x2403000c, 0x2403000f, 0x0000}, // addiu
    {0x001f8b74, 0x2402000c, 0x2402000f, 0x0000}, // addiu
    {0x001f8b88, 0x3c024140, 0x3c024170, 0x0000}, // lui
    {0x001f8ddc, 0x3c024140, 0x3c024170, 0x0000}, // lui
    {0x00225c08, 0x28a10033, 0x28a1003d, 0x0000}, // slti
    {0x00225c2c, 0x3c054248, 0x3c054270, 0x0000}, // lui
    {0x00225c60, 0x3c054248, 0x3c054270, 0x0000}, // lui
    {0x00225c94, 0x3c054248, 0x3c054270, 0x0000}, // lui
    {0x00225cfc, 0x28a50046, 0x28a50050, 0x0000}, // slti
    {0x00225df8, 0x28610065, 0x28610079, 0x0000}, // slti
    {0x00225e1c, 0x3c0342c8, 0x3c0342f0, 0x0000}, // lui
    {0x00225e50, 0x3c0342c8, 0x3c0342f0, 0x0000}, // lui
    {0x00225e84, 0x24030078, 0x2403008c, 0x0000}, // addiu
    {0x00225e90, 0x28630078, 0x2863008c, 0x0000}, // slti
    {0x00225f10, 0x3c034248, 0x3c034270, 0x0000}, // lui
    {0x00225f44, 0x3c034248, 0x3c034270, 0x0000}, // lui
    {0x00225f78, 0x3c034248, 0x3c034270, 0x0000}, // lui
    {0x00225f98, 0x28630032, 0x2863003c, 0x0000}, // slti
    {0x0022aa40, 0x3c033d80, 0x3c033d4c, 0xcccd}, // lui
    {0x00277194, 0x28410032, 0x2841003c, 0x0000}, // slti
    {0x002771a8, 0x3c024248, 0x3c024270, 0x0000}, // lui
    {0x002771d8, 0x2442ffce, 0x2442ffc4, 0x0000}, // addiu
    {0x00277204, 0x3c024248, 0x3c024270, 0x0000}, // lui
    {0x002772d4, 0x28410032, 0x2841003c, 0x0000}, // slti
    {0x002772e8, 0x3c024248, 0x3c024270, 0x0000}, // lui
    {0x00277318, 0x2442ffce, 0x2442ffc4, 0x0000}, // addiu
    {0x00277344, 0x3c024248, 0x3c024270, 0x0000}, // lui
    {0x002778cc, 0x28410032, 0x2841003c, 0x0000}, // slti
    {0x002778e0, 0x3c024248, 0x3c024270, 0x0000}, // lui
    {0x00277910, 0x2442ffce, 0x2442ffc4, 0x0000}, // addiu
    {0x0027793c, 0x3c024248, 0x3c024270, 0x0000}, // lui
    {0x00277a94, 0x2442ffce, 0x2442ffc4, 0x0000}, // addiu
    {0x00277ac0, 0x3c024248, 0x3c024270, 0x0000}, // lui
    {0x00277c0c, 0x28410005, 0x28410006, 0x0000}, // slti
    {0x00277c20, 0x3c0240a0, 0x3c0240c0, 0x0000}, // lui
    {0x00277c50, 0x2442fffb, 0x2442fffa, 0x0000}, // addiu
    {0x00277c7c, 0x3c0240a0, 0x3c0240c0, 0x0000}, // lui
    {0x00278374, 0x28410032, 0x2841003c, 0x0000}, // slti
    {0x00278388, 0x3c024248, 0x3c024270, 0x0000}, // lui
    {0x002783b8, 0x2442ffce, 0x2442ffc4, 0x0000}, // addiu
    {0x002783e4, 0x3c024248, 0x3c024270, 0x0000}, // lui
    {0x002784ec, 0x28410032, 0x2841003c, 0x0000}, // slti
    {0x00278500, 0x3c024248, 0x3c024270, 0x0000}, // lui
    {0x00278558, 0x2442ffce, 0x2442ffc4, 0x0000}, // addiu
    {0x00278584, 0x3c024248, 0x3c024270, 0x0000}, // lui
    {0x002785e4, 0x2442ff9c, 0x2442ff88, 0x0000}, // addiu
    {0x00278610, 0x3c0242c8, 0x3c0242f0, 0x0000}, // lui
    {0x00278774, 0x2442ffce, 0x2442ffc4, 0x0000}, // addiu
    {0x002787a0, 0x3c024248, 0x3c024270, 0x0000}, // lui
    {0x002787fc, 0x2442ff9c, 0x2442ff88, 0x0000}, // addiu
    {0x00278828, 0x3c0242c8, 0x3c0242f0, 0x0000}, // lui
};

// The row count is derived from the table, so rows can be added or removed without touching this
// entry. The bit is what detection reports for the variant, so another descriptor needs a bit of
// its own.
constexpr CodeVariant kKnownVariants[] = {
    {"pal60", 1, kPal60Words, sizeof kPal60Words / sizeof kPal60Words[0]},
};

// Checks one row in three steps: the image holds the expected word, the pair is a permitted swap,
// and a low half appears only where it can be used. A misaligned address or one outside the image
// gives no word, so the row fails and the whole variant with it.
bool row_matches(const CodeImage& image, const CodeVariantWord& row) {
    auto found = image.read_word(row.address);
    if (!found.found || found.word != row.expected)
        return false;
    // This tests the table row rather than the image: a badly written row makes its variant never
    // match instead of producing a wrong instruction.
    if (!variant_word_ok(row.expected, row.alternative))
        return false;
    // A lui sets only the upper 16 bits, so a constant with a non-zero lower half needs the extra
    // field. The row at 0x0022aa40 swaps 0x3d80 for 0x3d4c and adds 0xcccd, giving 0x3d4ccccd, the
    // float nearest 0.05. Other instructions have no use for it, so there it must be zero.
    return row.low_half == 0 || decode_op(row.expected) == op_lui;
}

} // namespace

std::span<const CodeVariant> known_code_variants() { return kKnownVariants; }

bool variant_word_ok(uint32_t expected, uint32_t alternative) {
    // The XOR keeps only the differing bits, so a result above 0xFFFF means the opcode or a
    // register field changed. 0x2403000c against 0x2403000f gives 3 and passes. Equal words give 0
    // and pass too.
    if ((expected ^ alternative) > 0xFFFFu)
        return false;
    // Each of these takes a plain 16-bit operand and writes one register, so a swap changes a
    // value and nothing else: 0x2442ffce to 0x2442ffc4 turns an addition of -50 into one of -60.
    // Branches, loads and stores are refused, since their low half steers control flow or forms an
    // address.
    switch (decode_op(expected)) {
    case op_addiu:
    case op_slti:
    case op_sltiu:
    case op_andi:
    case op_ori:
    case op_lui:
    case op_daddiu:
        return true;
    default:
        return false;
    }
}

// The result's matched list points into the caller's variants, so that array must outlive the
// result.
CodeVariantDetection detect_code_variants(const CodeImage& image, std::span<const CodeVariant> variants) {
    CodeVariantDetection result;
    CodeVariantMap map;
    for (const CodeVariant& variant : variants) {
        bool all = true;
        // Stops at the first row that fails. The map is filled in a second loop, so a variant that
        // matches only in part leaves no entries behind. A descriptor with no rows would count as
        // a match.
        for (uint64_t i = 0; i < variant.word_count && all; ++i)
            all = row_matches(image, variant.words[i]);
        if (!all)
            continue;
        map.bits |= variant.bit;
        for (uint64_t i = 0; i < variant.word_count; ++i) {
            const CodeVariantWord& row = variant.words[i];
            // Keyed by guest address, so if a table listed an address twice the later row would
            // win.
            map.words[row.address] = CodeVariantAlt{row.alternative, static_cast<uint16_t>(row.low_half)};
        }
        result.matched.push_back(&variant);
    }
    // The map may by now mix rows of several variants; throwing here keeps such a mixture from
    // reaching the caller.
    if (result.matched.size() > 1)
        throw ps2::FormatError("several code variants match one executable");
    // Exactly one variant matched at this point. Otherwise bits stays 0 and map stays empty, so
    // the two always agree.
    if (!result.matched.empty()) {
        result.bits = map.bits;
        result.map = std::move(map);
    }
    return result;
}
