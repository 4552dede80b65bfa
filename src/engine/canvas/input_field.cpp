/*
 * Keeps the typed text as UTF-16 and mirrors the stretch of it around the caret into a label.
 * Keystrokes go to Press, whose typed and pasted text passes through Replace, Insert and Filter;
 * Changed then redraws and reports a text that differs. Show chooses the visible stretch and
 * places the caret and selection marks from a layout of that stretch alone. The caret and anchor
 * index the whole text while the label's carets count from mFirstShown, so one is converted to the
 * other by adding or subtracting it.
 */
#include "engine/canvas/input_field.h"

#include "base/text.h"
#include "engine/canvas/pointer_system.h"
#include "engine/core/input.h"
#include "engine/core/time.h"

namespace kage {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr float kCaretWidth = 2;
// Over the text, light enough that the text reads through it.
constexpr Color kSelectionColor{0.25f, 0.5f, 1, 0.4f};

// UTF-16 writes a character above U+FFFF as a lead unit and a trail unit, U+1F600 as D83D DE00.
// The caret must not stand between the two.
bool IsLeadSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsTrailSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

std::string InputField::Text() const { return ToUtf8(mText); }

void InputField::SetText(std::string text) {
    if (text == Text()) return;
    const std::u16string before = std::exchange(mText, {});
    mCaret = 0;
    // The new text passes the same filter and limit as typing, so what is kept may be shorter than
    // what was given, and Changed compares the result, not the argument.
    Insert(text);
    mAnchor = mCaret;
    Changed(before);
}

void InputField::SetCaretPosition(int position) { MoveCaret(position, false); }

std::string InputField::SelectedText() const {
    const auto [from, to] = Selection();
    return ToUtf8(std::u16string_view(mText).substr(from, to - from));
}

void InputField::SelectAll() {
    mAnchor = 0;
    mCaret = mText.size();
    Show();
}

void InputField::MoveCaret(int position, bool extend) {
    mCaret = std::clamp<int>(position, 0, mText.size());
    // At the end of the text this reads the string's terminating zero, which is no surrogate, so
    // the end needs no check of its own.
    if (IsTrailSurrogate(mText[mCaret])) --mCaret;
    if (!extend) mAnchor = mCaret;
    Show();
}

void InputField::BeginEditing() {
    if (mEditing || !IsOperable()) return;
    // Set before Select(), so that an OnSelect raised by it finds the edit begun and returns at
    // once.
    mEditing = true;
    Select();
    Input::SetEditingText(true);
    SetCaretPosition(mText.size());
}

void InputField::EndEditing() {
    // Clearing the flag first makes a nested call, such as from OnDeselect when the selection is
    // dropped below, do nothing, so onEndEdit is raised once for an edit.
    if (!std::exchange(mEditing, false)) return;
    Input::SetEditingText(false);
    mAnchor = mCaret;
    SceneObject::Destroy(mCaretMark ? std::exchange(mCaretMark, nullptr)->Object() : nullptr);
    for (const Ref<Graphic>& mark : mSelectionMarks) SceneObject::Destroy(mark ? mark->Object() : nullptr);
    mSelectionMarks.Clear();
    Show();
    if (PointerSystem::Selected() == Object()) PointerSystem::SetSelected(nullptr);
    onEndEdit(Text());
}

void InputField::OnPointerClick(PointerEvent& event) {
    Vector2 point;
    if (!mEditing || !label || !label->Rectangle()->ScreenToLocal(event.position, event.PressCamera(), point)) return;
    point = point * label->PixelsPerUnit();
    const List<Rect> carets = LayOut(ToUtf16(label->Text())).carets;
    const auto nearest = std::ranges::min_element(carets, {}, [&](const Rect& caret) {
        // Pairs compare the vertical distance first, so the nearest line wins and only then the
        // nearest caret on it. A caret 2 away in height and 50 across beats one 20 away in height
        // and 0 across.
        return std::pair(std::abs(caret.Center().y - point.y), std::abs(caret.x - point.x));
    });
    SetCaretPosition(mFirstShown + (nearest - carets.begin()));
}

void InputField::OnUpdateSelected() {
    if (Input::Keystrokes().IsEmpty()) return;
    for (const Keystroke& keystroke : Input::Keystrokes().Snapshot()) {
        // Return, Escape or a listener may have ended the edit; the frame's remaining keystrokes
        // are then dropped.
        if (!mEditing) return;
        const std::u16string before = mText;
        Press(keystroke);
        Changed(before);
    }
}

void InputField::OnEnabled() {
    Control::OnEnabled();
    Show();
}

void InputField::OnLateFrame() {
    // On for the first half of each period since the caret was last placed: at 0.3 s it shows, at
    // 0.7 s it is hidden, at 1.2 s it shows again.
    if (mCaretMark)
        mCaretMark->SetEnabled(std::fmod(Time::UnscaledNow() - mBlinkStart, kBlinkPeriod) < kBlinkPeriod / 2);
}

void InputField::OnDisabled() {
    Control::OnDisabled();
    EndEditing();
}

void InputField::Press(const Keystroke& keystroke) {
    const bool control = Input::IsKeyHeld(Key::Control), shift = Input::IsKeyHeld(Key::Shift);
    const auto [from, to] = Selection();
    // Without Shift, a selection collapses to its end on that side rather than the caret stepping.
    const bool collapses = from != to && !shift;
    const bool copies = control && contentType != InputContent::Password;
    switch (keystroke.key) {
        case Key::None:
            return Replace(keystroke.text);
        case Key::Backspace:
            // At the start of the text Step stays at 0, so an empty range is erased and Changed
            // reports nothing.
            if (!EraseSelection()) Erase(Step(mCaret, -1), mCaret);
            return;
        case Key::Delete:
            if (!EraseSelection()) Erase(mCaret, Step(mCaret, 1));
            return;
        case Key::Left:
            return MoveCaret(collapses ? from : Step(mCaret, -1), shift);
        case Key::Right:
            return MoveCaret(collapses ? to : Step(mCaret, 1), shift);
        case Key::Home:
            return MoveCaret(0, shift);
        case Key::End:
            return MoveCaret(mText.size(), shift);
        case Key::Return:
            return multiLine ? Replace("\n") : EndEditing();
        case Key::Escape:
            return EndEditing();
        case Key::A:
            if (control) SelectAll();
            return;
        case Key::C:
            if (copies && from != to) Input::SetClipboard(SelectedText());
            return;
        case Key::X:
            if (copies && from != to) Input::SetClipboard(SelectedText()), EraseSelection();
            return;
        case Key::V:
            if (control) Replace(Input::Clipboard());
            return;
        default:
            return;
    }
}

void InputField::Replace(std::string_view text) {
    const std::u16string before = mText;
    const int caret = mCaret, anchor = mAnchor;
    // The selection goes before the insertion so that the filter and the limit judge the text
    // without it: with a limit of 5 and all of "hello" selected, "abc" still fits.
    EraseSelection();
    const std::u16string erased = mText;
    Insert(text);
    mAnchor = mCaret;
    // Insertion only lengthens the text, so equality means that nothing was accepted. A letter
    // typed over a selected "12" in an Integer field ends here, with "12" still selected.
    if (mText == erased) mText = before, mCaret = caret, mAnchor = anchor;
}

// A character of two units goes in whole or not at all.
void InputField::Insert(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    for (size_t index = 0; index < units.size(); ++index) {
        // Drops tabs and the carriage return of a pasted "\r\n", so a multi-line field keeps just
        // the "\n".
        if (units[index] < ' ' && !(multiLine && units[index] == '\n')) continue;
        std::u16string accepted(1, Filter(units[index]));
        // Both halves are filtered against the same text and caret, as neither is inserted yet.
        if (IsLeadSurrogate(units[index])) accepted += Filter(units[++index]);

        const bool isWhole = accepted.size() == 2 ? IsLeadSurrogate(accepted[0]) && IsTrailSurrogate(accepted[1])
                                                  : !IsLeadSurrogate(accepted[0]) && !IsTrailSurrogate(accepted[0]);
        if (!isWhole || accepted[0] == 0) continue;
        // Stops at the first character that does not fit, rather than trying shorter ones after
        // it: with a limit of 4 and "abc" present, a pair would make 5 and ends the insertion.
        if (characterLimit > 0 && std::ssize(mText) + std::ssize(accepted) > characterLimit) return;
        mText.insert(mCaret, accepted);
        // Advanced at once because Filter reads the text and caret for the next unit: "1.2.3" set
        // in a Decimal field becomes "1.23".
        mCaret += accepted.size();
    }
}

char16_t InputField::Filter(char16_t unit) const {
    if (onValidateInput) return onValidateInput(Text(), mCaret, unit);

    const bool isDigit = unit >= '0' && unit <= '9';
    const bool isLetter = (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z');
    if (contentType == InputContent::Alphanumeric) return isDigit || isLetter ? unit : 0;
    if (contentType != InputContent::Integer && contentType != InputContent::Decimal) return unit;

    // Nothing may go in front of a leading minus, which also keeps a second one out.
    if (mCaret == 0 && mText.starts_with(u'-')) return 0;
    const bool isSign = unit == '-' && mCaret == 0;
    const bool isPoint = unit == '.' && contentType == InputContent::Decimal && mText.find(u'.') == mText.npos;
    return isDigit || isSign || isPoint ? unit : 0;
}

void InputField::Erase(int from, int to) {
    mText.erase(from, to - from);
    mCaret = mAnchor = from;
}

bool InputField::EraseSelection() {
    const auto [from, to] = Selection();
    if (from == to) return false;
    Erase(from, to);
    return true;
}

int InputField::Step(int position, int direction) const {
    position = std::clamp<int>(position + direction, 0, mText.size());
    // With units a, lead, trail, stepping on from 1 meets the trail at 2 and gives 3; stepping
    // back from 3 gives 1.
    return IsTrailSurrogate(mText[position]) ? position + direction : position;
}

void InputField::Changed(const std::u16string& before) {
    // Redraws even if the text is the same, since the caret or selection may have moved.
    Show();
    if (mText == before) return;
    RunSavedCalls(Text());
    onValueChanged(Text());
}

std::u16string InputField::Displayed() const {
    // One asterisk for each unit, not each character, so that positions in the text hold for the
    // displayed string too.
    return contentType == InputContent::Password ? std::u16string(mText.size(), u'*') : mText;
}

TextLayout InputField::LayOut(std::u16string_view text) const {
    // Needs a label. The layout is in its pixels, so sizes and points are multiplied by
    // PixelsPerUnit to compare with it, and its carets divided by it to place marks.
    return TextLayout::Of(ToUtf8(text), label->SettingsFor(label->Rectangle()->Size()));
}

void InputField::Show() {
    if (!IsActiveAndEnabled()) return;
    if (placeholder) placeholder->SetEnabled(mText.empty());
    if (!label) return;
    label->SetRichText(false);
    label->SetHorizontalOverflow(multiLine ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow);
    label->SetVerticalOverflow(VerticalOverflow::Overflow);

    // The stretch of the text that holds the caret and fits the label, moved as little as it can be.
    const std::u16string displayed = Displayed();
    const List<Rect> carets = LayOut(displayed).carets;
    const Vector2 room = label->Rectangle()->Size() * label->PixelsPerUnit();
    const auto fits = [&](int first, int last) {
        const Rect &from = carets[first], &to = carets[last];
        return multiLine ? from.y == to.y || from.y + from.height - to.y <= room.y : to.x - from.x <= room.x;
    };
    const int length = mText.size(), caret = mEditing ? mCaret : 0;
    // With room for 5 equal characters and the caret at 8 of 12, a start of 0 moves up to 3 and 3
    // to 8 is shown. If the text is then cut to 6 with the caret at its end, the last loop draws
    // the start back to 1, so that no room is left empty.
    int first = std::min(mFirstShown, caret), last = caret;
    if (IsTrailSurrogate(mText[first])) --first;
    while (first < caret && !fits(first, caret)) first = Step(first, 1);
    while (last < length && fits(first, Step(last, 1))) last = Step(last, 1);
    while (first > 0 && fits(Step(first, -1), last)) first = Step(first, -1);
    mFirstShown = first;
    const std::u16string shown = displayed.substr(first, last - first);
    label->SetText(ToUtf8(shown));
    if (!mEditing) return;
    const List<Rect> shownCarets = LayOut(shown).carets;
    PlaceCaret(shownCarets[caret - first]);
    MarkSelection(shownCarets, first);
}

void InputField::PlaceCaret(const Rect& place) {
    if (!mCaretMark) {
        mCaretMark = SceneObject::Create("Caret", label->Transform())->AddComponent<Graphic>();
        // Otherwise the mark could take the clicks meant for the field beneath it.
        mCaretMark->hitTarget = false;
    }
    const float unitsPerPixel = 1 / label->PixelsPerUnit();
    mCaretMark->SetColor(label->Color());
    mCaretMark->Rectangle()->SetSizeDelta({kCaretWidth, place.height * unitsPerPixel});
    mCaretMark->Transform()->SetLocalPosition({place.x * unitsPerPixel, place.Center().y * unitsPerPixel, 0});
    mBlinkStart = Time::UnscaledNow();
}

void InputField::MarkSelection(const List<Rect>& carets, int first) {
    const auto [from, to] = Selection();
    // Cuts the selection to what is shown: with first at 3 and 6 carets, a selection from 1 to 5
    // becomes 0 to 2. One wholly out of view gives two equal ends and no lines.
    const int shownFrom = std::clamp(from - first, 0, carets.Count() - 1);
    const int shownTo = std::clamp(to - first, 0, carets.Count() - 1);
    List<Rect> lines;
    for (int index = shownFrom; index < shownTo; ++index) {
        const Rect &start = carets[index], &end = carets[index + 1];
        if (lines.IsEmpty() || lines.Last().y != start.y) lines.Add({start.x, start.y, 0, start.height});
        // A character's far edge is the next caret on its line; a line's last one ends where the line breaks.
        if (end.y == start.y) lines.Last().width = end.x - lines.Last().x;
    }
    const float unitsPerPixel = 1 / label->PixelsPerUnit();
    // Runs over the longer of the two lists, so that marks left from a selection of more lines are
    // switched off and kept for reuse.
    for (int index = 0; index < std::max(lines.Count(), mSelectionMarks.Count()); ++index) {
        if (index == mSelectionMarks.Count()) {
            mSelectionMarks.Add(SceneObject::Create("Selection", label->Transform())->AddComponent<Graphic>());
            mSelectionMarks.Last()->hitTarget = false;
            mSelectionMarks.Last()->SetColor(kSelectionColor);
        }
        const Ref<Graphic>& mark = mSelectionMarks[index];
        mark->SetEnabled(index < lines.Count());
        if (index >= lines.Count()) continue;
        const Rect& line = lines[index];
        mark->Rectangle()->SetSizeDelta({line.width * unitsPerPixel, line.height * unitsPerPixel});
        mark->Transform()->SetLocalPosition({line.Center().x * unitsPerPixel, line.Center().y * unitsPerPixel, 0});
    }
}

}  // namespace kage
