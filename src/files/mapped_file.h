#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace discora {

// A file's bytes mapped read-only into memory: the pages come straight from the system's file
// cache, without a copy. The mapping keeps the file's content as it was opened as long as the
// file is replaced by renaming a new one over it (as every write of ours does); a file cut
// short in place while mapped would fault on reading its lost end, so only files that no one
// else may change are mapped.
class MappedFile {
  public:
    // When the pages come into memory: all as the file is mapped (one call instead of a fault
    // every few pages, for a file read whole), or each as it is first read.
    enum class Pages { AtOnce, AsRead };

    // The first `bytes` bytes of the open file (an empty mapping for none), or nothing when
    // the system refuses the mapping.
    static std::optional<MappedFile> Map(int fd, std::size_t bytes, Pages pages = Pages::AtOnce);

    MappedFile() = default;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }

  private:
    MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}
    void Unmap();

    void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace discora
