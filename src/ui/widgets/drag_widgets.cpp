/*
 * Moves icons between slots by drag and drop and sends the outcome to the server. A drag of a
 * DraggedIcon runs from Lift, which stores the slot it left in rawParent, to Land, which clears
 * it; IsLifted tells whether the icon is between the two. MyDrageOrder splits its reports between
 * OnDrop on the target and OnEndDrag on the dragged icon, joined by kDropMark, so the drop has to
 * come first. MyDrageSkill goes home at the end of a drag and only requests a change. Drag2 and
 * DragRotation stand apart and send nothing.
 */
#include "ui/widgets/drag_widgets.h"

#include "base/numbers.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/combat/skill_info_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/preferences.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_tool.h"
#include "unit/registry/local_player.h"

namespace kage {

namespace {

constexpr int kArrangeMessage = 883;
constexpr int kTakePosition = 6;
constexpr int kEquip = 2;
constexpr int kUnequip = 3;
// 1 once a target has handled the drop. Panels' scripts can read it too.
constexpr std::string_view kDropMark = "mark";
constexpr std::string_view kSkillBarRecord = "SkillColumnRecord";
constexpr float kSwappedIconSeconds = 0.3f;
constexpr int kNotchDegrees = 30;

std::string NameOf(Ref<SceneTransform> transform) { return transform ? transform->Object()->Name() : ""; }

Ref<Image> LoaderImage(Ref<SceneObject> icon) {
    const Ref<GUIImageLoader> loader = icon->GetComponent<GUIImageLoader>();
    return loader ? loader->GetImage() : nullptr;
}

int64_t IdOf(Ref<SceneObject> item) { return ParseInt64(item->Name()); }
int PositionOf(Ref<SceneObject> item) { return ParseInt(NameOf(item->Transform()->GetChild(0))); }
void Report(int64_t id, int position) { GameCommand::SendCustom(kArrangeMessage, kTakePosition, id, position); }
void MakeTransparent(Ref<SceneObject> item) { item->GetComponent<Image>()->SetColor(Color::White().WithAlpha(0)); }

// The slot of the skill bar that the element belongs to.
std::optional<int> BarSlotAt(Ref<SceneObject> element) {
    const Ref<SceneTransform> parent = element ? element->Transform()->Parent() : nullptr;
    if (!parent) return std::nullopt;
    // The slot's number is a name at one of three levels: the parent's for an active Mask or Icon,
    // the element's own under EquipSkill if its Mask is active, the grandparent's for something
    // inside an active Mask.
    if ((element->Name() == "Mask" || element->Name() == "Icon") && element->ActiveSelf()) return IntOr(NameOf(parent));
    const Ref<SceneTransform> mask = element->Transform()->Find("Mask");
    if (NameOf(parent) == "EquipSkill" && mask && mask->Object()->ActiveSelf()) return IntOr(element->Name());
    if (NameOf(parent) == "Mask" && parent->Object()->ActiveSelf()) return IntOr(NameOf(parent->Parent()));
    return std::nullopt;
}

int64_t SkillInColumn(const GameObj& player, int column) {
    // Genre 3 with tricks 2 gives bar 32, the key of the row. With no such row the result is 0,
    // which the caller rejects as no skill.
    const int bar = player.QueryPropInt("SkillGenre") * 10 + player.QueryPropInt("Tricks");
    const int row = player.FindRecordRow(kSkillBarRecord, 0, Var(VarType::Int, bar));
    return row < 0 ? 0 : player.QueryRecordInt64(kSkillBarRecord, row, column);
}

}  // namespace

bool DraggedIcon::HasPicture() const {
    const Ref<Image> image = LoaderImage(Object());
    return image && image->OverrideSprite();
}

void DraggedIcon::Lift(const PointerEvent& event) {
    // A second finger must not make the drag layer its home.
    if (!IsLifted()) rawParent = Transform()->Parent();
    Transform()->SetParent(bg->Parent()->Parent());
    SetDraggedPosition(event);
    // Otherwise the icon under the pointer could be the hit itself, and the end of the drag would
    // not see the slot below.
    GetComponent<Image>()->hitTarget = false;
}

void DraggedIcon::OnDrag(PointerEvent& event) {
    if (IsLifted()) SetDraggedPosition(event);
}

void DraggedIcon::SetDraggedPosition(const PointerEvent& event) {
    Vector3 point;
    if (Rectangle()->ScreenToWorld(event.position, event.PressCamera(), point)) Transform()->SetPosition(point);
}

// The drag of a lifted icon ends here, and hitTarget must come back or the icon could not be
// picked up again. The parameter is a copy, so GoHome can pass rawParent although it is cleared
// below.
void DraggedIcon::Land(Ref<SceneTransform> parent) {
    Transform()->SetParent(parent);
    Transform()->SetLocalPosition({});
    GetComponent<Image>()->hitTarget = true;
    rawParent = nullptr;
}

void DraggedIcon::SwapWithOrGoHome(Ref<SceneObject> target) {
    const Ref<SceneTransform> slot = target ? target->Transform()->Parent() : nullptr;
    if (NameOf(slot) != "Icon") return GoHome();

    // The copy has to be made before Land, which clears rawParent, the slot that the copy goes
    // into. It keeps the target's name, as names carry the ids.
    const Ref<SceneObject> copy = SceneObject::Instantiate(target, rawParent);
    copy->SetName(target->Name());
    copy->Transform()->SetLocalPosition({});
    if (const Ref<Image> image = copy->GetComponent<Image>()) {
        image->SetSprite(target->GetComponent<Image>()->OverrideSprite());
        image->SetEnabled(true);
    }
    Land(slot);
    SceneObject::Destroy(target, kSwappedIconSeconds);
}

void MyDrage::OnBeginDrag(PointerEvent& event) {
    if (HasPicture()) Lift(event);
}

void MyDrage::OnEndDrag(PointerEvent& event) {
    if (IsLifted()) SwapWithOrGoHome(event.currentHit.object);
}

void MyDrageOrder::OnBeginDrag(PointerEvent& event) {
    Lift(event);
    Preferences::SetInt(kDropMark, 0);
    IsOnDrop = 0;
}

// Runs on the icon that is dropped on. With item 501 from position 2 dropped on item 702 in
// position 5, the server gets 501 at 5 and then 702 at 2.
void MyDrageOrder::OnDrop(PointerEvent& event) {
    if (const Ref<SceneObject> dragged = event.dragTarget) {
        Report(IdOf(dragged), PositionOf(Object()));
        const Ref<SceneTransform> transform = dragged->Transform();
        // Without a first child that names a position there is nowhere to send this item. The mark
        // then stays 0, so the dragged icon's OnEndDrag still sends its own report.
        if (transform->ChildCount() == 0 || NameOf(transform->GetChild(0)) == "Icon") return;
        if (dragged->Name() != Object()->Name()) MakeTransparent(dragged);
        Report(IdOf(Object()), PositionOf(dragged));
    }
    Preferences::SetInt(kDropMark, 1);
    IsOnDrop = 1;
}

void MyDrageOrder::OnEndDrag(PointerEvent& event) {
    if (!IsLifted()) return;
    const Ref<SceneObject> target = event.currentHit.object;
    SwapWithOrGoHome(target);
    if (!target || Preferences::GetInt(kDropMark) == 1) return;
    if (NameOf(target->Transform()->Parent()) == Object()->Name()) return Report(IdOf(Object()), PositionOf(Object()));
    // Left on something else, the item gives up its position: it turns invisible, and id 0 is
    // reported for the position it had.
    MakeTransparent(Object());
    Report(0, PositionOf(Object()));
}

void MyDrageSkill::OnBeginDrag(PointerEvent& event) {
    if (!HasPicture()) return;
    Lift(event);
    Preferences::SetInt(kDropMark, 0);
    IsOnDrop = 0;
}

void MyDrageSkill::OnEndDrag(PointerEvent& event) {
    if (!IsLifted()) return;
    // Going home first makes Parent() the icon's own slot again, not the drag layer; the names
    // read below depend on it.
    GoHome();
    const Shared<GameObj> player = LocalPlayerData();
    if (!player || !HasPicture()) return;

    const Ref<SceneTransform> home = Transform()->Parent();
    const bool fromBar = NameOf(home) == "Mask";
    if (fromBar && !player->FindRecord(kSkillBarRecord)) return;
    // An icon from the bar has its column in the name of bg and its skill in the record. Any other
    // gets column 0, and its skill is the name of home's parent.
    const int column = fromBar ? IntOr(NameOf(bg)) : 0;
    const int64_t skill = fromBar ? SkillInColumn(*player, column) : Int64Or(NameOf(home->Parent()));
    if (skill <= 0) return;

    if (const std::optional<int> slot = BarSlotAt(event.currentHit.object)) {
        const Shared<SkillEquipItem> row = SkillInfoData::GetSkillEquipData(*slot);
        // A slot that has no data, is not positive or needs a higher level ends the drag without a
        // request; it does not count as a drag off the bar.
        if (!row || *slot <= 0 || player->QueryPropInt("Level") < row->UnLocalLevel) return;
        GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_SKILL, kEquip, skill, *slot);
        callBackType = ClientEventDefine::EquipSkill;
    } else if (column > 0) {
        GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_SKILL, kUnequip, skill, column);
        callBackType = ClientEventDefine::UnEquipSkill;
    }
}

void MyDrageSkill::Announce() const { ClientEventManager::Instance()->DispatchEvent(callBackType); }

void Drop::OnDrop(PointerEvent& event) {
    const Ref<SceneObject> dragged = event.dragTarget;
    // A scroll view's drag can end here too.
    if (!dragged || !dragged->GetComponent<GUIImageLoader>()) return;
    if (const Ref<Image> picture = LoaderImage(dragged))
        GetComponent<Image>()->SetOverrideSprite(picture->OverrideSprite());
    Report(IdOf(dragged), ParseInt(Object()->Name()));
}

void Drag2::OnBeginDrag(PointerEvent& event) {
    SceneObject::Destroy(dragObj);
    dragObj = SceneObject::Create("icon", canv->Transform());
    const Ref<Image> image = dragObj->AddComponent<Image>();
    image->hitTarget = false;
    image->SetSprite(GetComponent<Image>()->Sprite());
    // Places the copy at once, without waiting for the first move.
    OnDrag(event);
}

void Drag2::OnDrag(PointerEvent& event) {
    Vector3 point;
    if (!dragObj || !canv->Rectangle()->ScreenToWorld(event.position, event.PressCamera(), point)) return;
    dragObj->Transform()->SetPosition(point);
    dragObj->Transform()->SetRotation(canv->Transform()->Rotation());
}

void Drag2::OnEndDrag(PointerEvent&) { SceneObject::Destroy(std::exchange(dragObj, nullptr)); }

void DragRotation::OnCreated() {
    rota_a = Truncate(std::abs(Transform()->EulerAngles().z));
    if (audioClip) return;
    const auto take = [this](const Any& asset, const Any&) { audioClip = asset.As<Shared<AudioClip>>(); };
    IResManager::Instance()->LoadAsset(ResourcesDefine::mUINewSoundPath + "UI_YiNian_03", {this, take}, {},
                                       IResExtend::Ogg, true, true);
}

void DragRotation::OnDrag(PointerEvent& event) {
    const Ref<SceneTransform> dial = Transform();
    // Both vectors point from the pointer to the centre, the second as if the pointer had moved on
    // by delta, so the dial turns the way the pointer goes. With the pointer 100 to the right and
    // a delta of 10 upwards, that is about 5.7 degrees.
    const Vector2 from = RectTransform::WorldToScreen(dial->Position(), event.PressCamera()) - event.position;
    const Vector2 to = from - event.delta;
    dial->SetRotation(dial->Rotation() * Quaternion::FromToRotation({from.x, from.y, 0}, {to.x, to.y, 0}));

    const float angle = dial->EulerAngles().z;
    // From a notch at 10, an angle of 39.9 is cut to 29 and waits, while 40 makes the next notch.
    if (Truncate(std::abs(angle - rota_a)) < kNotchDegrees) return;
    rota_a = Truncate(std::abs(angle));
    if (!std::exchange(startPost, true) && audioClip) GUITool::PlaySound(audioClip);
}

}  // namespace kage
