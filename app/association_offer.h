#pragma once

#include "platform/message_service.h"

#include <string>

// The question asked at start-up when no program opens work files: four rows in each of the
// six languages at once, since the user has not yet been able to choose one.
std::string associationQuestionText();
constexpr const char* AssociationQuestionCaption = "...";

// Asks the question when ".qvtb" files open with no program (any program counts) and, on
// Yes, registers this one. No leaves everything as it was, so the next start asks again.
void offerAssociation(MessageService& messages);
