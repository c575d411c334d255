#pragma once

#include <optional>
#include <vector>

#include "ui/controls/color_box.h"

namespace tintora::test {

// The custom entry's colour dialog as a test answers it: records the colour it was given and
// confirms the answer set beforehand, or cancels when there is none.
struct ScriptedColorDialog {
  std::vector<ColorWord> given;
  std::optional<ColorWord> answer;

  std::optional<ColorWord> run(ColorWord customColor) {
    given.push_back(customColor);
    return answer;
  }
  CustomColorDialogRunner runner() {
    return [this](ColorWord customColor) { return run(customColor); };
  }
};

}  // namespace tintora::test
