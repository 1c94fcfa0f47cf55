#pragma once
#include <cstddef>
#include <cstdint>

// One fuzz target: libFuzzer's entry point, also driven by FuzzDriver.cpp
// where libFuzzer is not available (GCC builds).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
