#pragma once
#include <string>
#include <string_view>

// MD5 digest (RFC 1321) of a text's bytes as 32 lower-case hex characters;
// the request checksum is built on it.
class MD5Tool {
public:
    static std::string md5(std::string_view text);
};
