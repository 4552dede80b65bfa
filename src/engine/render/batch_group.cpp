/*
 * Keeps every living batch group in one list, which the constructor joins and the destructor
 * leaves.
 */
#include "engine/render/batch_group.h"

namespace kage {
namespace {

List<BatchGroup*>& Groups() {
    static List<BatchGroup*> groups;
    return groups;
}

}  // namespace

BatchGroup::BatchGroup() { Groups().Add(this); }
BatchGroup::~BatchGroup() { Groups().Remove(this); }
const List<BatchGroup*>& BatchGroup::All() { return Groups(); }

}  // namespace kage
