// A box that the player types into.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "engine/canvas/control.h"
#include "engine/canvas/text_label.h"

namespace kage {

struct Keystroke;

enum class InputContent { Standard, Integer, Decimal, Alphanumeric, Password };

// It has the keyboard while it is the selection. Lengths and positions count UTF-16 units. A stretch of the text may
// be selected (Ctrl+A, or Shift with the caret's keys): what is typed or pasted then takes its place, Backspace and
// Delete erase it, and Ctrl+C and Ctrl+X copy it, except from a password.
class InputField : public Control, public ClickHandler {
public:
    // Shows the text, without markup, scrolled so that the caret is in view.
    SAVED Ref<TextLabel> label;
    // Shown while the text is empty.
    SAVED Ref<Graphic> placeholder;
    SAVED InputContent contentType = InputContent::Standard;
    // 0 means none.
    SAVED int characterLimit = 0;
    // Whether the text wraps, and Return adds a line instead of ending the edit.
    SAVED bool multiLine = false;

    // Takes the place of the content type's filter. It is given the text, the position and each unit that is typed,
    // pasted or set, and returns the unit to insert, or 0 to refuse it.
    Delegate<int(std::string, int, int)> onValidateInput;
    Event<void(std::string)> onValueChanged;
    Event<void(std::string)> onEndEdit;

    SAVED std::string Text() const;
    void SetText(std::string text);
    PROPERTY int CaretPosition() const { return mCaret; }
    // Leaves nothing selected.
    void SetCaretPosition(int position);
    // The selected stretch runs between the caret and this end; it is empty when they stand together.
    PROPERTY int SelectionAnchor() const { return mAnchor; }
    PROPERTY std::string SelectedText() const;
    void SelectAll();

    PROPERTY bool IsEditing() const { return mEditing; }
    void BeginEditing();
    void EndEditing();

    void OnPointerClick(PointerEvent& event) override;
    void OnSelect() override { BeginEditing(); }
    void OnUpdateSelected() override;
    void OnDeselect() override { EndEditing(); }

protected:
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    void Press(const Keystroke& keystroke);
    // Moves the caret; with `extend` the anchor stays, so that the selection grows or shrinks.
    void MoveCaret(int position, bool extend);
    // In place of the selection, if anything of it is accepted; the selection stays otherwise.
    void Replace(std::string_view text);
    void Insert(std::string_view text);
    char16_t Filter(char16_t unit) const;
    void Erase(int from, int to);
    bool EraseSelection();
    std::pair<int, int> Selection() const { return std::minmax(mCaret, mAnchor); }
    // The caret position one character before (-1) or after (1) that one.
    int Step(int position, int direction) const;
    void Changed(const std::u16string& before);

    std::u16string Displayed() const;
    TextLayout LayOut(std::u16string_view text) const;
    void Show();
    void PlaceCaret(const Rect& place);
    // Over each line's part of the selection that is shown, from the shown text's carets.
    void MarkSelection(const List<Rect>& carets, int first);

    std::u16string mText;
    int mCaret = 0;
    int mAnchor = 0;
    // The first unit that the label shows.
    int mFirstShown = 0;
    bool mEditing = false;
    double mBlinkStart = 0;
    Ref<Graphic> mCaretMark;
    // One for each line that the shown selection spans; those past it are off.
    List<Ref<Graphic>> mSelectionMarks;
};

}  // namespace kage
