/*
 * Fetches help entries, shows a picture once it has loaded, and posts redemption codes. Help
 * replies carry XML in two fields; their items collect in mHelpItemDic, and the outcome is
 * announced through client events. A picture is loaded by a coroutine that hides the image and
 * sets isStartUpdate, after which OnFrame reveals it. Both ways of posting share one request
 * builder, which throws on malformed numbers before anything is sent.
 */
#include "net/session/http_get_ima.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/xml.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "config/core/game_help_data.h"
#include "config/core/text_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/core/folders.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "net/session/internal/documents.h"
#include "net/session/safe_http_manager.h"
#include "platform/config_url_data.h"

namespace kage {
namespace {

constexpr float kRevealSeconds = 0.3f;
constexpr int kHelpFound = 200;
constexpr std::string_view kFileScheme = "file://";

// An empty key asks for the opening page, any other key for a query. The fallback address is used
// only when both parts of the configured one are empty.
std::string HelpAddress(std::string_view language, std::string_view key) {
    std::string service = GlobalData::GameSpritePath + ConfigUrlData::GetData("GameSpritePath");
    if (service.empty()) service = HttpGetIma::FallbackHelpUrl;
    if (key.empty()) return fmt::format("{}/first?lang={}", service, UrlEncode(language));
    // The service expects both ampersands.
    return fmt::format("{}/query?lang={}&&key={}", service, UrlEncode(language), UrlEncode(key));
}

// An attribute holding the word "null" is read as empty text, for the numbers as well as the
// strings.
Shared<HelpItem> ReadHelpItem(const XmlElement& element) {
    const auto text = [&](std::string_view name) {
        const std::string value = element.GetAttribute(name);
        return value == "null" ? "" : value;
    };
    return MakeShared<HelpItem>(HelpItem{.ID = IntOr(text("ID")),
                                         .FristTabType = IntOr(text("FristTabType")),
                                         .Count = text("Count"),
                                         .TabType = IntOr(text("TabType")),
                                         .SubType = text("SubType")});
}

void AnnounceHelp(HttpGetIma::Data data) {
    ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::GameHelpDataEvent, Any::Of(std::move(data)));
}

// The text goes into the body as it is, so that an id of any length keeps its digits.
const std::string& BareNumber(const std::string& text) {
    // Both tests are needed: "true" is valid JSON but fails on its letters, while "1-2" has only
    // allowed characters but is not JSON.
    const bool isPlain = text.find_first_not_of("0123456789+-.eE") == text.npos;
    if (!isPlain || !Json::Parse(text)) throw FormatError("A redemption needs five numbers");
    return text;
}

// The content must hold seven comma-separated fields in the order of the body's keys. The first
// five go in bare, so 9007199254740993 is not rounded through a double; the last two are dumped as
// JSON strings, which adds the quotes and escapes.
HttpRequest Redemption(std::string_view url, std::string_view content) {
    const List<std::string> parts = Split(content, ',');
    const std::string body =
        fmt::format(R"({{"game_id":{},"server_id":{},"sex":{},"level":{},"RGuid":{},"role_name":{},"cdk":{}}})",
                    BareNumber(parts[0]), BareNumber(parts[1]), BareNumber(parts[2]), BareNumber(parts[3]),
                    BareNumber(parts[4]), Json(parts[5]).Dump(), Json(parts[6]).Dump());
    // The timeout is at least one second, even if the setting is 0 or negative.
    return {.url = std::string(url),
            .method = "POST",
            .headers = {{"Content-Type", "application/json"}},
            .body = body,
            .timeoutSeconds = static_cast<double>(std::max(GlobalData::WebRequestTimeOut, 1))};
}

}  // namespace

Routine HttpGetIma::GetHelpInfoData(std::string content) {
    const std::string language = PlayerPrefsManager::Instance()->SelectLanguage();
    const Shared<WebRequest> request =
        SafeHttpManager::Instance().Get(HelpAddress(language, content), language, 0, Define::EncodeURI::MD5)->Send();
    co_await request;
    // A failed request ends here without any event, so listeners hear nothing.
    if (!request->IsOk()) co_return;

    LogManager::Log(request->Text());
    const Json reply = ParseObject(request->Text());
    if (IntOr(reply["Code"].AsText()) != kHelpFound)
        co_return AnnounceHelp({TextData::GetText("UI_GameHelp_001"), "0"});

    LogManager::Log(reply["K"].AsText());
    LogManager::Log(reply["C"].AsText());
    // The first item of "K" is the one announced. "C" is loaded only to add its items, and both
    // are stored before any event goes out, so a listener can already look them up.
    const Shared<HelpItem> first = LoaderSpriteData(reply["K"].AsText());
    LoaderSpriteData(reply["C"].AsText());
    if (content.empty()) {
        ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::GameHelpFristDataEvent);
    } else if (first) {
        AnnounceHelp({first->Count, std::to_string(first->ID)});
    } else {
        AnnounceHelp({});
    }
}

// Throws if the text is not XML and returns null if the root is not "Object" or has no "Property"
// child. Otherwise the result is this document's first item, whatever TryAdd did with its ID.
Shared<HelpItem> HttpGetIma::LoaderSpriteData(std::string_view text) {
    std::string reason;
    const std::optional<XmlElement> root = XmlElement::Parse(text, &reason);
    if (!root) throw FormatError(reason);
    if (root->name != "Object") return nullptr;

    Shared<HelpItem> first;
    for (const XmlElement* element : root->Children("Property")) {
        const Shared<HelpItem> item = ReadHelpItem(*element);
        mHelpItemDic.TryAdd(item->ID, item);
        if (!first) first = item;
    }
    return first;
}

List<Shared<HelpItem>> HttpGetIma::GetHelpItemType1DataList(int fristTab) const {
    return mHelpItemDic.Values().Where([&](const Shared<HelpItem>& item) { return item->FristTabType == fristTab; });
}

// The argument is ignored: the picture is a fixed packaged file, read through the file branch of
// RequestServer.
void HttpGetIma::GetLocalImaData(std::string_view) {
    RequestServer(fmt::format("{}{}/levelbg.png", kFileScheme, Folders::Packaged()));
}

Routine HttpGetIma::RequestServer(std::string url) {
    isStartUpdate = false;
    // Scaled to nothing while loading; if no picture can be read or decoded, the image stays that
    // way.
    mIma->Transform()->SetLocalScale({0, 0, 0});
    std::optional<Bytes> file;
    if (url.starts_with(kFileScheme)) {
        file = ReadFile(url.substr(kFileScheme.size()));
    } else {
        const Shared<WebRequest> request = WebRequest::Get(url)->Send();
        co_await request;
        if (request->IsOk()) file = request->Data();
    }
    const Shared<Texture> picture = file ? Texture::Decode(*file) : nullptr;
    if (!picture) co_return;

    const Rect whole{0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height())};
    mIma->SetSprite(Sprite::Create(picture, whole, {0, 0}));
    mIma->SetNativeSize();
    mTimeIndex = 0;
    isStartUpdate = true;
}

void HttpGetIma::OnFrame() {
    if (!isStartUpdate) return;
    mTimeIndex += Time::Delta();
    // The wait must exceed 0.3 seconds: with frames of 0.16 the sum is 0.16, then 0.32, so the
    // second frame reveals the picture.
    if (mTimeIndex <= kRevealSeconds) return;
    isStartUpdate = false;
    mIma->Transform()->SetLocalScale({1, 1, 1});
}

Routine HttpGetIma::EnPost(std::string url, std::string content) {
    // Sent at once, so that it arrives even if the panel closes in this frame.
    const Shared<WebRequest> request = MakeShared<WebRequest>(Redemption(url, content))->Send();
    co_await request;
    // Only a network error is raised; the reply itself is not read.
    if (request->IsNetworkError()) throw Error(*request->ErrorText());
}

// Unlike EnPost, this has the response in hand before it returns. The result is empty text
// whenever it does not throw, so it says nothing about the server's answer.
std::string HttpGetIma::Post(std::string_view url, std::string_view content) {
    const HttpResponse response = HttpFetch(Redemption(url, content));
    if (response.IsTransportError()) throw Error(response.transportError);
    return {};
}

}  // namespace kage
