// Strict host-file layer: exact reads, output files created only new, and a
// bounds-checked byte view. Everything class-based in the package reports
// through the two exception kinds declared here.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

namespace ps2 {

// Host file system failures.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Malformed or out-of-range data.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A read-only byte source that never changes after construction.
class Source {
public:
    virtual ~Source() = default;
    virtual uint64_t size() const = 0;
    // Fills all of `out` or throws.
    virtual void read_at(uint64_t offset, std::span<uint8_t> out) const = 0;
};

// A host file opened for reading; its size is fixed at open.
// One thread at a time: reads move the stream position.
class ReadOnlyFile final : public Source {
public:
    explicit ReadOnlyFile(const std::filesystem::path& path);
    ~ReadOnlyFile() override;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    uint64_t size() const override { return size_; }
    void read_at(uint64_t offset, std::span<uint8_t> out) const override;

private:
    std::FILE* file_ = nullptr;
    uint64_t size_ = 0;
};

// An output file that did not exist before; never truncates or appends.
class NewFile {
public:
    explicit NewFile(const std::filesystem::path& path);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    void write(std::span<const uint8_t> bytes);
    void close();

private:
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
};

// Creates `path` new, writes `bytes` and closes it. A failed write or close
// leaves the partly written file in place.
void write_new_file(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Non-owning, bounds-checked view of bytes that must outlive it.
class ByteReader {
public:
    ByteReader() = default;
    ByteReader(const uint8_t* data, uint64_t size) : data_(data), size_(size) {}
    explicit ByteReader(std::span<const uint8_t> bytes) : data_(bytes.data()), size_(bytes.size()) {}

    const uint8_t* data() const { return data_; }
    uint64_t size() const { return size_; }

    // Throws FormatError "read out of bounds: " + what unless
    // [offset, offset + count) lies inside the view.
    void require(uint64_t offset, uint64_t count, const char* what) const;

    uint8_t u8(uint64_t offset) const {
        require(offset, 1, "u8");
        return data_[offset];
    }
    uint16_t u16le(uint64_t offset) const {
        require(offset, 2, "u16le");
        return static_cast<uint16_t>(data_[offset] | (data_[offset + 1] << 8));
    }
    uint32_t u32le(uint64_t offset) const {
        require(offset, 4, "u32le");
        return static_cast<uint32_t>(data_[offset]) | (static_cast<uint32_t>(data_[offset + 1]) << 8) |
               (static_cast<uint32_t>(data_[offset + 2]) << 16) | (static_cast<uint32_t>(data_[offset + 3]) << 24);
    }
    uint32_t u32be(uint64_t offset) const {
        require(offset, 4, "u32be");
        return (static_cast<uint32_t>(data_[offset]) << 24) | (static_cast<uint32_t>(data_[offset + 1]) << 16) |
               (static_cast<uint32_t>(data_[offset + 2]) << 8) | static_cast<uint32_t>(data_[offset + 3]);
    }
    ByteReader subspan(uint64_t offset, uint64_t count) const {
        require(offset, count, "sub-span");
        return ByteReader(data_ + offset, count);
    }

private:
    const uint8_t* data_ = nullptr;
    uint64_t size_ = 0;
};

} // namespace ps2
