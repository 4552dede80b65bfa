// A button that opens a list of texts to choose from.
#pragma once

#include <string>

#include "engine/canvas/control.h"
#include "engine/canvas/text_label.h"

namespace kage {

// The list is an inactive child, shown above everything else while it is open. Inside it, `itemTemplate` is copied for
// each option, from the top of its parent down; the copy's first label gets the text.
class DropDown : public Control, public ClickHandler {
public:
    SAVED Ref<TextLabel> caption;
    SAVED Ref<RectTransform> list;
    SAVED Ref<Toggle> itemTemplate;
    // With the index; raised by code's changes too.
    Event<void(int)> onValueChanged;

    SAVED const List<std::string>& Options() const { return mOptions; }
    void SetOptions(List<std::string> options);
    void AddOption(std::string option);
    void ClearOptions() { SetOptions({}); }
    // Clamped to the options.
    SAVED int Value() const { return mValue; }
    void SetValue(int index);

    PROPERTY bool IsOpen() const { return static_cast<bool>(mBlocker); }
    void Open();
    void Close();

    void OnPointerClick(PointerEvent&) override { Open(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int Clamped(int index) const { return std::max(std::min(index, mOptions.Count() - 1), 0); }
    void ShowCaption();
    void AddItems();

    List<std::string> mOptions;
    int mValue = 0;
    List<Ref<SceneObject>> mItems;
    // Covers the screen behind the list, and closes it when tapped.
    Ref<SceneObject> mBlocker;
};

}  // namespace kage
