#pragma once

#include "platform/message_service.h"

#include <array>
#include <optional>
#include <string>

// The message service of the benchmarks: every box answered at once, every chooser
// cancelled, so that nothing waits for a person while a figure is taken.
class SilentMessages : public MessageService {
  public:
    MessageAnswer showMessage(const std::string&, const std::string&, MessageButtons) override
    {
        return MessageAnswer::Ok;
    }
    std::string chooseFile(const FileDialogRequest&) override { return {}; }
    std::optional<Colour> chooseColour(Colour, std::array<Colour, 16>&) override
    {
        return std::nullopt;
    }
};
