/*
 * Cuts sprites out of atlases, at most one per call of MakeNextSprite, which hangs on the
 * updater's onExcute while there is work. AddNextCall answers at once if the sprite exists;
 * otherwise it files the callback and queues the group. gQueue[0] and gNextName mark the next name
 * to serve, and each queued group must be in gGroups with a source.
 */
#include "resources/async_load_sprite_manager.h"

#include <optional>

#include "resources/atlas_manager.h"
#include "resources/none_display_updater_manager.h"

namespace kage {
namespace {

struct Group {
    Map<std::string, Shared<Sprite>> sprites;
    Map<std::string, List<SpriteCreateNextCall>> waiting;
    // In the order of their first request.
    List<std::string> names;
    // Empty until the first request.
    std::optional<AtlasConfig> source;
};

Map<std::string, Group> gGroups;
// The groups to work through, each with a source. The first is the current one.
List<std::string> gQueue;
int gNextName = 0;

void MakeNextSprite();

void Hook(bool hooked) {
    const Ref<NoneDisplayUpdaterManager> updater = NoneDisplayUpdaterManager::Instance();
    if (!updater) return;
    updater->onExcute.Remove(&MakeNextSprite);
    if (hooked) updater->onExcute.Add(&MakeNextSprite);
}

void DropCurrentGroup() {
    gQueue.RemoveAt(0);
    gNextName = 0;
}

void MakeNextSprite() {
    // A group is dropped one call after its last name: with 3 names, when gNextName is 3. Names
    // added until then are still served. A group that is queued again starts from name 0 and
    // passes over the sprites it already has, one a call.
    if (!gQueue.IsEmpty() && gNextName >= gGroups.At(gQueue[0]).names.Count()) DropCurrentGroup();
    if (gQueue.IsEmpty()) return Hook(false);

    Group& group = gGroups.At(gQueue[0]);
    const std::string& name = group.names[gNextName++];
    if (!group.sprites.Contains(name)) {
        group.sprites.Set(name, AtlasManager::Instance()->CutSprite(group.source->texture, group.source->atlas, name));
    }
    // A callback may clear the group, so nothing of it is touched after the first.
    const Shared<Sprite> sprite = group.sprites.At(name);
    for (const SpriteCreateNextCall& callback : std::exchange(group.waiting[name], {})) {
        Guarded(typeid(AsyncLoadSpriteManager), "SpriteCreateNextCall", [&] { callback(sprite); });
    }
}

}  // namespace

void AsyncLoadSpriteManager::AddNextCall(const std::string& group, const std::string& name,
                                         SpriteCreateNextCall callback, Shared<Texture> texture,
                                         Shared<UIAtlas> atlas) {
    if (HasSprite(group, name)) return callback(GetSprite(group, name));

    Group& record = gGroups[group];
    // Has to come before waiting[name] below, which creates the entry and would hide that the name
    // is new.
    if (!record.waiting.Contains(name)) record.names.Add(name);
    record.waiting[name].AddUnique(std::move(callback));
    // The first request fixes the texture and atlas for the group; those of later requests are
    // ignored until the group is cleared.
    if (!record.source) record.source = AtlasConfig{std::move(texture), std::move(atlas)};

    if (gQueue.IsEmpty()) Hook(true);
    gQueue.AddUnique(group);
}

void AsyncLoadSpriteManager::RemoveCallback(std::string_view group, std::string_view name,
                                            const SpriteCreateNextCall& callback) {
    Group* record = gGroups.Find(group);
    // The name keeps its place, so its sprite is cut even if no callback is left.
    if (auto* waiting = record ? record->waiting.Find(name) : nullptr) waiting->Remove(callback);
}

Shared<Sprite> AsyncLoadSpriteManager::GetSprite(std::string_view group, std::string_view name) {
    const Group* record = gGroups.Find(group);
    return record ? record->sprites.Get(name) : nullptr;
}

bool AsyncLoadSpriteManager::HasSprite(std::string_view group, std::string_view name) {
    const Group* record = gGroups.Find(group);
    return record && record->sprites.Contains(name);
}

void AsyncLoadSpriteManager::AddSprite(std::string_view group, std::string_view name, Shared<Sprite> sprite) {
    // A group made here has no source, so Clear and ClearAll leave it alone until AddNextCall
    // gives it one.
    gGroups[group].sprites.TryAdd(name, std::move(sprite));
}

void AsyncLoadSpriteManager::Clear(std::string group) {
    const Group* record = gGroups.Find(group);
    if (!record || !record->source) return;
    gGroups.Remove(group);
    if (gQueue.IndexOf(group) != 0) return void(gQueue.Remove(group));
    DropCurrentGroup();
    // Goes on with the next group at once, so callbacks of other groups can run inside Clear; with
    // nothing left it unhooks.
    MakeNextSprite();
}

void AsyncLoadSpriteManager::ClearAll() {
    Hook(false);
    gQueue.Clear();
    gNextName = 0;
    gGroups.RemoveIf([](const std::string&, const Group& group) { return group.source.has_value(); });
}

}  // namespace kage
