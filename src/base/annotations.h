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

// On a public field, or on a getter that has a setter (which makes it a PROPERTY too): templates fill it and a copy of
// the component takes it, in the order of declaration and before the component's OnCreated.
#define SAVED KAGE_ANNOTATE("saved")
