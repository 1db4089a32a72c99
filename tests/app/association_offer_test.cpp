/*
 * Checks the start-up offer to register the program for its work files. The first test splits the
 * question on CRLF and checks the layout of its six language blocks. The others run
 * offerAssociation with a RecordingMessages holding queued answers inside an XdgSandbox, comparing
 * snapshots to prove what was written. No leaves everything as it was and the question comes back;
 * Yes writes three files and, when the MIME cache can be built, silences the next start; an
 * existing default program for the type suppresses the question.
 */
#include "app/association_offer.h"
#include "platform/file_association.h"
#include "tests/support/recording_messages.h"
#include "tests/support/run_program.h"
#include "tests/support/xdg_sandbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Splits on CRLF only; the part after the last separator is always added, so text without a
// trailing separator gives no empty last element, "a\r\n" gives {"a", ""} and empty text gives one
// empty string.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        result.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return result;
        start = end + 2;
    }
}

TEST(AssociationOffer, the_question_holds_six_blocks_of_five_lines_with_empty_lines_between)
{
    const std::string text = associationQuestionText();
    const std::vector<std::string> shown = lines(text);
    // Six blocks of five lines plus five empty separators: 6 * 5 + 5 = 35.
    ASSERT_EQ(shown.size(), 35u);
    // A trailing line ending would make the text end in a newline character.
    EXPECT_NE(text.back(), '\n');
    struct Line {
        std::size_t index;
        const char* text;
    };
    // Spot checks: each block's header and the empty line after each of the first five blocks, the
    // whole English block and two Italian lines.
    const std::vector<Line> expected{
        {0, "[ESPAÑOL]"},
        {5, ""},
        {6, "[PORTUGUES]"},
        {11, ""},
        {12, "[FRANÇAIS]"},
        {17, ""},
        {18, "[DEUTSCH]"},
        {23, ""},
        {24, "[ENGLISH]"},
        {25, "Understanding that this program needs to register for better performance :"},
        {26, "You want to record the program at the current location ?"},
        {27, "If you accept, you are advised to not move this program and its folder where this."},
        {28, "If you decline, you can move to a better location to record the folder with the "
             "program ..."},
        {29, ""},
        {30, "[ITALIANO]"},
        {31,
         "Capire che questo programma ha bisogno di registrarsi per migliorare le prestazioni :"},
        {34,
         "Se si rifiuta, si può passare a una posizione migliore per registrare la cartella con "
         "il programma ..."},
    };
    for (const Line& line : expected)
        EXPECT_EQ(shown[line.index], line.text) << "line " << line.index;
    // Only the separators at 5, 11, 17, 23 and 29 (i % 6 == 5) may be empty.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (i % 6 != 5) {
            EXPECT_FALSE(shown[i].empty()) << "line " << i;
        }
    }
}

TEST(AssociationOffer, with_no_program_for_work_files_the_question_is_asked_and_no_changes_nothing)
{
    XdgSandbox sandbox;
    // The snapshot taken before the offer is compared after it to prove that No writes nothing.
    const auto before = sandbox.snapshot();
    RecordingMessages messages;
    messages.answers = {MessageAnswer::No};
    offerAssociation(messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, associationQuestionText());
    EXPECT_EQ(messages.shown[0].caption, "...");
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(sandbox.snapshot(), before);

    // The same recorder again: its shown list gains the second question.
    offerAssociation(messages);
    EXPECT_EQ(messages.shown.size(), 2u) << "No asks again at the next start";
}

TEST(AssociationOffer, yes_registers_the_program_and_the_next_start_asks_nothing)
{
    XdgSandbox sandbox;
    RecordingMessages messages;
    messages.answers = {MessageAnswer::Yes};
    offerAssociation(messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    // The type description, the desktop entry and the default-program list must all exist after
    // Yes.
    for (const std::string& file : {sandbox.dataHome + "/mime/packages/cuadrivista-qvtb.xml",
                                    sandbox.dataHome + "/applications/cuadrivista.desktop",
                                    sandbox.configHome + "/mimeapps.list"})
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;

    // Without update-mime-database the second start cannot be checked, so the rest is skipped
    // rather than failed.
    if (!programAvailable("update-mime-database"))
        GTEST_SKIP() << "update-mime-database (shared-mime-info) is needed to find the type";
    offerAssociation(messages);
    // Still one message: the second call asked nothing.
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST(AssociationOffer, work_files_opening_with_another_program_suppress_the_question)
{
    XdgSandbox sandbox;
    // A glob entry maps *.qvtb to the type, and mimeapps.list names viewer.desktop as its default.
    XdgSandbox::write(sandbox.dataDir + "/mime/globs2", "50:application/x-qvtb:*.qvtb\n");
    XdgSandbox::write(sandbox.dataDir + "/applications/viewer.desktop",
                      "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\n");
    XdgSandbox::write(sandbox.configHome + "/mimeapps.list",
                      "[Default Applications]\napplication/x-qvtb=viewer.desktop;\n");
    const auto before = sandbox.snapshot();
    RecordingMessages messages;
    // Yes is queued but must never be asked for.
    messages.answers = {MessageAnswer::Yes};
    offerAssociation(messages);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(sandbox.snapshot(), before);
}

} // namespace
