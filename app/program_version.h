#pragma once

// The program's version, as --version and About show it.
inline constexpr const char* ProgramVersion = "0.1.0";
