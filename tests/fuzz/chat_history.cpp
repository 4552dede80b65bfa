// Any text read as a chat history gives nothing or entries that are written in ASCII and read back the same; what is
// whole of it, read as a damaged history, is written and read back the same too.
// Links: social/chat_history_file.cpp base/json.cpp base/damaged_files.cpp base/files.cpp
#include "fuzzer.h"
#include "social/chat_local_data_manager.h"

namespace kage {

void Fuzz(ByteView input) {
    const Shared<ChatHistory> whole = ChatLocalDataManager::WholeEntriesOf(AsText(input));
    const Shared<ChatHistory> rewritten =
        ChatLocalDataManager::JsonToObject(ChatLocalDataManager::ObjectToJson(*whole));
    Check(rewritten && rewritten->Count() == whole->Count(), "the whole entries of a damaged history read back whole");
    const Shared<ChatHistory> read = ChatLocalDataManager::JsonToObject(AsText(input));
    if (!read) return;
    Check(whole->Count() == read->Count(), "a sound history is whole");
    const std::string written = ChatLocalDataManager::ObjectToJson(*read);
    for (const char c : written) Check(c >= 0x20 && c <= 0x7e, "the file is printable ASCII");
    const Shared<ChatHistory> again = ChatLocalDataManager::JsonToObject(written);
    Check(again && again->Count() == read->Count(), "a written history reads back whole");
    for (int i = 0; i < read->Count(); ++i) {
        const ChatItemContent& a = *(*read)[i];
        const ChatItemContent& b = *(*again)[i];
        Check(a.content == b.content && a.sender == b.sender && a.SceneName == b.SceneName && a.length == b.length,
              "an entry reads back the same");
    }
}

}  // namespace kage
