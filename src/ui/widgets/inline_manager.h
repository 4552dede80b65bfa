// Draws the sprites of all the rich texts below it, as one mesh for each atlas, and holds the styles of their links.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/any.h"
#include "base/map.h"
#include "engine/canvas/graphic.h"
#include "ui/widgets/internal/inline_markup.h"
#include "ui/widgets/rich_text_data.h"

namespace kage {

class InlineText;

// Shows the mesh that it is given, whatever its rectangle.
class SpriteGraphic : public Graphic {
public:
    Shared<Texture> MainTexture() const override { return m_spriteAsset ? m_spriteAsset->texSource : nullptr; }
    NO_SCRIPT void SetMesh(CanvasGeometry mesh);

    SAVED Shared<SpriteAsset> m_spriteAsset;

    // The atlas is a plain field that scripts may write, so each frame looks whether it is still the one drawn.
    NO_SCRIPT void FollowAtlas();

private:
    void OnEnabled() override;
    void BuildGeometry(CanvasGeometry& geometry) override { geometry = mMesh; }

    CanvasGeometry mMesh;
    Shared<SpriteAsset> mDrawnAtlas;
};

// The first three SpriteGraphics below it are given the atlases "emoji", "EmojiMini" and "System".
class InlineManager : public Component, private markup::Catalogue {
public:
    // Refreshes every text, not only this one.
    void AddTextInfo(Ref<InlineText> inlineText);
    void RemoveTextInfo(Ref<InlineText> inlineText);
    void UpDateAllTextInfo();
    // Refreshes one registered text alone, after it has moved: its quads follow it, each at the frame of its animation
    // that it shows. Quads that stand as they were are not drawn again.
    NO_SCRIPT void RefreshTextInfo(Ref<InlineText> inlineText);
    void UpdateTextInfo(int atlasId, Ref<InlineText> inlineText, const List<SpriteTagInfo>& sprites);

    std::optional<HrefInfor> GetHerfInfoByTag(int id, std::string_view tag) const;
    // The text that stands for a marked-up one when it is measured.
    std::string GetSimpleOutputText(int textIndent, int fontSize, std::string_view text) const;
    Shared<List<Shared<SpriteInforGroup>>> GetSpritListByTag(int atlasId) const;
    // How many groups have `type` in the name of their first frame; -1 for an unknown atlas.
    int GetSpritListMaxIndex(int atlasId, std::string_view type) const;
    NO_SCRIPT const markup::Catalogue& Catalogue() const { return *this; }

    // The arguments of the events that show an emoji over a unit.
    static Shared<List<Any>> GetEmojiData(int64_t guid, Shared<SpriteInforGroup> group);
    static Shared<List<Any>> MakeEmojiData(int64_t guid, uint8_t mapTag, std::string faceTag, bool isSysSend);

    // By atlas id, then by tag.
    Map<int, Map<std::string, Shared<SpriteInforGroup>>> _IndexSpriteInfo;
    SAVED Shared<HrefAsset> _Herfs;

private:
    struct Quad {
        std::string tag;
        // In the space of the atlas's graphic.
        std::array<Vector3, 4> corners;
        std::array<Vector2, 4> uv;

        // A new frame of its animation does not make it another quad.
        bool operator==(const Quad& other) const { return tag == other.tag && corners == other.corners; }
    };

    // A text's quads in one atlas.
    using MeshInfo = List<Quad>;

    struct Atlas {
        Ref<SpriteGraphic> graphic;
        bool isStatic = false;
        Map<Ref<InlineText>, MeshInfo> quads;

        void DrawSprites() const;
    };

    // A moved text keeps the frames that its quads show; a rebuilt one starts them again.
    void Refresh(Ref<InlineText> inlineText, bool moved);
    void Place(int atlasId, Ref<InlineText> inlineText, const List<SpriteTagInfo>& sprites, bool moved);
    const SpriteInforGroup* FindGroup(int atlas, std::string_view tag) const override;
    const HrefInfor* FindStyle(int number, std::string_view type) const override;

    void OnCreated() override { LoadNextAtlas(); }
    void OnFrame() override;
    void LoadNextAtlas();
    void OnAtlasLoaded(const Any& asset, const Any& userObject);
    void IndexAtlases();

    List<Shared<SpriteAsset>> mLoaded;
    Map<int, Atlas> mAtlases;
    List<Ref<InlineText>> mTexts;
    // Progress towards the next frame, from 0 to 1, and the frame that all animations are at.
    float mAnimationTime = 0;
    int64_t mAnimationIndex = 0;
};

}  // namespace kage
