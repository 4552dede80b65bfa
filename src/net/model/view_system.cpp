/*
 * Passes seven socket events about views on to the listeners registered for the view concerned.
 * Each table entry decodes the arguments its event carries after the id, as numbers or as text,
 * and names the IDataView method to call. The handlers are static and share one listener list, so
 * clearing it affects every view at once.
 */
#include "net/model/view_system.h"

#include "net/model/game_receiver.h"
#include "net/model/internal/listener_lists.h"

namespace kage {
namespace {

using enum SocketEvent;

ListenerLists<IDataView> mViews;

// Every view event begins with the view's id, which is also the first argument of every call.
template <class Method, class... Args>
void Tell(const VarList& args, Method method, const Args&... rest) {
    // The id is the lookup key in its text form: an event whose first argument reads "7" reaches
    // listeners registered under "7". An event without a text form there is dropped.
    if (args.At(0).HasText()) mViews.Tell("view", args.Text(0), method, args.Text(0), rest...);
}

constexpr std::pair<SocketEvent, void (*)(const VarList&)> kHandlers[] = {
    {E_ON_CREATE_VIEW, [](const VarList& args) { Tell(args, &IDataView::on_create_view, args.GetInt(1)); }},
    {E_ON_DELETE_VIEW, [](const VarList& args) { Tell(args, &IDataView::on_delete_view); }},
    {E_ON_VIEW_PROPERTY, [](const VarList& args) { Tell(args, &IDataView::on_view_property, args.GetInt(1)); }},
    {E_ON_VIEW_ADD, [](const VarList& args) { Tell(args, &IDataView::on_view_add, args.Text(1)); }},
    {E_ON_VIEW_REMOVE, [](const VarList& args) { Tell(args, &IDataView::on_view_remove, args.Text(1)); }},
    {E_ON_VIEW_OBJECT_PROPERTY,
     [](const VarList& args) { Tell(args, &IDataView::on_view_object_property, args.Text(1), args.GetInt(2)); }},
    {E_ON_VIEW_OBJECT_PROPERTY_CHANGE,
     [](const VarList& args) { Tell(args, &IDataView::on_view_object_property_change, args.Text(1), args.Text(2)); }},
};

}  // namespace

// The receiver must not be null. Pass bClear as false to keep listeners that were registered
// earlier.
void ViewSystem::RegistCallback(Shared<GameReceiver> iGameRecv, bool bClear) {
    if (bClear) Clear();
    for (const auto& [event, handler] : kHandlers) iGameRecv->RegisterCallBack(event, handler);
}

void ViewSystem::UnregistCallback(Shared<GameReceiver> iGameRecv) {
    Clear();
    for (const auto& [event, handler] : kHandlers) iGameRecv->RemoveCallBack(event);
}

void ViewSystem::Clear() { mViews.Clear(); }

void ViewSystem::RegistViewCallback(std::string_view strViewID, Listener<IDataView> view) {
    mViews.Add(strViewID, view);
}

void ViewSystem::UnRegistViewCallback(std::string_view strViewID, Listener<IDataView> view) {
    mViews.Remove(strViewID, view);
}

}  // namespace kage
