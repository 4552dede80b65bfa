/*
 * Reads the graphics presets into a static map by id and hands them out as shared rows. While a
 * row is read, numeric quality levels are turned into level names by Transfer.
 */
#include "config/core/setting_data.h"

#include "config/core/table.h"
#include "engine/core/installed.h"

namespace kage {

namespace {

const InstalledForGood<SettingData> gInstalled;

}  // namespace

using namespace cells;

const StagedTable<SettingData> kStaged;

void SettingData::Declare(Table& table) const {
    // Makes a cell reader that parses an integer and then names it within the given number of
    // choices.
    const auto level = [](int choices) {
        return As<int>().Then([=](int number) { return Transfer(number, choices); });
    };

    // The ShadowPrecision column is read twice, once as a level name and once as the plain number.
    table.File<SettingInfo>("setting")
        .Column(&SettingInfo::ID, "ID")
        .Column(&SettingInfo::Type, "Type")
        .Column(&SettingInfo::ShadowPrecision, "ShadowPrecision", level(4))
        .Column(&SettingInfo::int_ShadowPrecision, "ShadowPrecision")
        .Column(&SettingInfo::RenderingPrecision, "RenderingPrecision", level(3))
        .Column(&SettingInfo::int_EffectQuality, "ParticleQuality")
        .Column(&SettingInfo::ScreenPlayer, "ScreenPlayer")
        .Column(&SettingInfo::ScreenFar, "ScreenFar", level(3))
        .Column(&SettingInfo::AntiAliasing, "AntiAliasing", Flag())
        .Column(&SettingInfo::SetCamRainState, "SetCamRainState")
        .Column(&SettingInfo::SceneProcess, "SceneProcess", Flag())
        .Into(mSettingDic, &SettingInfo::ID, OnRepeat::Reject);
}

Shared<SettingInfo> SettingData::GetInfoByID(int id) { return mSettingDic.Get(id); }

std::string SettingData::Transfer(int number, int choiceCount) {
    static constexpr std::array kLevels = {"None", "Low", "Mid", "High"};
    // These bounds keep the index below inside the array; other numbers come back as digits.
    if ((choiceCount != 3 && choiceCount != 4) || number < 1 || number > choiceCount) return std::to_string(number);
    // The choices are aligned to the end of the array: 1 of 3 gives index 4 - 3 + 1 - 1 = 1,
    // "Low", and 1 of 4 gives index 0, "None".
    return kLevels[kLevels.size() - choiceCount + number - 1];
}

}  // namespace kage
