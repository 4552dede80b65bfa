#include "engine/core/preferences.h"

#include <chrono>

#include "base/cipher.h"
#include "base/damaged_files.h"
#include "base/files.h"
#include "base/hash.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"

namespace kage {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A dragged slider changes its value in every frame.
constexpr auto kWriteInterval = std::chrono::seconds(1);

// The installation's random secret, mixed with the machine's id so that a copied folder opens nowhere else.
Bytes InstallationKey(const fs::path& folder) {
    const fs::path path = folder / "installation.key";
    Bytes secret = ReadFile(path).value_or(Bytes());
    if (secret.size() != kCipherKeySize) {
        secret = SecureRandomBytes(kCipherKeySize);
        WriteFile(path, secret, FileAccess::OwnerOnly);
    }
    return Hmac(HashKind::Sha256, secret, ReadFile("/etc/machine-id").value_or(Bytes()));
}

// A JSON object in a file of the data folder, read at its first use.
class Store {
public:
    enum class Form { Plain, Sealed };

    Store(const char* fileName, Form form) : mFileName(fileName), mForm(form) {}

    const Json& Get(std::string_view key) { return Values()[key]; }
    std::string GetString(std::string_view key, std::string_view fallback) {
        const Json& value = Get(key);
        return value.IsText() ? value.AsText() : std::string(fallback);
    }
    void Set(std::string_view key, Json value) {
        mIsChanged |= Get(key) != value;
        mValues.Set(key, std::move(value));
    }
    void Remove(std::string_view key) { mIsChanged |= Values().Remove(key); }
    void Clear() {
        Values() = Json::Object();
        mIsChanged = true;
    }

    void Save() {
        if (!std::exchange(mIsChanged, false) && !mWriteFailed) return;
        const Bytes text = ToBytes(mValues.Dump(2));
        mWriteFailed = !WriteFile(mPath, mForm == Form::Sealed ? Seal(Key(), text) : text, FileAccess::OwnerOnly);
        // The copy is the last content that was written whole, for a file that is later damaged all the same. One
        // that could not follow the file goes, since it would bring back older values over the newer ones, and the
        // next Save writes it again.
        if (!mWriteFailed && mForm == Form::Plain && !WriteFile(BackupPath(), text, FileAccess::OwnerOnly)) {
            RemoveFile(BackupPath());
            mWriteFailed = true;
        }
        mNextWrite = Clock::now() + kWriteInterval;
    }
    void SaveIfDue() {
        if (mIsChanged && (Engine::IsPaused() || Clock::now() >= mNextWrite)) Save();
    }
    void Close() {
        Save();
        *this = Store(mFileName, mForm);
    }

private:
    Json& Values() {
        if (mPath.empty()) Load();
        return mValues;
    }

    void Load() {
        mPath = fs::path(Folders::Data()) / mFileName;
        mValues = Json::Object();
        // What a write cut short by a crash left beside the file and its copy.
        RemoveDraftsOf(mPath);
        if (mForm == Form::Plain) RemoveDraftsOf(BackupPath());
        if (!FileExists(mPath)) return;

        std::optional<Bytes> content = ReadFile(mPath);
        if (content && mForm == Form::Sealed) content = Unseal(Key(), *content);
        std::optional<Json> values = content ? Json::Parse(AsText(*content)) : std::nullopt;
        if (values && values->IsObject()) {
            mValues = std::move(*values);
            return;
        }
        Recover(content ? AsText(*content) : std::string_view());
    }

    // Starts from the last copy written whole, and takes from the damaged file the values it still holds whole: those
    // are as new as the copy or newer. A sealed file holds nothing whole once it is damaged, and keeps no copy.
    void Recover(std::string_view damaged) {
        if (mForm == Form::Plain) {
            const std::optional<std::string> backup = ReadTextFile(BackupPath());
            std::optional<Json> copy = backup ? Json::Parse(*backup) : std::nullopt;
            if (copy && copy->IsObject()) mValues = std::move(*copy);
            const std::optional<Json> whole = WholePartOfJson(damaged);
            if (whole && whole->IsObject()) {
                for (const auto& [key, value] : whole->Members()) mValues.Set(key, value);
            }
        }
        if (const std::optional<fs::path> aside = SetDamagedFileAside(mPath)) {
            Log::Error("{} is damaged and has been set aside as {}; {} values were kept", mPath.string(),
                       aside->filename().string(), mValues.Count());
        } else {
            Log::Error("{} is damaged; {} values were kept", mPath.string(), mValues.Count());
        }
        // At once: the file has gone aside, and a crash before the next save would leave the store with none.
        mIsChanged = mValues.Count() > 0;
        if (mIsChanged) Save();
    }

    fs::path BackupPath() const { return mPath.string() + ".bak"; }

    Bytes Key() const { return InstallationKey(mPath.parent_path()); }

    const char* mFileName;
    Form mForm;
    fs::path mPath;
    Json mValues;
    bool mIsChanged = false;
    // The next Save tries again; the frames do not, or a full disk would fill the log too.
    bool mWriteFailed = false;
    Clock::time_point mNextWrite;
};

Store gPlain("preferences.json", Store::Form::Plain);
Store gProtected("protected.bin", Store::Form::Sealed);

const FrameSystem kSaver(FramePhase::Input, [] {
    gPlain.SaveIfDue();
    gProtected.SaveIfDue();
});

// Last of all, since whatever else ends may still store something.
const FrameSystem kCloser(
    FramePhase::Shutdown,
    [] {
        gPlain.Close();
        gProtected.Close();
    },
    1000);

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& value = gPlain.Get(key);
    return value.IsInteger() ? value.AsInt(fallback) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json& value = gPlain.Get(key);
    return value.IsInteger() ? fallback : value.AsFloat(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return gPlain.GetString(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) { gPlain.Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { gPlain.Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { gPlain.Set(key, value); }
bool Preferences::HasKey(std::string_view key) { return !gPlain.Get(key).IsAbsent(); }
void Preferences::DeleteKey(std::string_view key) { gPlain.Remove(key); }
void Preferences::DeleteAll() { gPlain.Clear(); }
void Preferences::Save() { gPlain.Save(); }

std::string ProtectedStore::GetString(std::string_view key, std::string_view fallback) {
    return gProtected.GetString(key, fallback);
}

void ProtectedStore::SetString(std::string_view key, std::string_view value) { gProtected.Set(key, value); }
bool ProtectedStore::HasKey(std::string_view key) { return !gProtected.Get(key).IsAbsent(); }
void ProtectedStore::DeleteKey(std::string_view key) { gProtected.Remove(key); }
void ProtectedStore::Save() { gProtected.Save(); }

}  // namespace kage
