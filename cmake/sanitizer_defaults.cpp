// Linked into every program of the asan preset.

/// What the system's graphics, font and desktop libraries keep until exit is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libLLVM\nleak:libEGL\nleak:libGLX\nleak:libX11\nleak:libdbus\nleak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

/// Keeps Mesa's drivers loaded. Once they are gone, all that their globals held would look leaked, by nobody.
extern "C" int dlclose(void*) { return 0; }
