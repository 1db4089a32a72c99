/*
 * Builds the text of the two freedesktop files that register the program: the desktop entry with
 * its Exec line, and the shared-MIME-info package for one extension. Both carry the window title
 * from the catalogue as their comment. The English title is unlocalised and the other five titles
 * go under their language codes. An Exec argument is quoted by execArgument first, and the whole
 * value then gets the key-file string escapes through escapedKeyFileString.
 */
#include "platform/desktop_files.h"

#include "i18n/message_catalog.h"
#include "platform/key_file.h"

#include <array>

namespace {

struct Localisation {
    LanguageId language;
    const char* code;
};

constexpr std::array<Localisation, 6> Localisations{{{Spanish, "es"},
                                                     {Portuguese, "pt"},
                                                     {French, "fr"},
                                                     {German, "de"},
                                                     {English, "en"},
                                                     {Italian, "it"}}};

// The characters that force an Exec argument into double quotes: blanks and the shell-reserved
// characters.
bool isReservedInExec(char c)
{
    static constexpr std::string_view Reserved = " \t\n\"'\\><~|&;$*?#()`";
    return Reserved.find(c) != std::string_view::npos;
}

// Escapes the characters that would break XML text or a double-quoted attribute. The apostrophe is
// left as it is, since every attribute written here uses double quotes.
std::string xmlEscaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

// Reads row 1 of the ChartMenu table for an explicit language rather than the current one, so
// every localisation can be written in one pass.
std::string windowTitle(LanguageId language)
{
    return std::string(catalogText(CatalogTable::ChartMenu, 1, language));
}

} // namespace

std::string mimeTypeForExtension(std::string_view extension)
{
    return "application/x-" + std::string(extension);
}

std::string mimePackageFileName(std::string_view extension)
{
    return "cuadrivista-" + std::string(extension) + ".xml";
}

std::string execArgument(std::string_view argument)
{
    // An empty argument starts quoted, so it still stands as an argument (""). For example,
    // "/opt/my prog%" holds a blank, so quote becomes true and the result is "/opt/my prog%%" in
    // quotes.
    bool quote = argument.empty();
    std::string body;
    for (char c : argument) {
        quote = quote || isReservedInExec(c);
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            body += '\\';
        body += c;
        if (c == '%')
            body += '%';
    }
    if (quote)
        return '"' + body + '"';
    // Without quotes the escapes above do not apply; only '%' needs doubling.
    std::string plain;
    // This path is reached only when no reserved character appeared. That includes the four
    // backslash-escaped ones, so the rebuilt text differs from body in nothing: "/usr/bin/a%b"
    // gives "/usr/bin/a%%b".
    for (char c : argument) {
        plain += c;
        if (c == '%')
            plain += '%';
    }
    return plain;
}

std::string execValueForProgram(std::string_view program)
{
    // The field code %f asks for a single file path. The Exec quoting is applied first and the
    // key-file escapes over the whole value second.
    return escapedKeyFileString(execArgument(program) + " %f");
}

std::string desktopEntryText(std::string_view execValue, std::string_view mimeType)
{
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Cuadrivista\n";
    // The unlocalised Comment is the English title. The loop then adds Comment[code] lines for the
    // other five languages.
    text += "Comment=" + escapedKeyFileString(windowTitle(English)) + "\n";
    for (const Localisation& l : Localisations)
        if (l.language != English)
            text += "Comment[" + std::string(l.code) +
                    "]=" + escapedKeyFileString(windowTitle(l.language)) + "\n";
    text += "Exec=" + std::string(execValue) + "\n";
    text += "Icon=" + std::string(ApplicationIconName) + "\n";
    text += "Terminal=false\n";
    // The type list ends with ';', as key-file lists do.
    text += "MimeType=" + std::string(mimeType) + ";\n";
    text += "Categories=Office;Chart;\n";
    return text;
}

std::string mimePackageText(std::string_view extension)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info "
                       "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    text += "  <mime-type type=\"" + xmlEscaped(mimeTypeForExtension(extension)) + "\">\n";
    text += "    <comment>" + xmlEscaped(windowTitle(English)) + "</comment>\n";
    for (const Localisation& l : Localisations)
        if (l.language != English)
            text += "    <comment xml:lang=\"" + std::string(l.code) + "\">" +
                    xmlEscaped(windowTitle(l.language)) + "</comment>\n";
    // Work files show the program's icon in file managers.
    text += "    <icon name=\"" + std::string(ApplicationIconName) + "\"/>\n";
    // The extension goes into the glob as given, so "qvtb" gives the pattern *.qvtb.
    text += "    <glob pattern=\"*." + xmlEscaped(extension) + "\"/>\n";
    text += "  </mime-type>\n"
            "</mime-info>\n";
    return text;
}
