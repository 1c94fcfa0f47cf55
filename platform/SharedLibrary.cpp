/*
 * Opens a library with all its symbols bound at once, so a missing dependency shows here and not
 * at a later call.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace platform {

SharedLibrary::SharedLibrary(const char* soname) : soname_(soname) {
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = why ? why : soname_ + " did not load";
    }
}

void* SharedLibrary::Symbol(const char* name) {
    if (!handle_) return nullptr;
    void* symbol = dlsym(handle_, name);
    // Keeps the first problem; later misses do not replace it.
    if (!symbol && error_.empty()) error_ = soname_ + " has no " + name;
    return symbol;
}

} // namespace platform
