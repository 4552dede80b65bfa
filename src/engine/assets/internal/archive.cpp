/*
 * Reads the files of a bundle either out of a zip that is mapped into memory or out of a map of
 * byte arrays, both behind the Archive interface. Opening a zip maps the file, hands the mapping
 * to libzip as a source and parses the zip's directory; a file is decompressed only when Read asks
 * for its path. ZipProblem puts bytes in memory through the same OpenBuffer as OpenZip, so both
 * judge a zip by the same parser.
 */
#include "engine/assets/internal/archive.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "base/errors.h"

namespace kage::detail {
namespace {

// A damaged header may claim any size.
constexpr zip_uint64_t kLargestFile = zip_uint64_t{1} << 30;

// Thousands of bundles stay open for good. Mapped, they hold neither a descriptor nor memory of their own.
class MappedFile {
public:
    // The descriptor is needed only until mmap returns, since a mapping outlives it. mData starts
    // as MAP_FAILED, so the one test after close covers a failed fstat as well as a failed mmap,
    // such as that of an empty file, whose length of 0 mmap rejects.
    explicit MappedFile(const std::string& path) {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) throw Error(std::strerror(errno));
        struct stat status {};
        if (fstat(descriptor, &status) == 0) {
            mSize = status.st_size;
            mData = mmap(nullptr, mSize, PROT_READ, MAP_PRIVATE, descriptor, 0);
        }
        close(descriptor);
        if (mData == MAP_FAILED) throw Error("it is empty or not a file");
    }
    MappedFile(const MappedFile&) = delete;
    ~MappedFile() { munmap(mData, mSize); }

    const void* Data() const { return mData; }
    size_t Size() const { return mSize; }

private:
    void* mData = MAP_FAILED;
    size_t mSize = 0;
};

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The content must outlive the archive.
Zip OpenBuffer(const void* data, size_t size) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    Zip zip{source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr, &zip_discard};
    if (zip) return zip;

    // libzip takes over the source only when the open succeeds, so after a failure it is still
    // ours to free. The reason is copied first, because its text belongs to the error.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    zip_source_free(source);
    throw Error(reason);
}

class ZipArchive final : public Archive {
public:
    explicit ZipArchive(const std::string& path) : mFile(path), mZip(OpenBuffer(mFile.Data(), mFile.Size())) {}

    List<std::string> Paths() const override {
        List<std::string> paths;
        for (zip_int64_t index = 0; index < zip_get_num_entries(mZip.get(), 0); ++index) {
            if (const char* name = zip_get_name(mZip.get(), index, 0)) paths.Add(name);
        }
        return paths;
    }

    Bytes Read(const std::string& path) const override {
        zip_stat_t entry;
        if (zip_stat(mZip.get(), path.c_str(), 0, &entry) != 0) throw Error(zip_strerror(mZip.get()));
        if (entry.size > kLargestFile) throw Error("the file is too large");
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(mZip.get(), entry.index, 0),
                                                                      &zip_fclose);
        if (!file) throw Error(zip_strerror(mZip.get()));

        // The checksum is compared only by a read that meets the end.
        Bytes content(entry.size);
        char beyond;
        const zip_int64_t count = zip_fread(file.get(), content.data(), content.size());
        // The extra read must return 0: a 1 means that there is more data than the directory
        // states, and a -1 that the checksum differs.
        if (count != std::ssize(content) || zip_fread(file.get(), &beyond, 1) != 0) throw Error("the file is damaged");
        return content;
    }

private:
    // Declared before mZip, so that it is mapped first and unmapped last; libzip reads from the
    // mapping for as long as the archive is open.
    MappedFile mFile;
    Zip mZip;
};

class MemoryArchive final : public Archive {
public:
    explicit MemoryArchive(Map<std::string, Bytes> files) : mFiles(std::move(files)) {}

    List<std::string> Paths() const override { return mFiles.Keys(); }
    Bytes Read(const std::string& path) const override { return mFiles.At(path); }

private:
    Map<std::string, Bytes> mFiles;
};

}  // namespace

std::unique_ptr<Archive> Archive::OpenZip(const std::string& path) { return std::make_unique<ZipArchive>(path); }

// As a mapped file is: an empty one cannot be mapped.
std::string Archive::ZipProblem(ByteView content) {
    if (content.empty()) return "it is empty or not a file";
    try {
        OpenBuffer(content.data(), content.size());
        return "";
    } catch (const Error& error) {
        return error.what();
    }
}

std::unique_ptr<Archive> Archive::InMemory(Map<std::string, Bytes> files) {
    return std::make_unique<MemoryArchive>(std::move(files));
}

}  // namespace kage::detail
