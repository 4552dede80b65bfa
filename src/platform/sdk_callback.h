// Takes the answers of the SDK behind SDKInterface, by name. Their texts carry accounts and orders, and are not logged.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace kage {

// The records from here to PayResult hold every field as text, the status included, so code that
// reads them compares strings.
struct FBConnectResult {
    std::string status;
    std::string message;
    std::string bind_entrance;
};

struct FBRequestResult {
    std::string actionType;
    std::string status;
    std::string data;
};

struct FBShareResult {
    std::string status;
    std::string shareType;
};

// The two paging marks are text as well, and a non-empty string is not in itself a yes.
struct FriendsResult {
    std::string status;
    std::string data;
    std::string isNext;
    std::string isPrevious;
};

struct GCUserInfo {
    std::string nickname;
    std::string playerID;
};

struct PayResult {
    std::string status;
    std::string message;
};

// Because the methods are found by name, renaming one, even by the case of a letter, cuts off its
// answer without a compile error. Each argument is a view, so a method that wants to keep the text
// has to copy it.
class SDKCallback : public Component {
public:
    void reloadGame(std::string_view jsonData);
    void purchaseCallBack(std::string_view jsonData);
    void getProductsCallback(std::string_view jsonData);
    void getFriendsListCallBack(std::string_view jsonData);
    void shareCallBack(std::string_view jsonData);
    void connectCallBack(std::string_view jsonData);
    void sendRequestCallback(std::string_view jsonData);
    void GCLoginCallBack(std::string_view jsonData);
    void soundChangeCallBack(std::string_view status);
    void statusChangeCallBack(std::string_view status);
};

}  // namespace kage
