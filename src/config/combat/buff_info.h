// How the client shows a buff that the server has put on a unit.
#pragma once

#include <cstdint>
#include <string>

namespace kage {

// Chooses the class of the buff.
enum BuffType : int {
    BuffType_0,
    BuffType_1,
    BuffType_2,
    BuffType_3,
    BuffType_4,
    BuffType_5,
    BuffType_6,
    BuffType_7,
    BuffType_8,
    BuffType_9,
    BuffType_10,
    BuffType_11,
    BuffType_12,
    BuffType_13,
    BuffType_14,
    BuffType_15,
    BuffType_16,
    BuffType_17,
    BuffType_18,
    BuffType_19,
};

struct BuffInfo {
    int64_t mId = 0;
    std::string mName;
    BuffType mBuffType{};
    std::string mIcon;
    std::string mIconPath;
    bool mShowUI = false;
    bool mHeadBuff = false;
    // Effect ids, separated by commas.
    std::string mEffect;
    // Played at the animator's attack-buff event, and when the buff ends; 0 is none.
    int mEffectAdd = 0;
    int mEffectDestroy = 0;
    int mSound = 0;
    std::string mDesc;
    // Texts, separated by commas, shown over the local player's head when the buff arrives.
    std::string mEffectText;
    std::string mAction;
    bool mShowTime = false;
    bool mShowByUnitHide = false;
    int64_t mUIStarSkillId = 0;
    int64_t mUIEffectSkillId1 = 0;
    int64_t mUIEffectSkillId2 = 0;
    std::string mBlackCamera;
    int mEffectWeight = 0;
    std::string mProgressIcon;
    std::string mUI123Effect;
    int mBreakBuff = 0;
    // A skill that the buff adds to the combat screen.
    int64_t mSpecialSkillId = 0;
    uint8_t mSpecialSkillType = 0;
    // Whether its effect on others counts against the limit of buff effects.
    bool mShowEffectMax = false;
};

}  // namespace kage
