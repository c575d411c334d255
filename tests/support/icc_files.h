#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tintora::test {

// Where Debian's packages put their colour profiles; colord-data's in the subfolder.
inline const std::string kIccFolder = "/usr/share/color/icc/";
inline const std::string kColordFolder = kIccFolder + "colord/";

// A profile file's bytes; a test failure, and no bytes, where the file cannot be read.
inline std::vector<std::uint8_t> ReadIccFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) ADD_FAILURE() << "cannot read " << path << " (is its Debian package installed?)";
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace tintora::test
