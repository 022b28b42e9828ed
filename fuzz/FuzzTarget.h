// What every fuzz target gives: the function that takes one input, and a few well-formed inputs to start from. An
// input that breaks the code under test crashes, trips a sanitizer or lets an unexpected exception escape.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace morvane::fuzz {

// Inputs that the code accepts, from which mutations start.
std::vector<std::string> Examples();

}  // namespace morvane::fuzz
