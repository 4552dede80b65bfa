/*
 * Builds the tweens for canvas objects on top of Tween::Start. Each passes a function that runs
 * when the delay is over, captures the start state and returns the function that writes the value
 * at each step. Blend serves plain values through a getter and a setter; TypeOut instead works out
 * beforehand which prefixes of the text can be shown.
 */
#include <algorithm>
#include <string_view>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/tween/tweens.h"

namespace kage {
namespace {

template <class T, class Value, class Setter>
Shared<Tween> Blend(Ref<T> target, Value (T::*get)() const, Setter set, Value to, float seconds) {
    return Tween::Start(&*target, seconds, [=] {
        // The getter runs once, when this inner function is made; every later step blends from
        // that stored value. Nothing clamps t, so an overshooting ease goes beyond `to`.
        return [=, from = (*target.*get)()](float t) { (*target.*set)(from + (to - from) * t); };
    });
}

// What to show of a text: its first `size` bytes, and then the tags that close what is still open there.
struct TypingStop {
    size_t size;
    std::string closers;
};

// The length of the tag that `text` begins with, or 0. `open` follows the tags that are open.
size_t SkipTag(std::string_view text, List<std::string_view>& open) {
    const size_t end = text.starts_with('<') ? text.find('>') : text.npos;
    if (end == text.npos) return 0;
    // For "<color=red>" the name is "color"; for "</b>" it is "/b".
    const std::string_view name = text.substr(1, text.find_first_of("=> ") - 1);
    // Only the innermost open tag can be closed. Any other closing tag falls through to 0 and is
    // typed out as ordinary text.
    if (!open.IsEmpty() && name.starts_with('/') && name.substr(1) == open.Last()) {
        open.RemoveLast();
    } else if (name == "b" || name == "i" || name == "color" || name == "size") {
        open.Add(name);
    } else if (name != "quad") {
        return 0;
    }
    return end + 1;
}

// One stop for nothing, then one for each visible character. Rich "<b>Hi</b>" gives sizes 0, 4 and
// 9, and the middle one is closed with "</b>".
List<TypingStop> TypingStops(std::string_view text, bool rich) {
    List<TypingStop> stops{{0, ""}};
    List<std::string_view> open;
    for (size_t at = 0; at < text.size();) {
        if (const size_t tag = rich ? SkipTag(text.substr(at), open) : 0) {
            at += tag;
            continue;
        }
        // Steps over UTF-8 continuation bytes, so that no stop cuts a character in two.
        do ++at;
        while (at < text.size() && (text[at] & 0xC0) == 0x80);
        std::string closers;
        // Inserting at the front closes the innermost tag first: "<b><i>" gives "</i></b>".
        for (const std::string_view name : open) closers.insert(0, "</" + std::string(name) + ">");
        stops.Add({at, std::move(closers)});
    }
    // The final stop is the whole text with its own trailing tags. For an empty text it replaces
    // the only stop.
    stops.Last() = {text.size(), ""};
    return stops;
}

}  // namespace

Shared<Tween> Tweens::MoveAnchored(Ref<RectTransform> rect, Vector2 to, float seconds) {
    return Blend(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

Shared<Tween> Tweens::Resize(Ref<RectTransform> rect, Vector2 sizeDelta, float seconds) {
    return Blend(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}

Shared<Tween> Tweens::Tint(Ref<Graphic> graphic, Color to, float seconds) {
    return Blend(graphic, &Graphic::Color, &Graphic::SetColor, to, seconds);
}

Shared<Tween> Tweens::Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return Blend(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Shared<Tween> Tweens::TypeOut(Ref<TextLabel> label, std::string to, float seconds) {
    return Tween::Start(&*label, seconds, [=] {
        return [=, stops = TypingStops(to, label->RichText())](float t) {
            // Easing may overshoot, so t is clamped to keep the index within the list. With 3
            // stops, 0.2 rounds to stop 0 and 0.5 gives stop 1.
            const TypingStop& stop = stops[std::lround(Math::Clamp01(t) * (stops.Count() - 1))];
            label->SetText(to.substr(0, stop.size) + stop.closers);
        };
    });
}

}  // namespace kage
