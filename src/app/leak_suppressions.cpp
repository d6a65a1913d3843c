// The leaks the sanitizer build of tavolux accepts, each inside a library the
// program links and not caused by its code (LeakSanitizer reads this list at
// exit, as it would a suppressions file):
//   libdbus-1.so  one read buffer (1032 bytes, allocated in _dbus_read) of
//                 the connection Qt's own D-Bus thread opens when the program
//                 starts on an X display; it is still held when that thread
//                 ends at exit.  The program itself makes no D-Bus call.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
