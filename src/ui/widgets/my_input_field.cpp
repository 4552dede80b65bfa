/*
 * Filters typed text one UTF-16 unit at a time. On creation the component hooks Validate into its
 * input field; Validate answers 0 to refuse a unit and the unit itself to accept it, testing it
 * against a pattern list that lives as long as the program.
 */
#include "ui/widgets/my_input_field.h"

#include "base/pattern.h"
#include "base/text.h"
#include "common/global_data.h"
#include "engine/canvas/input_field.h"
#include "engine/core/scene_object.h"

namespace kage {

namespace {

List<Pattern>& Patterns() {
    static List<Pattern> patterns{Pattern(R"(\p{Cs})"), Pattern("[\u2702-\u27B0]")};
    return patterns;
}

bool IsIdeograph(int unit) { return unit >= 0x4E00 && unit <= 0x9FBB; }
bool IsSurrogate(int unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

}  // namespace

void MyInputField::AddPatterns(std::string_view pattern) { Patterns().Add(Pattern(pattern)); }

void MyInputField::ClearPatterns() { Patterns().Clear(); }

bool MyInputField::BEmoji(std::string_view text) {
    return Patterns().FindIndex([text](const Pattern& pattern) { return pattern.IsMatch(text); }) >= 0;
}

void MyInputField::OnCreated() {
    if (!input) input = GetComponent<InputField>();
    if (input) input->onValidateInput = {this, &MyInputField::Validate};
}

int MyInputField::Validate(std::string, int, int unit) const {
    // This comes before the ideograph rule, so clearing the patterns lifts that rule too, whatever
    // mIsSwitch says.
    if (Patterns().IsEmpty()) return unit;
    if (mIsSwitch && IsIdeograph(unit) && !GlobalData::CanUseChinese) return 0;
    // Half a pair is no text, so a character beyond the basic plane stands in for it.
    return BEmoji(ToUtf8(IsSurrogate(unit) ? U'\U00010000' : static_cast<char32_t>(unit))) ? 0 : unit;
}

}  // namespace kage
