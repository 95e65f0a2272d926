// A guest ELF fixture as the discovery tests see it: its code image, its
// symbols (from the outside nm) and compact texts of discovery's records.
#pragma once

#include "ee_recompiler/code_image.h"
#include "ee_recompiler/discovery.h"
#include "ee_recompiler/program_loader.h"
#include "tests/support/test_support.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tvk_test {

struct GuestProgram {
    LoadedProgram program;
    CodeImage image;
    uint32_t entry = 0;
    std::map<std::string, uint32_t> symbols;     // name -> address
    std::multimap<uint32_t, std::string> names;  // address -> names

    explicit GuestProgram(const std::string& path)
        : program(load_program(path)), image(CodeImage::of_entry_segment(program)), entry(program.elf.entry) {
        std::istringstream in(run(tool("TVK_NM", "mipsel-linux-gnu-nm") + " " + path));
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream l(line);
            std::string addr, type, name;
            if (!(l >> addr >> type >> name))
                continue;
            uint32_t a = static_cast<uint32_t>(std::stoul(addr, nullptr, 16));
            symbols[name] = a;
            names.emplace(a, name);
        }
    }

    GuestProgram(const GuestProgram&) = delete;  // the image views program's bytes
    GuestProgram& operator=(const GuestProgram&) = delete;

    uint32_t at(const std::string& name) const {
        auto it = symbols.find(name);
        if (it == symbols.end())
            throw std::runtime_error("no symbol " + name);
        return it->second;
    }

    // "label" or "label+0x8" after the nearest label at or below a.
    std::string name(uint32_t a) const {
        auto it = names.upper_bound(a);
        if (it == names.begin())
            return addr_text(a);
        --it;
        uint32_t base = it->first;
        auto first = names.lower_bound(base);  // the first name given to that address
        if (a - base > 0x400)
            return addr_text(a);
        std::string s = first->second;
        if (a != base) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "+0x%x", a - base);
            s += buf;
        }
        return s;
    }

    static std::string addr_text(uint32_t a) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%08x", a);
        return buf;
    }

    std::string list(const std::vector<uint32_t>& v) const {
        std::string s;
        for (uint32_t a : v)
            s += " " + name(a);
        return s;
    }

    // One line per block, then one line per non-empty list of the record.
    std::string dump(const FunctionRecord& r) const {
        std::string s;
        for (const Block& b : r.blocks) {
            s += "b " + name(b.start) + " " + name(b.end) + " " + block_end_name(b.end_kind);
            if (!b.successors.empty())
                s += " >" + list(b.successors);
            s += "\n";
        }
        if (!r.calls.empty())
            s += "calls" + list(r.calls) + "\n";
        if (!r.tail_calls.empty())
            s += "tails" + list(r.tail_calls) + "\n";
        for (const JumpTable& t : r.jump_tables)
            s += "table " + name(t.site) + " " + name(t.table) + " " + std::to_string(t.count) +
                 (t.bounded ? " bounded" : " unbounded") + "\n";
        if (!r.indirect_jumps.empty())
            s += "ij" + list(r.indirect_jumps) + "\n";
        if (r.indirect_calls)
            s += "ic " + std::to_string(r.indirect_calls) + "\n";
        if (!r.code_pointers.empty())
            s += "cp" + list(r.code_pointers) + "\n";
        return s;
    }

    // Every function with its origin, then every rejection.
    std::string dump(const DiscoveryResult& d) const {
        std::string s;
        for (const auto& [e, r] : d.functions)
            s += "function " + name(e) + " " + ps2::ee::origin_name(r.origin) + "\n" + dump(r);
        for (const RejectedCandidate& c : d.rejected)
            s += "rejected " + name(c.address) + " " + ps2::ee::origin_name(c.origin) + ": " + c.reason + "\n";
        return s;
    }
};

} // namespace tvk_test
