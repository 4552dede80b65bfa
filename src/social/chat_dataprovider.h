// The receive side of chat: it turns the server's chat message into chat items, keeps them per channel and in the list
// that the chat box shows, and raises the client events through which the chat panels, their cells and the panel
// scripts learn of them. State is per process and read live by the scripts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/map.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class RectTransform;
class VarList;

// Channel ids, as the server numbers them.
struct ChannelEnum {
    static constexpr int CHATTYPE_SILENCE = 0;
    static constexpr int CHATTYPE_VISUALRANGE = 2;
    static constexpr int CHATTYPE_WHISPER = 3;
    static constexpr int CHATTYPE_TEAM = 4;
    static constexpr int CHATTYPE_FRIEND = 5;
    static constexpr int CHATTYPE_GUILD = 6;
    static constexpr int CHATTYPE_UNION = 7;
    static constexpr int CHATTYPE_ORGANIZATION = 8;
    static constexpr int CHATTYPE_SPORTS = 9;
    static constexpr int CHATTYPE_BATTLE = 10;
    static constexpr int CHATTYPE_WORLD = 11;
    static constexpr int CHATTYPE_WORLD_FAILD = 12;
    static constexpr int HORNTYPE_MSG = 13;
    static constexpr int CHATTYPE_OFFLINE = 14;
    static constexpr int CHATTYPE_MOVIE = 15;
    static constexpr int CHATTYPE_BIG_TEAM = 16;
    static constexpr int CHATTYPE_SHOUT = 17;
    static constexpr int CHATTYPE_RECRUIT = 18;
    static constexpr int CHATTYPE_WHISPER_ECHO = 19;
    static constexpr int CHATTYPE_FRIEND_ECHO = 20;
    static constexpr int CHATTYPE_HYPERLINK = 21;
    static constexpr int CHATTYPE_SYSTEM = 22;
    static constexpr int CHATTYPE_VIDEO = 23;
    static constexpr int CHATTYPE_TEAM_MSG = 25;
    static constexpr int CHATTYPE_BELL_MSG = 26;
    static constexpr int CHATTYPE_BUBBLE = 27;
    static constexpr int CHATTYPE_MAIN = 99;
    static constexpr int CHATTYPE_MAX = 999;
};

// Item types: the first three characters of a player's content, or the system's own.
struct ChatEnum {
    static constexpr std::string_view ChatText = "001";
    static constexpr std::string_view ChatVoice = "002";
    static constexpr std::string_view ChatSystem = "003";
    static constexpr std::string_view ChatEmojiMini = "004";
    static constexpr std::string_view ChatGuildSystem = "005";
};

// The targets that a UI-limit row's ShowLimit lists.
struct ChatShowLimit {
    static constexpr int ItemPromptPanel = 1;
    static constexpr int ChatPanel = 2;
    static constexpr int ChatMainPanel = 3;
};

// Line templates of the cells. "[2#channelN]" is the badge of channel N; "[-1#text_kind_param]" is a link.
struct ChatFormat {
    static constexpr std::string_view Channel_MyName_Text = "[2#channel{0}][-1#{1}_chatname1_{2}]:{3}";
    static constexpr std::string_view Channel_OtherName_Text = "[2#channel{0}][-1#{1}_chatname2_{2}]:{3}";
    static constexpr std::string_view Channel_MyName_Voice =
        "[2#channel{0}][-1#{1}_chatname1_{2}][-1#_voice1_{3}] :{4}";
    static constexpr std::string_view Channel_OtherName_Voice =
        "[2#channel{0}][-1#{1}_chatname2_{2}][-1#_voice1_{3}] :{4}";
    static constexpr std::string_view Channel_Parner_Text = "[2#channel26][-1#{0}_chatname2_{1}]:{2}";
    static constexpr std::string_view Channel_Parner_Voice = "[2#channel26][-1#{0}_chatname2_{1}][-1#_voice1_{2}] :{3}";
    static constexpr std::string_view Channel_System_Text = "[2#channel{0}]{1}";
};

// Link kinds, the middle part of a link. The scripts' link handler reads them.
struct ChatHrefEnum {
    static constexpr std::string_view PropEquipType = "PropEquipType";
    static constexpr std::string_view PropEquipType1 = "PropEquipType1";
    static constexpr std::string_view PropEquipType2 = "PropEquipType2";
    static constexpr std::string_view PropEquipType3 = "PropEquipType3";
    static constexpr std::string_view PropEquipType4 = "PropEquipType4";
    static constexpr std::string_view PropEquipType5 = "PropEquipType5";
    static constexpr std::string_view PropEquipType6 = "PropEquipType6";
    static constexpr std::string_view PropEquipType11 = "PropEquipType11";
    static constexpr std::string_view PropEquipType22 = "PropEquipType22";
    static constexpr std::string_view PropEquipType33 = "PropEquipType33";
    static constexpr std::string_view PropEquipType44 = "PropEquipType44";
    static constexpr std::string_view PropEquipType55 = "PropEquipType55";
    static constexpr std::string_view PropEquipType66 = "PropEquipType66";
    static constexpr std::string_view PartnerType = "PartnerType";
    static constexpr std::string_view PartnerType1 = "PartnerType1";
    static constexpr std::string_view PartnerType2 = "PartnerType2";
    static constexpr std::string_view PartnerType3 = "PartnerType3";
    static constexpr std::string_view PartnerType4 = "PartnerType4";
    static constexpr std::string_view PartnerType5 = "PartnerType5";
    static constexpr std::string_view PartnerType6 = "PartnerType6";
    static constexpr std::string_view PartnerType11 = "PartnerType11";
    static constexpr std::string_view PartnerType22 = "PartnerType22";
    static constexpr std::string_view PartnerType33 = "PartnerType33";
    static constexpr std::string_view PartnerType44 = "PartnerType44";
    static constexpr std::string_view PartnerType55 = "PartnerType55";
    static constexpr std::string_view PartnerType66 = "PartnerType66";
    static constexpr std::string_view Voice_Type1 = "voice1";
    static constexpr std::string_view ChatName_Type1 = "chatname1";
    static constexpr std::string_view ChatName_Type2 = "chatname2";
    static constexpr std::string_view ChatTeam_Type1 = "ChatTeamType1";
    static constexpr std::string_view ChatTeam_Join = "ChatTeamJoin";
    static constexpr std::string_view ChatTeam_Help = "ChatTeamHelp";
    static constexpr std::string_view ChatTeam_HelpSkip = "ChatTeamHelpSkip";
    static constexpr std::string_view QingyTaskAccept = "QingyTaskAccept";
    static constexpr std::string_view QingyTaskRefuse = "QingyTaskRefuse";
    static constexpr std::string_view PositionType = "PositionType";
    static constexpr std::string_view ConvoyLordStart = "ConvoyLordStart";
    static constexpr std::string_view OpponentConvoyLord = "OpponentConvoyLord";
    static constexpr std::string_view MailLinkType = "MailLinkType";
    static constexpr std::string_view AdversaryHelpType = "AdversaryHelpType";
    static constexpr std::string_view BaiShiType = "BaiShiType";
    static constexpr std::string_view FriendGift = "fGift";
    static constexpr std::string_view GameHelpLink = "GameHelpLink";
    static constexpr std::string_view FaceBook = "URL";
};

// One chat message. Shared by the channel list, the main list, the events and the cells, so a display form is never
// written back into it.
struct ChatBaseItemInfo {
    int channel = 0;
    // Set by the cells once the voice message has been played.
    bool readed = false;
    // A ChatEnum value; empty until the content is decoded.
    std::string type;
    std::string name;
    // None when the message carried no infos.
    Shared<List<std::string>> infos;
    // Rich-text markup included.
    std::string text;
    // 2: not for the chat box (effective on channels 22 and 6).
    int ShowType = 0;
    std::string content;
    int64_t time = 0;
    std::string recName;
    std::string SceneName;
    // Voice: the recognised text.
    std::string result;
    // Old items removed from the front of the list that the item has just entered; set before each store event.
    int removeCount = 0;
    std::string download_fileid;
    std::string download_filepath;
    bool addGuildText = false;
    bool showText = false;
    std::string voicelenth;
    std::string voice_text;
    int textIndent = 0;
    // 1: the local player's marked message, kept out of the own history.
    int historyType = 0;
};

using ChatItemList = List<Shared<ChatBaseItemInfo>>;

// The persisted-setting keys that hide a channel from the chat box: the role id, "_" and the channel.
struct ChatTypeTable {
    std::string World;
    std::string Horn;
    std::string Guild;
    std::string Team;
    std::string GoTeam;
    std::string Current;
    std::string System;
};

class ChatDataprovider {
public:
    // A list holds at most one more than this: it is trimmed before each append.
    static constexpr int kListKeep = 80;
    static constexpr int kHistoryLimit = 17;

    // None when the message stores nothing (bubbles, bell log entries, blocked senders, empty system texts).
    static Shared<ChatBaseItemInfo> OnCustomChatMsgCash(const VarList& list);
    static void OnCustomChatMsg(Shared<ChatBaseItemInfo> item);
    static void GetSystemMsg(Shared<ChatBaseItemInfo> item);
    static void GetPlayerMsg(Shared<ChatBaseItemInfo> item);
    static void SetInChatContain(Shared<ChatBaseItemInfo> item);
    static bool LimitTextShowChatPanel(int channel, Shared<ChatBaseItemInfo> item);
    static void onCheckHistoryItem(Shared<ChatBaseItemInfo> item);
    static bool InBlackList(std::string_view name);
    static bool LimitUIStringShow(std::string_view id);
    static bool NoSpecificContent(std::string_view text);
    static std::string GetTextColorByChannel(int channel, std::string_view text);
    static void InitChatContain();
    static void AllDataClear();
    static void ChangeTranRectXY(Ref<RectTransform> rect, float width, float height);
    static void ChangeTranRectY(Ref<RectTransform> rect, float height);
    static void ChangeTranRectX(Ref<RectTransform> rect, float width);

    // The channel's list, made on first use.
    static Shared<ChatItemList> ChannelList(int channel);

    // Grows without limit; the scripts hold it live.
    static inline Shared<ChatItemList> BellRecordTable = MakeShared<ChatItemList>();
    static inline Map<int, Shared<ChatItemList>> mChatContains;
    static inline ChatItemList mChatMainContains;
    static inline Map<int, int> channelLimit;
    static inline ChatItemList hiscontain;
    static inline std::string mRoleName;
    static inline bool isVoicing = false;
    static inline int currentChannel = 0;
    static inline float mScrollHight = 0;
    static inline Shared<ChatTypeTable> mChatTypeTable;
};

}  // namespace kage
