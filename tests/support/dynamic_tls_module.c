/* A library loaded at run time with a small block of thread-local data, as
 * the GL driver has: the sanitizer build's exit test loads it into many
 * threads. Not sanitized, like the system's libraries. */

__thread char zov_small_thread_block[8];

char* zov_touch_thread_block(void) {
    zov_small_thread_block[0] = 1;
    return zov_small_thread_block;
}
