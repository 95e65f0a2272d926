// Small helpers shared by the test programs: files, fixtures, outside tools.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tvk_test {

inline std::string fixture(const std::string& name) { return std::string(TVK_FIXTURES) + "/" + name; }

// The whole file in one read (stream iterators are slow in sanitizer builds).
inline std::vector<uint8_t> read_bytes(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        throw std::runtime_error("cannot read " + path);
    std::vector<uint8_t> bytes;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    return bytes;
}

// A process's /proc stat line; empty once it is gone, even when it leaves
// between the open and the read.
inline std::string proc_stat(const std::string& pid) {
    FILE* f = std::fopen(("/proc/" + pid + "/stat").c_str(), "rb");
    if (!f)
        return {};
    char buf[1024];
    const size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    return std::string(buf, n);
}

// The text of a stat line after the command's closing parenthesis (state,
// parent, group, ...); empty when there is none.
inline std::string proc_stat_fields(const std::string& stat) {
    const size_t close = stat.rfind(") ");
    return close == std::string::npos ? std::string() : stat.substr(close + 2);
}

// The process runs and is no zombie.
inline bool process_running(long pid) {
    const std::string fields = proc_stat_fields(proc_stat(std::to_string(pid)));
    return !fields.empty() && fields[0] != 'Z';
}

inline void write_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Runs a shell command and returns what it printed; throws when it fails.
inline std::string run(const std::string& command) {
    FILE* p = popen(command.c_str(), "r");
    if (!p)
        throw std::runtime_error("cannot run " + command);
    std::string out;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    int rc = pclose(p);
    if (rc != 0)
        throw std::runtime_error("command failed (" + std::to_string(rc) + "): " + command);
    return out;
}

inline std::string tool(const char* env_name, const char* fallback) {
    const char* v = std::getenv(env_name);
    return v && *v ? v : fallback;
}

inline void put_u16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b.at(at) = static_cast<uint8_t>(v);
    b.at(at + 1) = static_cast<uint8_t>(v >> 8);
}
inline void put_u32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}
inline uint32_t get_u32(const std::vector<uint8_t>& b, size_t at) {
    return b.at(at) | (b.at(at + 1) << 8) | (b.at(at + 2) << 16) | (uint32_t(b.at(at + 3)) << 24);
}
inline uint16_t get_u16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b.at(at) | (b.at(at + 1) << 8)); }

// A test with its own empty folder, removed afterwards.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("tvk_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string save(const std::string& name, const std::vector<uint8_t>& bytes) const {
        write_bytes(path(name), bytes);
        return path(name);
    }

    std::filesystem::path dir_;
};

} // namespace tvk_test
