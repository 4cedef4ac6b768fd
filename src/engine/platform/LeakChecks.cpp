#if __has_feature(address_sanitizer)

/// Keeps libraries loaded under the leak checker. The graphics driver holds tables in its own static variables, and
/// once it is unloaded with the last window they would count as lost.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
