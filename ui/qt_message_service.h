/*
 * Implements MessageService with Qt's message box, file, colour, list and print preview dialogs,
 * each opened over the widget that owner() gives. The parent can be given at construction or
 * replaced later with setParent.
 */
#pragma once

#include "platform/message_service.h"

class QWidget;

// The message service of the editor: Qt's standard message boxes, file dialogs and colour
// chooser.
class QtMessageService : public MessageService {
  public:
    explicit QtMessageService(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    MessageAnswer showMessage(const std::string& text, const std::string& caption,
                              MessageButtons buttons) override;
    std::string chooseFile(const FileDialogRequest& request) override;
    std::optional<Colour> chooseColour(Colour initial,
                                       std::array<Colour, 16>& customColours) override;
    int chooseItem(const std::string& text, const std::string& caption,
                   const std::vector<std::string>& items, int initial) override;
    PrintOutcome printPicture(const PrintRequest& request) override;

  private:
    QWidget* owner() const;

    // Null until given; setParent changes it for dialogs opened afterwards.
    QWidget* parent_;
};
