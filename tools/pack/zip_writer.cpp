/*
 * Builds a zip in memory and returns its bytes. WriteZip opens an archive over a buffer source,
 * AddFile queues the entries, zip_close compresses and writes them, and ReadAll copies the result
 * out. Entries borrow their content, so the files must outlive the close.
 */
#include "pack/zip_writer.h"

#include <memory>

#include <zip.h>

#include "base/errors.h"

namespace kage::pack {
namespace {

// The first of January 1980, as a zip writes it.
constexpr zip_uint16_t kFixedDate = 1 << 5 | 1;

// Deflating these again would gain little. Case matters: "a.PNG" is deflated.
bool IsCompressed(std::string_view path) {
    return path.ends_with(".png") || path.ends_with(".jpg") || path.ends_with(".ogg") || path.ends_with(".mp4");
}

// libzip writes nothing at all for an archive without files.
Bytes EmptyZip() {
    Bytes directoryEnd = ToBytes("PK\5\6");
    // The 18 added zeros mean no entries and no comment.
    directoryEnd.resize(22);
    return directoryEnd;
}

void AddFile(zip_t* zip, const std::string& path, const Bytes& content) {
    zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(zip, path.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive owns the source only once the add succeeds.
        zip_source_free(source);
        throw Error(fmt::format("{}: {}", path, zip_strerror(zip)));
    }
    zip_file_set_dostime(zip, index, 0, kFixedDate, 0);
    zip_set_file_compression(zip, index, IsCompressed(path) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
}

Bytes ReadAll(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0) throw Error("cannot read a zip back");
    Bytes content(status.size);
    zip_source_read(source, content.data(), content.size());
    zip_source_close(source);
    return content;
}

}  // namespace

Bytes WriteZip(const Files& files) {
    if (files.empty()) return EmptyZip();

    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                       &zip_discard);
    if (!zip) throw Error("cannot start a zip");
    // zip_close drops the archive's reference to the buffer; this extra one keeps it readable for
    // ReadAll.
    zip_source_keep(buffer.get());

    for (const auto& [path, content] : files) AddFile(zip.get(), path, content);
    if (zip_close(zip.get()) != 0) throw Error(zip_strerror(zip.get()));
    // A successful close has freed the archive, so zip_discard must not run.
    zip.release();
    return ReadAll(buffer.get());
}

}  // namespace kage::pack
