// Files and folders for the scripts. Paths are used as they are given, and nothing is logged: what is not a result is
// thrown.
#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/errors.h"
#include "base/list.h"
#include "base/shared.h"

namespace kage {

struct NO_SCRIPT MissingArgument : Error {
    using Error::Error;
};

struct NO_SCRIPT FileError : Error {
    using Error::Error;
};

struct NO_SCRIPT AccessDenied : FileError {
    using FileError::FileError;
};

// Names a folder, which need not exist. A link to a folder is not listed as a subfolder, so no walk leaves the tree.
class FolderHandle {
public:
    explicit FolderHandle(std::string_view path);

    PROPERTY const std::string& FullName() const { return mFullName; }
    // Full paths.
    List<std::string> GetFiles() const;
    List<Shared<FolderHandle>> GetDirectories() const;

private:
    std::string mFullName;
};

class QFileUtils {
public:
    using Text = std::optional<std::string>;

    static bool Exists(Text fileName);
    static bool ExistsDir(Text dirName);
    static bool CreateDir(Text dirName);
    static bool CreateFile(Text fileName);

    // Nothing if there is no such file. Text is UTF-8, unless a byte-order mark says otherwise.
    static Text Read(Text fileName);
    // The first line; nothing for an empty file.
    static Text ReadLine(Text fileName);
    static std::optional<Bytes> ReadBinary(Text fileName);

    // These replace the content of a file, and are false unless it exists.
    static bool Write(Text fileName, Text content);
    static bool WriteBytes(Text fileName, std::optional<Bytes> bytes);
    // Appends, and creates the file if need be.
    static bool WriteLine(Text fileName, Text content);

    // Copies the files of a tree over those in `toDir`; folders without files are left out.
    static bool CopyDir(Text fromDir, Text toDir);
    static bool CopyDir(Shared<FolderHandle> fromDir, Text toDir);

    static bool DeleteFile(Text fileName);
    // Despite its name, `onlyDir` is what lets a folder go that is not empty.
    static bool DeleteDir(Text dir, bool onlyDir);
    static void DeleteDir(Shared<FolderHandle> dir);

    // Whether some folder strictly below `dir` holds the file.
    static bool FindFile(Text dir, Text fileName);
    static bool FindFile(Shared<FolderHandle> dir, Text fileName);
};

}  // namespace kage
