// The environment vector, set by the program's start-up code.
extern "C" {
char** _environ = nullptr;
}
extern "C" char** environ __attribute__((weak, alias("_environ")));
