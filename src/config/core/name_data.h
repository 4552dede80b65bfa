// Random character names, and the words that no name may hold.
#pragma once

#include <string>
#include <string_view>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

class NameData : public IConfigData {
public:
    void Init() override;

    // Empty if the sex has no name parts, or if only forbidden names come up.
    static std::string GetRandomName(int sex);
    static bool CanGetName(std::string_view name);

    // The parts of a name, by sex.
    static inline Map<int, List<std::string>> mFirstNameData;
    static inline Map<int, List<std::string>> mSecondNameData;
    static inline List<std::string> mFliterNameData;
    // The language of the last Init.
    static inline std::string mSelectLanguage;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
