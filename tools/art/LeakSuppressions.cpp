// Read by the leak sanitizer: the drawing libraries never free their caches, which is no fault of the tools.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:librsvg\nleak:libfontconfig\nleak:libpixman\nleak:libglib\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
