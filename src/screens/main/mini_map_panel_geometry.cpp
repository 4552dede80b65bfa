#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"
#include "common/client_event_define.h"
#include "common/ui_panel_id_define.h"
#include "config/activity/event_data.h"
#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "config/world/map_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "game_tools/game_tools.h"
#include "net/model/game_obj.h"
#include "net/model/game_scene_obj.h"
#include "scene/game_scene_manager.h"
#include "scene/map_data_provider.h"
#include "screens/main/internal/mini_map_units.h"
#include "screens/main/mini_map_names.h"
#include "screens/main/mini_map_panel.h"
#include "social/team_data_provider.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_sprite_name.h"
#include "unit/move/guide_path_line.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

using Events = ClientEventDefine;
using namespace mini_map;

namespace {

constexpr int kRefreshFrames = 5;
constexpr int kArrowFrames = 15;
constexpr float kScrollSeconds = 0.1f;
constexpr int kTeamCompetitionScene = 28;
constexpr int64_t kNoGroup = -1;
constexpr float kNameBesideSelector = -33;
// A tap on a fixed icon walks there unless the player is nearer than this.
constexpr float kWalkFarther = 1.5f;
constexpr float kWalkSpeed = 5;
constexpr std::string_view kMiniMapFolder = "MiniMap/";

Ref<RectTransform> Rectangle(const Ref<Component>& component) {
    return component ? component->Object()->GetComponent<RectTransform>() : nullptr;
}

Ref<SceneObject> Child(const Ref<SceneObject>& object, int index) {
    if (!object || object->Transform()->ChildCount() <= index) return nullptr;
    return object->Transform()->GetChild(index)->Object();
}

}  // namespace

void MiniMapPanel::GetSubMsgSync(const VarList& args) { MapDataProvider::SetMemberPosition(args); }

void MiniMapPanel::OnUpdateMapTaskNpcIcon(const Any&) { MapDataProvider::OnUpdateMapTaskNpcIcon(); }

void MiniMapPanel::SetMapGeometry(std::string_view mapId) {
    const Shared<MapPrperty> row = MapData::GetMapDataById(mapId);
    // The view size divides: a row without a usable one is as no row.
    if (!row || !(row->MapViewSize > 0)) return;
    mMap.mMapData = row;
    const float view = mMap.mViewOffset = row->MapViewSize;
    mMap.mOffsetX = row->MapOffsetX;
    mMap.mOffsetZ = row->MapOffsetY;
    const Vector2 size{static_cast<float>(mMap.maxX) * view, static_cast<float>(mMap.maxY) * view};
    if (const Ref<RectTransform> bg = Rectangle(mWidgets.bg)) {
        bg->SetSizeDelta(size);
        bg->Transform()->SetLocalScale({row->OriScale / view, row->OriScale / view, 1});
    }
    if (const Ref<RectTransform> picture = Rectangle(mWidgets.map)) {
        picture->SetSizeDelta(size);
        picture->SetPivot({row->AncherX, row->AncherY});
    }
    if (mWidgets.npcContent) mWidgets.npcContent->Transform()->SetLocalPosition({});
    if (mWidgets.map)
        if (const Ref<GUIImageLoader> loader = mWidgets.map->Object()->GetComponent<GUIImageLoader>())
            loader->SetImagePath(std::string(kMiniMapFolder) + std::string(mapId));
}

void MiniMapPanel::DestroyStaticIcons() {
    for (const Shared<NpcItemMini>& icon : mNpcItems)
        if (icon && icon->gameObject) SceneObject::Destroy(icon->gameObject);
    mNpcItems = {};
}

void MiniMapPanel::SetStaticIcons(std::string_view sceneId) {
    DestroyStaticIcons();
    const Shared<SceneIdComparision> row = MapData::GetSceneNpcData(sceneId);
    mMap.mNpcDatas = row;
    if (!row) return;
    if (mWidgets.mapName) mWidgets.mapName->SetText(TextData::GetCharacterText(row->SceneName));
    SetGroupSuffix();
    if (!mNpcItem || !mWidgets.npcContent) return;
    const float view = mMap.mViewOffset;
    for (int index = 0; index < row->NpcList.Count(); ++index) {
        const Shared<SceneSimpleNpcData>& data = row->NpcList[index];
        if (!data) continue;
        const Ref<SceneObject> object = SceneObject::Instantiate(mNpcItem, mWidgets.npcContent->Transform());
        if (!object) continue;
        object->SetActive(true);
        auto icon = MakeShared<NpcItemMini>();
        icon->data = data;
        icon->gameObject = object;
        const Ref<SceneObject> first = Child(object, 0);
        const Ref<SceneObject> second = Child(object, 1);
        const auto setWidth = [](const Ref<SceneObject>& part, float width) {
            if (const Ref<RectTransform> rectangle = part ? part->GetComponent<RectTransform>() : nullptr)
                rectangle->SetSizeDelta({width, rectangle->SizeDelta().y});
        };
        if (data->Type == "1" || data->Type == "3") {
            SetShown(second, false);
            SetShown(first, true);
            icon->obj = first;
            if (data->Type == "1") {
                if (const Ref<GUISpriteName> sprite = first ? first->GetComponent<GUISpriteName>() : nullptr)
                    sprite->SetSpriteName(data->Sprite);
            } else {
                setWidth(first, data->BgSize);
            }
        } else if (data->Type == "2") {
            SetShown(first, false);
            SetShown(second, true);
            icon->obj = second;
            setWidth(second, data->BgSize);
        } else {
            // No kind the tables know: no visible part.
            SetShown(first, false);
            SetShown(second, false);
        }
        if (const Ref<SceneObject> label = Child(icon->obj, 0)) {
            icon->textLabel = label->GetComponent<TextLabel>();
            if (const Ref<RectTransform> rect = label->GetComponent<RectTransform>())
                icon->labelHome = rect->AnchoredPosition();
            const bool named = data->ShowName == "1";
            SetShown(label, named);
            if (named && icon->textLabel) {
                icon->textLabel->SetText(TextData::GetText(data->NpcName));
                icon->textLabel->SetFontSize(data->TextSize);
                icon->textLabel->SetColor(data->TextColor);
            }
        }
        object->SetName(std::to_string(index));
        const Vector2 place = data->MapPlace(mMap.mOffsetX, mMap.mOffsetZ);
        object->Transform()->SetLocalPosition({place.x, place.y, 0});
        object->Transform()->SetLocalScale({view, view, 1});
        mNpcItems.Add(icon);
    }
    KeepNamesWhole();
}

void MiniMapPanel::KeepNamesWhole() {
    const Ref<RectTransform> window = Rectangle(mWidgets.mask);
    if (!window) return;
    const Rect shown = window->LocalRect();
    Rect clear = shown;
    // The place's name stands in a band across the window's top, over the map: names read whole below it.
    if (const Ref<RectTransform> band = Rectangle(mWidgets.mapName); band && band->Object()->ActiveInHierarchy()) {
        const Rect own = band->LocalRect();
        const float bottom = window->InverseTransformPoint(band->TransformPoint({own.x, own.y, 0})).y;
        if (bottom > shown.y && bottom < shown.YMax()) clear.height = bottom - shown.y;
    }
    // Each shown name as it reads at home, in the window's units, and each shown place's mark.
    struct Name {
        Ref<RectTransform> label;
        Vector2 home;
        Rect read;
        Vector2 scale;
        // The place's own mark, which the name must not slide over, and its place among `marks`.
        Rect icon;
        std::size_t mark;
        // Where the window's edge has it slide to, before the other names are heeded.
        std::optional<Rect> wanted;
    };
    const auto inWindow = [&](const Ref<RectTransform>& part, Rect own) {
        const Vector3 from = window->InverseTransformPoint(part->TransformPoint({own.x, own.y, 0}));
        const Vector3 to = window->InverseTransformPoint(part->TransformPoint({own.XMax(), own.YMax(), 0}));
        return Rect::MinMax({std::min(from.x, to.x), std::min(from.y, to.y)},
                            {std::max(from.x, to.x), std::max(from.y, to.y)});
    };
    std::vector<Name> names;
    std::vector<Rect> marks;
    for (const Shared<NpcItemMini>& icon : mNpcItems) {
        Rect mark;
        std::size_t index = SIZE_MAX;
        if (const Ref<RectTransform> picture = icon && icon->obj ? icon->obj->GetComponent<RectTransform>() : nullptr;
            picture && picture->Object()->ActiveInHierarchy()) {
            mark = inWindow(picture, picture->LocalRect());
            index = marks.size();
            marks.push_back(mark);
        }
        const Ref<RectTransform> label = icon ? Rectangle(icon->textLabel) : nullptr;
        if (!label) continue;
        label->SetAnchoredPosition(icon->labelHome);
        // A name shows only while its place's mark does: slid in from a mark beyond the edge, it would read under
        // another place's mark or under none.
        if (index != SIZE_MAX && icon->data && icon->data->ShowName == "1") {
            const bool shows = MarkShows(clear, mark);
            if (label->Object()->ActiveSelf() != shows) label->Object()->SetActive(shows);
        }
        if (!label->Object()->ActiveInHierarchy() || icon->textLabel->Text().empty()) continue;
        // The text as it reads, centred in its rectangle.
        const Rect own = label->LocalRect();
        const float width = std::min(icon->textLabel->PreferredWidth(), own.width);
        const float middle = own.x + own.width / 2;
        const Vector3 low = window->InverseTransformPoint(label->TransformPoint({middle - width / 2, own.y, 0}));
        const Vector3 high = window->InverseTransformPoint(label->TransformPoint({middle + width / 2, own.YMax(), 0}));
        if (high.x <= low.x || high.y <= low.y) continue;
        // The map's scale stands between the window's units and the label's own, and nothing turns it.
        names.push_back({label, icon->labelHome, Rect::MinMax({low.x, low.y}, {high.x, high.y}),
                         Vector2{(high.x - low.x) / width, (high.y - low.y) / own.height}, mark, index, std::nullopt});
    }
    // What lies over the names or among them and would break their words: the player's pin, which turns, as the
    // square that holds it and its notch at any turn, and the markers of units.
    std::vector<Rect> covers;
    if (const Ref<RectTransform> pin = Rectangle(mWidgets.role); pin && pin->Object()->ActiveInHierarchy()) {
        const Rect own = pin->LocalRect();
        float reach = std::hypot(own.width, own.height) / 2;
        for (int index = 0; index < pin->ChildCount(); ++index) {
            const Ref<RectTransform> part = pin->GetChild(index)->Object()->GetComponent<RectTransform>();
            if (!part || !part->Object()->ActiveSelf()) continue;
            const Vector2 at = part->AnchoredPosition(), size = part->SizeDelta();
            reach = std::max(reach, std::hypot(at.x, at.y) + std::hypot(size.x, size.y) / 2);
        }
        const Vector3 middle = window->InverseTransformPoint(pin->TransformPoint({own.Center().x, own.Center().y, 0}));
        const Vector3 edge =
            window->InverseTransformPoint(pin->TransformPoint({own.Center().x + reach, own.Center().y, 0}));
        const float across = Vector3::Distance(middle, edge);
        covers.push_back({middle.x - across, middle.y - across, 2 * across, 2 * across});
    }
    for (const auto& [guid, marker] : mMoveItems) {
        if (!marker || marker->area || !marker->obj || !marker->obj->ActiveInHierarchy()) continue;
        if (const Ref<RectTransform> picture = marker->obj->GetComponent<RectTransform>())
            covers.push_back(inWindow(picture, picture->LocalRect()));
    }
    for (std::size_t at = 0; at < names.size(); ++at) {
        Name& name = names[at];
        const Vector2 shift = NameShiftIntoWindow(shown, clear, name.read);
        if (shift != Vector2{})
            name.wanted = NameBesideItsIcon(
                clear, name.read, {name.read.x + shift.x, name.read.y + shift.y, name.read.width, name.read.height},
                name.icon);
        // Only the dots about the name can lie on it or on a spot it steps to: a crowd's markers elsewhere in the
        // window cost nothing.
        const Rect from = name.wanted.value_or(name.read);
        const float across = 2 * from.width, up = 2 * from.height + name.icon.height;
        const Rect about{from.x - across, from.y - up, from.width + 2 * across, from.height + 2 * up};
        std::vector<Rect> near;
        for (const Rect cover : covers)
            if (cover.Overlaps(about)) near.push_back(cover);
        if (near.empty()) continue;
        std::vector<Rect> others;
        std::vector<Rect> otherMarks;
        for (std::size_t other = 0; other < names.size(); ++other)
            if (other != at) others.push_back(names[other].read);
        for (std::size_t index = 0; index < marks.size(); ++index)
            if (index != name.mark) otherMarks.push_back(marks[index]);
        if (const std::optional<Rect> aside =
                NameClearOfCovers(clear, name.read, from, name.icon, near, others, otherMarks, name.read.height);
            aside && *aside != name.read)
            name.wanted = aside;
    }
    // The names that slide are laid one by one among those that stay and those laid before them, so that none reads
    // over another where it ends, whatever the order of the places: one that would stacks over or under it, or goes
    // on past it where it still stands at its own mark, or, with no such room, stays where it is, cut by the edge.
    // One that stays is where it ends too: a name laid before it over that place is laid again, with it held there
    // from the start.
    std::vector<bool> held(names.size(), false);
    for (std::size_t round = 0; round <= names.size(); ++round) {
        std::vector<Rect> ends(names.size());
        std::vector<bool> laid(names.size(), false);
        for (std::size_t at = 0; at < names.size(); ++at) ends[at] = names[at].read;
        std::vector<std::size_t> stayed;
        for (std::size_t at = 0; at < names.size(); ++at) {
            const Name& name = names[at];
            if (!name.wanted || held[at]) continue;
            std::vector<Rect> others;
            std::vector<Rect> otherMarks;
            for (std::size_t other = 0; other < names.size(); ++other)
                if (other != at && (!names[other].wanted || held[other] || laid[other])) others.push_back(ends[other]);
            for (std::size_t index = 0; index < marks.size(); ++index)
                if (index != name.mark) otherMarks.push_back(marks[index]);
            otherMarks.insert(otherMarks.end(), covers.begin(), covers.end());
            // Room between two names on one line, so that they read as two places' names rather than one ("Store
            // Tea house"): a name's line, a little more than its font size, some three spaces.
            const std::optional<Rect> slid =
                NameClearOfOthers(clear, name.read, *name.wanted, name.icon, others, otherMarks, name.read.height);
            laid[at] = true;
            if (slid)
                ends[at] = *slid;
            else
                stayed.push_back(at);
        }
        const bool overAStayer = std::any_of(stayed.begin(), stayed.end(), [&](std::size_t stays) {
            for (std::size_t other = 0; other < names.size(); ++other)
                if (other != stays && laid[other] && ends[other] != names[other].read &&
                    ends[other].Overlaps(names[stays].read))
                    return true;
            return false;
        });
        if (overAStayer && round < names.size()) {
            for (const std::size_t stays : stayed) held[stays] = true;
            continue;
        }
        for (std::size_t at = 0; at < names.size(); ++at) {
            Name& name = names[at];
            if (ends[at] == name.read) continue;
            const Vector2 moved{ends[at].x - name.read.x, ends[at].y - name.read.y};
            name.read = ends[at];
            name.label->SetAnchoredPosition(name.home + Vector2{moved.x / name.scale.x, moved.y / name.scale.y});
        }
        break;
    }
    // The walk's route is drawn under the names, and its dots between their letters would break their words as much:
    // it leaves them out there, wherever the names now read.
    if (const Ref<GuidePathLine> route = mWidgets.route) {
        const Ref<SceneTransform> space = route->Transform();
        List<Rect> words;
        for (const Name& name : names) {
            const Vector3 low = space->InverseTransformPoint(window->TransformPoint({name.read.x, name.read.y, 0}));
            const Vector3 high =
                space->InverseTransformPoint(window->TransformPoint({name.read.XMax(), name.read.YMax(), 0}));
            words.Add(Rect::MinMax({std::min(low.x, high.x), std::min(low.y, high.y)},
                                   {std::max(low.x, high.x), std::max(low.y, high.y)}));
        }
        route->SetLeftOut(words);
    }
}

void MiniMapPanel::SetGroupSuffix() {
    if (!mMap.mNpcDatas || !mWidgets.mapName) return;
    const Shared<GameDefine::SceneInfo> info = GameData::GetSceneInfo(GameTools::IntParse(mMap.curSceneId));
    const Ref<RoleObject> player = LocalPlayer();
    if (!info || info->SceneType != kTeamCompetitionScene || !player || !player->DataObject) return;
    const int64_t group = player->DataObject->QueryPropInt64("GroupID");
    if (group == kNoGroup) return;
    mWidgets.mapName->SetText(TextData::GetCharacterText(mMap.mNpcDatas->SceneName) + "(" +
                              TextData::GetText("TeamCompetition20") + std::to_string(group) + ")");
}

void MiniMapPanel::OnSwitchScene(const Any& /*mode*/) {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    const std::string mapId = scenes ? scenes->MiniMap : std::string();
    if (mapId != mMap.curMapId) {
        mMap.curMapId = mapId;
        SetMapGeometry(mapId);
    }
    const std::string sceneId = std::to_string(SceneProperty("ID"));
    if (sceneId != mMap.curSceneId) {
        mMap.curSceneId = sceneId;
        SetStaticIcons(sceneId);
    }
    ClearMarkers();
    OnCancelAuto({});
    MapDataProvider::ClearSyncPosList();
    MapDataProvider::OnUpdateMapTaskNpcIcon();
    // A scene that bans auto-battle ends it, rather than showing it off while it fights on.
    if (FirbidAutoFight(false))
        if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance(); units && units->GetAutoFight())
            units->SetAutoFight(false);
    SetGroupSuffix();
}

void MiniMapPanel::OnUpdate() {
    if (Time::FrameCount() % kRefreshFrames == 0) {
        const Ref<RoleObject> player = LocalPlayer();
        const Vector3 at = player ? player->Position() : Vector3{};
        // The coordinates the player unit keeps for the map, refreshed on its own cadence.
        const int x = player ? player->MiniPositionX() : 0;
        const int z = player ? player->MiniPositionZ() : 0;
        if (x != mMap.m_RolePosX) {
            mMap.m_RolePosX = x;
            if (mWidgets.m_TextXPos) mWidgets.m_TextXPos->SetText(std::to_string(x));
        }
        if (z != mMap.m_RolePosZ) {
            mMap.m_RolePosZ = z;
            if (mWidgets.m_TextZPos) mWidgets.m_TextZPos->SetText(std::to_string(z));
        }
        const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
        if (scenes && scenes->SceneReady()) {
            if (mMap.mTime < kScrollSeconds) {
                mMap.mTime += Time::Delta();
            } else {
                mMap.mTime -= kScrollSeconds;
                const float yaw = player ? player->Rotation().EulerAngles().y : 0;
                if (mWidgets.role) mWidgets.role->Transform()->SetLocalEulerAngles({0, 0, -yaw});
                if (mWidgets.map)
                    mWidgets.map->Transform()->SetLocalPosition({mMap.mOffsetX - at.x, mMap.mOffsetZ - at.z, 0});
                KeepNamesWhole();
            }
        }
        if (mBell.runCloseBellEvent) {
            CheckBellExpiry();
            if (mBell.runCloseBellEvent && Time::FrameCount() % kArrowFrames == 0) UpdateArrow();
        }
    }
    IView::OnUpdate();
}

void MiniMapPanel::OnClickMap(Ref<SceneObject> /*clicked*/) {
    if (!mMap.mNpcDatas || mMap.mNpcDatas->ShowMapBtn != 1) return;
    if (mBell.runCloseBellEvent && mBell.bellData) IView::SetUIData(kWholeMap, Any(mBell.bellData));
    const Ref<GUIManager> views = GUIManager::Instance();
    if (!views) return;
    if (!views->HasView(kWholeMap)) return views->CreateView(kWholeMap);
    views->HideView(kWholeMap);
    views->ShowView(kWholeMap);
}

void MiniMapPanel::OnClickMapNpc(Ref<SceneObject> icon) {
    if (!icon || !mMap.mNpcDatas) return;
    const std::optional<int> index = TryParseInt(icon->Name());
    if (!index || !mMap.mNpcDatas->NpcList.HasIndex(*index)) return;
    const Shared<SceneSimpleNpcData>& row = mMap.mNpcDatas->NpcList[*index];
    if (!row) return;
    Raise(Events::ClearPathInfo);
    const Vector3 target = row->WalkEnd(mMap.mOffsetX, mMap.mOffsetZ);
    const Ref<RoleObject> player = LocalPlayer();
    if (!player || Vector3::Distance(target, player->Position()) <= kWalkFarther) return;
    // A follower's walk of his own ends his follow first, as the whole map's does, so that the follow neither stops
    // the walk nor walks him back to his leader.
    Raise(Events::ClickTaskCancelFollow);
    player->SetFindPathMove(target, kWalkSpeed, true, true, true);
}

void MiniMapPanel::GroupBtnClickEvent(Ref<SceneObject> /*clicked*/) {
    if (const Ref<GUIManager> views = GUIManager::Instance()) views->CreateView(UIPanelIDDefine::ChangeGroupPanel);
}

void MiniMapPanel::ShowChangeGroupPanel(const Any& text) {
    const std::optional<std::string> value = text.TryAs<std::string>();
    const List<std::string> parts = value ? Split(*value, ',') : List<std::string>();
    const bool shown = parts.Count() == 2 && TryParseInt(parts[1]).value_or(0) > 1;
    SetScaleShown(mWidgets.groupImage, shown);
    if (const Ref<RectTransform> name = Rectangle(mWidgets.mapName))
        name->SetAnchoredPosition({shown ? kNameBesideSelector : 0, name->AnchoredPosition().y});
    if (shown && mWidgets.groupText)
        mWidgets.groupText->SetText(Replace(TextData::GetText("ChangeGroup01"), "{0}", parts[0]));
}

void MiniMapPanel::onBrisolaTrialGroupIDChanged(Shared<GameSceneObj> /*obj*/) {
    const Ref<RoleObject> player = LocalPlayer();
    if (!player || !player->DataObject) return;
    SetShown(mWidgets.content, player->DataObject->QueryPropInt("BrisolaTrialGroupID") < 1);
}

void MiniMapPanel::onGroupIdChange(Shared<GameSceneObj> /*obj*/) { SetGroupSuffix(); }

void MiniMapPanel::updateMyKey(const Any& flag) {
    if (!CurrentScene()) return;
    SetShownC(mWidgets.rolePic, flag.TryAs<bool>().value_or(false));
}

void MiniMapPanel::TeamCreateCall() { TeamDataProvider::sendSyncTeamHPMP(); }

void MiniMapPanel::TeamFirstSetDataCall() { TeamDataProvider::sendSyncTeamHPMP(); }

}  // namespace kage
