/* One loadable segment holding text and data, entry first, at 0x00100000. */
ENTRY(_start)
PHDRS { all PT_LOAD FILEHDR PHDRS ; }
SECTIONS
{
  . = 0x00100000;
  .text : { *(.text.entry) *(.text .text.*) } :all
  .rodata : { *(.rodata .rodata.*) } :all
  .data : { *(.data .data.*) *(.sdata .sdata.*) } :all
  .bss : { *(.sbss .sbss.*) *(.bss .bss.*) *(COMMON) } :all
  /DISCARD/ : { *(.MIPS.abiflags) *(.reginfo) *(.note*) *(.pdr) *(.comment) *(.gnu.attributes) *(.mdebug*) }
}
