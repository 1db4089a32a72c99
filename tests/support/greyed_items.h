#pragma once

// The menu items the editor greys while no table is open, written out here rather than taken
// from the program, so that an item dropped from the program's list fails the tests: Save,
// Record file and the Edit and Table commands, the organisation-chart commands that work on a
// table, every export and Print.
inline constexpr int GreyedWithoutTable[] = {
    1053, // Save
    1006, // Record file
    1104, // Export to cut JPEG
    1023, // Bitmap Export to cut
    1135, // Export as PNG
    1136, // Export as PDF
    1137, // Export as SVG
    1138, // Print
    1051, // Undo
    1020, // Copy cell
    1021, // Paste cell
    1025, // Clear cell
    1050, // Select all
    1010, // Merge across
    1011, // Merge down
    1012, // Cancel cell
    3314, // Make box
    3300, // Create table
    3301, // Create line
    3315, // Connect boxes
    3313, // Update chart from a list
    3312, // Export chart as list
};

// Of those, the two a new table leaves greyed: Undo until the first snapshot, Paste until a
// copy.
inline bool waitsAfterNew(int id)
{
    return id == 1051 || id == 1021;
}
