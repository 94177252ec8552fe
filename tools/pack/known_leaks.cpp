#ifdef __SANITIZE_ADDRESS__
/// Asked for by the leak checker. The font library, which sets the texts in the art, never frees its configuration.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
#endif
