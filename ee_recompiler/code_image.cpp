/*
 * Builds the entry segment's view by pointing into the program's bytes; up to three trailing bytes
 * are dropped.
 */
#include "ee_recompiler/code_image.h"

CodeImage CodeImage::of_entry_segment(const LoadedProgram& program) {
    const ProgramSegment& seg = program.entry();
    CodeImage image;
    image.base = seg.vaddr;
    image.data = program.bytes.data() + seg.offset;
    image.size = seg.filesz & ~uint64_t{3};
    return image;
}
