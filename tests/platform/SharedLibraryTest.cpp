/*
 * Checks loading a shared library at run time, resolving a function from it, and the error kept
 * when either step fails.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/SharedLibrary.h"

namespace platform {
namespace {

TEST(SharedLibraryTest, ResolvesFunctionsOfALoadedLibrary) {
    SharedLibrary maths("libm.so.6");
    double (*cosine)(double) = nullptr;
    maths.Resolve("cos", cosine);
    ASSERT_TRUE(maths.ok()) << maths.error();
    ASSERT_NE(cosine, nullptr);
    // Calling the pointer shows that it leads to the real cosine and not just to some address.
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
}

// What is missing is named, and the first problem is the one kept.
TEST(SharedLibraryTest, SaysWhatIsMissing) {
    struct Case {
        const char* soname;
        const char* function;
        const char* named;
    };
    for (const Case& c : {Case{"libsandpath-not-there.so.0", "cos", "libsandpath-not-there.so.0"},
                          Case{"libm.so.6", "sandpath_no_such_function", "sandpath_no_such_function"}}) {
        SharedLibrary library(c.soname);
        void (*fn)() = reinterpret_cast<void (*)()>(1);
        library.Resolve(c.function, fn);
        // In the second case this lookup can succeed, as libm has cos. It must not clear the
        // earlier failure or replace its message.
        library.Resolve("cos", fn);
        EXPECT_FALSE(library.ok()) << c.soname;
        EXPECT_NE(library.error().find(c.named), std::string::npos) << library.error();
    }
}

} // namespace
} // namespace platform
