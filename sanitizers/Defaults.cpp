// The sanitizers' settings for every executable of the sanitized build. The
// environment's ASAN_OPTIONS and UBSAN_OPTIONS still override them.

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:"
           "check_initialization_order=1:strict_init_order=1";
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}
}
