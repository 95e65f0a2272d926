// halvard's runs for the tests of several folders: an image.bin to boot, and
// a program run in a child process with a clean environment, its output in
// files.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace tvk_test {

struct Segment {
    uint32_t vaddr, memsz;
    std::vector<uint8_t> bytes;
};

// image.bin: "PS2IMG01", the segment count, then {vaddr, memsz, filesz, bytes} each.
inline std::vector<uint8_t> image_bin(const std::vector<Segment>& segs) {
    std::vector<uint8_t> b(12);
    std::memcpy(b.data(), "PS2IMG01", 8);
    auto put = [&b](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = uint8_t(v >> (8 * i));
    };
    put(8, uint32_t(segs.size()));
    for (const Segment& s : segs) {
        const size_t at = b.size();
        b.resize(at + 12);
        put(at, s.vaddr);
        put(at + 4, s.memsz);
        put(at + 8, uint32_t(s.bytes.size()));
        b.insert(b.end(), s.bytes.begin(), s.bytes.end());
    }
    return b;
}

// Variables for the child; nullopt removes one.
using Env = std::map<std::string, std::optional<std::string>>;

struct ChildRun {
    std::string out_path = "/dev/null", err_path = "/dev/null"; // where stdout and stderr go
    // Every variable whose name starts with one of these is dropped first, so
    // that the caller's own settings never reach the child.
    std::vector<std::string> drop = {"PS2_", "TVK_"};
    std::function<void()> in_child;    // runs in the child just before the program starts
    std::function<void(pid_t)> during; // runs here while the child does
    long* peak_kib = nullptr;          // receives the child's peak resident size (its VmHWM) in KiB
};

// The program's exit code, or 1000 + the signal that ended it.
inline int run_child(const std::string& program, const std::vector<std::string>& args, const Env& env,
                     const ChildRun& how = {}) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<std::string> names;
        for (char** e = environ; *e; ++e) {
            const std::string kv = *e;
            for (const std::string& prefix : how.drop)
                if (kv.rfind(prefix, 0) == 0)
                    names.push_back(kv.substr(0, kv.find('=')));
        }
        for (const std::string& name : names)
            unsetenv(name.c_str());
        for (const auto& [name, value] : env)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        const int o = open(how.out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(how.err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(o, 1);
        dup2(e, 2);
        if (how.in_child)
            how.in_child();
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (pid < 0)
        return -1;
    if (how.during)
        how.during(pid);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (how.peak_kib)
        *how.peak_kib = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

} // namespace tvk_test
