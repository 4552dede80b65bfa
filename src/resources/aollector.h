// Recycles plain objects through one queue for each type. Any thread may call it.
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "base/any.h"
#include "base/list.h"
#include "base/shared.h"

namespace kage {

class Aollector {
public:
    // The T that has waited longest, as it was given back, or a new one.
    template <class T>
    static Shared<T> GetObject() {
        const std::shared_ptr<void> object = Take(typeid(T));
        return object ? Shared<T>(std::static_pointer_cast<T>(object)) : MakeShared<T>();
    }
    template <class T>
    static void CollectObject(const Shared<T>& object) {
        if (object) Give(typeid(T), object.Pointer());
    }

    // What waits in the queue of the class named `type`, oldest first; nothing if there is no such queue.
    static Shared<List<Any>> GetObjectsByType(std::string_view type);

private:
    static std::shared_ptr<void> Take(const std::type_info& type);
    static void Give(const std::type_info& type, std::shared_ptr<void> object);
};

}  // namespace kage
