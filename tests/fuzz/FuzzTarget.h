#pragma once
#include <cstddef>
#include <cstdint>

// One fuzz target: libFuzzer's entry point, also driven by FuzzDriver.cpp
// where libFuzzer is not available (GCC builds).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Called once before the first input (FuzzQuiet.cpp): the targets log every
// input they refuse, and only a crash matters here.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
