/*
 * Reads and writes host files through stdio, turning failed calls into IoError and out-of-range
 * requests into FormatError. A reader takes its size once, at open, and checks each read against
 * it. A writer needs close() after the last write, because buffered bytes can still fail to reach
 * the file there and the destructor drops that result.
 */
#include "fileformats/file_layer.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace ps2 {

ReadOnlyFile::ReadOnlyFile(const std::filesystem::path& path) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec || status.type() != std::filesystem::file_type::regular)
        throw IoError("not a regular file: " + path.native());
    uint64_t size = std::filesystem::file_size(path, ec);
    if (ec)
        throw IoError("cannot stat file: " + path.native());
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_)
        throw IoError("cannot open file: " + path.native());
    size_ = size;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (file_)
        std::fclose(file_);
}

void ReadOnlyFile::read_at(uint64_t offset, std::span<uint8_t> out) const {
    // Compare by subtraction so no offset, however large, wraps.
    if (offset > size_ || size_ - offset < out.size())
        throw FormatError("file read beyond end of file");
    // An empty read at offset == size_ passes the check and ends here without moving the stream.
    if (out.empty())
        return;
    if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0)
        throw IoError("seek failed");
    if (std::fread(out.data(), 1, out.size(), file_) != out.size())
        throw IoError("short read");
}

NewFile::NewFile(const std::filesystem::path& path) : path_(path) {
    // The x flag makes the open fail when the path exists, so old contents are never truncated.
    file_ = std::fopen(path.c_str(), "wbx");
    if (!file_)
        throw IoError("cannot create file (already exists or not writable): " + path.native());
}

NewFile::~NewFile() {
    if (file_)
        std::fclose(file_);
}

void NewFile::write(std::span<const uint8_t> bytes) {
    if (!file_)
        throw IoError("write after close: " + path_.native());
    if (bytes.empty())
        return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        throw IoError("write failed: " + path_.native() + ": " + std::strerror(errno));
}

void NewFile::close() {
    if (!file_)
        return;
    int rc = std::fclose(file_);
    // Cleared before the check, so the destructor cannot close the stream a second time after a
    // throw.
    file_ = nullptr;
    if (rc != 0)
        throw IoError("close failed: " + path_.native() + ": " + std::strerror(errno));
}

void write_new_file(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    NewFile file(path);
    file.write(bytes);
    file.close();
}

void ByteReader::require(uint64_t offset, uint64_t count, const char* what) const {
    // With size_ 10, offset 8 and count 4, 10 - 8 leaves 2, so this throws.
    if (offset > size_ || size_ - offset < count)
        throw FormatError(std::string("read out of bounds: ") + what);
}

} // namespace ps2
