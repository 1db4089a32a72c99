/*
 * Asks once per start whether to register this program for ".qvtb" files, but only when the
 * command registered for that extension is empty or whitespace. The question is assembled from the
 * message catalog as six blocks, one per language. Each block is its heading followed by four
 * catalog rows, and blank lines separate the blocks.
 */
#include "app/association_offer.h"

#include "i18n/message_catalog.h"
#include "platform/file_association.h"

#include <array>

namespace {

struct Block {
    const char* heading;
    LanguageId language;
};

constexpr std::array<Block, 6> Blocks{{{"[ESPAÑOL]", Spanish},
                                       {"[PORTUGUES]", Portuguese},
                                       {"[FRANÇAIS]", French},
                                       {"[DEUTSCH]", German},
                                       {"[ENGLISH]", English},
                                       {"[ITALIANO]", Italian}}};

// The six characters the C locale treats as white space, tested directly so the result does not
// depend on the current locale.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// An empty string counts as blank, so an extension with no command at all also leads to the
// question.
bool blankOnly(const std::string& text)
{
    for (char c : text)
        if (!isBlank(c))
            return false;
    return true;
}

} // namespace

std::string associationQuestionText()
{
    std::string text;
    for (const Block& block : Blocks) {
        // The separator goes before every block but the first, so the text neither starts nor ends
        // with a blank line.
        if (!text.empty())
            text += "\r\n\r\n";
        text += block.heading;
        // Catalog rows for this prompt are numbered 1 to 4, not from 0.
        for (int row = 1; row <= 4; ++row)
            text += "\r\n" +
                    std::string(catalogText(CatalogTable::AssociationPrompt, row, block.language));
    }
    return text;
}

void offerAssociation(MessageService& messages)
{
    if (!blankOnly(associationCommand(".qvtb")))
        return;
    if (messages.showMessage(associationQuestionText(), AssociationQuestionCaption,
                             MessageButtons::YesNo) == MessageAnswer::Yes)
        registerAssociation("qvtb", 1, messages);
}
