/*
 * Enters the body into the physics step when it is enabled.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/internal/contacts.h"

namespace kage {

void Rigidbody::OnEnabled() { WatchContacts(*this); }

}  // namespace kage
