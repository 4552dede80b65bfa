// The base of every unit plate: it binds one plate to one unit, places it over the unit's head every frame, decides
// every fifth frame from the camera's view and the distance to the local player whether its children show, and takes
// the unit's news through the virtual operations below, which do nothing here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/any.h"
#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"
#include "ui/hud/body_sight.h"
#include "ui/hud/hud_manager.h"

namespace kage {

class Camera;
class Canvas;
class IUnitObject;
class RectTransform;
class SkinnedMeshRenderer;
class TextLabel;

// Whether the camera's view holds the point: within the screen and in front of the camera.
bool InView(const Camera& camera, Vector3 point);

// The height under the plate root at which a plate stands over its unit: at its head point (`head`, as projected),
// but no higher than `below` over the top of the unit's drawn body (`crown`, projected), so that the head point's
// height over the head, which a near camera makes a wide gap, never parts the plate from its unit. Without a crown
// (a model not yet come) it is the head point's.
float PlateHeightOverHead(float head, std::optional<float> crown, float below);

class HUD : public Component {
public:
    // Placement and the bar refresh are timed by the frame number.
    static constexpr int kViewTestFrames = 5;
    // A plate asks again whether scenery hides its unit on every this many view tests (four times a second at 60
    // frames), each plate on a pass of its own so that the rays of a crowd spread over the frames; and at once when
    // it comes into range or takes a new unit.
    static constexpr int kSceneryTestPasses = 3;
    // A plate in range asks again, in any frame, the view test's own included, once its line of sight has moved this
    // far since it last asked (its unit's head and the eye, in metres, added): a runner covers 0.4 m a frame at 15
    // frames a second, and on the cadence alone his plate hung on the wall of the house he had gone behind for most
    // of a second.
    static constexpr float kSightStep = 0.25f;
    // The world point, between feet and head, that the second line of sight aims at: about the chest.
    static constexpr float kChestHeight = 0.6f;
    // The share of a unit's height at his hips: the lowest point of his body that still holds his name over it, where
    // a panel covers his head and chest and his legs show below it.
    static constexpr float kHipsHeight = 0.3f;
    // Room, in the plate root's units, that a farther plate leaves over a nearer one's mark beyond what it leaves
    // over a name: the mark then stands nearer its own name under it than the farther name over it, and reads as
    // its own unit's.
    static constexpr float kMarkHeadroom = 12;
    // Room, in the plate root's units (some 4 pixels in a 1280 x 720 window), that a plate leaves between its lowest
    // part and the top of its unit's head where the head point's height over the head would leave more.
    static constexpr float kOverCrown = 4;

    PROPERTY Ref<SceneTransform> Owner() const { return mOwner; }
    PROPERTY HUDManager::HUDType Type() const { return hudType; }
    void SetType(HUDManager::HUDType type) { hudType = type; }
    Ref<RectTransform> RTransform() const { return mTransform; }

    // The first time only: parents the plate under the plate root and hooks it to the interface camera.
    virtual void Init();
    // On the way back to the pool: parents a plate that has no parent yet.
    void Store();
    // From the current camera to the owner; 0 without an owner.
    float GetLength() const;
    // What of the plate must stay readable where plates crowd, about the plate's place over its unit, in the plate
    // root's units: every line of it that reads now, the bars under them and the signs over them, or a line's worth
    // of room for a plate that shows none.
    NO_SCRIPT Rect ReadableBox() const;
    // The plate's lines alone that read now, without its bars and signs, about its place; none while none reads.
    NO_SCRIPT std::optional<Rect> LinesBox() const;
    // How far under the bottom of its lines the plate's shown bars begin, in the plate root's units; 0 for a plate
    // whose bars touch its name or that shows none. A plate stacked over a nearer one keeps this much more room over
    // it, so that its bar reads nearer its own name than the nearer plate's (a player's bar hangs some 27 units under
    // his name).
    NO_SCRIPT float BarsDrop() const;
    // The same, and the speech bubble's own box while one shows, where the plate's layout puts it (before any step
    // aside, SetBubbleAside): the parts of the plate that no other may cover.
    NO_SCRIPT List<Rect> ReadableParts() const;
    // The plate over its unit's head as this frame placed it, raised by `lift` to stand clear of nearer plates and
    // moved `aside` across where it steps beside them instead.
    NO_SCRIPT void Lift(float lift, float aside = 0);
    // Draws the speech bubble over the main screen's panels, at `order` among the canvases, or back among the plates
    // with none. A bubble raised so never takes a tap, which goes to the panel under it.
    NO_SCRIPT void RaiseBubble(std::optional<int> order);
    // Moves the speech bubble `aside` plate-root units sideways from where the plate's layout puts it, 0 back there:
    // a bubble that stands beside its unit's head to keep clear of a block while the name stays over the unit.
    NO_SCRIPT void SetBubbleAside(float aside);
    // Hides, for as long as `cut` is set, what of the plate would read cut where it now stands: the whole plate, or,
    // while its unit speaks, its lines, bars and marks, the bubble staying for its words to be read; and the bubble
    // too while `bubbleCut` is set. Hidden by fading, so that the plate keeps its place and its size for the rules
    // that measure it. With `dimmed` and nothing of that, the whole plate is drawn at kDimmedAlpha instead: a farther
    // unit's plate over a nearer unit's name (HUDManager::KeepPlatesWhole). A plate but a speaker's is drawn no
    // stronger than `bodyShare`, the share of its unit's body that the camera draws: a body faded in the way or near
    // the lens takes its name and marks with it, rather than leaving them whole over a ghost.
    NO_SCRIPT void FadeCut(bool cut, bool bubbleCut = false, bool dimmed = false, float bodyShare = 1);
    // How strongly a plate that stands over a nearer unit's name is drawn: at half strength it reads plainly as a
    // name of its own, and as one farther off than the full-strength name under it, not as that unit's title.
    static constexpr float kDimmedAlpha = 0.5f;
    // Whether the plate fades while it would lie over the local player's body or plate, as what his body hides: the
    // labels that hang low over small things, as the unit's kind says (IUnitObject::PlateGivesWayToPlayer).
    NO_SCRIPT virtual bool GivesWayToLocalPlayer() const;
    // Whether the plate, where it would meet the stick's or the combat buttons' graphics or lie partly under a panel,
    // steps sideways clear of them as far as it still stands over its owner, and hides only where no such step
    // clears it (HUDManager::KeepLabelsClear): a label of one line over a small thing, which the player reads to
    // know what lies there.
    NO_SCRIPT virtual bool StepsAsideFromBlocks() const { return false; }

    virtual void ShowChildrenStatus(bool val);
    virtual void ShowFuncIconStatus(bool val);
    virtual void ShowNpcState(int arg);
    virtual void ChangeNameColor(int colorType);
    virtual void ChangeNameColorByProperty();
    virtual void UpdateShield(int shield);
    virtual void InitHUD(Ref<SceneTransform> owner, std::string name, int hp, int maxHp, HUDManager::HUDType type);
    virtual void InitHUD(Ref<SceneTransform> owner, std::string name, int quality, HUDManager::HUDType type);
    virtual void InitHUD(Ref<SceneTransform> owner, std::string guildName, int64_t title, std::string name,
                         HUDManager::HUDType type);
    // Back to idle: forgets the owner and the speech and emoticon flags.
    virtual void Release();
    virtual void UpdateHp(int hpRatio);
    virtual void UpdateMp(int mp, int maxMp);
    virtual void UpdateInfomation();
    virtual void UpdateHud(Ref<SceneTransform> owner, std::string name, std::string taskFlag);
    virtual void UpdateHudName(Ref<SceneTransform> owner, std::string name);
    virtual void UpdateHudTaskFlag(Ref<SceneTransform> owner, std::string taskFlag);
    virtual void IsLeader(bool val, int _mask);
    // The mini-emoji event's argument.
    virtual void ShowEmoji(const Any& arg);
    // Shows the emoticon child named `emoji` alone, or with `show` clear hides the group; plates without a group
    // ignore it.
    void ShowEmoji(bool show, std::string emoji);
    virtual void ChangeProperty(int val);
    virtual void ChangeGuild(std::string guildName, int job);
    // Takes the kind; the player plate also keeps an enemy kind while `flag` is set.
    virtual void ChangeTeam(HUDManager::HUDType type, bool flag);
    virtual void UpdateGuild();
    virtual void ChangeTitle();
    virtual void CurrentSpeakUI(std::string tx);
    virtual void SetBloodBarVisible(bool val);
    virtual void SetHangState(bool val);

    // The owning unit's transform; none while idle.
    Ref<SceneTransform> mOwner;
    Ref<RectTransform> mTransform;
    // The last verdicts of the range test: children shown, function icon shown.
    bool mShow = true;
    bool mIconShow = true;
    // Over a unit without a head point, the plate stands this far over its feet.
    NO_SCRIPT static constexpr Vector3 kDefaultOffset{0, 1.85f, 0};
    // Above the owner's position, where it has no head point.
    Vector3 offset = kDefaultOffset;
    // Copied from the manager when the plate is made, and read by nothing: the range test reads the manager's.
    float cameraDistance = 30;
    // Copied from the manager when the plate is made; NPC plates size their icon by it.
    float funcIconDistance = 50;
    Ref<Canvas> mCanvasIns;
    Vector3 targetPos;
    Ref<RectTransform> parentRect;
    // The last position under the plate root.
    Vector2 currPos;
    // None for item plates.
    Ref<IUnitObject> ownerUnit;
    bool hasFuncIcon = false;
    // When set, the plate neither moves nor decides its visibility by itself.
    bool usePropertyShow = false;
    std::string mName;
    std::string mConnectedStr;
    bool mSpeakShow = false;
    bool mEmoticonShow = false;
    HUDManager::HUDType hudType = HUDManager::NONE;
    // Kept by the manager: whether the plate is in its drawing order, so that asking needs no search.
    NO_SCRIPT bool mSortListed = false;
    // The last verdict of the scenery test: walls, houses or ground stand between the camera and the unit's head and
    // chest alike, so the plate hides as the unit does. This and the two verdicts below are scripts' to read too, so
    // that a run can tell by which rule a plate hid.
    bool mBehindScenery = false;
    // Whether this frame's spreading found no room for the plate near its unit (kCrowdedOut), or would have stood it on
    // another unit's head, so that it hides for the frame (HUDManager::SpreadCrowdedPlates).
    bool mCrowdedOut = false;
    // Whether this frame a nearer unit's body stands between the camera and this unit's head and chest, so that the
    // plate hides for the frame as behind scenery (BehindNearerBodies, HUDManager::SpreadCrowdedPlates).
    bool mBehindBody = false;
    // The unit's body and its head and chest as this frame placed the plate, in screen pixels; no body for a unit
    // whose model draws none yet, and for a ground item.
    NO_SCRIPT UnitOnScreen mOnScreen;
    // Its unit's chest as this frame placed the plate, in the plate root's units (for a ground item, its point 0.3 m
    // over the item): whether the unit itself lies under a panel, which covers its plate with it; whether a button or
    // a panel covers the item, whose label then rises over it (HUDManager::KeepLabelsClear).
    NO_SCRIPT Vector2 mChestOnRoot;
    // Its unit's hips, likewise: a unit whose head a panel covers and whose body shows below it from the hips down
    // has his name stand just under the panel's edge, over that body, as long as it begins over them
    // (HUDManager::KeepLabelsClear).
    NO_SCRIPT Vector2 mHipsOnRoot;
    // The drawn body of mOnScreen, in the plate root's units: a unit whose head shows just under a panel's edge, too
    // near it for his name to stand between the two, has his name stand beside his head rather than over his face
    // (HUDManager::KeepLabelsClear). None where mOnScreen has none.
    NO_SCRIPT std::optional<Rect> mBodyOnRoot;
    // Whether `panels` cover the unit's head, the middle of the top share of his drawn body that his head and hat
    // take (mBodyOnRoot, kHeadShare; false where he has none): a plate whose own place lies clear of them over it, the
    // panel between the name and the body, reads as no one's, though a hat's tip shows under it, and stands just
    // under the panel's edge over the body instead (HUDManager::KeepLabelsClear).
    NO_SCRIPT bool HeadUnder(std::span<const Rect> panels) const;
    // Whether `panels` cover the unit from his head down past his chest and his hips, wherever his plate's own place
    // lies: his plate goes with his body (OverControls, HUDManager::KeepPlatesWhole).
    NO_SCRIPT bool BodyUnder(std::span<const Rect> panels) const;
    // How far the speech bubble stands beside its place in the plate, in plate-root units (SetBubbleAside).
    NO_SCRIPT float mBubbleAside = 0;
    // What the plate's lines took about its place when it last showed (ReadableBox), which the test against the
    // manager's ControlBlocks goes on using while the plate hides, so that hiding does not change the verdict.
    NO_SCRIPT std::optional<Rect> mShownBox;

protected:
    void ShowOutline(bool /*outline*/) {}
    // The plate's name line, which the crowding rule keeps readable; none for a plate without one.
    virtual Ref<TextLabel> NameLine() const { return nullptr; }
    // Every line that the crowding rule keeps readable: the name line, and what a plate shows beside it.
    virtual List<Ref<TextLabel>> ReadableLines() const { return {NameLine()}; }
    // The bars under a fighter's name, which the crowding rule keeps readable with its lines while they show.
    virtual List<Ref<SceneObject>> ReadableBars() const { return {}; }
    // The signs over a plate's lines that tell what its unit has for the player (the quest mark over an NPC): kept
    // readable while they show, so that a farther plate stands above the sign rather than on it, and the sign reads
    // as its own unit's.
    virtual List<Ref<SceneObject>> ReadableMarks() const { return {}; }
    // The speech bubble over the name, kept readable apart from the name while it shows; none for a plate without one.
    virtual Ref<SceneObject> SpeechBubble() const { return nullptr; }
    // When the plate comes back into range.
    virtual void ActiveNameOnce();

    // The group whose children are the named emoticons, found by the plate's class when it is made.
    Ref<SceneTransform> mEmoticon;

    void OnCreated() override;
    void OnDestroyed() override;
    void OnLateFrame() override;

private:
    void BindOwner(Ref<SceneTransform> owner, HUDManager::HUDType type);
    // Where the plate should stand this frame.
    void ChooseTarget();
    void PlaceOnScreen();
    // `onCadence` on the view test's own frames, whose count paces the plate's asks of the scenery; off it, when the
    // scenery's answer has just changed.
    void TestRange(bool onCadence = true);
    // Whether the plate, in range, must ask the scenery again before the next view test: its unit or the eye has
    // moved kSightStep since it last asked.
    bool SightMoved(const Camera& camera) const;
    // The unit's head point, which the first line of sight aims at.
    Vector3 SightHead() const;
    // Whether the plate, in view and in range, must hide as the camera draws nothing of its unit: past the far clip
    // plane, which it asks at every view test, or behind scenery, which it asks the world on its own cadence.
    bool HiddenFromCamera(const Camera& camera, bool cameIntoRange, bool onCadence);
    // Asks the world whether scenery hides the unit from the eye now, and keeps the answer in mBehindScenery.
    void AskScenery(const Camera& camera);
    // Whether the plate, where it stands now, would lie over the stick or the combat buttons, or partly under a panel.
    bool OverControls(const HUDManager& manager);
    // The world height of the top of the unit's drawn body, under its head point; none before its model comes.
    std::optional<float> CrownHeight();

    bool mListensForEmoji = false;
    // What FadeCut faded, shown again as soon as nothing would cut it.
    List<Ref<SceneObject>> mFadedParts;
    // How strongly FadeCut last drew the whole plate: below 1 dimmed, or faded with its unit's body.
    float mStrength = 1;
    // View tests since the scenery was last asked; a new plate starts on a pass of its own.
    int mSceneryPass = 0;
    // Where the eye and the unit's head stood when the plate last asked the scenery.
    Vector3 mAskedFrom;
    Vector3 mAskedHead;
    // The last view test found the unit in view and in range.
    bool mWasInRange = false;
    // The layers that the camera drew at the last view test, if there was one.
    std::optional<int> mTestedMask;
    // The skinned pieces of the unit's model, whose tops make its crown; found again when the model changes.
    Ref<SceneObject> mCrownModel;
    List<Ref<SkinnedMeshRenderer>> mCrownPieces;
};

// Whether scenery stands between the eye and both points of a unit, its head and its chest: one clear line of sight is
// enough for its plate to show.
bool BehindScenery(Vector3 eye, Vector3 head, Vector3 chest);

// Whether both points of a unit lie past the camera's far clip plane, which an animation clip's cue can bring in to a
// few metres: the camera draws nothing of the unit there, and its plate would float over empty ground.
bool BeyondFarClip(const Camera& camera, Vector3 head, Vector3 chest);

// Whether one of the two holds the other in his arms: the two halves of one embrace, one body on the screen, whose
// plates neither hide nor dim each other.
bool EmbracedTogether(const IUnitObject& one, const IUnitObject& other);

// Farther plates first, so that nearer ones are drawn over them.
struct HUDSort {
    static int Compare(Ref<HUD> x, Ref<HUD> y);
};

}  // namespace kage
