/*
 * ShowStatus only runs NOT_BUILT here, whatever its argument.
 */
#include "base/not_built.h"

#include "app/launch/status.h"

namespace kage {

void Status::ShowStatus(bool) { NOT_BUILT(); }

}  // namespace kage
