#pragma once

#include <cstdint>

#include "platform/base/pick_service.h"

namespace tintora::test {

// A desktop picker that never answers: a request stays pending until it is cancelled.
class UnansweredPicker final : public PickService {
 public:
  void requestPick(std::uintptr_t /*window*/, AnswerHandler) override {
    ++requests;
    m_pending = true;
  }
  bool pickPending() const override { return m_pending; }
  void cancelPick() override { m_pending = false; }

  int requests = 0;

 private:
  bool m_pending = false;
};

}  // namespace tintora::test
