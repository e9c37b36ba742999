#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzinput {

// A fresh folder under /tmp for the run, made on first use; absolute, with a trailing '/'.
const std::string& scratchFolder();
// Writes the bytes to `name` in the scratch folder (replacing it) and returns its path. Aborts when
// the file cannot be written: nothing else can be checked then.
std::string writeInput(const std::string& name, const uint8_t* data, size_t size);

}  // namespace fuzzinput
