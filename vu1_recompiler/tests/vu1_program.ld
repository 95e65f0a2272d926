/* Code and read-only data in one segment, data in a second, bss alone in a third. */
ENTRY(_start)
PHDRS { text PT_LOAD FILEHDR PHDRS ; data PT_LOAD ; bss PT_LOAD ; }
SECTIONS
{
  . = 0x00100000;
  .text : { *(.text.entry) *(.text .text.*) } :text
  .rodata : { *(.rodata .rodata.*) } :text
  . = 0x00200000;
  .data : { *(.data .data.*) } :data
  . = 0x00300000;
  .bss : { *(.bss .bss.*) } :bss
  /DISCARD/ : { *(.MIPS.abiflags) *(.reginfo) *(.note*) *(.pdr) *(.comment) *(.gnu.attributes) *(.mdebug*) }
}
