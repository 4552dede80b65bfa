// The roots from which every loader forms its logical paths, and a few ids that several systems share. A folder ends
// in "/"; one that ends in "lan/" holds a folder for each language. Scripts may overwrite what is public.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"

namespace kage {

// Public roots are read and overwritten directly; the private ones are reached through getters
// that put mHighRes in front. Each value is one object for the whole program, so an overwrite or a
// call of Init shows in the paths formed afterwards, not in strings already handed out. Until Init
// has run, mHighRes is empty and the getters give the normal paths. With "HighRes/" set,
// GetCharacterRolePath gives "HighRes/Prefab/Character/Role/"; without it,
// "Prefab/Character/Role/".
class ResourcesDefine {
public:
    // Takes over the player's choice of high-resolution resources.
    static void Init();
    // <root><language>/<name>, where the language is "en" if none is selected.
    static std::string InLanguageFolder(std::string_view root, std::string_view name);

    // The paths of characters and effects, which have a high-resolution form.
    static std::string GetCharacterRolePath() { return mHighRes + mCharacterRolePath; }
    // A folder, so the caller adds the name of the template, without an extension.
    static std::string GetCharacterNpcPath() { return mHighRes + mCharacterNpcPath; }
    static std::string GetCharacterPartnerPath() { return mHighRes + mCharacterPartnerPath; }
    static std::string GetCharacterWeaponPath() { return mHighRes + mCharacterWeaponPath; }
    static std::string GetCharacterOtherPath() { return mHighRes + mCharacterOtherPath; }
    static std::string GetFashionColorPath() { return mHighRes + mFashionColorPath; }
    // The one getter whose root is public. Code that reads mSkillEffectPath itself gets the path
    // without the prefix, and so the normal form of the effect even when high resolution is
    // chosen.
    static std::string GetSkillEffectPath() { return mHighRes + mSkillEffectPath; }
    static std::string GetCommonEffectPath() { return mHighRes + mCommonEffectPath; }
    // The complete path of one template, unlike the folders before it: nothing is to be added.
    static std::string GetEmptyEffectPath() { return mHighRes + mEmptyEffect; }
    static std::string GetIdleEffectPath() { return mHighRes + mIdleEffectPath; }
    static std::string GetIdleEffectPathRain() { return mHighRes + mIdleEffectPathRain; }
    static std::string GetMoveEffectPath() { return mHighRes + mMoveEffectPath; }
    static std::string GetMoveEffectCement() { return mHighRes + mMoveEffectCement; }
    static std::string GetMoveEffectWater() { return mHighRes + mMoveEffectWater; }
    static std::string GetMoveEffectSand() { return mHighRes + mMoveEffectSand; }
    static std::string GetMoveEffectGrass() { return mHighRes + mMoveEffectGrass; }
    static std::string GetMoveEffectRain() { return mHighRes + mMoveEffectRain; }
    // Neither a folder nor a complete path. The root ends in "cs_effect_", so the caller has to
    // add a suffix: with "1" and no high resolution the result is
    // "Prefab/Effect/Common/cs_effect_1".
    static std::string GetCSEffect() { return mHighRes + mCSEffect; }
    static std::string GetCSEffectPartner() { return mHighRes + mCSEffectPartner; }
    static std::string GetWillLoopEffect() { return mHighRes + mWillLoopEffect; }
    static std::string GetTargetEffect() { return mHighRes + mTargetEffect; }
    static std::string GetAlertEffect() { return mHighRes + mAlertEffect; }
    static std::string GetGuideNpcEffect() { return mHighRes + mGuideNpcEffect; }
    static std::string GetQuickRunStart() { return mHighRes + mQuickRunStart; }
    static std::string GetQuickWaterStart() { return mHighRes + mQuickWaterStart; }
    static std::string GetQuickRunLoop() { return mHighRes + mQuickRunLoop; }
    static std::string GetQuickRunBandFeet() { return mHighRes + mQuickRunBandFeet; }
    static std::string GetConvoyLordFastRunEffect() { return mHighRes + mConvoyLordFastRunEffect; }

    // "HighRes/" or empty.
    static inline std::string mHighRes;

    // Interface
    static inline std::string mUIPath = "Prefab/UI/";
    // Lies inside mUIPath but is spelled out in full, as all the roots are. Overwriting mUIPath
    // does not move this one along.
    static inline std::string mUIItemPath = "Prefab/UI/UIRenderer/";
    static inline std::string mPXUIPath = "Prefab/PXUI/";
    static inline std::string mIPADUIPath = "Prefab/IPADUI/";
    static inline std::string mUIWH18Path = "Prefab/UIWH18/";
    static inline std::string mHUDPath = "Prefab/HUD/";
    static inline std::string mUIEffectPath = "Prefab/EffectUI/";
    static inline std::string mDynamicAtlasPath = "Textures/DynamicAtlas/";
    static inline std::string mDynamicUISpritePath = "Textures/DynamicUISprite/";
    // Needs a language folder before the name, so it goes through InLanguageFolder. UIPrefabLoader
    // does this: the name "Title" in "en" becomes "Prefab/UI/lan/en/Title".
    static inline std::string mDynamicUIPrefab = "Prefab/UI/lan/";

    // Characters
    static inline std::string mCreateRolePath = "Prefab/Character/Other/";
    static inline std::string mCharacterLiveToolPath = "Prefab/CharacterLiveTool/";
    // One complete path with no "/" at its end, to be used as it stands.
    static inline std::string mModelViewerCamera = "Prefab/ModelViewerCamera";
    static inline std::string mCharacterMatEffectStone = "Mat/Effect_Stone";
    static inline std::string mCharacterBgPath = "Prefab/CharacterBg/";
    // This path and the next are complete too, although they lie inside mCharacterBgPath. Adding a
    // name to them would give a path beside the intended one, such as
    // "Prefab/CharacterBg/SkillRangeX".
    static inline std::string mCharacterSkillRangePath = "Prefab/CharacterBg/SkillRange";
    static inline std::string mCharacterLowConfCircleShadowPath = "Prefab/CharacterBg/CircleShadow";
    static inline std::string mTalkModelPath = "Talk/Model/";
    static inline std::string mAnimatorPath = "Animator/";
    static inline std::string mCollisionCubePath = "Prefab/Collision/CollisionCube";
    static inline std::string mCollisionSpherePath = "Prefab/Collision/CollisionSphere";
    // An id kept as text, like the next one, so it is compared and joined as a string. The ids of
    // the effect table further down are numbers.
    static inline std::string mArrowFlag = "10010002";
    static inline std::string mPlayerEmptyRes = "99999999";
    static inline std::string mEnchantMaterialsPath = "Effect/linkl/Materials/Object/";
    // The same folder as the private mCharacterWeaponPath, but without the prefix. In high
    // resolution GetCharacterWeaponPath gives "HighRes/Prefab/Character/Weapon/", while this stays
    // "Prefab/Character/Weapon/".
    static inline std::string mWeaponFashionPath = "Prefab/Character/Weapon/";

    // Effects
    static inline std::string mSkillEffectPath = "Prefab/Effect/";
    // A bare name, like the next one: it has no folder and no high-resolution prefix, so it is not
    // a logical path until a root is put before it.
    static inline std::string mRoleInvisableEffect = "E_10020002_OmegaSkill_1_UI";
    static inline std::string mRoleDuelEffect = "E_10020002_Duel_1_UI";

    // Rows of the effect table
    static inline int mSecKillEffect = 65001309;
    static inline int mWillResumeEffect = 65434004;
    static inline int mShieldEffect = 65311016;
    static inline int mTauntEffect = 65404006;
    static inline int mWillBreakEffect = 65434009;
    static inline int mWillBreakEffectPlayer = 65011106;
    static inline int mWillMaxEffectPlayer = 65011107;
    // A row id in spite of its name, as are the three after it. It cannot be joined to a root.
    static inline int mJumpStartEffectPathWater = 65599910;
    static inline int mJumpEndEffectPathWater = 65599911;
    static inline int mJumpStartEffectPathRain = 65599912;
    static inline int mJumpEndEffectPathRain = 65599913;
    static inline int mWeaponHideEffect = 65312105;

    // Sounds, and ids of sound events
    static inline std::string mSkillSoundPath = "Prefab/Sound/";
    // The same folder as mTalkBGMPath and mPlotMusicPath. They are three separate strings, so
    // moving the music means changing all three.
    static inline std::string mLoginSoundPath = "Prefab/Sound/Bgm/";
    static inline std::string mTalkSoundPath = "Prefab/Sound/Talk/";
    static inline std::string mTalkBGMPath = "Prefab/Sound/Bgm/";
    static inline std::string mUISoundPath = "Prefab/Sound/UI/";
    static inline std::string mPlotSoundPath = "Prefab/Sound/Plot/";
    static inline std::string mPlotMusicPath = "Prefab/Sound/Bgm/";
    static inline std::string mBattleReportPath = "Prefab/Sound/ReportBgm/";
    // Not a spelling of mUISoundPath: this folder lies outside "Prefab/Sound/", and its last part
    // is in lower case.
    static inline std::string mUINewSoundPath = "Sound/ui/";
    static inline std::string mCommonSoundBankPath = "SoundBankData/";
    // An id, not a path, as are the entries of the lists that follow.
    static inline int mWillSoundPath = 90400054;
    // Each of the four lists holds a block of four ids, and the blocks do not overlap: grass has
    // 90400038 to 90400041, ground goes on to 90400045, sand to 90400049 and water to 90400053.
    // Scripts can replace a list, so code that picks an entry must go by the list's present length
    // and not count on four.
    static inline List<int> mMoveSoundPathGround{90400042, 90400043, 90400044, 90400045};
    static inline List<int> mMoveSoundPathWater{90400050, 90400051, 90400052, 90400053};
    static inline List<int> mMoveSoundPathSand{90400046, 90400047, 90400048, 90400049};
    static inline List<int> mMoveSoundPathGrass{90400038, 90400039, 90400040, 90400041};

    // Textures
    static inline std::string mSkillIconPath = "Textures/Skill/";
    // Leads to "Textures/ChatIcon/", while mChatNpcIconPath leads to "Textures/Npc/". Choose
    // between the two by their values, not by their names.
    static inline std::string mNpcIconPath = "Textures/ChatIcon/";
    static inline std::string mChatNpcIconPath = "Textures/Npc/";
    static inline std::string mRoleIconPath = "Textures/Role/";
    static inline std::string mBuffIconPath = "Textures/Buff/";
    static inline std::string mItemIconPath = "Textures/Item/";
    // The one root of this group that is not under "Textures/".
    static inline std::string mSceneMapPath = "MiniMap/";
    // A file name cannot follow directly, because the language comes between. InLanguageFolder
    // turns this root and "a" into "Textures/Shinobido/lan/en/a" when the language is "en".
    static inline std::string mloadingShinobidoPath = "Textures/Shinobido/lan/";
    static inline std::string mSoonLockPath = "Textures/SoonLock/lan/";
    static inline std::string mTeamPVPPath = "Textures/TeamPVP/lan/";
    static inline std::string mSceneName = "Textures/SceneName/lan/";
    // The parent of the folder in mSceneName, used without a language. A picture "a" is at
    // "Textures/SceneName/a" here, and at "Textures/SceneName/lan/en/a" by way of mSceneName and
    // "en".
    static inline std::string mSceneBgName = "Textures/SceneName/";
    static inline std::string mBattleResult = "Textures/BattleResult/";
    static inline std::string mBaseAreaPath = "Textures/BaseArea/lan/";
    static inline std::string mPartnerFeaturePath = "Textures/TextPhoto/";
    // Lies inside mPartnerFeaturePath, but of the two only this one takes a language.
    // mPracticePartnerPath and mPracticePartnerNamePath are paired in the same way.
    static inline std::string mPartnerNamePath = "Textures/TextPhoto/lan/";
    static inline std::string mAdventureTipsPath = "Textures/Adventure/";
    static inline std::string mWhiteEyePath = "Textures/WhiteEye/";
    static inline std::string mQueltoBattlePath = "Textures/QueltoBattle/lan/";
    static inline std::string mXuanShangPath = "Textures/Xuanshang/";
    static inline std::string mShurikenPath = "Textures/Shurikens/";
    static inline std::string mJiaoHuPath = "Textures/jiaohu/";
    static inline std::string mNinjaTrainPath = "Textures/NinjaTrain/";
    static inline std::string mDrawMonsterPath = "Textures/Draw/";
    static inline std::string mAchievementPath = "Textures/Achievement/";
    static inline std::string mPracticePartnerPath = "Textures/PracticePartner/";
    static inline std::string mPracticePartnerNamePath = "Textures/PracticePartner/lan/";

    // Scenes, tables, films and cutscenes
    static inline std::string mScenePath = "Scenes/";
    // StoredResManager::LoadConfigData does not use this root. It takes the bare key and forms the
    // name inside the table bundle by itself.
    static inline std::string mConfigPath = "Config/";
    static inline std::string mChannelConfigPath = "Config/Channel/";
    static inline std::string mSkillCameraAnimationPath = "Prefab/CameraAnimation/";
    static inline std::string mMoviePath = "StreamingAssets/";
    static inline std::string mCutscene_LunaFantasy = "Cutscene/Cutscene_LunaFantasy/";
    static inline std::string mCutscene_RockHunter = "Cutscene/Cutscene_RockHunter/";
    // The folder ends in "_Instead", which the member's name does not show, so the path cannot be
    // worked out from the name of the cutscene.
    static inline std::string mCutscene_ShadowBlade = "Cutscene/Cutscene_ShadowBlade_Instead/";
    static inline std::string mCutscene_Role = "Cutscene/Cutscene_Role/";

private:
    // From here on the roots are private, so that other classes cannot leave out the
    // high-resolution prefix by mistake. Each has a getter above, and a new root needs one as
    // well. The values themselves must stay without the prefix, or it would be added twice.
    static inline std::string mCharacterRolePath = "Prefab/Character/Role/";
    static inline std::string mCharacterNpcPath = "Prefab/Character/Npc/";
    static inline std::string mCharacterPartnerPath = "Prefab/Character/Partner/";
    static inline std::string mCharacterWeaponPath = "Prefab/Character/Weapon/";
    // Equal to the public mCreateRolePath, which never gets the prefix. Which of the two a caller
    // uses decides whether the player's choice of resolution counts.
    static inline std::string mCharacterOtherPath = "Prefab/Character/Other/";
    static inline std::string mFashionColorPath = "Prefab/Character/FashionColor/";
    static inline std::string mCommonEffectPath = "Prefab/Effect/Common/";
    static inline std::string mEmptyEffect = "Prefab/Effect/EmptyEffect";
    static inline std::string mIdleEffectPath = "Prefab/Effect/Common/water_ring_2";
    static inline std::string mIdleEffectPathRain = "Prefab/Effect/Common/water_ring_2";
    static inline std::string mMoveEffectPath = "Prefab/Effect/Common/move";
    static inline std::string mMoveEffectCement = "Prefab/Effect/Common/move";
    static inline std::string mMoveEffectWater = "Prefab/Effect/Common/water_ring_1";
    static inline std::string mMoveEffectSand = "Prefab/Effect/Common/move_sand";
    static inline std::string mMoveEffectGrass = "Prefab/Effect/Common/move_grass";
    // The same template as mMoveEffectWater. In the same way mMoveEffectCement equals
    // mMoveEffectPath, and mIdleEffectPathRain equals mIdleEffectPath. They are separate strings,
    // so a new effect for one case leaves its twin as it was.
    static inline std::string mMoveEffectRain = "Prefab/Effect/Common/water_ring_1";
    static inline std::string mCSEffect = "Prefab/Effect/Common/cs_effect_";
    static inline std::string mCSEffectPartner = "Prefab/Effect/Common/E_Common_chuansong";
    static inline std::string mWillLoopEffect = "Prefab/Effect/Common/E_Common_WillLoop";
    static inline std::string mTargetEffect = "Prefab/Effect/Common/target";
    static inline std::string mAlertEffect = "Prefab/Effect/Common/E_Common_alert";
    static inline std::string mGuideNpcEffect = "Prefab/Effect/Common/E_common_npcguide_1";
    static inline std::string mQuickRunStart = "Prefab/Effect/Common/E_Common_FastRun";
    static inline std::string mQuickWaterStart = "Prefab/Effect/Common/E_Common_FastRun_water";
    static inline std::string mQuickRunLoop = "Prefab/Effect/Common/E_Common_FastRunLoop";
    // The "_4" belongs to the name. The path is not built from mQuickRunLoop, so a change there
    // does not carry over.
    static inline std::string mQuickRunBandFeet = "Prefab/Effect/Common/E_Common_FastRunLoop_4";
    static inline std::string mConvoyLordFastRunEffect = "Prefab/Effect/Common/E_10810044_fastrun";
};

}  // namespace kage
