/*
 * Shows a text with links and tells listeners which link, or what blank place, was clicked. Each
 * frame Follow looks for a new text or position, before the canvases build. A new text leads to
 * BuildGeometry, which composes the markup, lays it out, collects the sprites and places the click
 * boxes. A move alone only places the boxes again and calls OnMoved, because the boxes are in
 * world space.
 */
#include "ui/widgets/link_label.h"

#include <algorithm>

#include "base/reflection_values.h"
#include "base/text.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/engine.h"
#include "engine/core/roster.h"
#include "engine/core/scene_object.h"
#include "ui/widgets/inline_manager.h"
#include "ui/widgets/internal/inline_markup.h"

namespace kage {

namespace {

constexpr float kBubbleWidth = 180;
// The offset from a quad's first vertex, its top left corner, to its bottom right one.
constexpr int kBottomRight = 2;
// Before the canvases' own step in the same phase.
constexpr int kBeforeBuilding = -1;

Roster<LinkLabel> gLabels;

void Run(const List<SavedCall>& calls, std::initializer_list<Any> arguments) {
    // Goes over a snapshot, since a called method may change the list.
    for (const SavedCall& call : calls.Snapshot()) {
        if (call.target) reflect::CallByName(reflect::WholeOf(*call.target), call.method, arguments);
    }
}

}  // namespace

Ref<InlineManager> LinkLabel::EmojiManager() {
    // Searched for at each call until one is found, and then kept.
    if (!mManager) mManager = Object()->GetComponentInParent<InlineManager>();
    return mManager;
}

const markup::Catalogue& LinkLabel::Catalogue() {
    // Static, because a reference to it is returned. With it sprite tags stay literal, and links
    // show their bare content.
    static const markup::Catalogue kEmpty{};
    return EmojiManager() ? mManager->Catalogue() : kEmpty;
}

bool LinkLabel::ShowsSprite(int atlas, std::string_view tag) { return Catalogue().FindGroup(atlas, tag) != nullptr; }

markup::Output LinkLabel::Compose(std::string_view indent) { return markup::ComposeTags(indent, Text(), Catalogue()); }

void LinkLabel::OnFirstFrame() {
    SetRichText(true);
    SetAlignByGeometry(false);
    TextDirty = mPosDirty = true;
    ActiveText();
}

const FrameSystem LinkLabel::sFollowAll(
    FramePhase::Layout, [] { gLabels.ForEach("Follow", [](LinkLabel& label) { label.Follow(); }); }, kBeforeBuilding);

void LinkLabel::OnEnabled() {
    // The label may have moved while it was disabled.
    mPosDirty = true;
    gLabels.Join(this);
}

void LinkLabel::Follow() {
    const Vector3 position = Transform()->Position();
    if (std::exchange(mLastPos, position) != position) mPosDirty = true;
    if (TextDirty || mPosDirty) ActiveText();
}

void LinkLabel::ActiveText() {
    // The flags stay set, so Follow tries again each frame until there is a manager.
    if (!EmojiManager()) return;
    if (TextDirty) {
        // TextDirty is cleared only by BuildGeometry. The position needs no step of its own here,
        // as a build places the boxes too.
        SetGeometryDirty();
    } else if (std::exchange(mPosDirty, false)) {
        PlaceLinkBoxes();
        OnMoved();
    }
}

void LinkLabel::BuildGeometry(CanvasGeometry& geometry) {
    TextDirty = mPosDirty = false;
    mSpritesByAtlas.Clear();
    // The sprites are already cleared, so this call lets the manager take the old ones off.
    if (UnShow) return OnSpritesPlaced();

    markup::Output output = Compose(markup::Indent(TextIndent, FontSize()));
    mOutputText = std::move(output.text);
    mLinks = std::move(output.links);
    mVerts = TextLayout::Of(mOutputText, SettingsFor(Rectangle()->Size())).vertices;

    const float scale = unitsPerPixel();
    // The blank that Indent puts in front is the first character.
    if (TextIndent > 0) HideQuad(0);
    for (auto& [vertex, sprite] : output.sprites) {
        // The layout may hold fewer quads than the text has characters, so the sprite's last
        // corner must exist before the four are read.
        if (mVerts.HasIndex(vertex + 3)) {
            for (int corner = 0; corner < 4; ++corner) sprite._Pos[corner] = mVerts[vertex + corner].position * scale;
        }
        HideQuad(vertex);
        mSpritesByAtlas[sprite._ID].Add(sprite);
    }
    // The boxes need the new vertices and links, and OnSpritesPlaced needs the full sprite lists.
    // The placeholders must be hidden before the vertices go into the geometry.
    PlaceLinkBoxes();
    OnSpritesPlaced();
    AddLayout(geometry, mVerts);
    ReportFirstLine();
}

void LinkLabel::HideQuad(int vertex) {
    // Shrinks the quad's part of the texture to one point, so no glyph shows. The vertices stay,
    // because links and sprites refer to them by index.
    for (int index = vertex; index < std::min(vertex + 4, mVerts.Count()); ++index) mVerts[index].uv = {0, 0};
}

void LinkLabel::PlaceLinkBoxes() {
    const Matrix4x4 toWorld = Transform()->LocalToWorld();
    const float scale = unitsPerPixel();
    const auto box = [&](Vector3 first, Vector3 last) {
        const Vector3 p = toWorld.MultiplyPoint(first * scale);
        const Vector3 q = toWorld.MultiplyPoint(last * scale);
        // Minimum and absolute difference give a box of positive size, whichever way the corners
        // lie.
        return Rect{std::min(p.x, q.x), std::min(p.y, q.y), std::abs(p.x - q.x), std::abs(p.y - q.y)};
    };

    for (HrefInfo& link : mLinks) {
        link.boxes.Clear();
        // Keeps the index of the bottom right corner within the vertices. A link that was not laid
        // out gets no box and cannot be hit.
        if (link.startIndex < 0 || link.startIndex >= mVerts.Count() - kBottomRight) continue;
        Vector3 first = mVerts[link.startIndex].position;
        Vector3 last = mVerts[link.startIndex + kBottomRight].position;
        const int end = std::min(link.endIndex, mVerts.Count() - kBottomRight);
        for (int vertex = link.startIndex + 4; vertex < end; vertex += 4) {
            const Vector3 topLeft = mVerts[vertex].position;
            const Vector3 bottomRight = mVerts[vertex + kBottomRight].position;
            // Here y grows upwards, so a quad whose top lies below the bottom so far starts a new
            // line: with a bottom of -20 and a top of -24, the box is closed and another begun. A
            // link over two lines thus gets two boxes.
            if (last.y > topLeft.y) {
                link.boxes.Add(box(first, last));
                first = topLeft;
                last = bottomRight;
            } else {
                first.y = std::max(first.y, topLeft.y);
                last.x = std::max(last.x, bottomRight.x);
                last.y = std::max(last.y, bottomRight.y);
            }
        }
        link.boxes.Add(box(first, last));
    }
}

void LinkLabel::ReportFirstLine() const {
    // Leaves out the last quad.
    const int drawn = mVerts.Count() - 4;
    const Delegate<void(float)> report = TextPosSetCall;
    if (drawn < 1 || !report) return;
    float bottom = mVerts[0].position.y;
    for (int vertex = 0; vertex < drawn; ++vertex) {
        // A quad that starts no further right than the first one begins the second line.
        if (vertex > 0 && vertex % 4 == 0 && mVerts[vertex].position.x <= mVerts[0].position.x) break;
        bottom = std::min(bottom, mVerts[vertex].position.y);
    }
    // Reports a world height half a font size above the lowest point of the first line: -10 in
    // local units for a bottom of -20 and a font size of 20, at one unit per pixel.
    report(Transform()->TransformPoint({0, bottom * unitsPerPixel() + static_cast<float>(FontSize()) * 0.5f, 0}).y);
}

void LinkLabel::OnPointerClick(PointerEvent& event) {
    Vector3 point{};
    Rectangle()->ScreenToWorld(event.position, event.PressCamera(), point);
    const auto isHit = [&](const Rect& box) { return box.Contains(Vector2{point.x, point.y}); };
    // Point and boxes are both in world space. Where boxes overlap, the earlier link wins.
    const int index = mLinks.FindIndex([&](const HrefInfo& link) { return std::ranges::any_of(link.boxes, isHit); });
    if (index < 0) {
        Run(savedBlankCalls, {Any::Of(point)});
        return OnBlankClick(point);
    }
    const HrefInfo link = mLinks[index];  // A listener may rebuild the text.
    Run(savedWorldCalls, {link.type, link.content, link.param});
    OnWorldClick(link.type, link.content, link.param);
}

void LinkLabel::AddHrefInfo(int startIndex, int endIndex, std::string linktype, std::string content,
                            std::string linkparam) {
    // The link has no box, and so cannot be clicked, until PlaceLinkBoxes runs again. The next
    // build replaces the whole list.
    mLinks.Add({startIndex, endIndex, std::move(linktype), std::move(content), std::move(linkparam), {}});
}

// Measured as it is shown: without a manager the links still show as their texts, so they are measured so too.
std::string LinkLabel::MeasuredText(int indent, std::string_view text) {
    if (EmojiManager()) return mManager->GetSimpleOutputText(indent, FontSize(), text);
    return markup::Indent(static_cast<float>(indent), FontSize()) + markup::ForMeasuring(text, Catalogue());
}

float LinkLabel::PreferredWidth() { return TextPreferreWidthSuit(0, 0, 0, Text()); }
// Measured at the width of a bubble, whatever the label's own width is.
float LinkLabel::PreferredHeight() { return TextPreferreHeighSuit(0, kBubbleWidth, 0, Text()); }

float LinkLabel::TextPreferreWidth(int textIndent, std::string_view text) {
    return TextPreferreWidthSuit(textIndent, Rectangle()->Size().x, 0, text);
}

float LinkLabel::TextPreferreHeight(int textIndent, std::string_view text) {
    return TextPreferreHeighSuit(textIndent, Rectangle()->Size().x, 0, text);
}

float LinkLabel::TextPreferreWidthSuit(int textIndent, float width, float higth, std::string_view text) {
    // The layout measures in pixels, and the division gives the label's units.
    return TextLayout::PreferredWidth(MeasuredText(textIndent, text), SettingsFor({width, higth})) / PixelsPerUnit();
}

float LinkLabel::TextPreferreHeighSuit(int textIndent, float width, float higth, std::string_view text) {
    return TextLayout::PreferredHeight(MeasuredText(textIndent, text), SettingsFor({width, higth})) / PixelsPerUnit();
}

List<HrefInfo> LinkLabel::GetTextLinkData(std::string_view text) const { return markup::LinksOf(text); }
List<std::string> LinkLabel::GetTextLinkText(std::string_view text) const { return markup::Bracketed(text); }
// An empty catalogue knows no sprites, so their tags stay as written and only the links are
// shortened.
std::string LinkLabel::GetSimpleHideHrefText(std::string_view text) const { return markup::Simplify(text, {}, ""); }

std::string LinkLabel::GetSimpleFormalText(std::string_view text) {
    return markup::Simplify(text, Catalogue(), SpriteWord());
}

std::string LinkLabel::GetLinkForamlText(std::string_view text) {
    // RestoreLinks only appends. The indices refer to mLinks, and so hold until a build replaces
    // it.
    mUsedLinks.Clear();
    return markup::RestoreLinks(text, mLinks, mUsedLinks);
}

std::string LinkLabel::ClearLinkFormat(std::string_view text) { return markup::Unwrap(text); }

std::string LinkLabel::ClearMailLinkFormat(std::string_view text) {
    // Takes out all square brackets, not only those of links.
    return Replace(Replace(markup::Unwrap(text), "[", ""), "]", "");
}

}  // namespace kage
