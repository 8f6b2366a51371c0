/*
 * Maps the first bytes of an open file read-only and gives the mapping a single owner: a move
 * empties its source, so the mapping is released once, by the object that holds it last.
 */
#include "files/mapped_file.h"

#include <sys/mman.h>

#include <utility>

namespace discora {

std::optional<MappedFile> MappedFile::Map(int fd, std::size_t bytes, Pages pages) {
    // mmap refuses a length of 0, so an empty file gets an empty mapping instead of a failure.
    if (bytes == 0) return MappedFile();
    const int populate = pages == Pages::AtOnce ? MAP_POPULATE : 0;
    void* data = ::mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | populate, fd, 0);
    if (data == MAP_FAILED) return std::nullopt;
    return MappedFile(data, bytes);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        Unmap();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

MappedFile::~MappedFile() {
    Unmap();
}

void MappedFile::Unmap() {
    if (data_) ::munmap(data_, size_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace discora
