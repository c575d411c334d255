// libFuzzer target: the integer parse against its reference, and the notation parses on any text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/color_model.h"
#include "tests/support/parse_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The input is raw bytes with no terminator and may hold a NUL, so the message below prints it
  // with an explicit length.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto expected = tintora::test::ReferenceParseInteger(text);
  const auto actual = tintora::ParseInteger(text);
  // Compares optionals: one parser accepting what the other refuses counts as a difference, just
  // as two different values do.
  if (expected != actual) {
    std::fprintf(stderr, "\"%.*s\": expected %s, got %s\n", static_cast<int>(size), text.data(),
                 expected ? std::to_string(*expected).c_str() : "failure",
                 actual ? std::to_string(*actual).c_str() : "failure");
    std::abort();
  }
  if (const auto color = tintora::ParseDecimalNotation(text);
      color && *color > tintora::kMaxColor) {
    std::abort();
  }
  // The results are dropped; these calls only have to survive the input.
  tintora::kHexNotation.parse(text);
  tintora::kWebNotation.parse(text);
  return 0;
}
