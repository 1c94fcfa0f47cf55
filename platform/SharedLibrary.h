#pragma once
#include <string>

namespace platform {

// A shared library opened at run time, for the stacks only some runs use
// (window, images, text, HTTP, sound): a process that never touches one
// never loads it, nor the libraries it brings, whose symbol binding would
// otherwise be paid by every start. The library stays loaded for the rest of
// the process (it is never closed).
class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Sets `out` to the named function; on failure leaves it null and
    // remembers the first problem.
    template <class Fn>
    void Resolve(const char* name, Fn& out) {
        out = reinterpret_cast<Fn>(Symbol(name));
    }

    // True when the library opened and every function resolved.
    bool ok() const { return error_.empty(); }
    // Why not, naming the library.
    const std::string& error() const { return error_; }

private:
    void* Symbol(const char* name);

    std::string soname_;
    void* handle_ = nullptr;
    std::string error_;
};

// The function table `Api` of one library, filled once per process by
// `Api::Bind` from the library `Api::kSoname`; null (and `error`, when
// given, says why) when the library or one of its functions is missing.
template <class Api>
const Api* LoadedApi(std::string* error) {
    struct Loaded {
        Api api;
        std::string error;
        Loaded() {
            SharedLibrary library(Api::kSoname);
            Api::Bind(library, api);
            error = library.error();
        }
    };
    static const Loaded loaded;
    if (!loaded.error.empty() && error) *error = loaded.error;
    return loaded.error.empty() ? &loaded.api : nullptr;
}

} // namespace platform
