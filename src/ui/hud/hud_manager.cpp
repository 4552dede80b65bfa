#include "ui/hud/hud_manager.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "base/log.h"
#include "camera/body_near_camera.h"
#include "camera/camera_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/hud/bubble_room.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_anim_base.h"
#include "ui/hud/hud_anim_manager.h"
#include "ui/hud/hud_image_number.h"
#include "ui/hud/hud_num_pool.h"
#include "ui/hud/hud_pool.h"
#include "ui/hud/internal/hud_world_camera.h"
#include "ui/hud/lock_mark_size.h"
#include "ui/hud/plate_edge.h"
#include "ui/hud/plate_spread.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kHUDRootPath = "UIRoot/CanvasExtend/HUD";
constexpr std::string_view kHUDNumRootPath = "UIRoot/CanvasExtend/HUDNum";

// In the order they are requested; the index is the arrival flag.
constexpr std::string_view kTemplateNames[] = {
    "ImageNum", "HUDNPCUI", "HUDUI", "HUDITEMUI", "HUDMOUI", "HUDKillStarNPCUI", "GuildWorldNPCUI", "HUDBossUI",
};

// The share of the local player's target's body that the camera draws, 1 whole or with no target.
float LockedBodyShare() {
    const Ref<RoleObject> role = LocalPlayer();
    const Ref<CameraManager> cameras = CameraManager::Instance();
    return role && role->mLockTarget && cameras ? cameras->UnitFade(role->mLockTarget) : 1;
}

// Once every plate stands over its unit for this frame (the late frames) and before the canvases build.
const FrameSystem gSpreading(
    FramePhase::Layout,
    [] {
        if (const Ref<HUDManager> manager = HUDManager::Instance()) {
            manager->SpreadCrowdedPlates();
            manager->KeepPlatesOnScreen();
            manager->KeepBubblesClear();
            manager->KeepLabelsClear();
            manager->KeepPlatesWhole();
            manager->FadeLockMark(LockedBodyShare());
            manager->KeepNumbersClear();
        }
    },
    -1);

Ref<RectTransform> FindRoot(std::string_view path) {
    const Ref<SceneObject> object = SceneObject::Find(path);
    return object ? RectTransform::Of(object->Transform()) : nullptr;
}

// The lock-on mark over the local player's target, and its unit's own scale for it, while the mark is active.
Ref<SceneObject> ActiveLockMark(float* own = nullptr) {
    const Ref<RoleObject> role = LocalPlayer();
    const Ref<IUnitObject> locked = role ? role->mLockTarget : nullptr;
    if (!locked) return nullptr;
    Ref<SceneObject> mark;
    float scale = 1;
    if (const Ref<NpcObject> npc = locked.As<NpcObject>()) {
        mark = npc->TargetEffect();
        scale = npc->TargetScale();
    } else if (const Ref<PlayerObject> player = locked.As<PlayerObject>()) {
        mark = player->TargetEffect();
        scale = PlayerObject::TargetScale();
    }
    if (!mark || !mark->ActiveInHierarchy()) return nullptr;
    if (own) *own = scale;
    return mark;
}

// The lock-on mark over the local player's target while it shows.
Ref<SceneObject> ShownLockMark(const Camera& camera) {
    const Ref<SceneObject> mark = ActiveLockMark();
    return mark && Layers::IsInMask(mark->Layer(), camera.cullingMask) ? mark : nullptr;
}

// The lock-on mark over the local player's target at its own scale or, before the lens, less (LockMarkShare).
void SizeLockMark(const Camera& camera) {
    float own = 1;
    const Ref<SceneObject> mark = ActiveLockMark(&own);
    if (!mark) return;
    const Ref<SceneTransform> lens = camera.Transform();
    const float depth = Vector3::Dot(mark->Transform()->Position() - lens->Position(), lens->Forward());
    const Vector3 wanted = Vector3::One() * (own * LockMarkShare(depth));
    if (mark->Transform()->LocalScale() != wanted) mark->Transform()->SetLocalScale(wanted);
}

// Where the lock-on mark over the local player's target shows, in the plate root's units. The mark hangs on its
// unit where the unit's own plate would read, and a target just beyond the player as the camera looks puts it on his
// plate: the plates, the target's own among them, keep clear of it, as of a nearer plate, and none covers it. Nothing
// while no mark shows, or while any of it is behind the camera.
std::optional<Rect> LockMarkBox(const Ref<RectTransform>& root) {
    const Ref<Camera> camera = hud_camera::World();
    const Ref<Canvas> canvas = root ? Canvas::Nearest(root) : nullptr;
    const Ref<SceneObject> mark = camera && canvas ? ShownLockMark(*camera) : nullptr;
    if (!mark) return std::nullopt;
    bool any = false;
    Vector2 least, most;
    for (const Ref<Renderer>& part : mark->GetComponentsInChildren<Renderer>(false)) {
        if (!part->Enabled()) continue;
        const Bounds bounds = part->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point = bounds.center + Vector3{corner & 1 ? bounds.extents.x : -bounds.extents.x,
                                                          corner & 2 ? bounds.extents.y : -bounds.extents.y,
                                                          corner & 4 ? bounds.extents.z : -bounds.extents.z};
            const Vector3 screen = camera->WorldToScreenPoint(point);
            Vector2 local;
            if (screen.z <= 0 || !root->ScreenToLocal({screen.x, screen.y}, canvas->EventCamera(), local))
                return std::nullopt;
            least = any ? Vector2{std::min(least.x, local.x), std::min(least.y, local.y)} : local;
            most = any ? Vector2{std::max(most.x, local.x), std::max(most.y, local.y)} : local;
            any = true;
        }
    }
    if (!any) return std::nullopt;
    return Rect::MinMax(least, most);
}

}  // namespace

Ref<Camera> hud_camera::World() {
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) {
        if (cameras->mCurrentCamera) return cameras->mCurrentCamera;
    }
    return Camera::Main();
}

void HUDManager::OnCreated() {
    mHudPool = MakeShared<HUDPool>();
    mNumPool = MakeShared<HUDNumPool>();
    mHUDRoot = FindRoot(kHUDRootPath);
    mHUDNumRoot = FindRoot(kHUDNumRootPath);
    if (mHUDNumRoot) mRootCanvas = Canvas::Nearest(mHUDNumRoot);

    QueueMove = MakeShared<QueueMoveAnim>();
    QueueAdder = MakeShared<QueueAdderAnim>();
    HUDAnimManager::Instance().AddAnimate(QueueMove)->Start();
    HUDAnimManager::Instance().AddAnimate(QueueAdder)->Start();
}

Ref<RectTransform> HUDManager::HUDRoot() {
    if (!mHUDRoot) mHUDRoot = FindRoot(kHUDRootPath);
    return mHUDRoot;
}

void HUDManager::LoadHUDTemplates(OnLoadEnd callback) {
    mCallback = std::move(callback);
    std::fill(std::begin(mLoad), std::end(mLoad), false);
    for (int i = 0; i < static_cast<int>(std::size(kTemplateNames)); ++i) {
        const Ref<HUDManager> self = this;
        const LoadComplete arrived = [self, i](const Any& asset, const Any&) {
            if (self) self->OnTemplateLoaded(asset, i);
        };
        IResManager::Instance()->LoadUIAsset(ResourcesDefine::mHUDPath + std::string(kTemplateNames[i]), arrived, {},
                                             IResExtend::Prefab, false);
    }
}

void HUDManager::OnTemplateLoaded(const Any& asset, int flag) {
    const Ref<SceneObject> loaded = asset.Is<Ref<SceneObject>>() ? asset.As<Ref<SceneObject>>() : nullptr;
    switch (flag) {
        case 0:
            mNumPool->Init(loaded);
            break;
        case 1:
            mHudPool->mNpcTemplate = loaded;
            break;
        case 2:
            mHudPool->mPlayerTemplate = loaded;
            break;
        case 3:
            mHudPool->mItemTemplate = loaded;
            break;
        case 4:
            mHudPool->mMonsterTemplate = loaded;
            break;
        case 5:
            mHudPool->mKillStarNpcTemplate = loaded;
            break;
        case 6:
            mHudPool->mGuildWorldNpcTemplate = loaded;
            break;
        case 7:
            mHudPool->mBossTemplate = loaded;
            break;
        default:
            return;
    }
    // A template that did not load still counts, so that start-up goes on.
    if (!loaded) Log::Warning("the plate template {} did not load", kTemplateNames[flag]);
    mLoad[flag] = true;
    for (const bool arrived : mLoad) {
        if (!arrived) return;
    }
    const OnLoadEnd callback = mCallback;
    if (callback) callback();
}

void HUDManager::PreloadHUD() { mHudPool->PreloadHUd(); }

// Every visibility pass of every plate asks for one of these, so they must not search the list.
void HUDManager::AddHud(Ref<HUD> hud) {
    if (!hud || hud->mSortListed) return;
    mSortHUDs.Add(hud);
    hud->mSortListed = true;
}

void HUDManager::RemoveHud(Ref<HUD> hud) {
    if (!hud || !hud->mSortListed) return;
    mSortHUDs.Remove(hud);
    hud->mSortListed = false;
}

Ref<HUD> HUDManager::GetHUDByOwner(Ref<SceneTransform> trans) const {
    return mSortHUDs.FirstWhere([&](const Ref<HUD>& hud) { return hud && hud->Owner() == trans; });
}

void HUDManager::ResetAllHudInfomation() {
    for (const Ref<HUD>& hud : mSortHUDs.Snapshot()) {
        if (hud) hud->UpdateInfomation();
    }
}

void HUDManager::SetHUDState(bool val) {
    const int layer = Layers::Find(val ? "HUD" : "InVisible");
    if (const Ref<RectTransform> root = HUDRoot()) root->Object()->SetLayer(layer);
    if (mHUDNumRoot) mHUDNumRoot->Object()->SetLayer(layer);
}

void HUDManager::CameraCullLayer(std::string_view layerName, bool show) {
    if (!mRootCanvas) return;
    const Ref<Camera> camera = mRootCanvas->WorldCamera();
    const int layer = Layers::Find(layerName);
    if (!camera || layer < 0) return;
    const int bit = 1 << layer;
    if (show) {
        camera->cullingMask |= bit;
    } else if (camera->cullingMask & bit) {
        camera->cullingMask &= ~bit;
    }
}

void HUDManager::OnFrame() {
    HUDAnimManager::Instance().Update();
    if (Time::FrameCount() % kSortFrames == 0 && mSortHUDs.Count() >= 2) SortByDepth();
}

void HUDManager::FadeLockMark(float bodyShare) {
    const Ref<SceneObject> mark = ActiveLockMark();
    const float share = mark ? bodyShare : 1;
    if (mFadedLockMark && (mFadedLockMark != mark || share >= 1)) ApplyMarkFade(*mFadedLockMark, 1);
    mFadedLockMark = nullptr;
    if (!mark || share >= 1) return;
    ApplyMarkFade(*mark, share);
    mFadedLockMark = mark;
}

namespace {

// Whether a plate whose readable part is `name` where its unit puts it, moved `lift` up and `aside` across, still
// stands over its own unit's head: moved no higher than itself, and spanning his head point.
bool OverItsOwnHead(const HUD& hud, const Rect& name, float lift, float aside) {
    return lift <= name.height && name.x + aside <= hud.currPos.x && hud.currPos.x <= name.XMax() + aside;
}

// A unit's name that stands on another unit's drawn head reads as his: Villager Sen's words up, her name at her own
// head lay over the head of a teammate right behind her, whose own name the spread had lifted over her words, far from
// him. Where a speaker's name lies on the head of a farther unit whose plate the spread moved off his own head, her
// name keeps its place and his plate hides for the frame, as one behind her body does: between her name and her
// words it may not stand, and over her words it reads as nobody's. One that still stands over his own head (two
// silent names stacked, each over its head) keeps it, and so does a speaker's, whose words must be read. The player's
// own plate never hides so: a name over his head hides instead, a speaker's name alone, her words staying where the
// spread put them (`namesHide`); so does a speaker's name that stands off her own head on another's. `spread`
// stands nearest first, but for the player's own, which counts as under every other name; `plates` stand moved in
// from the screen's sides by `edges`. Speakers are few: only their names look at the heads of all farther units; a
// silent one looks at the player's alone.
void HideHeadsUnderNearerNames(const List<Ref<HUD>>& spread, const List<List<Rect>>& plates, const List<float>& edges,
                               List<float>& lifts, List<float>& asides, List<bool>& namesHide) {
    const auto headOf = [&](int j) -> std::optional<Rect> {
        const HUD& hud = *spread[j];
        if (lifts[j] == kCrowdedOut || !hud.ownerUnit || !hud.mBodyOnRoot) return std::nullopt;
        const Rect body = *hud.mBodyOnRoot;
        return Rect::MinMax({body.x, body.YMax() - body.height * kHeadShare}, body.Max());
    };
    const int own = spread.FindIndex([](const Ref<HUD>& hud) { return hud->hudType == HUDManager::ROLE; });
    const std::optional<Rect> ownHead = own >= 0 ? headOf(own) : std::nullopt;
    for (int i = 0; i < spread.Count(); ++i) {
        const HUD& hud = *spread[i];
        const bool speaks = plates[i].Count() >= 2;
        // A silent name can only hide itself, over the player's head; a speaker's may hide the heads under it.
        if (lifts[i] == kCrowdedOut || !hud.ownerUnit || plates[i].IsEmpty() || (!speaks && !ownHead) || i == own)
            continue;
        const Vector2 moved{asides[i], std::max(lifts[i], 0.0f)};
        // The parts stand moved in from the screen's side already, the lines about the plate's place not.
        Rect name = plates[i][0];
        name.x += moved.x;
        name.y += moved.y;
        // Only the lines read as a name: the elder's "!" over a villager's head beside him is still over his own name.
        std::optional<std::optional<Rect>> lines;
        const auto linesOn = [&](const Rect& head) {
            if (!name.Overlaps(head)) return false;
            if (!lines) {
                lines = hud.LinesBox();
                if (*lines) {
                    (*lines)->x += hud.currPos.x + edges[i] + moved.x;
                    (*lines)->y += hud.currPos.y + moved.y;
                }
            }
            return *lines && (*lines)->Overlaps(head);
        };
        if (ownHead && linesOn(*ownHead)) {
            if (speaks) {
                namesHide[i] = true;
            } else {
                lifts[i] = kCrowdedOut;
                asides[i] = 0;
            }
            continue;
        }
        if (!speaks) continue;
        // A speaker's name moved in from the screen's side, off her own head, is the one that gives way: over his
        // head and not hers, it reads as his (Sen's at the left edge on the elder's head, beside her).
        if (!OverItsOwnHead(hud, plates[i][0], lifts[i], asides[i])) {
            for (int j = 0; j < spread.Count() && !namesHide[i]; ++j) {
                const std::optional<Rect> head = j == i ? std::nullopt : headOf(j);
                if (head && linesOn(*head)) namesHide[i] = true;
            }
            continue;
        }
        for (int j = i + 1; j < spread.Count(); ++j) {
            if (j == own || plates[j].Count() >= 2 || OverItsOwnHead(*spread[j], plates[j][0], lifts[j], asides[j]))
                continue;
            const std::optional<Rect> head = headOf(j);
            if (head && linesOn(*head)) {
                lifts[j] = kCrowdedOut;
                asides[j] = 0;
            }
        }
    }
}

// The index in `shown` of the unit that holds the unit at `at` in his arms, or that he holds; -1 for none.
int EmbracePartner(const List<std::pair<float, Ref<HUD>>>& shown, int at) {
    const Ref<IUnitObject>& unit = shown[at].second->ownerUnit;
    if (!unit || !(unit->mIsEmbrace() || unit->mIsBeEmbrace())) return -1;
    return shown.FindIndex([&](const auto& entry) {
        const Ref<IUnitObject>& other = entry.second->ownerUnit;
        return other && EmbracedTogether(*unit, *other);
    });
}

// How far the plate of the unit at `at` in `shown`, whose readable `parts` stand about its place, must rise to start
// over the drawn body of his partner in an embrace; 0 where it stands over it already, or he has none. The held body
// stands higher than his holder's head: the holder's plate, at his own head, lay on the held one's head, clear of his
// name by a few pixels where the spread lifts nothing, and on the held one's screen the rule for a name on the
// player's head hid it. A plate of the two that stands under the other's drawn top starts over it, as over one body,
// and the spread stacks the two names there, the farther one's over the nearer one's as ever, whichever way the camera
// looks at them.
float RaiseOverPartner(const List<std::pair<float, Ref<HUD>>>& shown, int at, const List<Rect>& parts) {
    const HUD& hud = *shown[at].second;
    const IUnitObject* unit = hud.ownerUnit.Get();
    if (!unit || !(unit->mIsEmbrace() || unit->mIsBeEmbrace())) return 0;
    const int partner = EmbracePartner(shown, at);
    if (partner < 0 || !shown[partner].second->mBodyOnRoot) return 0;
    float lowest = parts[0].y;
    for (const Rect& part : parts) lowest = std::min(lowest, part.y);
    return std::max(0.f, shown[partner].second->mBodyOnRoot->YMax() + HUD::kOverCrown - (lowest + hud.currPos.y));
}

}  // namespace

void HUDManager::SpreadCrowdedPlates() {
    // Only what shows: a listed ground item far off, or a unit behind the camera, covers nothing.
    List<std::pair<float, Ref<HUD>>> shown;
    for (const Ref<HUD>& hud : mSortHUDs) {
        if (!hud) continue;
        hud->mCrowdedOut = false;
        hud->mBehindBody = false;
        if (hud->Owner() && hud->mShow && !hud->usePropertyShow && hud->Object()->ActiveInHierarchy())
            shown.Add({hud->GetLength(), hud});
    }
    if (const Ref<Camera> camera = hud_camera::World()) SizeLockMark(*camera);
    const std::optional<Rect> mark = LockMarkBox(HUDRoot());
    if (shown.Count() < (mark ? 1 : 2)) return;
    shown.Sort([](const auto& a, const auto& b) { return a.first < b.first; });
    List<UnitOnScreen> sights;
    for (const auto& [distance, hud] : shown) sights.Add(hud->mOnScreen);
    List<bool> behindBodies = BehindNearerBodies(std::span<const UnitOnScreen>(sights.begin(), sights.end()));
    // A player held in another's arms and his holder are one body: the held one drawn over his holder's chest and head
    // hid the holder's name on the held one's screen, who lost the name of the one carrying him. Each is looked at
    // again without his partner's body; embraces are few, and the others are not looked at twice.
    for (int i = 1; i < shown.Count(); ++i) {
        if (!behindBodies[i]) continue;
        const int partner = EmbracePartner(shown, i);
        if (partner < 0 || partner > i) continue;
        List<UnitOnScreen> others;
        for (int j = 0; j <= i; ++j)
            if (j != partner) others.Add(sights[j]);
        behindBodies[i] = BehindNearerBodies(std::span<const UnitOnScreen>(others.begin(), others.end())).Last();
    }
    List<Ref<HUD>> spread;
    List<List<Rect>> plates;
    // A speaking unit's plate, whose words must be read, goes as high as it needs.
    const auto staysShown = std::make_unique<bool[]>(static_cast<size_t>(shown.Count()));
    const auto stepsAside = std::make_unique<bool[]>(static_cast<size_t>(shown.Count()));
    List<float> barsDrop;
    // How far each plate stands raised over the drawn body of his partner in an embrace before it is spread
    // (RaiseOverPartner), which the spread's lifts count. Embraces are few: it stays empty until a plate is raised,
    // and is then filled for every plate.
    List<float> overPartner;
    // A plate at the screen's side moves in until it shows whole (KeepPlatesOnScreen), and is spread where it will
    // stand: moved in after the spread, Villager Sen's plate at the left edge laid her words over the elder's "?" and
    // name beside her, which the spread had kept clear of her plate where it would have stood, half off the screen.
    ScreenSides sides;
    if (const std::optional<std::pair<float, float>> screen = PlateSides()) sides = {screen->first, screen->second};
    List<float> edges;
    for (int i = 0; i < shown.Count(); ++i) {
        const Ref<HUD>& hud = shown[i].second;
        List<Rect> parts = hud->ReadableParts();
        const bool speaks = parts.Count() >= 2;
        Rect whole = parts[0];
        for (const Rect& part : parts)
            whole = Rect::MinMax(Vector2::Min(whole.Min(), part.Min()), Vector2::Max(whole.Max(), part.Max()));
        whole.x += hud->currPos.x;
        whole.y += hud->currPos.y;
        const float edge = EdgeShift(whole, sides.left, sides.right);
        // A speaker's words belong to the name under them: no other plate stands in the room between the two, where
        // the words would read as that plate's (a teammate's name and bar under Sen's bubble and over her name read as
        // the one who said she was home), and the speaker's plate rises over a nearer one rather than take it between
        // its name and its words.
        if (speaks && parts[1].y > parts[0].YMax())
            parts[1] = Rect::MinMax({parts[1].x, parts[0].YMax()}, parts[1].Max());
        // A unit behind a nearer one's body hides its plate as behind a wall, but for the player's own, which he reads
        // wherever he stands, and a speaker's, whose words must be read; a ground item has no unit to hide.
        if (behindBodies[i] && hud->ownerUnit && hud->hudType != ROLE && !speaks) {
            hud->mBehindBody = true;
            continue;
        }
        // A unit drawn in sight keeps his plate however far it must rise: one behind a nearer body has left above, and
        // a player beside the elder, his head in plain view, is not to lose his name to the elder's. A prop's label
        // still gives way where it finds no room; the player's own is placed first then (below).
        const bool inSight =
            hud->mOnScreen.body && hud->ownerUnit && hud->hudType != ROLE && !hud->GivesWayToLocalPlayer();
        staysShown[static_cast<size_t>(spread.Count())] = speaks || inSight;
        spread.Add(hud);
        barsDrop.Add(hud->BarsDrop());
        stepsAside[static_cast<size_t>(spread.Count() - 1)] = !speaks;
        if (const float raise = RaiseOverPartner(shown, i, parts); raise > 0) {
            while (overPartner.Count() < spread.Count() - 1) overPartner.Add(0);
            overPartner.Add(raise);
        }
        for (Rect& part : parts) {
            part.x += hud->currPos.x + edge;
            part.y += hud->currPos.y;
        }
        plates.Add(std::move(parts));
        edges.Add(edge);
    }
    const bool anyOverPartner = !overPartner.IsEmpty();
    while (anyOverPartner && overPartner.Count() < spread.Count()) overPartner.Add(0);
    // A unit's plate steps aside from the nearer ones where a short step clears them: its unit is in sight (one behind
    // a nearer body has left already), and his name reads beside theirs at his head rather than high over them, or
    // not at all. So does a ground item's label, still over its item: a coin's label a few pixels beside another's,
    // with the lock-on mark just over it, stood there, and the two read as one line.
    List<float> asides;
    // The rules after the spread judge each plate from where its unit puts it: a raise over a partner is a lift.
    const auto raiseOverPartners = [&](float by) {
        for (int i = 0; anyOverPartner && i < spread.Count(); ++i)
            for (Rect& part : plates[i]) part.y += by * overPartner[i];
    };
    const auto spreadThem = [&] {
        List<float> lifted =
            SpreadPlateParts(std::span<const List<Rect>>(plates.begin(), plates.end()), kPlateGap, kPlateBeside,
                             mark ? std::span<const Rect>(&*mark, 1) : std::span<const Rect>(), nullptr, kPlateReach,
                             std::span<const bool>(staysShown.get(), static_cast<size_t>(spread.Count())),
                             std::span<const float>(barsDrop.begin(), barsDrop.end()), &asides,
                             std::span<const bool>(stepsAside.get(), static_cast<size_t>(spread.Count())), sides);
        for (int i = 0; anyOverPartner && i < spread.Count(); ++i)
            if (lifted[i] != kCrowdedOut) lifted[i] = std::max(lifted[i], 0.f) + overPartner[i];
        return lifted;
    };
    raiseOverPartners(1);
    List<float> lifts = spreadThem();
    // The player's own plate is never the one that crowding hides: he does not expect to lose his name because a unit
    // stands before him (an escort faded between the lens and him at her door, her words over his head). Where it finds
    // no room, it is placed first, over his head, and the others keep clear of it or give way as they would of a
    // nearer plate.
    const int own = spread.FindIndex([](const Ref<HUD>& hud) { return hud->hudType == ROLE; });
    if (own > 0 && lifts[own] == kCrowdedOut) {
        const auto toFront = [own](auto& items) { std::rotate(&items[0], &items[own], &items[own] + 1); };
        toFront(spread);
        toFront(plates);
        toFront(barsDrop);
        toFront(staysShown);
        toFront(stepsAside);
        toFront(edges);
        if (anyOverPartner) toFront(overPartner);
        asides.Clear();
        lifts = spreadThem();
    }
    raiseOverPartners(-1);
    // A plate that the spread lifts or steps aside onto another unit's head, where his name would be, reads as that
    // unit's name (the escort's name over a teammate beside and behind her, far over her own head): it hides for the
    // frame instead, but for the player's own; a speaker's words stay over her own head, her name alone hiding
    // (HUD::FadeCut). His head is the top of his drawn body, his head and hat (kHeadShare); one behind a nearer body
    // shows none. A plate moved only a little, no higher than itself and still over its own unit's head point, reads
    // as his own wherever its corner lies: the elder's, stepped three pixels aside from the player's beside him, its
    // "!" on the head of a villager just behind him, is his.
    List<Rect> heads;
    for (const auto& [distance, hud] : shown) {
        if (!hud->mBehindBody && hud->mBodyOnRoot) {
            const Rect body = *hud->mBodyOnRoot;
            heads.Add(Rect::MinMax({body.x, body.YMax() - body.height * kHeadShare}, body.Max()));
        } else {
            heads.Add(Rect{});
        }
    }
    const std::span<const Rect> panels(PanelBlocks.begin(), PanelBlocks.end()),
        controls(ControlBlocks.begin(), ControlBlocks.end());
    const bool anyBlocks = !panels.empty() || !controls.empty();
    const Ref<RoleObject> role = mark ? LocalPlayer() : nullptr;
    const Ref<IUnitObject> lockTarget = role ? role->mLockTarget : nullptr;
    for (int i = 0; i < spread.Count(); ++i) {
        if ((lifts[i] <= 0 && asides[i] == 0) || spread[i]->hudType == ROLE || plates[i].Count() == 0) continue;
        Rect name = plates[i][0];
        name.x += asides[i];
        name.y += lifts[i];
        if (OverItsOwnHead(*spread[i], plates[i][0], lifts[i], asides[i])) continue;
        // The locked target's plate, stepped just clear over the mark on its head and still over its head's column,
        // reads as the target's with the mark under it: a Grey Boar locked before a teammate lost its plate to his
        // head behind it, in plain view.
        if (spread[i]->ownerUnit && spread[i]->ownerUnit == lockTarget && name.x <= spread[i]->currPos.x &&
            spread[i]->currPos.x <= name.XMax() && name.y <= mark->YMax() + 2 * kPlateGap)
            continue;
        for (int j = 0; j < shown.Count(); ++j) {
            if (shown[j].second == spread[i] || heads[j].width <= 0 || !name.Overlaps(heads[j])) continue;
            lifts[i] = kCrowdedOut;
            asides[i] = 0;
            break;
        }
        // Lifted onto the screen's panels or controls, or to within a name's height of them, it reads as theirs:
        // Kenji's name, lifted over Villager Sen's words, stood beside the quest tracker's arrow, far over his head.
        // It hides for the frame as well; staying at his head, it would lie on the name it rose from. A speaker's
        // stays, her words stepping aside from the blocks.
        if (lifts[i] <= 0 || lifts[i] == kCrowdedOut || plates[i].Count() != 1 || !anyBlocks) continue;
        const Rect near{name.x - kPlateGap, name.y - kPlateGap, name.width + 2 * kPlateGap,
                        name.height + 2 * kPlateGap};
        if (UnderABlock(near, panels) || UnderABlock(near, controls)) {
            lifts[i] = kCrowdedOut;
            asides[i] = 0;
        }
    }
    List<bool> namesHide;
    for (int i = 0; i < spread.Count(); ++i) namesHide.Add(false);
    HideHeadsUnderNearerNames(spread, plates, edges, lifts, asides, namesHide);
    for (int i = 0; i < spread.Count(); ++i) {
        if (lifts[i] == kCrowdedOut || namesHide[i]) spread[i]->mCrowdedOut = true;
        if (lifts[i] != kCrowdedOut && (lifts[i] > 0 || asides[i] + edges[i] != 0))
            spread[i]->Lift(std::max(lifts[i], 0.0f), asides[i] + edges[i]);
    }
}

void HUDManager::SortByDepth() {
    mSortHUDs.RemoveIf([](const Ref<HUD>& hud) { return !hud; });
    // The distances are taken once, so that the order is consistent within one sort.
    List<std::pair<float, Ref<HUD>>> measured;
    for (const Ref<HUD>& hud : mSortHUDs) measured.Add({hud->GetLength(), hud});
    measured.Sort([](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < measured.Count(); ++i) {
        const Ref<HUD> hud = measured[i].second;
        mSortHUDs[i] = hud;
        if (const Ref<RectTransform> rect = hud->RTransform()) rect->SetSiblingIndex(i);
    }
}

Ref<HUDImageNumber> HUDManager::GetHudNumInst() {
    const Ref<HUDImageNumber> number = mNumPool->GetHudBlood();
    if (!number) return nullptr;
    const Ref<SceneTransform> transform = number->Transform();
    transform->SetParent(mHUDNumRoot, false);
    transform->SetLocalPosition({});
    transform->SetLocalRotation(Quaternion::Identity());
    transform->SetLocalScale(Vector3::One());
    transform->SetAsLastSibling();
    return number;
}

void HUDManager::CleanCache() {
    animCacheDic.Clear();
    mNumPool->UnInit();
    QueueMove->Clear();
    QueueAdder->Clear();
    mCheckEnemyHurtAnimCounts.Clear();
    mHudPool->RemoveCache(RoleHUD);
}

void HUDManager::OnDestroy() {
    for (const Ref<HUD>& hud : mSortHUDs) {
        if (hud) hud->mSortListed = false;
    }
    mSortHUDs.Clear();
    if (const Ref<RectTransform> root = mHUDRoot) {
        for (int i = root->ChildCount() - 1; i >= 0; --i) SceneObject::Destroy(root->GetChild(i)->Object());
    }
    HUDAnimManager::Instance().Clear();
}

void HUDManager::OnDestroyed() { OnDestroy(); }

}  // namespace kage
