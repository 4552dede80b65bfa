// The four kinds of object that own record tables, and the events that tell of each.
#pragma once

#include <string>

#include "net/model/game_obj.h"
#include "net/model/game_receiver.h"

namespace kage {

struct RecordEvents {
    SocketEvent addRow;
    SocketEvent removeRow;
    SocketEvent grid;
    SocketEvent singleGrid;
    SocketEvent clear;
};

struct RecordOwner {
    // As on the wire.
    enum Kind { kSceneObject, kViewItem, kScene, kView, kKinds };

    static constexpr RecordEvents kEvents[kKinds] = {
        {SocketEvent::E_ON_RECORD_ADD_ROW, SocketEvent::E_ON_RECORD_REMOVE_ROW, SocketEvent::E_ON_RECORD_GRID,
         SocketEvent::E_ON_RECORD_SINGLE_GRID, SocketEvent::E_ON_RECORD_CLEAR},
        {SocketEvent::E_ON_VIEWOBJ_RECORD_ADD_ROW, SocketEvent::E_ON_VIEWOBJ_RECORD_REMOVE_ROW,
         SocketEvent::E_ON_VIEWOBJ_RECORD_GRID, SocketEvent::E_ON_VIEWOBJ_RECORD_SINGLE_GRID,
         SocketEvent::E_ON_VIEWOBJ_RECORD_CLEAR},
        {SocketEvent::E_ON_SCENE_RECORD_ADD_ROW, SocketEvent::E_ON_SCENE_RECORD_REMOVE_ROW,
         SocketEvent::E_ON_SCENE_RECORD_GRID, SocketEvent::E_ON_SCENE_RECORD_SINGLE_GRID,
         SocketEvent::E_ON_SCENE_RECORD_CLEAR},
        {SocketEvent::E_ON_VIEW_RECORD_ADD_ROW, SocketEvent::E_ON_VIEW_RECORD_REMOVE_ROW,
         SocketEvent::E_ON_VIEW_RECORD_GRID, SocketEvent::E_ON_VIEW_RECORD_SINGLE_GRID,
         SocketEvent::E_ON_VIEW_RECORD_CLEAR},
    };

    int kind = kSceneObject;
    // For a view or an item, the ident is the view's number and the serial the item's.
    ObjID id;

    bool IsValid() const { return kind >= 0 && kind < kKinds; }
    const RecordEvents& Events() const { return kEvents[kind]; }
    Shared<GameObj> FindIn(const GameClient& client) const;

    // Raises an event whose arguments are what names the owner, and then `values`.
    template <class... Values>
    bool Raise(const GameReceiver& receiver, SocketEvent event, const Values&... values) const {
        const PooledVarList args;
        AddName(*args, event);
        args->Add(values...);
        return receiver.Excute_CallBack(event, *args);
    }

private:
    void AddName(VarList& args, SocketEvent event) const;
};

}  // namespace kage
