/* Assertions. Unlike other headers this one may be included again with
   NDEBUG changed, and the macro follows the latest setting. */
#ifdef __cplusplus
extern "C" {
#endif

void __assert(const char *expr, const char *file, int line)
    __attribute__((__noreturn__));
void _assert(const char *expr, const char *file, int line)
    __attribute__((__noreturn__));

#ifdef __cplusplus
}
#endif

#undef assert
#ifdef NDEBUG
#define assert(e) ((void)0)
#else
#define assert(e) ((void)((e) || (__assert(#e, __FILE__, __LINE__), 0)))
#endif
