// Built into every test executable. LeakSanitizer's interception of __tls_get_addr can crash the
// leak check at exit in processes that loaded Mesa's GL drivers; leaks are still found without it.
extern "C" const char* __lsan_default_options() {
    return "intercept_tls_get_addr=0";
}
