// The entry address that the launcher reads from each report file given (as
// it starts halvard), or "-" when it finds none: image_model.py holds it
// against the rule the report's readers may rely on.
#include "launcher/launcher.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "report_entry_tool: cannot read %s\n", argv[i]);
            return 2;
        }
        // As the launcher loads it: the whole file, then a terminating zero.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        char entry[9];
        std::printf("%s\n", report_entry(text.c_str(), entry) ? entry : "-");
    }
    return 0;
}
