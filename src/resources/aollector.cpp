/*
 * Keeps returned objects in first-in, first-out queues under one mutex. Give creates the queue of
 * a type on its first return, and Take leaves the queue in place when it empties it. So
 * GetObjectsByType gives an empty list for a drained type, but null for one that was never given
 * back.
 */
#include "resources/aollector.h"

#include <mutex>
#include <vector>

#include "base/fifo.h"

namespace kage {
namespace {

struct Queue {
    // Points at a typeid object, which lives until the program ends.
    const std::type_info* type;
    Fifo<std::shared_ptr<void>> objects;
};

std::mutex gMutex;
// There are only a few types.
std::vector<Queue> gQueues;

// The caller holds gMutex. The pointer is good only until gQueues next grows.
Queue* FindQueue(const std::type_info& type) {
    for (Queue& queue : gQueues) {
        if (*queue.type == type) return &queue;
    }
    return nullptr;
}

}  // namespace

Shared<List<Any>> Aollector::GetObjectsByType(std::string_view type) {
    const std::lock_guard lock(gMutex);
    for (const Queue& queue : gQueues) {
        if (TypeName(*queue.type) != type) continue;
        const auto objects = MakeShared<List<Any>>();
        // The objects stay queued, so Take can still hand them out.
        for (const auto& object : queue.objects.Items()) objects->Add(Any::Boxed(object, *queue.type));
        return objects;
    }
    return nullptr;
}

std::shared_ptr<void> Aollector::Take(const std::type_info& type) {
    const std::lock_guard lock(gMutex);
    Queue* queue = FindQueue(type);
    return queue && !queue->objects.IsEmpty() ? queue->objects.Pop() : nullptr;
}

void Aollector::Give(const std::type_info& type, std::shared_ptr<void> object) {
    const std::lock_guard lock(gMutex);
    Queue* queue = FindQueue(type);
    if (!queue) queue = &gQueues.emplace_back(Queue{&type});
    queue->objects.Push(std::move(object));
}

}  // namespace kage
