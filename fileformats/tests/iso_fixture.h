// Helpers for the ISO tests: what xorriso reported of a fixture image, and
// byte patches of directory records and volume descriptors.
#pragma once

#include "fileformats/file_layer.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace iso_fixture {

constexpr size_t kSector = 2048;
// ISO 9660 leaves the first 16 sectors to the system, so the primary volume descriptor starts at
// byte 32768.
constexpr size_t kPvd = 16 * kSector;

struct Reported {
    std::string path;
    uint32_t lba = 0;
    uint32_t size = 0;
    // Lets tests compare whole lists of files with ==.
    bool operator==(const Reported&) const = default;
};

// Removes one outer pair only; quotes inside a path stay. A lone quote is left as it is because of
// the length check.
inline std::string strip_quotes(std::string s) {
    if (s.size() >= 2 && s.front() == '\'' && s.back() == '\'')
        s = s.substr(1, s.size() - 2);
    return s;
}

// Lines "File data lba:  0 , START , BLOCKS , SIZE , 'PATH'", sorted byte-wise.
inline std::vector<Reported> reported_files(const std::string& image) {
    std::ifstream in(tvk_test::fixture(image + ".lba"));
    std::vector<Reported> out;
    std::string line;
    while (std::getline(in, line)) {
        const std::string tag = "File data lba:";
        if (line.rfind(tag, 0) != 0)
            continue;
        std::vector<std::string> fields;
        std::string rest = line.substr(tag.size());
        // Splits off exactly four fields and leaves the path in rest, so a comma inside a path
        // does no harm. From " 0 , 300 , 2 , 2100 , '/A,B'" the fields are 0, 300, 2 and 2100, and
        // rest is " '/A,B'".
        for (int i = 0; i < 4; ++i) {
            size_t comma = rest.find(',');
            fields.push_back(rest.substr(0, comma));
            rest = rest.substr(comma + 1);
        }
        size_t quote = rest.find('\'');
        Reported r;
        r.path = strip_quotes(rest.substr(quote));
        // stoul skips the leading blanks and stops at the trailing one, so the fields need no
        // trimming.
        r.lba = static_cast<uint32_t>(std::stoul(fields[1]));
        r.size = static_cast<uint32_t>(std::stoul(fields[3]));
        out.push_back(r);
    }
    // A fixed order makes the list independent of the order in the report.
    std::sort(out.begin(), out.end(), [](const Reported& a, const Reported& b) { return a.path < b.path; });
    return out;
}

inline std::vector<std::string> reported_dirs(const std::string& image) {
    std::ifstream in(tvk_test::fixture(image + ".dirs"));
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        std::string p = strip_quotes(line);
        // The root is left out, as are blank lines.
        if (!p.empty() && p != "/")
            out.push_back(p);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A byte source held in memory, so patched images need no files.
class MemSource final : public ps2::Source {
public:
    explicit MemSource(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    uint64_t size() const override { return bytes_.size(); }
    void read_at(uint64_t offset, std::span<uint8_t> out) const override {
        // Testing the offset first keeps the subtraction from wrapping, and no sum is formed that
        // could overflow. With 10 bytes, offset 8 and 4 wanted, 10 - 8 = 2 is less than 4, so it
        // throws.
        if (offset > bytes_.size() || bytes_.size() - offset < out.size())
            throw ps2::FormatError("file read beyond end of file");
        std::memcpy(out.data(), bytes_.data() + offset, out.size());
    }

private:
    std::vector<uint8_t> bytes_;
};

// ISO 9660 stores such numbers twice, in both byte orders, eight bytes in all. The loop writes the
// second copy with the highest byte first: 0x12345678 puts 12 34 56 78 at at + 4.
inline void put_both32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    tvk_test::put_u32(b, at, v);
    for (int i = 0; i < 4; ++i)
        b.at(at + 4 + i) = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// The root's directory record sits at byte 156 of the descriptor; its extent is at offset 2 of the
// record, hence 158, and its size at offset 10, hence 166.
inline uint32_t root_extent(const std::vector<uint8_t>& img) { return tvk_test::get_u32(img, kPvd + 158); }
inline uint32_t root_size(const std::vector<uint8_t>& img) { return tvk_test::get_u32(img, kPvd + 166); }
inline uint32_t volume_sectors(const std::vector<uint8_t>& img) { return tvk_test::get_u32(img, kPvd + 80); }

// Byte offset in the image of the record named `name` (as stored, e.g.
// "FILE.;1") in the directory at `extent` of `size` bytes.
inline size_t find_record(const std::vector<uint8_t>& img, uint32_t extent, uint32_t size, const std::string& name) {
    size_t base = size_t{extent} * kSector, off = 0;
    while (off < size) {
        uint8_t len = img.at(base + off);
        // Records do not cross sectors, so a zero length means the rest of this sector is padding.
        // From offset 2000 the search goes on at 2048.
        if (len == 0) {
            off = (off / kSector + 1) * kSector;
            continue;
        }
        // Byte 32 of a record holds the length of the name, and the name follows from byte 33.
        uint8_t nlen = img.at(base + off + 32);
        if (std::string(reinterpret_cast<const char*>(&img[base + off + 33]), nlen) == name)
            return base + off;
        off += len;
    }
    // Throws instead of returning a marker, so a test cannot patch a wrong offset by mistake.
    throw std::runtime_error("no record " + name);
}

inline size_t root_record(const std::vector<uint8_t>& img, const std::string& name) {
    return find_record(img, root_extent(img), root_size(img), name);
}

// One directory record; `length` 0 means the smallest even length.
inline std::vector<uint8_t> record(const std::string& name, uint32_t extent, uint32_t size, uint8_t flags,
                                   size_t length = 0) {
    // 33 fixed bytes plus the name, rounded up to even: "FILE.;1" gives 40, "A.;1" gives 37 and so
    // 38.
    size_t natural = 33 + name.size();
    natural += natural & 1;
    if (length == 0)
        length = natural;
    // Built at no less than the natural size so the name fits, then cut to the requested length at
    // the end. A test can thus make a record too short for the name length that byte 32 still
    // states.
    std::vector<uint8_t> r(std::max(length, natural), 0);
    r[0] = static_cast<uint8_t>(length);
    put_both32(r, 2, extent);
    put_both32(r, 10, size);
    r[25] = flags;
    r[32] = static_cast<uint8_t>(name.size());
    std::memcpy(r.data() + 33, name.data(), name.size());
    r.resize(length);
    return r;
}
// Name byte 0 stands for the directory itself and 1 for its parent; for the root both point to the
// root, and flag 2 marks a directory. Extent and size are read from img now, so a record made
// before write_root carries the old size.
inline std::vector<uint8_t> dot(const std::vector<uint8_t>& img, uint8_t which, size_t length = 0) {
    return record(std::string(1, static_cast<char>(which)), root_extent(img), root_size(img), 2, length);
}

// Replaces the root directory's bytes by `records` placed one after another
// (an empty vector marks a jump to the next sector) and sets its size.
inline void write_root(std::vector<uint8_t>& img, const std::vector<std::vector<uint8_t>>& records,
                       uint32_t size = kSector) {
    size_t base = size_t{root_extent(img)} * kSector;
    // Clears whole sectors, so no old record survives behind the new ones: size 3000 rounds up to
    // two sectors, 4096 bytes.
    std::fill(img.begin() + base, img.begin() + base + ((size + kSector - 1) / kSector) * kSector, 0);
    size_t off = 0;
    for (const auto& r : records) {
        if (r.empty()) {
            // Always moves to a later sector: from 100 to 2048, but from exactly 2048 to 4096,
            // which leaves an empty sector between.
            off = (off / kSector + 1) * kSector;
            continue;
        }
        // Records are placed without regard to sector ends, so a test can lay one across a
        // boundary.
        std::copy(r.begin(), r.end(), img.begin() + base + off);
        off += r.size();
    }
    // Changes only the size in the volume descriptor; the extent stays, and sizes inside the given
    // records are left as they were built.
    put_both32(img, kPvd + 166, size);
}

} // namespace iso_fixture
