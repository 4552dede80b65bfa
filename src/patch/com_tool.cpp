/*
 * Stateless helpers; the file functions wrap their kage namesakes and change only how an empty
 * file or a failure is reported.
 */
#include "patch/com_tool.h"

#include "base/errors.h"
#include "base/files.h"
#include "common/joined_text.h"
#include "common/unix_time.h"

namespace kage {

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
std::string ComTool::GetABNameByPath(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::optional<Bytes> ComTool::ReadFile(std::string_view path) {
    std::optional<Bytes> bytes = kage::ReadFile(path);
    if (bytes && bytes->empty()) return std::nullopt;
    return bytes;
}

void ComTool::WriteFile(std::string_view path, ByteView bytes) {
    if (!kage::WriteFile(path, bytes)) throw Error(JoinedText("cannot write ", path));
}

std::string ComTool::FormatTickUrl(std::string_view url) {
    constexpr int kCacheSeconds = 300;
    return JoinedText(url, "?t=", UnixTimestamp(kCacheSeconds));
}

}  // namespace kage
