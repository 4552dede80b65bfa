/*
 * Loads the atlases one after another, hands them to the graphics below it and keeps, for each
 * atlas, the quads of the registered texts. A text that is added, rebuilt or moved reaches Place
 * through Refresh, which turns its sprites into quads in the space of the atlas's graphic. If they
 * differ from those drawn, DrawSprites builds the atlas's whole mesh again. OnFrame swaps only the
 * uv of the stored quads, so animation needs no new layout. Until IndexAtlases has filled
 * mAtlases, refreshing a text draws nothing.
 */
#include "ui/widgets/inline_manager.h"

#include "base/text.h"
#include "common/player_prefs_manager.h"
#include "engine/canvas/before_building.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/widgets/inline_text.h"

namespace kage {

namespace {

// The order counts: an atlas goes to the graphic with the same index.
constexpr std::array kAtlasNames{"emoji", "EmojiMini", "System"};
constexpr float kFramesPerSecond = 5;
}  // namespace

void SpriteGraphic::OnEnabled() {
    // Takes the present atlas as drawn, so that FollowAtlas reacts only to a later change.
    mDrawnAtlas = m_spriteAsset;
    BeforeBuilding<SpriteGraphic, &SpriteGraphic::FollowAtlas>::Join(this);
}

void SpriteGraphic::FollowAtlas() {
    if (mDrawnAtlas == m_spriteAsset) return;
    mDrawnAtlas = m_spriteAsset;
    // Its texture is another: the canvas must draw it anew.
    NoteOwnChange();
}

void SpriteGraphic::SetMesh(CanvasGeometry mesh) {
    // The mesh is kept, since BuildGeometry may be asked for it again without a new call of
    // SetMesh.
    mMesh = std::move(mesh);
    SetGeometryDirty();
}

// The size of mLoaded is both the number of atlases done and the index of the next name. With one
// loaded, the next is "EmojiMini", in the folder "zh" if no language is selected. OnAtlasLoaded
// calls back here until all names are done.
void InlineManager::LoadNextAtlas() {
    if (mLoaded.size() == kAtlasNames.size()) return IndexAtlases();
    const std::string language = PlayerPrefsManager::Instance()->SelectLanguage();
    const std::string folder = ResourcesDefine::mDynamicAtlasPath + (language.empty() ? "zh" : language) + "/";
    IResManager::Instance()->LoadAsset(folder + kAtlasNames[mLoaded.size()], {this, &InlineManager::OnAtlasLoaded}, {},
                                       IResExtend::Asset, true, false);
}

void InlineManager::OnAtlasLoaded(const Any& asset, const Any&) {
    if (asset.IsNull()) return;
    // An asset of another type joins as null and still takes its place, so the atlases after it
    // keep their indices.
    mLoaded.Add(asset.TryAs<Shared<SpriteAsset>>().value_or(nullptr));
    LoadNextAtlas();
}

void InlineManager::IndexAtlases() {
    const List<Ref<SpriteGraphic>> graphics = Object()->GetComponentsInChildren<SpriteGraphic>();
    for (int index = 0; index < graphics.Count(); ++index) {
        // Graphics beyond the loaded atlases keep the one they were saved with.
        if (mLoaded.HasIndex(index)) graphics[index]->m_spriteAsset = mLoaded[index];
        const Shared<SpriteAsset> asset = graphics[index]->m_spriteAsset;
        // Of two graphics whose atlases share an ID, the first one draws for that ID and the
        // second is passed over.
        if (!asset || !mAtlases.TryAdd(asset->ID, {graphics[index], asset->_IsStatic, {}})) continue;
        auto& groups = _IndexSpriteInfo[asset->ID];
        for (const SpriteInforGroup& group : asset->listSpriteGroup) {
            // Groups without frames stay out, so the tags that name them are not found and remain
            // literal text. Of two groups with one tag the first is kept.
            if (!group.listSpriteInfor.IsEmpty()) groups.TryAdd(group.tag, MakeShared<SpriteInforGroup>(group));
        }
    }
}

void InlineManager::AddTextInfo(Ref<InlineText> inlineText) {
    // A text comes here again after each of its builds, so it must not be listed twice.
    mTexts.AddUnique(inlineText);
    UpDateAllTextInfo();
}

void InlineManager::RemoveTextInfo(Ref<InlineText> inlineText) {
    mTexts.Remove(inlineText);
    for (auto& [id, atlas] : mAtlases) {
        // Only the atlases in which the text had quads need a new mesh.
        if (atlas.quads.Remove(inlineText)) atlas.DrawSprites();
    }
}

void InlineManager::UpDateAllTextInfo() {
    for (const Ref<InlineText> text : mTexts) Refresh(text, false);
}

void InlineManager::RefreshTextInfo(Ref<InlineText> inlineText) { Refresh(inlineText, true); }

void InlineManager::Refresh(Ref<InlineText> inlineText, bool moved) {
    if (!mTexts.Contains(inlineText)) return;
    for (auto& [id, atlas] : mAtlases) {
        // A null text counts as one without sprites, and so loses its quads. The same happens in
        // an atlas that the text used before its last build but no longer does.
        if (const List<SpriteTagInfo>* sprites = inlineText ? inlineText->DrawSpriteInfos().Find(id) : nullptr) {
            Place(id, inlineText, *sprites, moved);
        } else if (atlas.quads.Remove(inlineText)) {
            atlas.DrawSprites();
        }
    }
}

// Does not ask whether the text is registered, unlike Refresh.
void InlineManager::UpdateTextInfo(int atlasId, Ref<InlineText> inlineText, const List<SpriteTagInfo>& sprites) {
    Place(atlasId, inlineText, sprites, false);
}

void InlineManager::Place(int atlasId, Ref<InlineText> inlineText, const List<SpriteTagInfo>& sprites, bool moved) {
    Atlas* atlas = mAtlases.Find(atlasId);
    const float scale = Transform()->WorldScale().x;
    // A scale of zero would make the division below meaningless.
    if (!atlas || !atlas->graphic || sprites.IsEmpty() || scale == 0) return;

    // The distance is in world units, and the division brings it into the graphic's own. With the
    // text at x = 3, the graphic at x = 1 and a scale of 0.5, the quads shift by 4. The x scale
    // serves for all axes.
    const Vector3 offset = (inlineText->Transform()->Position() - atlas->graphic->Transform()->Position()) / scale;
    MeshInfo quads;
    for (const SpriteTagInfo& sprite : sprites) {
        Quad& quad = quads.Add({sprite._Tag, sprite._Pos, sprite._UV});
        for (Vector3& corner : quad.corners) corner = corner + offset + sprite._Offect;
    }
    MeshInfo& drawn = atlas->quads[inlineText];
    // The comparison leaves out the uv, so a text that is rebuilt in place keeps its running
    // animation and costs no new mesh.
    if (drawn == quads) return;
    if (moved && drawn.Count() == quads.Count()) {
        for (int i = 0; i < quads.Count(); ++i) {
            // The new quads carry the uv of the first frame. Without this, an animated sprite
            // would jump back to it whenever its text moves, until the next step.
            if (drawn[i].tag == quads[i].tag) quads[i].uv = drawn[i].uv;
        }
    }
    drawn = std::move(quads);
    atlas->DrawSprites();
}

// Puts the quads of all texts into a new mesh. When none are left the mesh is empty, which takes
// the last sprites off the screen.
void InlineManager::Atlas::DrawSprites() const {
    if (!graphic) return;
    CanvasGeometry mesh;
    for (const auto& [text, textQuads] : quads) {
        for (const Quad& quad : textQuads) {
            const auto vertex = [&](int corner) {
                return CanvasVertex{quad.corners[corner], {1, 1, 1, 1}, quad.uv[corner]};
            };
            mesh.AddQuad({vertex(0), vertex(1), vertex(2), vertex(3)});
        }
    }
    graphic->SetMesh(std::move(mesh));
}

void InlineManager::OnFrame() {
    mAnimationTime += Time::Delta() * kFramesPerSecond;
    if (mAnimationTime < 1) return;
    // The excess is dropped, so a long frame moves the animation on by one step and not by
    // several. A step comes after at least 0.2 seconds.
    mAnimationTime = 0;
    ++mAnimationIndex;
    for (auto& [id, atlas] : mAtlases) {
        if (atlas.isStatic) continue;
        bool hasChanged = false;
        for (auto& [text, quads] : atlas.quads) {
            for (Quad& quad : quads) {
                const SpriteInforGroup* group = FindGroup(id, quad.tag);
                // A group of one frame has nothing to step, and must not cause a new mesh.
                if (!group || group->listSpriteInfor.Count() < 2) continue;
                // All groups share one index and wrap it by their own length: at index 6, a group
                // of four frames shows frame 2.
                quad.uv = group->listSpriteInfor[mAnimationIndex % group->listSpriteInfor.Count()].uv;
                hasChanged = true;
            }
        }
        if (hasChanged) atlas.DrawSprites();
    }
}

const SpriteInforGroup* InlineManager::FindGroup(int atlas, std::string_view tag) const {
    const auto* groups = _IndexSpriteInfo.Find(atlas);
    return groups ? groups->Get(tag).Get() : nullptr;
}

// The styles belong to one number, the ID of their asset. If several have the type, the last one
// wins.
const HrefInfor* InlineManager::FindStyle(int number, std::string_view type) const {
    if (!_Herfs || _Herfs->ID != number) return nullptr;
    const HrefInfor* last = nullptr;
    for (const HrefInfor& style : _Herfs->listHresGroup) {
        if (style.tag == type) last = &style;
    }
    return last;
}

std::optional<HrefInfor> InlineManager::GetHerfInfoByTag(int id, std::string_view tag) const {
    const HrefInfor* style = FindStyle(id, tag);
    return style ? std::optional(*style) : std::nullopt;
}

std::string InlineManager::GetSimpleOutputText(int textIndent, int fontSize, std::string_view text) const {
    return markup::Indent(static_cast<float>(textIndent), fontSize) + markup::ForMeasuring(text, *this);
}

Shared<List<Shared<SpriteInforGroup>>> InlineManager::GetSpritListByTag(int atlasId) const {
    const auto* groups = _IndexSpriteInfo.Find(atlasId);
    return groups ? MakeShared<List<Shared<SpriteInforGroup>>>(groups->Values()) : nullptr;
}

// InlineText takes this as the number of frames of an emoji, since each of those frames is a group
// of its own.
int InlineManager::GetSpritListMaxIndex(int atlasId, std::string_view type) const {
    const auto* groups = _IndexSpriteInfo.Find(atlasId);
    if (!groups) return -1;
    int count = 0;
    for (const auto& [tag, group] : *groups) {
        if (!group->listSpriteInfor.IsEmpty() && Contains(group->listSpriteInfor[0].name, type)) ++count;
    }
    return count;
}

Shared<List<Any>> InlineManager::GetEmojiData(int64_t guid, Shared<SpriteInforGroup> group) {
    return MakeShared<List<Any>>(List<Any>{guid, group});
}

Shared<List<Any>> InlineManager::MakeEmojiData(int64_t guid, uint8_t mapTag, std::string faceTag, bool isSysSend) {
    return MakeShared<List<Any>>(List<Any>{guid, mapTag, std::move(faceTag), isSysSend});
}

}  // namespace kage
