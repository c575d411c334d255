#pragma once

// Random operation sequences on a mask engine, with its invariants checked after each one and
// inside every change notification. Shared by the soak test and the fuzz target, which differ
// only in where the choices come from.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "ui/engines/mask_engine.h"

namespace tintora::test {

// Where the soak's decisions come from.
class Choices {
 public:
  virtual ~Choices() = default;
  // A number from 0 to n - 1.
  virtual int below(int n) = 0;
  bool oneIn(int n) { return below(n) == 0; }
};

class RandomChoices final : public Choices {
 public:
  explicit RandomChoices(std::uint64_t seed) : m_random(seed) {}
  int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

 private:
  std::mt19937_64 m_random;
};

// Reads the decisions from a byte string, as a fuzzer hands it over; 0 once it is used up.
class ByteChoices final : public Choices {
 public:
  explicit ByteChoices(std::string_view bytes) : m_bytes(bytes) {}
  int below(int n) override;
  bool exhausted() const { return m_at >= m_bytes.size(); }

 private:
  std::string_view m_bytes;
  std::size_t m_at = 0;
};

class MaskSoak {
 public:
  MaskSoak(std::string_view editMask, Choices& choices);

  // Runs one operation and returns what it was, for the report of a broken invariant.
  std::string step();
  // Empty while every invariant has held so far; otherwise the first one broken, and where.
  const std::string& violation() const { return m_violation; }
  const MaskEngine& engine() const { return m_engine; }
  long long notifications() const { return m_notifications; }

 private:
  void changed();
  void check(std::string_view where);
  char32_t randomChar();
  std::u32string randomText(int maxLength);
  std::string randomBytes(int maxLength);
  int randomOffset();

  Choices& m_choices;
  MaskEngine m_engine;
  std::u32string m_clipboard;
  int m_depth = 0;
  long long m_notifications = 0;
  std::string m_violation;
};

// Whether the engine's state is one its field may show: the display text as long as the mask,
// each literal in its place, each editable position holding A-Z, 0-9 or the blank, and the
// cursor and the selection within the text. Empty when it is; otherwise what is wrong.
std::string MaskInvariantViolation(const MaskEngine& engine, std::string_view editMask);

}  // namespace tintora::test
