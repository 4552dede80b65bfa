// Any chat message decodes into an item of valid UTF-8 or into nothing, and text that no table template holds never
// fails the decode. The first byte picks the kind; the rest are values, each a type byte and its bytes.
// Links: social/chat_decode.cpp social/chat_text.cpp config/core/text_rewriting.cpp
// Links: ui/widgets/internal/inline_markup.cpp resources/aollector.cpp
// Links: net/transport/var*.cpp net/transport/obj_id.cpp
#include <array>
#include <cstring>

#include "base/numbers.h"
#include "base/text.h"
#include "fuzzer.h"
#include "net/transport/var_list.h"
#include "social/internal/chat_decode.h"

namespace kage {
namespace {

// The kinds Fuzz can send: 22 and 26 have decoders of their own, the others go through
// PlayerMessage.
constexpr std::array<int, 7> kKinds{22, 26, 11, 2, 3, 6, 40};

// A few templates, and a note of whether one was used, which is the only way a decode may fail.
class Lookups final : public ChatLookups {
public:
    std::optional<std::string> TableText(std::string_view id) const override {
        // An id that matches no template returns nothing and leaves usedTemplate unset, so a
        // FormatError after it is reported as a failure.
        if (id == "t2") return Used("{0} and {1},a,b");
        if (id == "g1") return Used("{0} joined [color=#ff0000]{1}[/color]");
        return std::nullopt;
    }
    std::optional<std::string> SystemText(std::string_view id) const override {
        if (id == "b") return Used("{0} rang {1:00}");
        return std::nullopt;
    }
    // Returns the id unchanged, so whatever bytes the message holds there go on into the decoder.
    std::string Label(std::string_view id) const override { return std::string(id); }
    std::string Character(std::string_view id) const override { return std::string(id); }
    std::optional<std::string> SceneName(std::string_view id) const override {
        return id == "7" ? std::optional<std::string>("Harbour") : std::nullopt;
    }
    bool Blocked(std::string_view name) const override { return name == "troll"; }
    bool HiddenContent(std::string_view content) const override { return Contains(content, "bad"); }
    bool GuildTextHidden() const override { return true; }
    const std::string& OwnName() const override { return mOwn; }

    // Mutable because the lookup methods are const, yet have to record that a template was handed
    // out.
    mutable bool usedTemplate = false;

private:
    std::string Used(std::string text) const {
        usedTemplate = true;
        return text;
    }

    std::string mOwn = "me";
};

// Turns the input into a message: a count, a fixed number, the kind, then values read until the
// bytes run out. A first byte of 9 picks 9 % 7 = 2, which is kind 11; an empty input gives the
// same kind.
VarList MessageOf(ByteView input) {
    VarList list;
    list.AddInt(0);
    list.AddInt(150);
    list.AddInt(input.empty() ? 11 : kKinds[input[0] % kKinds.size()]);
    size_t at = 1;
    // Gives up to count bytes and fewer at the end of the input. The position still moves by the
    // full count and may pass the end, so the start is clamped as well: with three bytes left,
    // asking for four gives three and ends the loop.
    const auto take = [&](size_t count) {
        const ByteView piece =
            input.subspan(std::min(at, input.size()), std::min(count, input.size() - std::min(at, input.size())));
        at += count;
        return piece;
    };
    while (at < input.size()) {
        const uint8_t type = take(1)[0];
        // The remainder picks the type of value. The last three cases take no further bytes and
        // make the value from the type byte itself: 3 gives false, 13 gives true.
        switch (type % 5) {
            case 0: {
                const ByteView length = take(1);
                // With no length byte left the string is empty; a length beyond the input is cut
                // to what remains.
                list.AddString(AsText(take(length.empty() ? 0 : length[0])));
                break;
            }
            case 1: {
                int32_t value = 0;
                const ByteView bytes = take(4);
                // Fewer than four bytes fill only the start of the value, and the zero it began
                // with stays in the rest.
                std::memcpy(&value, bytes.data(), bytes.size());
                list.AddInt(value);
                break;
            }
            case 2:
                list.AddInt64(static_cast<int64_t>(type) << 40);
                break;
            case 3:
                list.AddBool(type & 8);
                break;
            default:
                list.AddFloat(static_cast<float>(type) / 3);
                break;
        }
    }
    // The first entry holds the number of entries after it, known only now: two values read make
    // five entries and a count of 4.
    list.SetInt(0, list.GetCount() - 1);
    return list;
}

// Decoding must give back the same bytes, which fails if it has to change a malformed sequence. No
// item is a valid result and passes.
void CheckText(const Shared<ChatBaseItemInfo>& item) {
    if (!item) return;
    for (const std::string* text : {&item->text, &item->name, &item->content, &item->result, &item->SceneName})
        Check(DecodeUtf8(AsBytes(*text)) == *text, "the item's texts are valid UTF-8");
}

}  // namespace

void Fuzz(ByteView input) {
    const VarList list = MessageOf(input);
    // Made anew for each input, so that usedTemplate speaks of this message alone.
    const Lookups lookups;
    try {
        const int kind = list.GetInt(chat_decode::kKindAt);
        if (kind == 22) {
            CheckText(chat_decode::SystemText(list, lookups));
        } else if (kind == 26) {
            CheckText(chat_decode::Bell(list, lookups).item);
        } else if (const Shared<ChatBaseItemInfo> item = chat_decode::PlayerMessage(list, kind, lookups)) {
            // Works on the item in place, so the texts are checked only after it.
            chat_decode::PlayerContent(*item, lookups);
            CheckText(item);
        }
    } catch (const FormatError&) {
        Check(lookups.usedTemplate, "only a table template can fail the decode");
    }
}

}  // namespace kage
