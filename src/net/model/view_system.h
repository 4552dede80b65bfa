// Fans the changes of views out to those who watch them.
#pragma once

#include <string_view>

#include "base/listener.h"
#include "net/model/listeners.h"

namespace kage {

class GameReceiver;

class ViewSystem {
public:
    static void RegistCallback(Shared<GameReceiver> iGameRecv, bool bClear);
    // Also forgets every listener.
    static void UnregistCallback(Shared<GameReceiver> iGameRecv);
    static void Clear();

    // `strViewID` is the view's number in decimal. The view need not exist yet.
    static void RegistViewCallback(std::string_view strViewID, Listener<IDataView> view);
    static void UnRegistViewCallback(std::string_view strViewID, Listener<IDataView> view);
};

}  // namespace kage
