/*
 * Empties the label, then has a tween type the text into it over a time that grows with its
 * length: 20 UTF-16 units at 0.05 s each take 1 s.
 */
#include "ui/widgets/gui_text_writer.h"

#include "base/text.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tweens.h"

namespace kage {

void GUITextWriter::Write() {
    // Also kills the tween of an earlier Write, so that two never type into the label at once.
    Erase();
    const Ref<TextLabel> label = GetComponent<TextLabel>();
    if (label && !TextValue.empty()) Tweens::TypeOut(label, TextValue, Utf16Length(TextValue) * DuringTime);
}

void GUITextWriter::Erase() {
    const Ref<TextLabel> label = GetComponent<TextLabel>();
    if (!label) return;
    label->SetText("");
    Tween::KillAll(label);
}

}  // namespace kage
