#pragma once

#include <string>
#include <string_view>

// The names under which the program is known to the desktop: its desktop entry, its icon in
// the icon theme, and the MIME type and package of a file extension.
constexpr std::string_view DesktopEntryId = "cuadrivista.desktop";
constexpr std::string_view ApplicationIconName = "cuadrivista";
std::string mimeTypeForExtension(std::string_view extension); // "application/x-qvtb"
std::string mimePackageFileName(std::string_view extension);  // "cuadrivista-qvtb.xml"

// One argument of a desktop entry's Exec line: quoted, with the quoting escapes, when it holds
// a blank or a reserved character; '%' doubled so that it is never taken for a field code.
std::string execArgument(std::string_view argument);

// The Exec value that opens one file with the given program, as it is written in the file
// (string escapes applied).
std::string execValueForProgram(std::string_view program);

// The desktop entry of the program, for the given Exec value (already escaped) and the MIME
// type it opens. Its comment is the window title in the six languages.
std::string desktopEntryText(std::string_view execValue, std::string_view mimeType);

// The shared-MIME-info package giving files "*.extension" their type, with the same comment.
std::string mimePackageText(std::string_view extension);
