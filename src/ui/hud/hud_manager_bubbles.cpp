#include <algorithm>
#include <optional>

#include "base/log.h"
#include "camera/camera_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "ui/hud/bubble_room.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/internal/hud_world_camera.h"
#include "ui/hud/plate_edge.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {

namespace {

// Plate-root units left between a bubble that stepped aside and the block it clears.
constexpr float kBubbleGap = 6;
// Plate-root units that a bubble's nearer side may stand beside its unit's head column, where it still reads as that
// unit's, over the side of its name: enough to take it past the mini map's column of buttons from a head behind them
// or just past them, where the map leaves no room on their other side.
constexpr float kBubbleReach = 100;

// Where a world point shows in the plate root's units; none behind the camera.
std::optional<Vector2> OnRoot(const Camera& camera, const RectTransform& root, const Canvas& canvas, Vector3 point) {
    const Vector3 screen = camera.WorldToScreenPoint(point);
    Vector2 local;
    if (screen.z <= 0 || !root.ScreenToLocal({screen.x, screen.y}, canvas.EventCamera(), local)) return std::nullopt;
    return local;
}

// What the local player takes on the screen, in the plate root's units: his body, from his feet to his head point,
// and his plate while it shows.
List<Rect> LocalPlayerBoxes(const Ref<RectTransform>& root, const Ref<HUD>& plate) {
    List<Rect> boxes;
    const Ref<RoleObject> role = LocalPlayer();
    const Ref<Camera> camera = hud_camera::World();
    const Ref<Canvas> canvas = Canvas::Nearest(root);
    if (!role || !camera || !canvas) return boxes;
    const Vector3 standing = role->Object()->Transform()->Position();
    // A body whose model has not come yet stands as tall as a plate stands over a unit without a head point.
    Vector3 crown = role->GetHeadPosition();
    if (crown == Vector3::Zero()) crown = standing + HUD::kDefaultOffset;
    const std::optional<Vector2> feet = OnRoot(*camera, *root, *canvas, standing);
    const std::optional<Vector2> head = OnRoot(*camera, *root, *canvas, crown);
    if (feet && head && head->y > feet->y) boxes.Add(BodyBox(*feet, *head));
    if (const Ref<RectTransform> rect = plate && plate->mShow ? plate->RTransform() : nullptr) {
        Rect box = plate->ReadableBox();
        box.x += rect->AnchoredPosition().x;
        box.y += rect->AnchoredPosition().y;
        boxes.Add(box);
    }
    return boxes;
}

// What another unit's bubble keeps off, in the plate root's units: the local player's head, from the middle of his body
// to his crown, the place of his name over it, and his plate, words and all, where it shows. An escort who speaks
// between the lens and him stands lower on the screen than he does, and her words over his head read as his; his plate
// hides while they would lie over its place, and the place stays his.
List<Rect> LocalPlayerHead(const Ref<RectTransform>& root, const Ref<HUD>& plate) {
    List<Rect> head;
    const List<Rect> boxes = LocalPlayerBoxes(root, plate);
    if (!boxes.IsEmpty() && (!plate || !plate->mShow || boxes.Count() == 2)) {
        const Rect& body = boxes[0];
        head.Add(Rect::MinMax({body.x, body.y + body.height / 2}, body.Max()));
    }
    if (!plate || !plate->mShow || !plate->RTransform()) return head;
    const List<Rect> parts = plate->ReadableParts();
    Rect name = parts[0];
    name.x += plate->currPos.x;
    name.y += plate->currPos.y;
    head.Add(name);
    if (plate->mCrowdedOut) return head;
    const Vector2 at = plate->RTransform()->AnchoredPosition();
    for (int index = 0; index < parts.Count(); ++index) {
        Rect part = parts[index];
        part.x += at.x + (index == 1 ? plate->mBubbleAside : 0);
        part.y += at.y;
        head.Add(part);
    }
    return head;
}

bool Shown(const Ref<HUD>& hud) {
    return hud && hud->RTransform() && hud->Owner() && hud->mShow && !hud->usePropertyShow &&
           hud->Object()->ActiveInHierarchy();
}

// Where the shown plates but `except` read this frame, in the plate root's units: each name and the rest of its plate,
// and a bubble where it stands aside; with `bubblesOnly`, the bubbles alone.
void AddOtherPlates(const List<Ref<HUD>>& huds, const Ref<HUD>& except, List<Rect>& into, bool bubblesOnly = false) {
    for (const Ref<HUD>& other : huds) {
        if (other == except || !Shown(other)) continue;
        const Vector2 at = other->RTransform()->AnchoredPosition();
        const List<Rect> parts = other->ReadableParts();
        for (int index = bubblesOnly ? 1 : 0; index < parts.Count(); ++index) {
            Rect part = parts[index];
            part.x += at.x + (index == 1 ? other->mBubbleAside : 0);
            part.y += at.y;
            into.Add(part);
        }
    }
}

// What KeepPlatesWhole found of a plate where it finally stands this frame.
struct Verdict {
    Ref<HUD> hud;
    bool cut = false;
    bool bubbleCut = false;
    // The share of the unit's body that the camera draws (UnitsInSight); the player's own plate stays whole.
    float bodyShare = 1;
};

// The plates, of those shown and not cut, that stand over a nearer unit's name in its column: a farther unit's name
// and marks there read as that unit's title and quest. The camera stands above the player, so a unit some metres
// behind her draws over her head, his plate over his own head just over her name: the elder's hat and face showed
// between "Elder Haru" with his "!" and "Yuna", and the three read as one plate. The spread lifts a farther plate
// straight over a nearer name too. Such a plate stays where it stands, over its own unit, and is drawn dimmed
// (HUD::kDimmedAlpha), behind the nearer one, as what stands farther off; but for the local player's own and a
// speaker's, whose words must be read. A nearer plate counts while its unit draws a body, whose title a name over it
// would read as; a prop's label or a ground item's does not, nor the other half of an embrace (EmbracedTogether):
// the holder's name stacked over the one he holds is read as the pair's, whole, as on the holder's own screen.
List<const HUD*> OverNearerNames(const List<Verdict>& verdicts) {
    struct Shown {
        const HUD* hud;
        float distance;
        Rect name;
    };
    List<Shown> shown;
    for (const Verdict& verdict : verdicts) {
        const HUD& hud = *verdict.hud;
        if (verdict.cut || !hud.Owner() || !hud.mShow || hud.usePropertyShow || !hud.Object()->ActiveInHierarchy() ||
            !hud.RTransform())
            continue;
        Rect name = hud.ReadableParts()[0];
        const Vector2 at = hud.RTransform()->AnchoredPosition();
        name.x += at.x;
        name.y += at.y;
        shown.Add({&hud, hud.GetLength(), name});
    }
    List<const HUD*> dimmed;
    for (const Shown& farther : shown) {
        const HUD& hud = *farther.hud;
        const IUnitObject* unit = hud.ownerUnit.Get();
        if (!unit || hud.hudType == HUDManager::ROLE || hud.hudType == HUDManager::ITEM ||
            hud.ReadableParts().Count() >= 2)
            continue;
        const bool embraces = unit->mIsEmbrace() || unit->mIsBeEmbrace();
        const bool over = std::any_of(shown.begin(), shown.end(), [&](const Shown& nearer) {
            const HUD& under = *nearer.hud;
            return &under != &hud && nearer.distance < farther.distance && under.ownerUnit &&
                   under.hudType != HUDManager::ITEM && under.mOnScreen.body && farther.name.x < nearer.name.XMax() &&
                   farther.name.XMax() > nearer.name.x && farther.name.y >= nearer.name.y + nearer.name.height / 2 &&
                   farther.name.y <= nearer.name.YMax() + HUDManager::kPlateReach &&
                   !(embraces && EmbracedTogether(*unit, *under.ownerUnit));
        });
        if (over) dimmed.Add(&hud);
    }
    return dimmed;
}

}  // namespace

void HUDManager::KeepPlatesWhole() {
    const Ref<RectTransform> root = HUDRoot();
    const Ref<CameraManager> cameras = CameraManager::Instance();
    List<Rect> player;
    bool measured = false;
    const auto spanOf = [](const List<Rect>& rects) { return std::span<const Rect>(rects.begin(), rects.end()); };
    List<Verdict> verdicts;
    for (const Ref<HUD>& hud : mSortHUDs) {
        if (!hud) continue;
        const Ref<RectTransform> plate = hud->RTransform();
        bool cut = false;
        bool bubbleCut = false;
        const bool listed =
            root && plate && hud->Owner() && hud->mShow && !hud->usePropertyShow && hud->Object()->ActiveInHierarchy();
        // The player's own plate keeps its name over the blocks, and the crowd never hides it (SpreadCrowdedPlates).
        if (listed && hud->hudType == ROLE) {
            cut = hud->mCrowdedOut;
        } else if (listed) {
            const Vector2 at = plate->AnchoredPosition();
            const List<Rect> parts = hud->ReadableParts();
            Rect box = parts[0];
            box.x += at.x;
            box.y += at.y;
            // A unit that the panels cover from his head down past his hips takes his plate with him, wherever it
            // stands: over the panel it would read as no one's. A speaker keeps his, as the view test leaves it.
            cut = hud->mCrowdedOut || hud->mBehindBody || UnderABlock(box, spanOf(ControlBlocks)) ||
                  UnderABlock(box, spanOf(PanelBlocks)) || (parts.Count() < 2 && hud->BodyUnder(spanOf(PanelBlocks)));
            if (parts.Count() >= 2) {
                // Where it stands, aside for a block or not.
                Rect bubble = parts[1];
                bubble.x += at.x + hud->mBubbleAside;
                bubble.y += at.y;
                bubbleCut = UnderABlock(bubble, spanOf(PanelBlocks));
            }
            if (!cut && hud->GivesWayToLocalPlayer()) {
                if (!measured) player = LocalPlayerBoxes(root, RoleHUD);
                measured = true;
                cut = UnderABlock(box, spanOf(player));
            }
        }
        const float bodyShare =
            cameras && hud->hudType != ROLE && hud->ownerUnit ? cameras->UnitFade(hud->ownerUnit) : 1.f;
        verdicts.Add({hud, cut, bubbleCut, bodyShare});
    }
    const List<const HUD*> dimmed = OverNearerNames(verdicts);
    for (const Verdict& verdict : verdicts)
        verdict.hud->FadeCut(verdict.cut, verdict.bubbleCut, dimmed.Contains(verdict.hud.Get()), verdict.bodyShare);
}

void HUDManager::KeepBubblesClear() {
    const Ref<RectTransform> root = HUDRoot();
    if (!root) return;
    const float halfWidth = root->Size().x / 2;
    std::optional<List<Rect>> player;
    for (const Ref<HUD>& hud : mSortHUDs) {
        if (!hud) continue;
        bool covered = false;
        float aside = 0;
        const Ref<RectTransform> plate = hud->RTransform();
        // The name comes first, and a shown bubble after it.
        const List<Rect> parts =
            plate && hud->Owner() && hud->mShow && !hud->usePropertyShow && hud->Object()->ActiveInHierarchy()
                ? hud->ReadableParts()
                : List<Rect>{};
        if (parts.Count() >= 2) {
            // Where the plate stands this frame, over its unit's head or lifted clear of nearer plates.
            const Vector2 at = plate->AnchoredPosition();
            Rect bubble = parts[1];
            bubble.x += at.x;
            bubble.y += at.y;
            // currPos is the unit's head point, where the plate stood before any lift or move from the side.
            const float head = hud->currPos.x;
            // Another unit's words keep off the player's head and plate as off a block.
            List<Rect> keepOff = ScreenBlocks;
            const bool another = hud != RoleHUD && hud->hudType != ROLE;
            if (another) {
                if (!player) player = LocalPlayerHead(root, RoleHUD);
                for (const Rect& part : *player) keepOff.Add(part);
            }
            float shift = BubbleShift(bubble, head, kBubbleReach, halfWidth, keepOff, kBubbleGap);
            if (shift != 0) {
                // The plates were spread for the bubble where it stood: a step aside keeps off the other units'
                // plates and bubbles too, or its words would lie over another's name and read as his.
                List<Rect> clearOf = keepOff;
                AddOtherPlates(mSortHUDs, hud, clearOf);
                const float clear = BubbleShift(bubble, head, kBubbleReach, halfWidth, clearOf, kBubbleGap);
                // Words over the player's head read as his, which is worse than over a name beside him: where no
                // step clears the names too, one clear of him and of the other bubbles is taken.
                if (clear == 0 && another && UnderABlock(bubble, *player)) {
                    clearOf = keepOff;
                    AddOtherPlates(mSortHUDs, hud, clearOf, true);
                    shift = BubbleShift(bubble, head, kBubbleReach, halfWidth, clearOf, kBubbleGap);
                } else {
                    shift = clear;
                }
            }
            Rect name = parts[0];
            name.x += at.x;
            const float share = PlateShare(shift, bubble, name, head);
            if (share != 0) plate->SetAnchoredPosition(at + Vector2{share, 0});
            aside = shift - share;
            // Only over the combat buttons, whose gaps show the scene: a panel keeps its heading and its rows, and a
            // bubble that would lie under one hides there (KeepPlatesWhole).
            covered = shift == 0 && !UnderABlock(bubble, PanelBlocks) &&
                      RaisedOverBlocks(bubble, hud->currPos, halfWidth, ScreenBlocks, ControlBlocks);
        }
        hud->SetBubbleAside(aside);
        hud->RaiseBubble(covered ? std::optional<int>(ScreenBlocksOrder + 1) : std::nullopt);
    }
}

void HUDManager::KeepLabelsClear() {
    const Ref<RectTransform> root = HUDRoot();
    if (!root || (ControlBlocks.IsEmpty() && PanelBlocks.IsEmpty())) return;
    const float halfWidth = root->Size().x / 2;
    for (const Ref<HUD>& hud : mSortHUDs) {
        if (!Shown(hud)) continue;
        // A unit's plate, its bubble down, steps aside from a panel too, as long as its unit is clear of the panels
        // (its chest): a villager whose head shows just below the left panel keeps his name beside its corner rather
        // than lose it there. Among the buttons it still hides (ControlBlocks), and a unit under a panel takes its
        // plate.
        const bool label = hud->StepsAsideFromBlocks();
        if (!label && !hud->ownerUnit) continue;
        const Ref<RectTransform> plate = hud->RTransform();
        const Vector2 at = plate->AnchoredPosition();
        // A speaker's plate stands where its bubble reads. One whose bubble no step took clear of a panel loses the
        // bubble there (KeepPlatesWhole), and its name is placed as a silent unit's: a villager speaking as she walks
        // under the quest tracker, her head just below it, lost her words and her name with them.
        if (const List<Rect> parts = hud->ReadableParts(); !label && parts.Count() >= 2) {
            Rect bubble = parts[1];
            bubble.x += at.x + hud->mBubbleAside;
            bubble.y += at.y;
            if (!UnderABlock(bubble, PanelBlocks)) continue;
        }
        Rect name = hud->ReadableBox();
        name.x += at.x;
        name.y += at.y;
        // A unit's plate whose own place lies clear over the panel that covers his head (the elder's head under the
        // quest tracker, the tip of his hat over it, his body below it, his name and mark in the band over the
        // tracker) reads cut off from him by the panel, as no one's: it goes under the panel's edge as one under the
        // panel does.
        const bool overThePanel = !label && hud->HeadUnder(PanelBlocks);
        if (!overThePanel && !UnderABlock(name, PanelBlocks) && (!label || !UnderABlock(name, ControlBlocks))) continue;
        const auto underAPanel = [&](Vector2 point) { return UnderABlock(Rect{point.x, point.y, 1, 1}, PanelBlocks); };
        // A unit whose chest a panel covers and whose body shows below it (the elder standing under the team panel's
        // lower edge, his legs in view) keeps his name just under that edge, over those legs.
        const bool chestCovered = !label && underAPanel(hud->mChestOnRoot);
        if (chestCovered && underAPanel(hud->mHipsOnRoot)) continue;
        List<Rect> clearOf = label ? ControlBlocks : List<Rect>{};
        for (const Rect& panel : PanelBlocks) clearOf.Add(panel);
        AddOtherPlates(mSortHUDs, hud, clearOf);
        // currPos is over the owner, where the label stood before any lift: no reach beside it, so that the label
        // still spans the thing that it names. A unit's name may stand beside his head, as a bubble does, where the
        // panel's edge lies over the column of a head just below it: read at the corner, not lost under it.
        const float reach = label || chestCovered ? 0 : kBubbleReach;
        const float shift = BubbleShift(name, hud->currPos.x, reach, halfWidth, clearOf, kBubbleGap);
        if (shift != 0) {
            plate->SetAnchoredPosition(at + Vector2{shift, 0});
            continue;
        }
        const Vector2 low = hud->mChestOnRoot;
        if (label) {
            // A coin that a button or a panel covers itself keeps its label over it, clear of it, as the one sign of
            // what lies there; one beside the blocks, with no clear place over it, hides as below.
            const Rect thing{low.x, low.y, 1, 1};
            if (!UnderABlock(thing, ControlBlocks) && !UnderABlock(thing, PanelBlocks)) continue;
            const Vector2 rise = RiseOverBlocks(name, hud->currPos.x, kPlateReach, halfWidth, clearOf, kBubbleGap);
            if (rise != Vector2{}) plate->SetAnchoredPosition(at + rise);
            continue;
        }
        // A unit whose head lies under the panel, too far in for a step beside it, his body showing below it (the
        // apprentice walking under the quest tracker): his name stands just under the panel's edge, over his body,
        // as long as it begins over his hips. A chest just below the edge, nearer it than the gap, leaves no room
        // over itself for the name: a runner passing under the team page lost his name there, though it read
        // under the same edge once the page covered his chest.
        const float drop = DropUnder(name, hud->mHipsOnRoot.y, clearOf, kBubbleGap);
        if (drop == 0) continue;
        // A head that shows just under the edge leaves no room for the name between the two: dropped, it would read
        // over his face (a runner under the quest tracker). It stands beside his head instead, under the same edge.
        // A head under the panel, the tip of a hat over it or not, leaves the name over the body under the edge.
        Rect dropped = name;
        dropped.y -= drop;
        const float aside = hud->mBodyOnRoot && !overThePanel
                                ? BesideTheHead(dropped, *hud->mBodyOnRoot, halfWidth, PanelBlocks, clearOf, kBubbleGap)
                                : 0;
        plate->SetAnchoredPosition(at + Vector2{aside, -drop});
    }
}

std::optional<std::pair<float, float>> HUDManager::PlateSides() {
    const Ref<RectTransform> root = HUDRoot();
    if (!root) return std::nullopt;
    // The screen's sides as the plates are placed, through the camera that turns screen points into the root's.
    const Ref<Canvas> canvas = Canvas::Nearest(root);
    Vector2 left, right;
    if (!canvas || !root->ScreenToLocal({0, 0}, canvas->EventCamera(), left) ||
        !root->ScreenToLocal({static_cast<float>(Screen::Width()), 0}, canvas->EventCamera(), right) ||
        right.x <= left.x)
        return std::nullopt;
    return std::pair{left.x + kEdgeMargin, right.x - kEdgeMargin};
}

void HUDManager::KeepPlatesOnScreen() {
    const std::optional<std::pair<float, float>> sides = PlateSides();
    if (!sides) return;
    for (const Ref<HUD>& hud : mSortHUDs) {
        if (!hud || !hud->Owner() || !hud->mShow || hud->usePropertyShow || !hud->Object()->ActiveInHierarchy())
            continue;
        const Ref<RectTransform> plate = hud->RTransform();
        if (!plate) continue;
        const Vector2 at = plate->AnchoredPosition();
        const List<Rect> parts = hud->ReadableParts();
        Rect whole = parts[0];
        for (const Rect& part : parts)
            whole = Rect::MinMax(Vector2::Min(whole.Min(), part.Min()), Vector2::Max(whole.Max(), part.Max()));
        whole.x += at.x;
        whole.y += at.y;
        const float shift = EdgeShift(whole, sides->first, sides->second);
        if (shift != 0) plate->SetAnchoredPosition(at + Vector2{shift, 0});
    }
}

}  // namespace kage
