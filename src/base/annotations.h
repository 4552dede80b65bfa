// The marks that tools/bindgen reads. Each goes in front of a member, or after `class`; the compiler sees none.
#pragma once

#ifdef KAGE_BINDGEN
#define KAGE_ANNOTATE(name) __attribute__((annotate(name)))
#else
#define KAGE_ANNOTATE(name)
#endif

// Keeps a public member, or a whole class, out of the class table and so away from scripts.
#define NO_SCRIPT KAGE_ANNOTATE("no_script")

// On a getter X(): scripts read it as the field X, and write it through SetX(value) if there is one.
#define PROPERTY KAGE_ANNOTATE("property")

// On a parameter that takes a Ref, an Any or a pointer: an object that a script kept past its destruction arrives as
// null, where any other use of it fails the call. For helpers that exist to take a missing object.
#define NULL_IF_DESTROYED KAGE_ANNOTATE("null_if_destroyed")

// On a public field, or on a getter that has a setter (which makes it a PROPERTY too): templates fill it and a copy of
// the component takes it, in the order of declaration and before the component's OnCreated.
#define SAVED KAGE_ANNOTATE("saved")
