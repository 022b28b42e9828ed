// The process-wide settings of a test program that loads the graphics driver: linked into the driver and the engine
// tests, each of which opens a headless window, and the application tests.

// The graphics driver keeps a few allocations of its own until the process ends. Once its library is unloaded the
// leak checker can no longer name it, so the driver stays loaded and the sanitizer runs can suppress it by name.
extern "C" int dlclose(void* /*library*/) { return 0; }

// The leak checker of the sanitizer runtime that we build with follows the graphics driver's dynamic thread-local
// blocks through a guess about the C library's block layout that no longer holds: now and then it takes a heap address
// for a block header and scans a range that does not exist, and the check itself crashes at exit. Those blocks are
// reachable through the thread's own records anyway, so the leak check loses nothing without following them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
