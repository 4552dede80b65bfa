/*
 * Serves scripts with stateless helpers that read, write, copy, delete and search files. The
 * overloads that take a path as text check it and then hand over to those that take a
 * FolderHandle, which do the walking. Reads of content meet in ReadBinary, and text then passes
 * through DecodeText. Writes of content meet in Put, whose open mode decides between replacing and
 * appending. An absent file mostly gives false or nothing, while a failed operation throws.
 */
#include "patch/q_file_utils.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "base/files.h"
#include "base/text.h"

namespace kage {
namespace {

namespace fs = std::filesystem;
using Text = QFileUtils::Text;

bool IsUnsetOrBlank(const Text& text) { return !text || IsBlank(*text); }

// The result refers into the argument, so the argument must outlive its use.
const std::string& Required(const Text& path) {
    if (!path || path->empty()) throw MissingArgument("the path is empty");
    return *path;
}

void Put(const std::string& path, std::string_view content, std::ios::openmode mode) {
    std::ofstream file(path, std::ios::binary | mode);
    // errno is read right after the open, before another call can change it. A refusal for a file
    // that does not exist yet falls through: the stream has already failed, so the insertion below
    // fails too and throws the plain FileError.
    if (!file && errno == EACCES && FileExists(path)) {
        throw AccessDenied(fmt::format("文件fileName={}是只读文件不能写入!", path));
    }
    // The flush brings a full disk to light here; left to the destructor, the error would be lost.
    if (!(file << content << std::flush)) {
        throw FileError(fmt::format("cannot write {}: {}", path, std::generic_category().message(errno)));
    }
}

template <class Unit>
std::string DecodeUnits(std::string_view bytes, std::endian order) {
    std::basic_string<Unit> units;
    // Trailing bytes that do not fill a unit are dropped: 7 bytes of UTF-16 give 3 units.
    for (; bytes.size() >= sizeof(Unit); bytes.remove_prefix(sizeof(Unit))) {
        std::array<char, sizeof(Unit)> unit;
        bytes.copy(unit.data(), unit.size());
        if (order != std::endian::native) std::ranges::reverse(unit);
        units += std::bit_cast<Unit>(unit);
    }
    // Skips the byte-order mark. Callers have matched it already, so there is at least one unit
    // and substr cannot throw.
    return ToUtf8(std::basic_string_view<Unit>(units).substr(1));
}

std::string DecodeText(std::string_view bytes) {
    using namespace std::string_view_literals;
    // The four-byte marks go first, since FF FE 00 00 also begins with the two-byte mark FF FE.
    // The sv suffix keeps the zeros; a plain literal would end at the first one, and the next test
    // would then match any text.
    if (bytes.starts_with("\xFF\xFE\0\0"sv)) return DecodeUnits<char32_t>(bytes, std::endian::little);
    if (bytes.starts_with("\0\0\xFE\xFF"sv)) return DecodeUnits<char32_t>(bytes, std::endian::big);
    if (bytes.starts_with("\xFF\xFE")) return DecodeUnits<char16_t>(bytes, std::endian::little);
    if (bytes.starts_with("\xFE\xFF")) return DecodeUnits<char16_t>(bytes, std::endian::big);
    return DecodeUtf8(AsBytes(WithoutBom(bytes)));
}

bool LiesWithin(const fs::path& path, const fs::path& folder) {
    // Resolving both sides defeats links and dots, and the weak form allows for a destination not
    // yet made. Against /a/b, the path /a/b/c gives "c" and /a/b itself gives ".", both within;
    // /a/d gives "../d", which is not.
    const fs::path relative = fs::weakly_canonical(fs::absolute(path)).lexically_relative(fs::weakly_canonical(folder));
    return *relative.begin() != "..";
}

void CopyTree(const FolderHandle& from, const std::string& toDir, const std::string& rootDir) {
    for (const std::string& file : from.GetFiles()) {
        // rootDir stays the same through the recursion, so the cut leaves the path below the root:
        // with root /a and target /b, /a/x/f becomes /b/x/f.
        const fs::path destination = toDir + file.substr(rootDir.size());
        fs::create_directories(destination.parent_path());
        fs::copy_file(file, destination, fs::copy_options::overwrite_existing);
    }
    for (const Shared<FolderHandle>& folder : from.GetDirectories()) CopyTree(*folder, toDir, rootDir);
}

}  // namespace

// CopyTree cuts paths by the length of this name, so a trailing slash left on would swallow the
// separator.
FolderHandle::FolderHandle(std::string_view path) : mFullName(fs::absolute(path).string()) {
    while (mFullName.size() > 1 && mFullName.ends_with('/')) mFullName.pop_back();
}

List<std::string> FolderHandle::GetFiles() const {
    List<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(mFullName)) {
        // The test follows links, so a link to a file is listed as a file.
        if (entry.is_regular_file()) files.Add(entry.path().string());
    }
    return files;
}

List<Shared<FolderHandle>> FolderHandle::GetDirectories() const {
    List<Shared<FolderHandle>> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(mFullName)) {
        // A link back to a parent would otherwise make the recursive walks endless.
        if (entry.is_directory() && !entry.is_symlink()) folders.Add(MakeShared<FolderHandle>(entry.path().string()));
    }
    return folders;
}

bool QFileUtils::Exists(Text fileName) { return !IsUnsetOrBlank(fileName) && FileExists(*fileName); }

bool QFileUtils::ExistsDir(Text dirName) { return dirName && FolderExists(*dirName); }

bool QFileUtils::CreateDir(Text dirName) {
    // The library's result is false for a folder that is already there, so it is ignored; real
    // failures throw.
    fs::create_directories(Required(dirName));
    return true;
}

bool QFileUtils::CreateFile(Text fileName) {
    // Append mode, so that a file appearing after the check keeps its content.
    if (!FileExists(Required(fileName))) Put(*fileName, "", std::ios::app);
    return true;
}

Text QFileUtils::Read(Text fileName) {
    const std::optional<Bytes> bytes = ReadBinary(std::move(fileName));
    return bytes ? Text(DecodeText(AsText(*bytes))) : std::nullopt;
}

Text QFileUtils::ReadLine(Text fileName) {
    const Text text = Read(std::move(fileName));
    // An empty first line is still a result: "\nabc" gives an empty string, not nothing.
    if (!text || text->empty()) return std::nullopt;
    return text->substr(0, text->find_first_of("\r\n"));
}

std::optional<Bytes> QFileUtils::ReadBinary(Text fileName) {
    if (!Exists(fileName)) return std::nullopt;
    std::optional<Bytes> bytes = ReadFile(*fileName);
    // Absent is a normal answer, but a file that exists and cannot be read is an error.
    if (!bytes) throw FileError("cannot read " + *fileName);
    return bytes;
}

bool QFileUtils::Write(Text fileName, Text content) {
    // Opening for writing would create the file, so existence is checked first.
    if (!content || !Exists(fileName)) return false;
    Put(*fileName, *content, std::ios::trunc);
    return true;
}

bool QFileUtils::WriteBytes(Text fileName, std::optional<Bytes> bytes) {
    return bytes && Write(std::move(fileName), std::string(AsText(*bytes)));
}

bool QFileUtils::WriteLine(Text fileName, Text content) {
    Put(Required(fileName), content.value_or("") + "\n", std::ios::app);
    return true;
}

bool QFileUtils::CopyDir(Text fromDir, Text toDir) {
    if (!fromDir || !toDir) throw MissingArgument("参数为空");
    // Catches equal spellings only. A pair such as /a and /a/../a is refused by the overload,
    // since a folder counts as lying within itself.
    if (fromDir == toDir) throw Error("两个目录都是" + *fromDir);
    if (!ExistsDir(fromDir)) throw FileError("目录fromDir=" + *fromDir + "不存在");
    return CopyDir(MakeShared<FolderHandle>(*fromDir), std::move(toDir));
}

bool QFileUtils::CopyDir(Shared<FolderHandle> fromDir, Text toDir) {
    // A target inside the source could have the walk copy its own output. Required also vouches
    // for the dereference of toDir below.
    if (LiesWithin(Required(toDir), fromDir->FullName())) {
        throw FileError(fmt::format("cannot copy {} into itself", fromDir->FullName()));
    }
    CopyTree(*fromDir, *toDir, fromDir->FullName());
    return true;
}

bool QFileUtils::DeleteFile(Text fileName) { return Exists(fileName) && fs::remove(*fileName); }

bool QFileUtils::DeleteDir(Text dir, bool onlyDir) {
    if (IsUnsetOrBlank(dir)) throw MissingArgument("目录dir=" + dir.value_or("") + "不存在");
    // The order matters: is_empty throws for a folder that is missing.
    if (!ExistsDir(dir) || !(onlyDir || fs::is_empty(*dir))) return false;
    DeleteDir(MakeShared<FolderHandle>(*dir));
    return true;
}

void QFileUtils::DeleteDir(Shared<FolderHandle> dir) {
    if (!dir) throw MissingArgument("目录不存在");
    if (!FolderExists(dir->FullName())) throw FileError("there is no folder " + dir->FullName());
    // Links inside the tree are removed themselves; their targets stay.
    fs::remove_all(dir->FullName());
}

bool QFileUtils::FindFile(Text dir, Text fileName) {
    if (IsUnsetOrBlank(dir) || IsUnsetOrBlank(fileName) || !ExistsDir(dir)) return false;
    return FindFile(MakeShared<FolderHandle>(*dir), std::move(fileName));
}

bool QFileUtils::FindFile(Shared<FolderHandle> dir, Text fileName) {
    // Each subfolder is tested before its own subfolders, and the search stops at the first hit.
    // For /a, a file /a/f does not count, but /a/x/f does.
    return std::ranges::any_of(dir->GetDirectories(), [&](const Shared<FolderHandle>& folder) {
        return FileExists(folder->FullName() + "/" + fileName.value_or("")) || FindFile(folder, fileName);
    });
}

}  // namespace kage
