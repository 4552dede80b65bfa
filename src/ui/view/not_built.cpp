/*
 * Gives ModelCutter's material methods bodies that consist only of NOT_BUILT.
 */
#include "base/not_built.h"

#include "ui/view/model_cutter.h"

namespace kage {

void ModelCutter::ChangeMaterial(int) { NOT_BUILT(); }
void ModelCutter::ResetMaterials() { NOT_BUILT(); }

}  // namespace kage
