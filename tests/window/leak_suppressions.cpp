// The sound server's client library and fontconfig keep caches for the life
// of the process; they are not leaks of this program.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libpulse.so\n"
           "leak:libfontconfig.so\n";
}
