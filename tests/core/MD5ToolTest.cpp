/*
 * Compares MD5Tool's lowercase hexadecimal digests with the known results of the standard test
 * suite, then checks that the input is hashed as raw bytes of a given length.
 */
#include <gtest/gtest.h>

#include "core/MD5Tool.h"

namespace {

// The inputs run from nothing to 80 characters, so the last one is longer than one 64-byte MD5
// block and exercises the carry of state between blocks.
TEST(MD5ToolTest, Rfc1321TestSuite) {
    struct Case {
        const char* text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(MD5Tool::md5(c.text), c.digest) << '"' << c.text << '"';
}

TEST(MD5ToolTest, DigestsUtf8BytesAndKeepsEmbeddedZeros) {
    // "ü" is the two bytes c3 bc; a zero byte inside the text must count.
    EXPECT_EQ(MD5Tool::md5("\xc3\xbc"), MD5Tool::md5(std::string("\xc3\xbc", 2)));
    // The explicit length 3 keeps the zero and the "b"; built from the bare literal, the string
    // would end at "a" and both digests would match.
    EXPECT_NE(MD5Tool::md5(std::string("a\0b", 3)), MD5Tool::md5("a"));
}

} // namespace
