// The export mark that both recompilers put in front of the tables a game
// library hands to halvard; the generated text must stay byte for byte.
#pragma once

#define PS2_EXPORT_MACRO_TEXT                                                                                  \
    "/* tables found by the game host in a shared library (DEC-063) */\n"                                     \
    "#ifndef PS2_EXPORT\n"                                                                                     \
    "#if defined(_WIN32)\n"                                                                                    \
    "#define PS2_EXPORT __declspec(dllexport)\n"                                                               \
    "#elif defined(__GNUC__) || defined(__clang__)\n"                                                          \
    "#define PS2_EXPORT __attribute__((visibility(\"default\")))\n"                                            \
    "#else\n"                                                                                                  \
    "#define PS2_EXPORT\n"                                                                                     \
    "#endif\n"                                                                                                 \
    "#endif\n"
