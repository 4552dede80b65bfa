// Values that are kept from run to run, in the data folder. Main thread only.
//
// A change is on disk within a second, and at once on Save, on a pause and when the engine ends, each time as a new
// file renamed over the old one. A file that cannot be understood is set aside as "<name>.damaged" (".damaged.2" and
// on, so that an earlier one stays) and reported. The plain store then starts from "<name>.bak", the copy of its last
// whole write, and from the values that the damaged file still holds whole; the sealed one starts empty.
#pragma once

#include <string>
#include <string_view>

#include "base/annotations.h"

namespace kage {

// A key holds one value of one type; reading it as another gives the fallback.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

// For credentials. The file is encrypted and authenticated under a key that is bound to this installation and this
// machine, and only its owner may read it.
class NO_SCRIPT ProtectedStore {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void Save();
};

}  // namespace kage
