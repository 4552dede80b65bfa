// The one owner of the name plates, bars and marks over units and of the floating combat numbers: it loads their
// templates, pools them, keeps the plates that are shown and orders them so that nearer plates draw over farther ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/delegate.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/core/manager.h"
#include "ui/hud/hud_anim_base.h"

namespace kage {

class Canvas;
class HUD;
class HUDAnimManager;
class HUDImageNumber;
class HUDNumPool;
class HUDPool;
class QueueAdderAnim;
class QueueMoveAnim;
class RectTransform;
class SceneObject;

class HUDManager : public Manager<HUDManager> {
public:
    // Kept in plates and used as pool keys.
    enum HUDType : int32_t {
        NONE = 0,
        ITEM = 1,
        NPC = 2,
        PLAYER = 3,
        TEAM_PLAYER = 4,
        ENEMY_PLAYER = 5,
        BOSS = 6,
        // The local player's own plate.
        ROLE = 7,
        MONSTER = 8,
        KILLSTARNPC = 9,
        GUILDWORLDNPC = 10,
        BOSSHUD = 11,
    };

    static constexpr int MaxHurtAnimCount = 15;
    // The depth sort runs on frames whose number is a multiple of this.
    static constexpr int kSortFrames = 15;
    // Plate-root units left between two plates that the crowding rule stacks, and between a plate and the lock-on
    // mark: a name's font size, some 13 pixels in a 1280 x 720 window. The lines of one plate stand 3 to 7 units
    // apart (a quest mark over its name, a title over a player's), and a column of names must read as plates one over
    // another, or a farther unit's name close over the player's reads as his title, and one close over a villager's
    // quest mark as the owner of that mark.
    static constexpr float kPlateGap = 20;
    // Plate-root units that a farther plate keeps beside a nearer one at its height, some 16 pixels, three spaces: a
    // player's name 12 pixels from a villager's, in the same green, read as one line ("Mika Elder Haru").
    static constexpr float kPlateBeside = 24;
    // Plate-root units that a plate may rise over its unit to clear the nearer ones, some 80 pixels: over a nearer
    // villager with his quest mark, or two names. One that would rise further stands over the crowd as the name of
    // nobody there (a farmer behind the elder and the player, over the elder's bubble) and hides while it would.
    static constexpr float kPlateReach = 120;
    // Plate-root units kept between a plate moved in from the screen's side and that side: as far in as the main
    // screen's own blocks stand from its sides (the status, the left panel's tabs), so that a name moved in reads as
    // set there. A name whose outline ends a few pixels from the side reads as one that the side cuts.
    static constexpr float kEdgeMargin = 12;

    // Calls back once all eight templates have arrived, before it returns when they load at once.
    using OnLoadEnd = Action;

    void LoadHUDTemplates(OnLoadEnd callback);
    void PreloadHUD();

    Shared<HUDPool> GetHUD() const { return mHudPool; }
    Shared<HUDNumPool> GetHudNum() const { return mNumPool; }

    // Each plate is listed at most once.
    void AddHud(Ref<HUD> hud);
    void RemoveHud(Ref<HUD> hud);
    Ref<HUD> GetHUDByOwner(Ref<SceneTransform> trans) const;
    void ResetAllHudInfomation();
    // In drawing order as of the last sort.
    PROPERTY const List<Ref<HUD>>& SortHUDs() const { return mSortHUDs; }

    // Hides (false) and restores every plate and number by the layer of their two roots.
    void SetHUDState(bool val);
    void CameraCullLayer(std::string_view layerName, bool show);

    Ref<HUDImageNumber> GetHudNumInst();
    Ref<RectTransform> GetHUDNumRoot() const { return mHUDNumRoot; }
    Ref<Canvas> RootImageNumCanvas() const { return mRootCanvas; }
    // The parent of every unit plate, looked up again while it is missing.
    Ref<RectTransform> HUDRoot();

    // `num` is the amount, 0 or more; `type` a skill effect type, which picks the digits and the animation.
    void ShowBloodNumber(bool isRole, Ref<SceneTransform> pos, int64_t num, int type);
    // The local player's same word within half a second of game time shows once.
    void ShowHUDEffect(bool isRole, Ref<SceneTransform> pos, std::string effectType);
    // At most MaxHurtAnimCount enemy-damage numbers live at once: the oldest is released for a new one.
    void CheckAddHurtAnim(Ref<HUDImageNumber> numberAnim);
    void RemoveHurtAnim(Ref<HUDImageNumber> numberAnim);
    // Takes a released number out of the enemy-damage list and both stacking groups.
    void LeaveNumberGroups(Ref<HUDImageNumber> numberAnim);
    NO_SCRIPT const List<Ref<HUDImageNumber>>& EnemyHurtNumbers() const { return mCheckEnemyHurtAnimCounts; }

    // An idle animation of the kind, or a new one; none for a kind without a class.
    Shared<HUDAnimBase> GetCacheAnim(HUDAnimType type);
    void HUDAnimIntoCache(Shared<HUDAnimBase> anim);
    static Shared<HUDAnimBase> MallocNewHudAnim(HUDAnimType type);
    NO_SCRIPT int CachedAnimCount() const;

    // The stacking groups of the local player's damage numbers and of every healing and mana number.
    Shared<QueueMoveAnim> QueueMove;
    Shared<QueueAdderAnim> QueueAdder;

    void CleanCache();
    void OnDestroy();
    // Once a frame, after the plates are placed: the lock-on mark over the local player's target takes its size for the
    // lens (LockMarkShare), the plates of units that stand behind a nearer unit's body hide for the frame
    // (HUD::mBehindBody), and plates that would cover nearer ones, or that mark, step up clear of them, or hide for
    // the frame where that would take them beyond kPlateReach of their units (HUD::mCrowdedOut).
    NO_SCRIPT void SpreadCrowdedPlates();
    // Then a shown plate that reaches past the side of the screen moves inward until it is whole (EdgeShift), to
    // kEdgeMargin from it.
    NO_SCRIPT void KeepPlatesOnScreen();
    // The left and right sides of the screen as the plates are placed, in the plate root's units, kEdgeMargin in
    // from each; none without the root and its canvas.
    NO_SCRIPT std::optional<std::pair<float, float>> PlateSides();
    // Last, a plate whose speech bubble lies under one of ScreenBlocks steps sideways until it is clear, as far as the
    // bubble stays over its unit's head, and its bubble alone on to just beside the head (BubbleShift, PlateShare);
    // a bubble that no such step clears of the combat buttons is drawn over them while its unit's head shows
    // (RaisedOverBlocks), but never over a panel.
    NO_SCRIPT void KeepBubblesClear();
    // Then a label that steps aside (HUD::StepsAsideFromBlocks) and would meet one of ControlBlocks or lie partly
    // under one of PanelBlocks moves sideways the least way that takes it clear of them and of the other shown plates,
    // as far as it still spans its owner's column; with no such place it rises over the block that covers its item
    // itself (RiseOverBlocks), or else stays, and KeepPlatesWhole hides it. A unit's plate, its bubble down or left
    // under a panel, does the same under one of PanelBlocks while its unit's chest is clear of them, and with no place
    // beside them stands just under the panel's lower edge, over his body, as long as it begins over his hips
    // (DropUnder).
    NO_SCRIPT void KeepLabelsClear();
    // And where each shown plate then stands, one that would meet one of ControlBlocks or lie partly under one of
    // PanelBlocks is faded out for the frame, but for the local player's own, so that no name reads cut; a speaking
    // unit's keeps its bubble (HUD::FadeCut) unless the bubble would lie under one of PanelBlocks, where it would
    // read cut or cover the panel's heading and rows: it hides too until it stands clear. A ground item's label fades
    // as well while it would lie over the local player's body or plate, who stands on or by the item and is to read
    // clearly.
    NO_SCRIPT void KeepPlatesWhole();
    // Then the lock-on mark over the local player's target, which stays on its target to tell him what he fights, is
    // drawn no stronger than that target's plate: at `bodyShare`, the share of the target's body that the camera
    // draws (CameraManager::UnitFade). Over a body faded between the lens and the player it would otherwise stand
    // whole on the player's own chest, a red shape on him; over a whole body it is whole.
    NO_SCRIPT void FadeLockMark(float bodyShare);
    // Last, a floating number or word that its animation would lay partly under one of PanelBlocks steps sideways the
    // least way that takes it clear, its nearer side at most a bubble's reach beside where its animation puts it, and
    // goes on rising or sliding from there; where no such step clears it, it shows nothing for the frame.
    NO_SCRIPT void KeepNumbersClear();
    // What the main screen draws over the plates, in the plate root's units about its centre, as the main screen last
    // measured it; empty while it shows nothing there.
    NO_SCRIPT List<Rect> ScreenBlocks;
    // The panels, which cover what lies under them whole: those of ScreenBlocks, and low on the screen the chat window,
    // the chat box and each graphic of the experience bar and its readout. A plate partly under one would read cut at
    // its edge, and hides as over the combat buttons (HUD's view test).
    NO_SCRIPT List<Rect> PanelBlocks;
    // What the move stick and the combat buttons draw, each graphic on its own, measured with those: no panel that
    // covers a plate whole but buttons with the scene between them, where a name that met one would read cut by it.
    // A plate that would stand over one of them hides, but for the local player's own and one whose unit speaks, whose
    // bubble steps aside or is drawn over them (HUD's view test, KeepBubblesClear).
    NO_SCRIPT List<Rect> ControlBlocks;
    // The highest sorting order among the views that show ScreenBlocks: a bubble that no short step takes clear of a
    // block is drawn over them.
    NO_SCRIPT int ScreenBlocksOrder = 0;

    // The local player's plate, set each time its unit takes one.
    Ref<HUD> RoleHUD;
    // World units from the local player; -1 until the first scene sets them. A unit farther than CameraDistance shows
    // no plate; FuncIconDistance does the same for the function icon of NPC plates. NpcNameDistance is only copied.
    float CameraDistance = -1;
    float NpcNameDistance = -1;
    float FuncIconDistance = -1;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void OnTemplateLoaded(const Any& asset, int flag);
    void SortByDepth();

    Shared<HUDPool> mHudPool;
    Shared<HUDNumPool> mNumPool;
    OnLoadEnd mCallback;
    List<Ref<HUD>> mSortHUDs;
    Ref<RectTransform> mHUDRoot;
    Ref<RectTransform> mHUDNumRoot;
    Ref<Canvas> mRootCanvas;
    bool mLoad[8] = {};
    // The lock-on mark that FadeLockMark last drew faded, made whole again once it no longer marks a faded body: a
    // mark goes back to the pool with its unit, and the next unit of that kind takes it as it is.
    Ref<SceneObject> mFadedLockMark;

    // Idle animations of one kind, first in first out; taking one moves the head instead of the rest.
    struct AnimQueue {
        List<Shared<HUDAnimBase>> items;
        int head = 0;
    };
    // The floating numbers' idle animations by kind.
    Map<int, AnimQueue> animCacheDic;
    List<Ref<HUDImageNumber>> mCheckEnemyHurtAnimCounts;
    // The local player's last effect word, and the game time it showed.
    std::string mOldType;
    double mOldTime = 0;
};

}  // namespace kage
