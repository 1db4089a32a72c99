/*
 * Prints each message box as a line on the stream and answers it at once. consoleText turns the
 * boxes' "\r\n" line joins into "\n", and consoleAnswer picks the answer from the buttons alone,
 * so the caption is ignored.
 */
#include "app/console_messages.h"

std::string consoleText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a '\r' directly before '\n' is dropped: "a\r\nb" becomes "a\nb", while a lone '\r'
        // stays.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i];
    }
    return out;
}

MessageAnswer ConsoleMessageService::showMessage(const std::string& text, const std::string&,
                                                 MessageButtons buttons)
{
    std::fprintf(stream_, "%s\n", consoleText(text).c_str());
    std::fflush(stream_);
    return consoleAnswer(buttons);
}

MessageAnswer consoleAnswer(MessageButtons buttons)
{
    if (buttons == MessageButtons::YesNoCancel || buttons == MessageButtons::SaveDiscardCancel)
        return MessageAnswer::Cancel;
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}
