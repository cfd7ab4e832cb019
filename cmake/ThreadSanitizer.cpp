// Read by the thread sanitizer, and built into every program of a thread-sanitized build.

// Tests run games in child processes while a service of theirs answers on threads of the parent. The child uses none
// of those threads, and starts threads of its own.
extern "C" const char* __tsan_default_options() {
    return "die_after_fork=0";
}

// The libraries named here are not built with the sanitizer, so it cannot see their own locks and atomics and takes
// what they guard for races.
extern "C" const char* __tsan_default_suppressions() {
    return
        // Software GL: its worker threads' locks, destroyed at context and thread teardown.
        "race:swrast_dri.so\n"
        // SDL: the cache of pixel formats, shared by the picture decoders under SDL's own spin lock.
        "race:libSDL2\n"
        // The HTTP server of the leaderboard and of the test services: its own pool of connection threads.
        "race:libcpp-httplib\n"
        // The content builder's drawing libraries, which draw pictures on several threads.
        "race:libcairo\n"
        "race:libfontconfig\n"
        "race:libglib\n"
        "race:libgobject\n"
        "race:libharfbuzz\n"
        "race:libpango\n"
        "race:libpixman\n"
        "race:librsvg\n";
}
