// Hands each of the server's custom messages to the handlers of its id.
#pragma once

#include "net/transport/var_list.h"

namespace kage {

class GameReceiver;

// The list holds the number of arguments, the message's id, and then its own arguments. It is only lent.
using OnCustom = Delegate<void(const VarList&)>;

class CustomSystem {
public:
    static void RegistCallback(Shared<GameReceiver> iGameRecv, bool bClear);
    // The handlers stay registered.
    static void UnregistCallback(Shared<GameReceiver> iGameRecv);
    static void Clear();

    // A handler is kept once for each id.
    static void RegistCustomCallback(int iCustomCmd, OnCustom fnCallback);
    static void UnRegistCustomCallback(int iCustomCmd, OnCustom fnCallback);

    // By the rule of DispatchList: a handler that throws is logged with the id, and the others are still called.
    static void on_custom(const VarList& args);
};

// Its behaviour is the script of the same name.
struct CommonCustomProvider {};

}  // namespace kage
