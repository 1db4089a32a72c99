#pragma once

#include "platform/message_service.h"

#include <array>
#include <optional>
#include <string>

// A message service for work whose messages are not for the user (a loader asked only for a
// verdict, a copy checked before it is offered): every box gets the answer given, every
// chooser is cancelled.
class UnshownMessages : public MessageService {
  public:
    explicit UnshownMessages(MessageAnswer answer) : answer_(answer) {}
    MessageAnswer showMessage(const std::string&, const std::string&, MessageButtons) override
    {
        return answer_;
    }
    std::string chooseFile(const FileDialogRequest&) override { return {}; }
    std::optional<Colour> chooseColour(Colour, std::array<Colour, 16>&) override
    {
        return std::nullopt;
    }

  private:
    MessageAnswer answer_;
};
