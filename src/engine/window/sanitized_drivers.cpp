// Graphics and sound drivers keep memory in their globals for good. Once they are unloaded LeakSanitizer would count
// all of it as lost, and could not even name its owner, so a sanitized build leaves every library loaded.
#ifdef __SANITIZE_ADDRESS__
extern "C" [[gnu::visibility("default")]] int dlclose(void*) { return 0; }
#endif
