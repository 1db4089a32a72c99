#pragma once

#include "document/colour.h"

#include "platform/vector_page.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// SaveDiscardCancel shows the platform's Save, Discard and Cancel buttons, answered as Yes,
// No and Cancel.
enum class MessageButtons { Ok, YesNo, YesNoCancel, SaveDiscardCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct FileFilter {
    std::string description;
    std::string pattern; // "*.jpg;*.png"
};

struct FileDialogRequest {
    bool save = false;
    std::string title; // empty: the platform's own title
    std::string startFolder;
    std::string proposedName;
    std::vector<FileFilter> filters;
    std::string defaultExtension;
};

// A picture to print: one page, A4 at true size (landscape when wider than tall), drawn by draw
// at the printer's own resolution.
struct PrintRequest {
    std::string title;
    QSize picture;
    DrawOnDevice draw;
};
enum class PrintOutcome { Printed, Cancelled, Failed };

// Every message box, file chooser and colour chooser of the program goes through this one
// interface, so that tests can answer them and the headless command line can print them.
// Texts are UTF-8.
class MessageService {
  public:
    virtual ~MessageService() = default;
    virtual MessageAnswer showMessage(const std::string& text, const std::string& caption,
                                      MessageButtons buttons) = 0;
    // The chosen path, or empty when cancelled.
    virtual std::string chooseFile(const FileDialogRequest& request) = 0;
    // The colour chooser opens on initial and shows, and may change, the sixteen custom
    // colours the program keeps for as long as it runs.
    virtual std::optional<Colour> chooseColour(Colour initial,
                                               std::array<Colour, 16>& customColours) = 0;
    // One of the items chosen (its index), or -1 when cancelled. Where nobody can be asked,
    // the initial item.
    virtual int chooseItem(const std::string& /*text*/, const std::string& /*caption*/,
                           const std::vector<std::string>& items, int initial)
    {
        return initial >= 0 && initial < int(items.size()) ? initial : -1;
    }
    // The print dialog with its preview; nothing is printed where there is none.
    virtual PrintOutcome printPicture(const PrintRequest& /*request*/)
    {
        return PrintOutcome::Cancelled;
    }
};
