// What the two rich texts have in common: clickable links, measuring, and the text utilities of the chat.
#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/map.h"
#include "engine/canvas/control.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/text_label.h"
#include "ui/widgets/rich_text_data.h"

namespace kage {

class FrameSystem;
class InlineManager;
namespace markup {
class Catalogue;
struct Output;
}  // namespace markup

using HrefClickEvent = Event<void(const std::string& type, const std::string& content, const std::string& param)>;
using BlankClickEvent = Event<void(Vector3 worldPosition)>;
using PositionDelegate = Delegate<void(float worldY)>;

class LinkLabel : public TextLabel, public ClickHandler {
public:
    using HrefClickDelegate =
        Delegate<void(const std::string& type, const std::string& content, const std::string& param)>;
    using BlankClickDelegate = Delegate<void(Vector3 worldPosition)>;

    void AddHrefClickEvent(HrefClickDelegate callback) { OnWorldClick.Add(std::move(callback)); }
    void AddBlankClickEvent(BlankClickDelegate callback) { OnBlankClick.Add(std::move(callback)); }
    void ClearHrefClickEvent() { OnWorldClick.Clear(); }
    void ClearBlankClickEvent() { OnBlankClick.Clear(); }
    void OnPointerClick(PointerEvent& event) override;

    // As of the last build.
    PROPERTY const std::string& OutputText() const { return mOutputText; }
    PROPERTY const List<HrefInfo>& HreInfos() const { return mLinks; }
    PROPERTY const Map<int, List<SpriteTagInfo>>& DrawSpriteInfos() const { return mSpritesByAtlas; }
    PROPERTY float unitsPerPixel() const { return 1 / PixelsPerUnit(); }
    void AddHrefInfo(int startIndex, int endIndex, std::string linktype, std::string content, std::string linkparam);
    void AddHrefInfoItem(HrefInfo item) { mLinks.Add(std::move(item)); }

    // Acts on TextDirty and on a move now, not in the next frame. It needs an InlineManager above it.
    void ActiveText();

    // ---- Measuring, in local units
    float PreferredWidth() override;
    // For the width of a speech bubble, whatever the rectangle's.
    float PreferredHeight() override;
    float TextPreferreWidth(int textIndent, std::string_view text);
    float TextPreferreHeight(int textIndent, std::string_view text);
    float TextPreferreWidthSuit(int textIndent, float width, float higth, std::string_view text);
    float TextPreferreHeighSuit(int textIndent, float width, float higth, std::string_view text);

    // ---- Text utilities
    // Whether a sprite tag of that atlas and group shows here as its sprite; otherwise it shows as its own text.
    NO_SCRIPT bool ShowsSprite(int atlas, std::string_view tag);
    List<HrefInfo> GetTextLinkData(std::string_view text) const;
    List<std::string> GetTextLinkText(std::string_view text) const;
    // Links as "[content]"; the second also puts a word in place of each sprite.
    std::string GetSimpleHideHrefText(std::string_view text) const;
    std::string GetSimpleFormalText(std::string_view text);
    // Turns the "[content]" of this text's links, as typed in the chat input, back into tags.
    std::string GetLinkForamlText(std::string_view text);
    // Whether the last GetLinkForamlText used that link.
    bool MasklinkPropStr(int index) const { return mUsedLinks.Contains(index); }
    static std::string ClearLinkFormat(std::string_view text);
    static std::string ClearMailLinkFormat(std::string_view text);

    // The blank before the first line, in font sizes.
    SAVED float TextIndent = 0;
    // Asks for a build, which a change of the other fields here needs.
    bool TextDirty = false;
    SAVED bool UnShow = false;
    // Told after each build where the middle of the first line is, as a world y.
    PositionDelegate TextPosSetCall;
    HrefClickEvent OnWorldClick;
    BlankClickEvent OnBlankClick;
    // Called before the listeners of those two events, with the same arguments. Clearing an event leaves them.
    SAVED List<SavedCall> savedWorldCalls;
    SAVED List<SavedCall> savedBlankCalls;

protected:
    // The nearest at or above this object, if any.
    Ref<InlineManager> EmojiManager();
    const markup::Catalogue& Catalogue();

    void OnEnabled() override;

    Map<int, List<SpriteTagInfo>> mSpritesByAtlas;

private:
    virtual markup::Output Compose(std::string_view indent);
    virtual std::string SpriteWord() const { return {}; }
    virtual void OnSpritesPlaced() {}
    // The text has moved since its last build or move; its link boxes already stand in the new place.
    virtual void OnMoved() {}

    void OnFirstFrame() override;
    void BuildGeometry(CanvasGeometry& geometry) override;
    void HideQuad(int vertex);
    void PlaceLinkBoxes();
    void ReportFirstLine() const;
    std::string MeasuredText(int indent, std::string_view text);
    void Follow();

    // Plates are placed over their units in OnLateFrame, so moves and TextDirty are acted on after it, just before the
    // canvases are built: what follows the text is drawn where the text is in the same frame.
    static const FrameSystem sFollowAll;

    Ref<InlineManager> mManager;
    std::string mOutputText;
    // The last layout, in layout units.
    List<CanvasVertex> mVerts;
    List<HrefInfo> mLinks;
    List<int> mUsedLinks;
    Vector3 mLastPos{};
    bool mPosDirty = false;
};

}  // namespace kage
