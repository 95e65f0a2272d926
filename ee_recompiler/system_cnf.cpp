/*
 * Splits SYSTEM.CNF text into lines, stores each as a key and value, then turns the BOOT2 value
 * into a path with forward slashes. Malformed input throws ps2::FormatError, so a SystemCnf that
 * parse_system_cnf returns has a boot_path starting with '/'.
 */
#include "ee_recompiler/system_cnf.h"

#include "fileformats/file_layer.h"

namespace {

bool is_space(char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

std::string trim(const std::string& s) {
    size_t begin = 0, end = s.size();
    while (begin < end && is_space(s[begin]))
        ++begin;
    while (end > begin && is_space(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}

char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Splits at the first '=', so a value may itself contain one. Keys are stored in upper case for
// the BOOT2 lookup, and a repeated key keeps its last value.
void take_line(const std::string& raw, SystemCnf& cnf) {
    std::string line = trim(raw);
    if (line.empty())
        return;
    size_t eq = line.find('=');
    if (eq == std::string::npos)
        throw ps2::FormatError("SYSTEM.CNF line without '='");
    std::string key = trim(line.substr(0, eq));
    for (char& c : key)
        c = ascii_upper(c);
    cnf.entries[key] = trim(line.substr(eq + 1));
}

} // namespace

SystemCnf parse_system_cnf(const uint8_t* bytes, size_t size) {
    if (size > kSystemCnfMaxBytes)
        throw ps2::FormatError("SYSTEM.CNF too large");
    SystemCnf cnf;
    std::string line;
    for (size_t i = 0; i < size; ++i) {
        uint8_t b = bytes[i];
        if (b == 0x00)
            break;  // the file may be padded with NULs
        // CR LF ends a line twice; the second is empty and take_line skips it.
        if (b == 0x0A || b == 0x0D) {
            take_line(line, cnf);
            line.clear();
        } else if (b == 0x09 || b >= 0x20) {
            line.push_back(static_cast<char>(b));
        } else {
            throw ps2::FormatError("control character in SYSTEM.CNF");
        }
    }
    // The last line may end at a NUL or the end of the data without a line break.
    take_line(line, cnf);

    auto boot2 = cnf.entries.find("BOOT2");
    if (boot2 != cnf.entries.end())
        cnf.boot2 = boot2->second;
    if (cnf.boot2.empty())
        throw ps2::FormatError(kSystemCnfNoBoot2);

    static const char kDevice[] = "cdrom0:";
    bool on_disc = cnf.boot2.size() >= 7;
    for (size_t i = 0; on_disc && i < 7; ++i)
        on_disc = ascii_lower(cnf.boot2[i]) == kDevice[i];
    if (!on_disc)
        throw ps2::FormatError("BOOT2 does not point to cdrom0:");

    // "cdrom0:\DIR\MAIN.ELF;1" becomes "/DIR/MAIN.ELF"; without a ';' the whole rest is kept.
    std::string path = cnf.boot2.substr(7);
    path = path.substr(0, path.find(';'));  // the ISO 9660 version suffix
    for (char& c : path)
        if (c == '\\')
            c = '/';
    if (path.empty() || path[0] != '/')
        path.insert(path.begin(), '/');
    cnf.boot_path = path;
    return cnf;
}

// With no '/' at all, rfind gives npos and adding 1 wraps to 0, which returns the whole string.
std::string boot_file_name(const SystemCnf& cnf) { return cnf.boot_path.substr(cnf.boot_path.rfind('/') + 1); }
