// Linked into every program of the sanitizer build, to keep the system's libraries out of the leak report.

extern "C" {

// SDL unloads the OpenGL driver when it quits, and all that the driver's globals pointed to would look lost.
[[gnu::weak]] int dlclose(void* /*library*/) {
    return 0;
}

// SDL never frees the error it gets from a desktop without a message bus.
[[gnu::weak]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

[[gnu::weak]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
