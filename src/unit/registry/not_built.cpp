#include "base/not_built.h"

#include "unit/registry/drop_jump_out.h"
#include "unit/registry/drop_manager.h"
#include "unit/registry/item_pick_up.h"
#include "unit/registry/item_pick_up_manager.h"
#include "unit/registry/occlusion_npc_group.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

void ItemPickUp::OnBattleOver(const Any&) { NOT_BUILT(); }

void DropManager::Init() { NOT_BUILT(); }

void DropManager::UnInit() { NOT_BUILT(); }

void ItemPickUpManager::Init() { NOT_BUILT(); }

void ItemPickUpManager::UnInit() { NOT_BUILT(); }

void ItemPickUpManager::DestroyAll() { NOT_BUILT(); }

void OcclusionNpcGroup::Clear() { NOT_BUILT(); }

bool OcclusionNpcGroup::IsOccPoint(int) {
    NOT_BUILT();
    return false;
}

void DropJumpOut::SetData(Vector3, float, float, bool) { NOT_BUILT(); }
void DropJumpOut::SetMarryData(Vector3, float, float, bool) { NOT_BUILT(); }

}  // namespace kage
