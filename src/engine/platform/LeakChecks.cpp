#if __has_feature(address_sanitizer)

/// Keeps libraries loaded under the leak checker. The graphics driver holds tables in its own static variables, and
/// once it is unloaded with the last window they would count as lost.
extern "C" int dlclose(void*) {
    return 0;
}

/// The checker guesses at the size of a loaded library's thread-local blocks, and now and then crashes on its guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
