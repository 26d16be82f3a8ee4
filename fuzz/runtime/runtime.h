/* The fuzz driver's view of the coverage runtime. */
#ifndef AMBER_FUZZ_RUNTIME_H
#define AMBER_FUZZ_RUNTIME_H
#ifdef __cplusplus
extern "C" {
#endif
/* Attaches the fuzzer's coverage map and serves its fork server; returns in
   each child, and at once when no fuzzer is present. */
void amber_fuzz_start(void);
#ifdef __cplusplus
}
#endif
#endif
