// A unit's own property handlers, and its short-cuts to the global bindings of its ident.
#include <exception>

#include "common/log_manager.h"
#include "unit/base/i_unit_object.h"
#include "unit/registry/bind_prop_manager.h"

namespace kage {

void IUnitObject::RegistPropChange(const std::string& strPropName, OnPropChange onPropChange, bool first) {
    List<OnPropChange>& handlers = mPropChangeDicts[strPropName];
    if (!handlers.Contains(onPropChange)) handlers.Add(onPropChange);
    if (first) onPropChange(strPropName);
}

void IUnitObject::UnRegistPropChange(const std::string& strPropName, const OnPropChange& onPropChange) {
    List<OnPropChange>* handlers = mPropChangeDicts.Find(strPropName);
    if (!handlers) return;
    handlers->Remove(onPropChange);
    if (handlers->IsEmpty()) mPropChangeDicts.Remove(strPropName);
}

// A handler may add or remove handlers of the same name, or tear the unit down: the list is looked up again and its
// length read again before every call, so a removal moves the later handlers up by one.
void IUnitObject::OnObjectPropertyChange(const std::string& propName) {
    for (int index = 0;; ++index) {
        const List<OnPropChange>* handlers = mPropChangeDicts.Find(propName);
        if (!handlers || index >= handlers->Count()) return;
        const OnPropChange handler = (*handlers)[index];
        try {
            handler(propName);
        } catch (const std::exception& error) {
            LogManager::LogError("property handler of ", propName, " on ", ObjectID, ": ", error.what());
        }
    }
}

void IUnitObject::BindProp(const std::string& propName, BindCallBack callBack, bool firstCall) {
    BindPropManager::BindProp(this, propName, std::move(callBack), firstCall);
}

void IUnitObject::UnBindProp() { BindPropManager::UnBindAllProp(Ident); }

}  // namespace kage
