#pragma once

#include "tests/support/recording_messages.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Answers the colour chooser from a script as well: each call records the colour it opened
// on and marks the custom colours it was handed, so that tests see that the program's own
// array was passed.
class DialogMessages : public RecordingMessages {
  public:
    std::vector<Colour> chooserStarts;
    std::deque<std::optional<Colour>> colours;
    // Runs while the chooser is "open", to try what the user could do meanwhile.
    std::function<void()> whileChoosing;

    std::optional<Colour> chooseColour(Colour initial,
                                       std::array<Colour, 16>& customColours) override
    {
        chooserStarts.push_back(initial);
        customColours[15] = 0x0A0B0C;
        if (whileChoosing)
            whileChoosing();
        if (colours.empty())
            return std::nullopt;
        const std::optional<Colour> c = colours.front();
        colours.pop_front();
        return c;
    }
};
