/* Starts and stops the task runtime, whose worker threads run every ZUPRA call that is larger than
 * a few elements. The application does both; the library never does. */
#ifndef VORN_RUNTIME_H
#define VORN_RUNTIME_H

#ifdef __cplusplus
extern "C" {
#endif

/* Starts `contexts` workers, or one per processor that the process may use if contexts <= 0.
 * Returns 0, or an errno value with nothing started. A running runtime stays as it is.
 * The workers do not survive fork(): stop the runtime before it, if the child is to use it. */
__attribute__((visibility("default"))) int vorn_start(int contexts);

/* Ends the workers once the tasks already made have run. A call in flight on another thread either
 * completes or throws vorn::api_exception. Does nothing if the runtime is not running. */
__attribute__((visibility("default"))) void vorn_stop(void);

#ifdef __cplusplus
}
#endif

#endif
