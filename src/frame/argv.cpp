// The program's argument vector, set by the start-up code; read to name the
// program.
extern "C" char** ___Argv = nullptr;
