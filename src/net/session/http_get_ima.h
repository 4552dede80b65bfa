// A panel's small web client: it loads the game's help, shows a picture, and posts a redemption code.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"
#include "base/map.h"
#include "engine/core/component.h"

namespace kage {

class Image;
struct HelpItem;

class HttpGetIma : public Component {
public:
    // The argument of GameHelpDataEvent: an item's text key and its id, or a message and "0".
    struct Data {
        std::string Key;
        std::string Content;
    };

    // Loads the first page for an empty key and raises GameHelpFristDataEvent; loads the item of any other and raises
    // GameHelpDataEvent. A request that fails raises nothing.
    void GetGameHelpSeverData(std::string cont) { GetHelpInfoData(std::move(cont)); }
    List<Shared<HelpItem>> GetHelpItemType1DataList(int fristTab) const;
    Shared<HelpItem> GetHelpItemData(int Id) const { return mHelpItemDic.Get(Id); }

    // Hides mIma until a moment after the picture has come. The address may be a "file://" one.
    Routine RequestServer(std::string url);
    void GetImaData(std::string url) { RequestServer(std::move(url)); }
    // The packaged "levelbg.png", whatever the path.
    void GetLocalImaData(std::string_view path);

    // `content` is "game,server,sex,level,role id,role name,code". Unless the first five are numbers and there are
    // seven, nothing is sent. The reply is not read.
    Routine EnPost(std::string url, std::string content);
    void CDKPost(std::string url, std::string content) { EnPost(std::move(url), std::move(content)); }
    // Holds up the frame for at most GlobalData::WebRequestTimeOut seconds. Throws on failure, and gives "".
    std::string Post(std::string_view url, std::string_view content);

    SAVED Ref<Image> mIma;
    // The help service to ask when the configuration names none.
    static inline std::string FallbackHelpUrl = "http://127.0.0.1:8080/help";

private:
    void OnCreated() override { mHelpItemDic.Clear(); }
    void OnFrame() override;

    Routine GetHelpInfoData(std::string content);
    // Adds the items whose ids are new, and gives the document's first, if it has one.
    static Shared<HelpItem> LoaderSpriteData(std::string_view text);

    // All that was loaded since the last of these components was created.
    static inline Map<int, Shared<HelpItem>> mHelpItemDic;
    // A picture waits to be shown, and has for so many seconds.
    bool isStartUpdate = false;
    float mTimeIndex = 0;
};

}  // namespace kage
