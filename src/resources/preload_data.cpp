/*
 * Reads three tables into static lists and maps, which say what to load early and which names
 * survive a clearing. Effects of jobs and skills are stored as bare names and turned into paths at
 * each request, so they follow the current quality setting.
 */
#include "resources/preload_data.h"

#include "base/text.h"
#include "common/player_prefs_manager.h"
#include "config/core/table.h"

namespace kage {
namespace {

const StagedTable<PreloadData> kStaged;

// One row type serves all three files. A column that a file does not bind keeps its default here.
struct PreloadRow {
    std::string res;
    int job = 0;
    int64_t skill = 0;
    int isEffect = 0;
};

// With quality 2, "fire" becomes "Prefab/Effect/2/fire".
std::string EffectPath(std::string_view name) {
    return fmt::format("Prefab/Effect/{}/{}", PlayerPrefsManager::Instance()->EffectQuality(), name);
}

// Builds a new list on each call, so a caller may change it without touching the table.
Shared<List<std::string>> EffectPaths(const List<std::string>* names) {
    if (!names) return nullptr;
    const auto paths = MakeShared<List<std::string>>();
    for (const std::string& name : *names) paths->Add(EffectPath(name));
    return paths;
}

}  // namespace

void PreloadData::Declare(Table& table) const {
    table.File<PreloadRow>("preload_res")
        .Column(&PreloadRow::res, "Res")
        .Each([](const Shared<PreloadRow>& row) { mPreloadList.AddUnique(row->res); })
        .Empties(mPreloadList);

    table.File<PreloadRow>("partner_preload")
        .Column(&PreloadRow::skill, "Skill")
        .Column(&PreloadRow::res, "Res")
        .Column(&PreloadRow::isEffect, "IsEffect")
        .IntoGroups(mPreloadPartnerDic, &PreloadRow::skill,
                    [](const PreloadRow& row) { return row.isEffect == 1 ? EffectPath(row.res) : row.res; });

    table.File<PreloadRow>("preload_skill")
        .Column(&PreloadRow::job, "Job")
        .Column(&PreloadRow::skill, "SkillId")
        .Column(&PreloadRow::res, "Res")
        .Each([](const Shared<PreloadRow>& row) {
            // The keep-alive list is not among those emptied below, so entries of earlier reads
            // stay, and AddUnique keeps a reread from doubling them. A row with job 1 and skill 0
            // is filed under job 1, and one with skill 1001 under that skill, whatever its job.
            mDontDestroyList.AddUnique(row->res);
            (row->skill < 1 ? mJobResDic[row->job] : mSkillIdResDic[row->skill]).AddUnique(row->res);
        })
        .Empties(mJobResDic, mSkillIdResDic);
}

Shared<List<std::string>> PreloadData::GetJobRes(int job) { return EffectPaths(mJobResDic.Find(job)); }

Shared<List<std::string>> PreloadData::GetSkillRes(int64_t skillId) {
    return EffectPaths(mSkillIdResDic.Find(skillId));
}

// A blank entry, as a row without "Res" makes, is in every name, and would keep every pool and cache entry for good.
bool PreloadData::InDontDestroy(std::string_view name) {
    // The entry "fire" keeps "Prefab/Effect/2/fire", and also "Prefab/Effect/2/fire_big".
    return std::ranges::any_of(mDontDestroyList,
                               [&](const std::string& entry) { return !entry.empty() && Contains(name, entry); });
}

}  // namespace kage
