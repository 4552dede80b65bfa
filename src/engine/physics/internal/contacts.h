// The fixed step of physics: moves the bodies, finds what they and the characters touch, and tells the receivers.
#pragma once

namespace kage {

class CharacterController;
class Rigidbody;

// Each takes part until it is disabled.
void WatchContacts(Rigidbody& body);
void WatchContacts(CharacterController& character);

}  // namespace kage
