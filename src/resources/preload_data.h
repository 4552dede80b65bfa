// The tables of what is loaded ahead of need, and of what outlives the clearing of pools and caches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/map.h"
#include "config/core/config_data.h"

namespace kage {

class PreloadData : public IConfigData {
public:
    static List<std::string> GetPreloadList() { return mPreloadList; }
    // Paths of effects, in the quality of the moment. Nothing for an id without rows.
    static Shared<List<std::string>> GetJobRes(int job);
    static Shared<List<std::string>> GetSkillRes(int64_t skillId);
    // The stored list itself, whose effects have the quality that was set when the table was read.
    static Shared<List<std::string>> GetPreloadPartnerList(int64_t skillId) { return mPreloadPartnerDic.Get(skillId); }
    // Whether the name contains a keep-alive entry, in the same case.
    static bool InDontDestroy(std::string_view name);

    static inline List<std::string> mPreloadList;
    static inline Map<int64_t, Shared<List<std::string>>> mPreloadPartnerDic;
    // Bare names of effects.
    static inline Map<int, List<std::string>> mJobResDic;
    static inline Map<int64_t, List<std::string>> mSkillIdResDic;
    // Never emptied.
    static inline List<std::string> mDontDestroyList;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
